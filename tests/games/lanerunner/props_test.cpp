// Jump pads, balloons, scenery props and thrown objects.
#include "tests/games/lanerunner/lane_fixture.h"

using namespace lanerunner;

namespace lanetest {
namespace {

// Play enters the play state on an empty road. DepthFor cancels one step's move, as in the
// collision tests, so a prop sits the given distance ahead when it is checked.
class PropsTest : public LaneFixture {
protected:
    void Play() {
        StartGame();
        ToPlay();
        ClearRoad();
    }
    // Depth that puts a new prop `after` units ahead once it has moved.
    float DepthFor(float after) const { return laneWorld.speed + 0.0001f + after; }
};

// A pad (kind 9) half a unit ahead in the rider's lane sets the vertical speed to 18, clears the
// combo and plays jump.wav once. The pad's task is gone afterwards, so it cannot launch the rider
// again.
TEST_F(PropsTest, JumpPadLaunchesTheRiderOnceAndClearsTheCombo) {
    Play();
    laneWorld.combo = 6;
    LanePropSpawn(9, 0.0f, 0.0f, DepthFor(0.5f));
    Step();
    EXPECT_FLOAT_EQ(laneWorld.verticalSpeed, 18.0f);
    EXPECT_FLOAT_EQ(laneWorld.combo, 0.0f);
    EXPECT_EQ(PlayCount("jump.wav"), 1);
    Steps(3);
    EXPECT_EQ(PlayCount("jump.wav"), 1);
    EXPECT_GT(laneWorld.height, 50.0f);
    EXPECT_EQ(CountTasks(LanePropStep), 0);
}

// A pad 8 units to the side, or one under a rider already at height 30, is out of reach, and the
// vertical speed stays below 18.
TEST_F(PropsTest, JumpPadOutOfReachDoesNothing) {
    struct Case {
        float x, riderHeight;
    };
    for (const Case c : {Case{8.0f, 13.0f}, Case{0.0f, 30.0f}}) {
        SCOPED_TRACE(c.x);
        TearDown();
        SetUp();
        Play();
        laneWorld.height = c.riderHeight;
        LanePropSpawn(9, c.x, 0.0f, DepthFor(0.5f));
        Step();
        EXPECT_EQ(PlayCount("jump.wav"), 0);
        EXPECT_LT(laneWorld.verticalSpeed, 18.0f);
    }
}

// A balloon (kind 10) at height 457 is taken by a hovering rider at 466 who is less than 6 units
// away, but not by a rider at 459. Ammunition rises by one and stops at 50; at 50 the balloon is
// still taken.
TEST_F(PropsTest, BalloonGivesAThrowWithinReachUpToFifty) {
    struct Case {
        float x, riderHeight, ammo, ammoAfter;
        bool collected;
    };
    const Case cases[] = {
        {0.0f, 466.0f, 3.0f, 4.0f, true},    {5.9f, 466.0f, 0.0f, 1.0f, true},
        {0.0f, 466.0f, 50.0f, 50.0f, true},  {6.0f, 466.0f, 0.0f, 0.0f, false},
        {0.0f, 459.0f, 0.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        SCOPED_TRACE(c.ammo);
        TearDown();
        SetUp();
        Play();
        laneWorld.height = c.riderHeight;
        laneWorld.verticalSpeed = -1;
        laneWorld.hoverTimer = 100;  // hovering: the height stays
        laneWorld.ammo = c.ammo;
        wzInput.mouseX = 200;  // high up the mouse steers; keep the rider at 0
        LanePropSpawn(10, c.x, 457.0f, DepthFor(0.5f));
        const int sparks = CountTasks(LaneSparkStep);
        Step();
        EXPECT_FLOAT_EQ(laneWorld.ammo, c.ammoAfter);
        EXPECT_EQ(PlayCount("get.wav"), c.collected ? 1 : 0);
        EXPECT_EQ(CountTasks(LanePropStep), c.collected ? 0 : 1);
        // The play step's ten new sparks replace ten that age out; the
        // balloon adds thirty.
        EXPECT_EQ(CountTasks(LaneSparkStep) - sparks, c.collected ? 30 : 0);
    }
}

// After the crash, a prop of kind 4 shows the tile in column 1, row 1 (1 * 3 + 1 = 4) and keeps
// its rectangle over five steps. A pad at depth 1 still plays jump.wav.
TEST_F(PropsTest, PropsStandStillAfterTheCrashButPadsStillLaunch) {
    CrashRound();
    ASSERT_EQ(RoundState(), 6);
    LanePropSpawn(4, 35.0f, -5.0f, 50.0f);
    LanePropSpawn(9, 0.0f, 0.0f, 1.0f);
    Step();
    const WzSprite* s =
        FindSprite([](const WzSprite& s) { return s.object == kObjectBase + kLanePropSheet; });
    ASSERT_NE(s, nullptr);
    const WzSprite before = *s;
    EXPECT_EQ(before.visible, 1);
    EXPECT_EQ(before.srcLeft, 106);
    EXPECT_EQ(before.srcTop, 147);
    EXPECT_EQ(PlayCount("jump.wav"), 1);
    Steps(5);
    EXPECT_EQ(s->x, before.x);
    EXPECT_EQ(s->y, before.y);
    EXPECT_EQ(s->x2, before.x2);
    EXPECT_EQ(s->key, before.key);
}

// A throw spawned after the crash still lands. With a combo of 2 it scores 3, the mark reaches at
// least 2, and the next step draws the item on sheet row 107 * mark.
TEST_F(PropsTest, ThrowStillScoresAfterTheCrash) {
    CrashRound();
    laneWorld.items[7] = LaneItem{1, 10.0f, 0.0f, 40.0f, 5, 1};
    laneWorld.combo = 2;
    LaneTossSpawn(7);
    for (int i = 0; i < 100 && CountTasks(LaneTossStep) > 0; ++i) Step();
    EXPECT_EQ(CountTasks(LaneTossStep), 0);
    EXPECT_FLOAT_EQ(laneWorld.score, 3.0f);
    EXPECT_GE(laneWorld.items[7].mark, 2);
    Step();
    EXPECT_EQ(laneWorld.itemSprites[7]->srcTop, 107 * laneWorld.items[7].mark);
}

// An item with state 0 and a depth below zero can still be hit; with a combo of 0 the score
// becomes 1.
TEST_F(PropsTest, ThrowFollowsAnItemThatHasLeftTheRoad) {
    CrashRound();
    laneWorld.items[9] = LaneItem{0, -10.0f, 0.0f, -0.3f, 0, 1};
    LaneTossSpawn(9);
    for (int i = 0; i < 100 && CountTasks(LaneTossStep) > 0; ++i) Step();
    EXPECT_EQ(CountTasks(LaneTossStep), 0);
    EXPECT_FLOAT_EQ(laneWorld.score, 1.0f);
    EXPECT_GE(laneWorld.items[9].mark, 2);
}

}  // namespace
}  // namespace lanetest
