// The play state: lanes and easing, free steering, gravity, bounce and
// hover, rows, the collision window and throws at the item ring.
#include <cmath>

#include "games/lanerunner/lane_draw.h"
#include "runtime/game_module.h"
#include "tests/games/lanerunner/lane_fixture.h"

using namespace lanerunner;

namespace lanetest {
namespace {

// Play starts the game, enters the play state with the given keys held (the key O selects
// one-button mode) and clears the road, so only items a test places can be met.
class PlayStepTest : public LaneFixture {
protected:
    void Play(const char* keys = "") {
        StartGame();
        ToPlay(keys);
        ClearRoad();
    }
    // Counts the live throw tasks; a throw has landed once this drops back to zero.
    int TossTasks() const { return CountTasks(LaneTossStep); }
};

// Lanes sit at -10, 0 and 10. A left click moves the target one lane left, and the rider covers a
// fifth of the remaining gap each step: from 0 to -2, then -2 + 0.2 * -8 = -3.6. The click also
// clears the combo and the held flag and plays cow.wav.
TEST_F(PlayStepTest, ClickChangesLaneAndTheRiderEasesOver) {
    Play();
    laneWorld.combo = 5;
    wzInput.leftPressed = wzInput.leftHeld = 1;
    Step();
    EXPECT_FLOAT_EQ(laneWorld.laneTarget, -10.0f);
    EXPECT_FLOAT_EQ(laneWorld.riderX, -2.0f);
    EXPECT_EQ(laneWorld.combo, 0);
    EXPECT_EQ(wzInput.leftHeld, 0);
    EXPECT_EQ(PlayCount("cow.wav"), 1);

    // A second click while more than 2 units away is lost.
    wzInput.rightPressed = 1;
    Step();
    EXPECT_FLOAT_EQ(laneWorld.laneTarget, -10.0f);
    EXPECT_NEAR(laneWorld.riderX, -3.6f, 1e-5);
    EXPECT_EQ(PlayCount("cow.wav"), 1);

    // Both steps so far are counted. The gap shrinks to 0.8 of itself each step, so it is 10 *
    // 0.8^7, about 2.10, after seven steps and 1.68 after eight, which ends the loop at 8.
    int steps = 2;
    while (std::fabs(laneWorld.riderX - laneWorld.laneTarget) > 2.0f) {
        Step();
        ++steps;
    }
    EXPECT_EQ(steps, 8);

    // In the outer lane a click outward still sounds and clears the combo.
    laneWorld.combo = 3;
    wzInput.leftPressed = 1;
    Step();
    // The rider is already in the outermost lane, so the target stays at -10.
    EXPECT_FLOAT_EQ(laneWorld.laneTarget, -10.0f);
    EXPECT_EQ(laneWorld.combo, 0);
    EXPECT_EQ(PlayCount("cow.wav"), 2);
}

// At height 200 the rider steers freely. With the mouse right of centre it moves 0.5 per step,
// left of centre -0.5, clamped at plus or minus 10 (9.8 stops at 10, -9.9 at -10), and the lane
// target copies the position. The wheel press is consumed without marking the item, and the click
// plays no sound.
TEST_F(PlayStepTest, HighUpTheRiderFollowsTheMouseAndCannotThrow) {
    struct Case {
        float riderX;
        int mouseX;
        float expected;
    };
    for (const Case c : {Case{0.0f, 300, 0.5f}, Case{0.0f, 100, -0.5f}, Case{9.8f, 399, 10.0f},
                         Case{-9.9f, 0, -10.0f}}) {
        SCOPED_TRACE(c.mouseX);
        // TEST_F runs SetUp only once, so each case tears down and rebuilds the fixture to get a
        // fresh game.
        TearDown();
        SetUp();
        Play();
        laneWorld.height = 200;
        laneWorld.riderX = c.riderX;
        laneWorld.ammo = 3;
        laneWorld.items[0] = LaneItem{1, 10.0f, 0.0f, 50.0f, 0, 0};
        wzInput.mouseX = static_cast<int16_t>(c.mouseX);
        wzInput.wheel = 1;
        wzInput.leftPressed = 1;
        Step();
        EXPECT_NEAR(laneWorld.riderX, c.expected, 1e-5);
        EXPECT_FLOAT_EQ(laneWorld.laneTarget, laneWorld.riderX);
        EXPECT_EQ(wzInput.wheel, 0);
        EXPECT_EQ(laneWorld.items[0].mark, 0);
        EXPECT_EQ(PlayCount("cow.wav"), 0);
    }
}

// From 13.2 with no vertical speed the rider lands in one step. The target then snaps to the
// nearest lane with plus or minus 5 as the boundary: 4.9 goes to 0 and 5.1 to 10.
TEST_F(PlayStepTest, LandingSnapsTheTargetToTheNearestLane) {
    struct Case {
        float target, snapped;
    };
    for (const Case c : {Case{4.9f, 0.0f}, Case{5.1f, 10.0f}, Case{-5.1f, -10.0f},
                         Case{-4.9f, 0.0f}}) {
        SCOPED_TRACE(c.target);
        TearDown();
        SetUp();
        Play();
        laneWorld.riderX = laneWorld.laneTarget = c.target;
        laneWorld.height = 13.2f;
        laneWorld.verticalSpeed = 0;
        Step();
        EXPECT_FLOAT_EQ(laneWorld.laneTarget, c.snapped);
    }
}

// A launch speed of 18 keeps the rider rising for 51 steps, which fits a pull of about 0.35 per
// step and an apex near 466.7. The height then holds while the hover allowance drains, about 180 /
// 0.71, roughly 254 steps, with the indicator on row 135. Afterwards the indicator returns to row
// 122, the rider falls and bounces above 100, and hit.wav sounds three times. ClearRoad after
// every step keeps new pads and items out of the way.
TEST_F(PlayStepTest, JumpRisesHoversAndLandsWithThreeAudibleBounces) {
    Play();
    Step();  // a ground contact fills the hover allowance
    ASSERT_FLOAT_EQ(laneWorld.hoverTimer, 180.0f);
    laneWorld.verticalSpeed = 18;  // what a jump pad does
    ClearSounds();

    int rising = 0;
    while (laneWorld.verticalSpeed >= 0) {
        Step();
        ClearRoad();
        ++rising;
    }
    EXPECT_EQ(rising, 52);  // 51 steps up, the 52nd turns downward
    const float apex = laneWorld.height;
    EXPECT_NEAR(apex, 466.7f, 0.3f);

    int hovering = 0;
    for (;;) {
        Step();
        ClearRoad();
        // Hovering ends at the first step that moves the height away from the apex.
        if (laneWorld.height != apex) break;
        EXPECT_EQ(laneWorld.indicatorSprite->srcTop, 135);
        ++hovering;
    }
    EXPECT_NEAR(hovering, 180 / 0.71, 10);
    EXPECT_EQ(laneWorld.indicatorSprite->srcTop, 122);

    // 13 is the ground height a round starts at.
    while (laneWorld.height > 13.0f) {
        Step();
        ClearRoad();
    }
    float highestBounce = 0;
    for (int i = 0; i < 200; ++i) {
        Step();
        ClearRoad();
        highestBounce = std::max(highestBounce, laneWorld.height);
    }
    EXPECT_GT(highestBounce, 100.0f);
    EXPECT_EQ(PlayCount("hit.wav"), 3);
}

// Setting distance to 19.5 makes the next step open a row, as the prop counts show. On the ground
// a row brings either 5 props with an item, which advances nextItemSlot, or 6 props with a pad. A
// new item lies in a lane at depth 100 less one step's move. Both outcomes must appear within 60
// rows, which rests on the fixed seed StartGame sets.
TEST_F(PlayStepTest, EveryRowBringsSceneryABalloonAndAnItemOrAPad) {
    Play();
    int items = 0, pads = 0;
    for (int row = 0; row < 60; ++row) {
        ClearRoad();
        laneWorld.height = 13;
        laneWorld.verticalSpeed = 0;
        RoundWork()->distance = 19.5f;
        const int slot = laneWorld.nextItemSlot;
        Step();
        const int props = CountTasks(LanePropStep);
        if (laneWorld.nextItemSlot != slot) {
            ++items;
            EXPECT_EQ(props, 5);
            const LaneItem& item = laneWorld.items[slot];
            EXPECT_EQ(item.state, 1);
            EXPECT_NEAR(item.depth, 100.0f - laneWorld.speed, 1e-3);
            EXPECT_TRUE(item.x == -10.0f || item.x == 0.0f || item.x == 10.0f);
            EXPECT_GE(item.kind, 0);
            EXPECT_LE(item.kind, 5);
        } else {
            ++pads;
            EXPECT_EQ(props, 6);
        }
    }
    EXPECT_GT(items, 0);
    EXPECT_GT(pads, 0);

    // In the air rows bring neither items nor pads.
    for (const float height : {60.0f, 30.0f}) {
        ClearRoad();
        laneWorld.height = height;
        laneWorld.verticalSpeed = height < 50 ? 6.0f : 0.0f;
        RoundWork()->distance = 19.5f;
        const int slot = laneWorld.nextItemSlot;
        Step();
        EXPECT_EQ(CountTasks(LanePropStep), 5);
        EXPECT_EQ(laneWorld.nextItemSlot, slot);
    }
}

// The prop-sheet tile index is column * 3 + row, taken from srcLeft / 106 and srcTop / 147. The
// cases fit (score - 1) / 50 truncated, modulo 9: 0 and 50 give 0, 51 gives 1, 450 gives 8, and
// 451 gives 9, which wraps to 0.
TEST_F(PlayStepTest, SceneryRowFollowsTheScore) {
    Play();
    struct Case {
        float score;
        int row;
    };
    for (const Case c : {Case{0, 0}, Case{50, 0}, Case{51, 1}, Case{100, 1}, Case{101, 2},
                         Case{450, 8}, Case{451, 0}}) {
        SCOPED_TRACE(c.score);
        ClearRoad();
        laneWorld.score = c.score;
        laneWorld.height = 60;  // no items or pads
        RoundWork()->distance = 19.5f;
        Step();
        const WzSprite* s = FindSprite(
            [](const WzSprite& s) { return s.object == kObjectBase + kLanePropSheet; });
        ASSERT_NE(s, nullptr);
        EXPECT_EQ((s->srcLeft / 106) * 3 + s->srcTop / 147, c.row);
    }
}

// An item hits when, after the step's move, its depth lies between 0 and a limit between 1.3 and
// 1.45, it is less than 4 units to the side, and the rider is below a limit between 15.5 and 17. A
// hit puts the round in state 6 and sets crashed.
TEST_F(PlayStepTest, CollisionWindow) {
    struct Case {
        float depthAfterMove;
        float itemX;
        float riderHeightAfter;
        bool crash;
    };
    const Case cases[] = {
        {-0.05f, 0.0f, 13.0f, false}, {0.0f, 0.0f, 13.0f, true},  {1.3f, 0.0f, 13.0f, true},
        {1.45f, 0.0f, 13.0f, false},  {0.5f, 3.9f, 13.0f, true},  {0.5f, 4.0f, 13.0f, false},
        {0.5f, 0.0f, 15.5f, true},    {0.5f, 0.0f, 17.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depthAfterMove);
        SCOPED_TRACE(c.itemX);
        SCOPED_TRACE(c.riderHeightAfter);
        TearDown();
        SetUp();
        Play();
        if (c.riderHeightAfter > 13.0f) {
            // One step of fall from rest is taken as 0.35, so the rider ends the step at
            // riderHeightAfter.
            laneWorld.height = c.riderHeightAfter + 0.35f;
            laneWorld.verticalSpeed = 0;
        }
        // One step moves an item by the speed, so after the move this item sits at depthAfterMove
        // plus 0.0001.
        const float speed = laneWorld.speed + 0.0001f;
        laneWorld.items[0] = LaneItem{1, c.itemX, 0.0f, speed + c.depthAfterMove, 1, 2};
        // A far item in slot 1 shows whether the step went on moving items after the hit.
        laneWorld.items[1] = LaneItem{1, 10.0f, 0.0f, 50.0f, 0, 0};
        Step();
        EXPECT_EQ(RoundState() == 6, c.crash);
        EXPECT_EQ(laneWorld.crashed == 1, c.crash);
        // The collision ends the step: later slots are not moved.
        EXPECT_EQ(laneWorld.items[1].depth == 50.0f, c.crash);
    }
}

// Slot 2 is picked although slot 5 is nearer, so the throw goes to the first eligible slot in
// order. Each throw costs one ammunition and plays poi.wav. When the toss task ends, the hit adds
// combo + 1 to the score and raises the combo: a combo of 4 gives a score of 5 and a combo of 5.
TEST_F(PlayStepTest, WheelThrowsAtTheFirstEligibleItemAndScoresComboPlusOne) {
    Play();
    laneWorld.ammo = 2;
    laneWorld.combo = 4;
    laneWorld.items[2] = LaneItem{1, 10.0f, 0.0f, 30.0f, 1, 0};
    laneWorld.items[5] = LaneItem{1, -10.0f, 0.0f, 20.0f, 3, 0};
    wzInput.wheel = 1;
    Step();
    EXPECT_EQ(wzInput.wheel, 0);
    EXPECT_EQ(PlayCount("poi.wav"), 1);
    EXPECT_FLOAT_EQ(laneWorld.ammo, 1.0f);
    EXPECT_FLOAT_EQ(laneWorld.combo, 4.0f);
    EXPECT_EQ(laneWorld.items[2].mark, 1);
    EXPECT_EQ(laneWorld.items[5].mark, 0);
    EXPECT_EQ(TossTasks(), 1);
    EXPECT_EQ(laneWorld.markerSprites[2]->visible, 0);  // shown from the next step
    Step();
    EXPECT_EQ(laneWorld.markerSprites[2]->visible, 1);

    // The 100-step bound stops the loop even if a toss never finishes.
    for (int i = 0; i < 100 && TossTasks() > 0; ++i) Step();
    ASSERT_EQ(TossTasks(), 0);
    EXPECT_GE(laneWorld.items[2].mark, 2);
    EXPECT_FLOAT_EQ(laneWorld.score, 5.0f);
    EXPECT_FLOAT_EQ(laneWorld.combo, 5.0f);
    EXPECT_EQ(PlayCount("ok.wav"), 1);

    // The last throw clears the combo at once; its hit then scores 1.
    wzInput.wheel = 1;
    Step();
    EXPECT_EQ(laneWorld.items[5].mark, 1);
    EXPECT_FLOAT_EQ(laneWorld.ammo, 0.0f);
    EXPECT_FLOAT_EQ(laneWorld.combo, 0.0f);
    for (int i = 0; i < 100 && TossTasks() > 0; ++i) Step();
    EXPECT_FLOAT_EQ(laneWorld.score, 6.0f);
    EXPECT_FLOAT_EQ(laneWorld.combo, 1.0f);
}

// Without ammunition the wheel press stays latched across steps. It is used on the first step that
// has a throw in hand.
TEST_F(PlayStepTest, WheelLatchWaitsForAThrowInHand) {
    Play();
    laneWorld.items[0] = LaneItem{1, 10.0f, 0.0f, 60.0f, 0, 0};
    wzInput.wheel = 1;
    Steps(3);
    EXPECT_EQ(wzInput.wheel, 1);
    EXPECT_EQ(laneWorld.items[0].mark, 0);
    laneWorld.ammo = 1;
    Step();
    EXPECT_EQ(wzInput.wheel, 0);
    EXPECT_EQ(laneWorld.items[0].mark, 1);
}

// The hit would add 99 + 1 = 100 to 99990. The score stops at 99999 and the combo stays at 99.
TEST_F(PlayStepTest, ScoreAndComboStopAtTheirLimits) {
    Play();
    laneWorld.score = 99990;
    laneWorld.combo = 99;
    laneWorld.ammo = 5;
    laneWorld.items[0] = LaneItem{1, 10.0f, 0.0f, 20.0f, 0, 0};
    wzInput.wheel = 1;
    Step();
    for (int i = 0; i < 100 && TossTasks() > 0; ++i) Step();
    EXPECT_FLOAT_EQ(laneWorld.score, 99999.0f);
    EXPECT_FLOAT_EQ(laneWorld.combo, 99.0f);
}

// In one-button mode a click picks a lane only inside one of two screen boxes. It keeps the combo
// and plays a sound only when the lane changes. The cases probe the box edges: x 132 and 192 fall
// outside the left box while 133 and 191 are inside it, and (230, 255) misses the right box that
// holds (206, 254).
TEST_F(PlayStepTest, OneButtonModeUsesTwoScreenBoxesAndHoldToThrow) {
    struct Case {
        int x, y;
        float target;
    };
    for (const Case c : {Case{133, 200, -10.0f}, Case{132, 200, 0.0f}, Case{191, 156, -10.0f},
                         Case{192, 200, 0.0f}, Case{206, 254, 10.0f}, Case{230, 255, 0.0f}}) {
        SCOPED_TRACE(c.x);
        SCOPED_TRACE(c.y);
        TearDown();
        SetUp();
        Play("O");
        laneWorld.combo = 2;
        wzInput.mouseX = static_cast<int16_t>(c.x);
        wzInput.mouseY = static_cast<int16_t>(c.y);
        wzInput.leftPressed = wzInput.leftHeld = 1;
        wzInput.rightPressed = 1;
        Step();
        EXPECT_FLOAT_EQ(laneWorld.laneTarget, c.target);
        EXPECT_EQ(PlayCount("cow.wav"), c.target != 0.0f ? 1 : 0);
        EXPECT_FLOAT_EQ(laneWorld.combo, 2.0f);
    }

    // Holding the button over an item throws at it; the press stays held.
    TearDown();
    SetUp();
    Play("O");
    laneWorld.ammo = 3;
    laneWorld.items[4] = LaneItem{1, 10.0f, 0.0f, 30.0f, 0, 0};
    // This step draws the item, so its sprite rectangle exists to aim at.
    Step();
    const WzSprite* s = laneWorld.itemSprites[4];
    wzInput.mouseX = static_cast<int16_t>((s->x + s->x2) / 2);
    wzInput.mouseY = static_cast<int16_t>((s->y + s->y2) / 2);
    // Holding the button, not a fresh press, throws at the item under the pointer. The held flag
    // is left set and one ammunition is spent.
    wzInput.leftHeld = 1;
    Step();
    EXPECT_EQ(laneWorld.items[4].mark, 1);
    EXPECT_EQ(wzInput.leftHeld, 1);
    EXPECT_FLOAT_EQ(laneWorld.ammo, 2.0f);
}

}  // namespace
}  // namespace lanetest
