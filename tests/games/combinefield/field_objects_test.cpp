// Field objects: rising, falling, drifting and animated kinds, the frozen
// field after a crash, the collision window and the crop row.
#include <cmath>

#include "runtime/projector.h"
#include "tests/games/combinefield/orchard_fixture.h"

using namespace combinefield;

namespace orchardtest {
namespace {

class FieldObjectTest : public OrchardFixture {
protected:
    // An empty field with the round not running, so that only the objects
    // a test spawns move.
    void SetUp() override {
        OrchardFixture::SetUp();
        StartGame();
        Step();
        orchardWorld.sweep = 0;
        orchardWorld.titleSprite->visible = 0;
    }
    // Returns the last entry of Objects(), so it relies on a spawn appending its object at the
    // end.
    FieldObject* Spawn(int kind, float x, float height, float depth) {
        OrchardObjectSpawn(kind, x, height, depth);
        return Objects().back();
    }
};

// Kind 14 starts at height -30 and holds there while depth falls one per step from 100 to 90, then
// rises one per step; after 40 more steps it is at exactly 0, so it stays at the ground once
// there.
TEST_F(FieldObjectTest, RisingObstacleWaitsUnderTheGroundUntilNinety) {
    FieldObject* o = Spawn(14, 0, 0, 100);
    EXPECT_EQ(o->height, -30.0f);
    for (int i = 0; i < 10; ++i) {
        Step();
        EXPECT_EQ(o->height, -30.0f);
    }
    EXPECT_EQ(o->depth, 90.0f);
    Step();
    EXPECT_EQ(o->height, -29.0f);
    Steps(40);
    EXPECT_EQ(o->height, 0.0f);
}

// Kind 24 starts at height 100 and must reach exactly 0 on step 50 / speed, 50 at speed 1 and 25
// at speed 2, while still above 0 one step earlier.
TEST_F(FieldObjectTest, FallingObjectLandsAfterFiftyOverSpeedSteps) {
    for (float speed : {1.0f, 2.0f}) {
        SCOPED_TRACE(speed);
        ClearField();
        orchardWorld.speed = speed;
        FieldObject* o = Spawn(24, 0, 0, 100);
        EXPECT_EQ(o->height, 100.0f);
        const int steps = static_cast<int>(50 / speed);
        Steps(steps - 1);
        EXPECT_GT(o->height, 0);
        Step();
        EXPECT_EQ(o->height, 0);
    }
}

TEST_F(FieldObjectTest, CrashFreezesDepthButNotTheMotion) {
    FieldObject* drifter = Spawn(16, 20, 0, 60);
    FieldObject* animated = Spawn(27, 0, 0, 60);
    orchardWorld.playerX = -30;  // out of every window
    orchardWorld.crashed = 1;
    const int top = animated->sprite->srcTop;
    Steps(20);
    EXPECT_EQ(drifter->depth, 60.0f);
    EXPECT_EQ(animated->depth, 60.0f);
    // Twenty steps after the crash the depth has not moved, but the drifter has gone 0.45 per step
    // from 20, to 11.
    EXPECT_NEAR(drifter->x, 20 - 20 * 0.45f, 1e-4);
    // The two pictures take turns, each for 20 steps.
    std::vector<int> runs;
    int last = animated->sprite->srcTop, run = 0;
    for (int i = 0; i < 100; ++i) {
        Step();
        const int now = animated->sprite->srcTop;
        EXPECT_TRUE(now == top || now == top + 178);
        if (now != last) {
            runs.push_back(run);
            run = 0;
            last = now;
        }
        ++run;
    }
    ASSERT_GE(runs.size(), 4u);
    // The first run is skipped, as it began before the count did.
    for (size_t i = 1; i < runs.size(); ++i) EXPECT_NEAR(runs[i], 20, 1);
    // After 120 steps in all the drifter is at -30.
    EXPECT_EQ(drifter->x, -30.0f);
}

// Each object is spawned one deeper than depthAfter so the step brings it there; relative to
// playerX 3, a rock hits within 10 either side, a figure within 5, an arch below height 5, and
// only at depths strictly between 8 and 12, while crop tiles and border posts never hit.
TEST_F(FieldObjectTest, CollisionWindow) {
    const struct {
        const char* what;
        int kind;
        float dx, height, depthAfter;
        bool hit;
    } cases[] = {
        {"rock in the middle", 5, 0, 0, 10, true},
        {"rock at 9.9", 5, 9.9f, 0, 10, true},
        {"rock at 10", 5, 10, 0, 10, false},
        {"rock at -9.9", 5, -9.9f, 0, 10, true},
        {"figure at 4.9", 30, 4.9f, 0, 10, true},
        {"figure at 5", 30, 5, 0, 10, false},
        {"arch below 5", 26, 0, 4.9f, 10, true},
        {"arch at 5", 26, 0, 5, 10, false},
        {"just in front", 26, 0, 0, 11.9f, true},
        {"too far", 26, 0, 0, 12, false},
        {"just behind", 26, 0, 0, 8.1f, true},
        {"passed", 26, 0, 0, 8, false},
        {"crop tile", 0, 0, 0, 10, false},
        {"border post", 4, 0, 0, 10, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClearField();
        orchardWorld.crashed = 0;
        orchardWorld.playerX = 3;
        Spawn(c.kind, 3 + c.dx, c.height, c.depthAfter + 1);
        Step();
        EXPECT_EQ(orchardWorld.crashed, c.hit ? 1 : 0);
    }
}

// Depth drops one per step and the window is open: from 100 the object stands at 11, 10 and 9,
// three steps; from 100.5 at 11.5, 10.5, 9.5 and 8.5, four. crashed is cleared before each step so
// every step inside counts.
TEST_F(FieldObjectTest, WindowHoldsThreeOrFourStepsAtSpeedOne) {
    const struct {
        float start;
        int steps;
    } cases[] = {{100, 3}, {100.5f, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        ClearField();
        Spawn(26, 0, 0, c.start);
        int inWindow = 0;
        for (int i = 0; i < 100; ++i) {
            orchardWorld.crashed = 0;
            Step();
            inWindow += orchardWorld.crashed;
        }
        EXPECT_EQ(inWindow, c.steps);
    }
}

TEST_F(FieldObjectTest, DrawnInPerspectiveStandingOnItsPoint) {
    FieldObject* near = Spawn(26, 0, 0, 21);
    FieldObject* far = Spawn(26, 0, 0, 81);
    Step();  // drawn at 21 and 81
    float px = 0, py = 0;
    ProjectPoint(0, 0, 21, &px, &py);
    const WzSprite* s = near->sprite;
    EXPECT_TRUE(s->visible);
    EXPECT_EQ(s->stretch, 1);
    // The sprite's middle must lie within a pixel of the projected point and its bottom within
    // two.
    EXPECT_NEAR((s->x + s->x2) / 2.0, px, 1.0);
    EXPECT_NEAR(s->y2, py, 2.0);  // two truncations
    // The key is 6000 less twice the depth: 42 at 21 and 162 at 81.
    EXPECT_EQ(s->key, 6000u - 42u);
    EXPECT_EQ(far->sprite->key, 6000u - 162u);
    // Nearer is bigger, and 17.5 units wide at both depths.
    const int nearWidth = s->x2 - s->x, farWidth = far->sprite->x2 - far->sprite->x;
    EXPECT_GT(nearWidth, 2 * farWidth);
    float p1 = 0, q = 0;
    ProjectPoint(17.5f, 0, 21, &p1, &q);
    // The near sprite's width matches 17.5 units projected at depth 21, to within 1.5 pixels.
    EXPECT_NEAR(nearWidth, p1 - px, 1.5);
}

TEST_F(FieldObjectTest, ObjectsEndPastTheCombineOrOnTheSweep) {
    Spawn(26, 0, 5, 1.5f);
    Spawn(26, 30, 0, 50);
    const int sprites = CountSprites();
    Step();
    EXPECT_EQ(Objects().size(), 2u);
    Step();  // 1.5 -> -0.5
    EXPECT_EQ(Objects().size(), 1u);
    // The object at depth 0.5 was kept and at -0.5 it is gone; setting sweep then ends the other,
    // and both their sprites go with them.
    orchardWorld.sweep = 1;
    Step();
    EXPECT_TRUE(Objects().empty());
    EXPECT_EQ(CountSprites(), sprites - 2);
}

TEST_F(FieldObjectTest, CropRowOfTwoPostsAndThirteenTiles) {
    SpawnCropRow(70);
    const auto row = Objects();
    ASSERT_EQ(row.size(), 15u);
    EXPECT_EQ(row[0]->kind, 4);
    EXPECT_EQ(row[0]->x, -40.0f);
    EXPECT_EQ(row[1]->kind, 4);
    EXPECT_EQ(row[1]->x, 40.0f);
    // After the posts at -40 and 40 the tiles go from 0 outwards, 15 apart and alternating sides,
    // to ±90, all at the row's depth.
    const float xs[13] = {0, -15, -30, 15, 30, 45, -45, 60, -60, 75, -75, 90, -90};
    for (int i = 0; i < 13; ++i) {
        EXPECT_LE(row[i + 2]->kind, 3);
        EXPECT_EQ(row[i + 2]->x, xs[i]);
        EXPECT_EQ(row[i + 2]->depth, 70.0f);
    }
}

}  // namespace
}  // namespace orchardtest
