// The throw-dodge actors: the kinds each score unlocks and the oil rule,
// the robot's range, poses and oil slide, the thrower's path and aimed
// throw, the flight of a thrown object with its hit test and effects, the
// score digits and the cursor.
#include "tests/games/throwdodge/dodge_fixture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

using namespace throwdodge;

namespace dodgetest {
namespace {

// Helpers that put the game into play and plant thrown objects where a test needs them. Tests that
// loop over cases call TearDown and SetUp themselves, so that each case starts again from fresh
// fixture state.
class DodgeActors : public DodgeFixture {
protected:
    // In play with the thrower held still, so nothing is thrown.
    void Play() {
        // StartGame, then ToPlay, then HoldThrower: with the thrower held, only the objects a test
        // spawns itself are in flight.
        StartGame();
        ToPlay();
        HoldThrower();
    }
    // The newest thrown object's task.
    WzTask* NewestThrown() const {
        // Stays nullptr when no thrown task exists. Callers dereference the result right away, so
        // they spawn an object first.
        WzTask* found = nullptr;
        // wzTaskTail ends the walk and is not itself a task. The last match in list order wins, so
        // a later task replaces an earlier one.
        for (WzTask* t = wzTaskHead.next; t != &wzTaskTail; t = t->next)
            if (t->table[0] == ThrownObjectRise) found = t;
        return found;
    }
    // A falling object of the kind whose centre is dx right of the robot's
    // centre at the body's height, just before its next step.
    WzTask* Falling(int kind, float dx) {
        // Spawns through the ordinary throw path from thrower x 112, facing 0. The code below then
        // overwrites the object's kind, size and position.
        SpawnThrownObject(112, 0);
        // The task spawned just now is the one that NewestThrown returns.
        WzTask* t = NewestThrown();
        auto* o = static_cast<ThrownObject*>(t->work);
        const ThrownObjectKind& k = kThrownObjectKinds[kind];
        o->kind = kind;
        o->width = k.width;
        o->height = k.height;
        // robotX + 82 is the robot's centre. Taking half the kind's width off the left edge
        // centres the object there. With integer division, a 43-wide kind is moved back by 21.
        o->x = static_cast<float>(dodgeGame.robotX + 82 - k.width / 2) + dx;
        // 227 is the centre of the body's height. The object starts 5 x speed above it, the
        // distance that one falling step is taken to cover here.
        o->y = static_cast<float>(227 - k.height / 2) - 5.0f * dodgeGame.speed;
        // State 1 is the fall. Setting it skips the rise, so the next step tests for a hit at
        // once.
        t->state = 1;
        return t;
    }
};

// ---- kinds ----

TEST_F(DodgeActors, EachTwentyFivePointsUnlockTheNextOrdinaryKindUpToFive) {
    // The constant of single precision lies just below 0.04: exactly 25
    // still gives kind 0 only.
    const struct {
        // For each score, the highest ordinary kind that must appear among the draws. No higher
        // ordinary kind may appear.
        float score;
        int highest;
    } cases[] = {{0, 0},   {24.9f, 0},  {25, 0},  {25.1f, 1}, {26, 1},   {50, 1},
                 {51, 2},  {75, 2},     {76, 3},  {100, 3},   {101, 4},  {125, 4},
                 {126, 5}, {1000, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        // Reseeding per case makes the 2000 draws the same on every run. That is enough to reach
        // each unlocked kind.
        wzSeedRandom(99);
        std::set<int> ordinary;
        for (int i = 0; i < 2000; ++i) {
            const int kind = ThrownObjectPickKind(c.score);
            // Only kinds 0 to 5 are collected. The rarer kinds come from separate chances and
            // would make the set depend on luck.
            if (kind <= 5) ordinary.insert(kind);
        }
        std::set<int> expected;
        for (int k = 0; k <= c.highest; ++k) expected.insert(k);
        EXPECT_EQ(ordinary, expected);
    }
}

TEST_F(DodgeActors, ChancesHitOnHalfTheirRange) {
    // A throw draws its kind, then one in 1001 for flash, 201 for freeze,
    // 5001 and 2501 for the rare kinds 7 and 6. This program counts the
    // middle value of a chance's range as its hit, not the top one.
    auto seedWhere = [](int flashDraw, int freezeDraw) {
        // The search has no upper bound and ends only at a seed whose draws match.
        for (uint32_t seed = 1;; ++seed) {
            wzSeedRandom(seed);
            // The first draw picks the kind and is dropped. The four draws after it follow the
            // order given in the comment above.
            wzRand();
            const int flash = wzRand() % 1001;
            const int freeze = wzRand() % 201;
            const int rare7 = wzRand() % 5001;
            const int rare6 = wzRand() % 2501;
            // With freezeDraw -1, the freeze draw must miss both its middle (100) and its top
            // (200). The rare draws must miss their middles, 2500 and 1250, so neither rare kind
            // fires.
            if (flash == flashDraw && (freezeDraw < 0 ? freeze != 100 && freeze != 200
                                                      : freeze == freezeDraw) &&
                rare7 != 2500 && rare6 != 1250)
                return seed;
        }
    };
    // The cases 1000 and 200 show that the top value of a range is a miss, so the plain kind 0
    // comes out. When flash and freeze both hit (500, 100), freeze is the result.
    const struct {
        int flashDraw, freezeDraw;
        int kind;
    } cases[] = {{500, -1, kThrownFlash}, {1000, -1, 0}, {7, 100, kThrownFreeze}, {7, 200, 0},
                 {500, 100, kThrownFreeze}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flashDraw << " " << c.freezeDraw);
        // Seeding again with the found seed makes ThrownObjectPickKind make the same draws that
        // the search saw.
        wzSeedRandom(seedWhere(c.flashDraw, c.freezeDraw));
        EXPECT_EQ(ThrownObjectPickKind(0), c.kind);
    }
}

// Oil comes when the point that a throw adds carries the score's whole part onto a nonzero
// multiple of 25. 24.5 becomes 25.5 and 74.9 becomes 75.9, but 25 to 26 and 0 to 1 do not.
TEST_F(DodgeActors, ThrowBringingTheScoreToAMultipleOfTwentyFiveIsOil) {
    const struct {
        float before;
        bool oil;
    } cases[] = {{0, false},    {23, false},    {24, true},      {24.5f, true}, {25, false},
                 {25.3f, false}, {49, true}, {74.9f, true},  {99, true},    {100, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        dodgeGame.score = c.before;
        // Each spawn adds one point to the score before the kind is chosen.
        SpawnThrownObject(112, 0);
        const auto* o = static_cast<const ThrownObject*>(NewestThrown()->work);
        EXPECT_FLOAT_EQ(dodgeGame.score, c.before + 1);
        EXPECT_EQ(o->kind == kThrownOil, c.oil);
    }
    // Sounds are not cleared between cases, so the ten spawns add up to ten plays.
    EXPECT_EQ(PlayCount("poi.wav"), 10);
}

TEST_F(DodgeActors, ThrownObjectStartsBesideTheThrowerAtHalfSize) {
    const struct {
        int throwerX, facing;
        float x, y;
    } cases[] = {{112, 0, 212, 50.910714f}, {112, 1, 242, 48.633928f}, {0, 0, 100, 59.410714f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.facing);
        SpawnThrownObject(c.throwerX, c.facing);
        const auto* o = static_cast<const ThrownObject*>(NewestThrown()->work);
        EXPECT_FLOAT_EQ(o->x, c.x);
        EXPECT_NEAR(o->y, c.y, 1e-4);
        // The drift scales the gap between the start x and twice the thrower's x, the x at which
        // the flight test sees the object fall.
        EXPECT_FLOAT_EQ(o->drift, (2.0f * c.throwerX - c.x) * 0.013333334f);
        const ThrownObjectKind& k = kThrownObjectKinds[o->kind];
        // The whole source cell is drawn stretched into half the kind's width and height.
        EXPECT_TRUE(o->sprite->stretch);
        EXPECT_EQ(o->sprite->x2 - o->sprite->x, k.width / 2);
        EXPECT_EQ(o->sprite->y2 - o->sprite->y, k.height / 2);
        EXPECT_EQ(o->sprite->srcRight - o->sprite->srcLeft, k.width);
    }
}

// ---- the flight ----

TEST_F(DodgeActors, ObjectRisesOutOfTheTopFallsAtTwiceTheThrowerXAndBounces) {
    Play();
    SpawnThrownObject(80, 1);
    WzTask* t = NewestThrown();
    auto* o = static_cast<ThrownObject*>(t->work);
    const float y0 = o->y;
    // At the speed a round starts with, rising moves 4 up per step.
    Step();
    EXPECT_FLOAT_EQ(o->y, y0 - 4.0f);
    while (t->state == 0) Step();
    EXPECT_LT(o->y, -150.0f);
    // After the rise, x is twice the thrower's 80.
    EXPECT_FLOAT_EQ(o->x, 160.0f);
    // Falls at full size from above the field to the floor.
    Step();
    EXPECT_FALSE(o->sprite->stretch);
    while (t->state == 1) Step();
    EXPECT_FLOAT_EQ(o->y, 350.0f);
    int bounce = 0;
    float highest = 350;
    // State 2 is the bounce after the object meets the floor at 350.
    while (t->state == 2) {
        Step();
        ++bounce;
        highest = std::min(highest, o->y);
    }
    EXPECT_EQ(bounce, 32);  // 0.1 a step up to pi
    // A hop of about 28 that ends some 28 lower, at p = 3.2.
    EXPECT_NEAR(highest, 321.78, 0.01);
    EXPECT_NEAR(o->y, 377.93, 0.01);
    // Two steps after the bounce ends, the task is gone.
    Steps(2);
    EXPECT_EQ(CountTasks(ThrownObjectRise), 0);
}

// 0.75 x 43 = 32.25, so 32 hits and 32.5 misses, on either side.
TEST_F(DodgeActors, HitTestReachesThreeQuartersOfTheWidthSideways) {
    // Kind 0 is 43 wide: a centre up to 32.25 from the robot's centre hits.
    const struct {
        float dx;
        bool hits;
    } cases[] = {{0, true}, {32, true}, {-32, true}, {32.5f, false}, {-33, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dx);
        // Restarting the fixture clears hit, the sounds and the tasks left by the case before.
        TearDown();
        SetUp();
        Play();
        Falling(0, c.dx);
        Step();
        EXPECT_EQ(dodgeGame.hit, c.hits ? 1 : 0);
        EXPECT_EQ(PlayCount("gon.wav"), c.hits ? 1 : 0);
    }
}

TEST_F(DodgeActors, EachKindCaughtHasItsEffect) {
    const struct {
        int kind;
        const char* sound;  // played once
        float oil, freeze, flash;
        bool hit;
        bool stays;
    } cases[] = {
        {kThrownOil, "oil.wav", 180, 0, 0, false, false},
        {kThrownFreeze, nullptr, 0, 180, 0, false, false},
        {kThrownFlash, "bonus.wav", 0, 0, 60, false, false},
        {0, "gon.wav", 0, 0, 0, true, true},
        {7, "gon.wav", 0, 0, 0, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        TearDown();
        SetUp();
        Play();
        WzTask* t = Falling(c.kind, 0);
        // Clearing the sounds leaves only those of the catch to be counted.
        ClearSounds();
        Step();
        // The robot runs before the objects, so its effects start next step.
        EXPECT_FLOAT_EQ(dodgeGame.oilTimer, c.oil);
        EXPECT_FLOAT_EQ(dodgeGame.freezeTimer, c.freeze);
        EXPECT_FLOAT_EQ(dodgeGame.flashTimer, c.flash);
        EXPECT_EQ(dodgeGame.hit, c.hit ? 1 : 0);
        if (c.sound) {
            EXPECT_EQ(PlayCount(c.sound), 1);
        }
        // Only freeze stops the music.
        EXPECT_EQ(StopCount("bgm.wav"), c.kind == kThrownFreeze ? 1 : 0);
        // Kinds that hit stay in the falling state. Effect kinds leave, and three steps later no
        // thrown task remains.
        EXPECT_EQ(t->state == 1, c.stays);
        Steps(3);
        EXPECT_EQ(CountTasks(ThrownObjectRise), c.stays ? 1 : 0);
    }
}

TEST_F(DodgeActors, FreezeHoldsRobotThrowerAndObjectsWhereTheyAre) {
    StartGame();
    ToPlay();
    // Eighty steps give the unheld thrower time to throw at least once.
    Steps(80);  // the first throw is in the air
    ASSERT_GE(CountTasks(ThrownObjectRise), 1);
    const std::vector<ThrownObject*> flying = Thrown();
    std::vector<float> ys;
    for (ThrownObject* o : flying) ys.push_back(o->y);
    const float throwerX = Thrower()->x;
    const float robotX = RobotWork()->x;
    const float score = dodgeGame.score;
    // The oil timer and the held left button show that the robot neither slides nor walks, and
    // that the oil timer does not count down while frozen.
    dodgeGame.freezeTimer = 10;
    dodgeGame.oilTimer = 5;
    wzInput.leftHeld = 1;
    // Nine steps take the freeze timer from 10 down to 1. The one step after that ends it.
    Steps(9);
    for (size_t i = 0; i < flying.size(); ++i) EXPECT_FLOAT_EQ(flying[i]->y, ys[i]);
    EXPECT_FLOAT_EQ(Thrower()->x, throwerX);
    EXPECT_FLOAT_EQ(RobotWork()->x, robotX);
    EXPECT_FLOAT_EQ(dodgeGame.oilTimer, 5);
    EXPECT_FLOAT_EQ(dodgeGame.score, score);
    Step();  // the timer reaches 0 before the actors run
    EXPECT_LT(RobotWork()->x, robotX);
    EXPECT_FLOAT_EQ(dodgeGame.oilTimer, 4);
}

// ---- the robot ----

TEST_F(DodgeActors, RobotStaysBetweenMinusTenAnd356) {
    Play();
    // The robot walks 6 per step from 167, so 60 steps reach the lower clamp, -10, with steps to
    // spare.
    wzInput.leftHeld = 1;
    Steps(60);
    EXPECT_FLOAT_EQ(RobotWork()->x, -10);
    // The sprite's x and dodgeGame.robotX follow the work's x, clamp included.
    EXPECT_EQ(Robot()->x, -10);
    EXPECT_EQ(dodgeGame.robotX, -10);
    wzInput.leftHeld = 0;
    wzInput.rightHeld = 1;
    // From -10 to 356 is 366, or 61 steps of 6, so 80 steps reach the upper clamp.
    Steps(80);
    EXPECT_FLOAT_EQ(RobotWork()->x, 356);
    EXPECT_EQ(Robot()->x, 356);
}

TEST_F(DodgeActors, RobotWalksItsCyclesAndStandsFacingItsLastWay) {
    Play();
    const WzSprite* r = Robot();
    // Cells are 166 by 195. Standing facing left at the start is cell (1, 2), and the phase grows
    // by 0.2 per step.
    EXPECT_EQ((std::pair{r->srcLeft, r->srcTop}), (std::pair{166, 390}));
    wzInput.leftHeld = 1;
    Step();  // phase 0.2: frame 0, cell (2, 0)
    EXPECT_EQ((std::pair{r->srcLeft, r->srcTop}), (std::pair{332, 0}));
    EXPECT_FLOAT_EQ(RobotWork()->x, 161);
    Steps(6);  // phase 1.4: frame 1, cell (0, 1)
    EXPECT_EQ((std::pair{r->srcLeft, r->srcTop}), (std::pair{0, 195}));
    // The source rect is one pixel short of the cell pitch in both directions.
    EXPECT_EQ(r->srcRight - r->srcLeft, 165);
    EXPECT_EQ(r->srcBottom - r->srcTop, 194);
    wzInput.leftHeld = 0;
    wzInput.rightHeld = 1;
    Step();  // from 1.4 on: 1.6, frame 1 of the right cycle, cell (2, 3)
    EXPECT_EQ((std::pair{r->srcLeft, r->srcTop}), (std::pair{332, 585}));
    wzInput.rightHeld = 0;
    Step();
    // Once released, the robot stands facing right in cell (0, 5), and its phase goes back to 0.
    EXPECT_EQ((std::pair{r->srcLeft, r->srcTop}), (std::pair{0, 975}));
    EXPECT_FLOAT_EQ(RobotWork()->phase, 0);
}

TEST_F(DodgeActors, PosingWithBothButtonsSpeedsTheGameUpWithoutMoving) {
    Play();
    const WzSprite* r = Robot();
    wzInput.leftHeld = wzInput.rightHeld = 1;
    Step();
    // Both buttons held gives the pose's cell (2, 1), and x stays at 167.
    EXPECT_EQ((std::pair{r->srcLeft, r->srcTop}), (std::pair{332, 195}));
    Steps(10);  // phase past 1: the second pose frame
    EXPECT_EQ((std::pair{r->srcLeft, r->srcTop}), (std::pair{0, 390}));
    // A hundred steps of posing in all bring the speed to 1.02.
    Steps(89);
    EXPECT_NEAR(dodgeGame.speed, 1.02f, 1e-5);
    EXPECT_FLOAT_EQ(RobotWork()->x, 167);
    // Facing right the pose has its own cells.
    wzInput.leftHeld = 0;
    // One step with only right held turns the robot to face right. Resetting the phase then starts
    // the pose again from its first frame.
    Step();
    wzInput.leftHeld = 1;
    RobotWork()->phase = 0;
    Step();
    EXPECT_EQ((std::pair{r->srcLeft, r->srcTop}), (std::pair{166, 780}));
}

TEST_F(DodgeActors, OilSlidesTheRobotFartherShowsRandomLooksAndEarnsPoints) {
    Play();
    dodgeGame.oilTimer = 40;
    wzInput.rightHeld = 1;
    std::set<int> looks;
    float last = RobotWork()->x;
    // Each oil step moves 6 to 31, and at least one step must be longer than a plain walk.
    float farthest = 0;
    for (int i = 0; i < 5; ++i) {
        Step();
        const float moved = RobotWork()->x - last;
        last = RobotWork()->x;
        EXPECT_GE(moved, 6.0f);
        EXPECT_LE(moved, 31.0f);
        farthest = std::max(farthest, moved);
        looks.insert(Robot()->object - kObjectBase);
    }
    EXPECT_GT(farthest, 6.0f);
    // Oil earns 0.1 per step: 5 steps give 0.5, and all 40 give 4.0.
    EXPECT_NEAR(dodgeGame.score, 0.5f, 1e-4);
    // Standing still keeps it in place and still earns.
    wzInput.rightHeld = 0;
    last = RobotWork()->x;
    for (int i = 0; i < 35; ++i) {
        Step();
        looks.insert(Robot()->object - kObjectBase);
    }
    EXPECT_FLOAT_EQ(RobotWork()->x, last);
    // Over the 40 oil steps, each of objects 3 to 8 is seen.
    EXPECT_EQ(looks, (std::set<int>{3, 4, 5, 6, 7, 8}));
    EXPECT_NEAR(dodgeGame.score, 4.0f, 1e-4);
    EXPECT_FLOAT_EQ(dodgeGame.oilTimer, 0);
    Step();
    // The step after the oil ends brings back the first plain robot object.
    EXPECT_EQ(Robot()->object, kObjectBase + kDodgeRobot1);
}

TEST_F(DodgeActors, LosePoseStretchesTheRobotToTwiceItsWidth) {
    Play();
    wzInput.leftHeld = 1;
    // Three steps to the left move x off its start, so the stretched rect below is checked against
    // a moved x.
    Steps(3);
    wzInput.leftHeld = 0;
    const int x = Robot()->x;
    const int left = Robot()->srcLeft;
    // hit alone leaves the sprite as it was. Only losePose stretches it.
    dodgeGame.hit = 1;
    Step();
    EXPECT_FALSE(Robot()->stretch);
    EXPECT_EQ(Robot()->srcLeft, left);
    dodgeGame.losePose = 1;
    Step();
    EXPECT_TRUE(Robot()->stretch);
    // The rect is 330 wide, twice the 165 of the source cell, and runs from y 181 to 375.
    EXPECT_EQ((std::array{Robot()->x, Robot()->y, Robot()->x2, Robot()->y2}),
              (std::array{x - 82, 181, x - 82 + 330, 375}));
}

// ---- the thrower ----

TEST_F(DodgeActors, ThrowerWalksItsSlantedPathToTheTargetAndThrows) {
    StartGame();
    ToPlay();
    ThrowerState* t = Thrower();
    const WzSprite* s = t->sprite;
    // With the target left of x, the thrower steps 1 to the left, faces 0 and is drawn 100 right
    // of its x.
    t->x = 112;
    t->target = 100;
    Step();
    EXPECT_FLOAT_EQ(t->x, 111);
    EXPECT_EQ(t->facing, 0);
    EXPECT_EQ((std::pair{s->x, s->y}), (std::pair{211, 58}));
    t->target = 224;
    // Within half a unit of the target, this step throws. The walk's task goes to state 1, and
    // speed, throw factor and score each rise once.
    t->x = 223.5f;
    const int before = CountTasks(ThrownObjectRise);
    Step();
    EXPECT_EQ(CountTasks(ThrownObjectRise), before + 1);
    EXPECT_EQ(TaskStartingWith(ThrowerWalk)->state, 1);
    EXPECT_NEAR(dodgeGame.speed, 1.002f, 1e-6);
    EXPECT_NEAR(dodgeGame.throwFactor, 1.1f, 1e-6);
    EXPECT_FLOAT_EQ(dodgeGame.score, 1);
    // The far end of the path lies 17 pixels higher.
    Step();
    EXPECT_EQ((std::pair{s->x, s->y}), (std::pair{323, 50}));
    t->x = 0;
    t->target = 200;
    // Setting the walk's task back to state 0 makes the thrower walk again. A target right of x
    // turns it to face 1.
    TaskStartingWith(ThrowerWalk)->state = 0;
    Step();
    EXPECT_EQ((std::pair{s->x, s->y}), (std::pair{101, 66}));
    EXPECT_EQ(t->facing, 1);
    EXPECT_EQ(s->srcLeft, 47 * 4);  // the first right frame: phase 0.4
}

TEST_F(DodgeActors, ThrowFactorStopsAtSix) {
    StartGame();
    ToPlay();
    // One throw adds 0.1, as 1.1 after the first throw shows, so 5.95 would reach 6.05 but is held
    // at 6.
    dodgeGame.throwFactor = 5.95f;
    ThrowerState* t = Thrower();
    // With the target equal to x, this very step throws.
    t->target = static_cast<int>(t->x);
    Step();
    EXPECT_FLOAT_EQ(dodgeGame.throwFactor, 6);
}

TEST_F(DodgeActors, OneThrowInSixIsAimedAtTheRobot) {
    StartGame();
    ToPlay();
    ThrowerState* t = Thrower();
    int aimed = 0;
    for (uint32_t seed = 1; seed <= 600; ++seed) {
        wzSeedRandom(seed);
        // Repeats the thrower's two draws: a plain target from 0 to 224, then a one-in-six chance
        // of aiming.
        const int plain = wzRandom(0, 224);
        const bool aim = wzRandom(0, 5) == 0;
        // Seeding again means the step itself makes the same two draws.
        wzSeedRandom(seed);
        TaskStartingWith(ThrowerWalk)->state = 1;
        // State 1 with phase 2 makes this step choose a new target. The assertion below checks
        // that the walk's task went back to state 0.
        t->phase = 2.0f;
        // The robot publishes its x before the thrower runs; nothing else
        // draws in this step.
        RobotWork()->x = static_cast<float>(100 + seed % 200);
        Step();
        ASSERT_EQ(TaskStartingWith(ThrowerWalk)->state, 0);
        if (aim) {
            ++aimed;
            // A robot at 200 gives a centre of 130, so an aimed target lies between 119.5 and 140.
            const double centre = dodgeGame.robotX * 0.5 + 30;
            EXPECT_GE(t->target, centre - 10.5);
            EXPECT_LE(t->target, centre + 10);
        } else {
            EXPECT_EQ(t->target, plain);
        }
    }
    // One in six of 600 is about 100. The bounds allow for chance.
    EXPECT_GT(aimed, 60);
    EXPECT_LT(aimed, 140);
}

// ---- score digits and cursor ----

TEST_F(DodgeActors, ScoreDigitsHideLeadingZerosAndShowTheLastDigitAlways) {
    StartGame();
    const struct {
        float score;
        const char* digits;  // '-' hidden
    } cases[] = {{0, "----0"}, {7.9f, "----7"}, {1204.5f, "-1204"}, {99999, "99999"},
                 {123456, "12345"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        dodgeGame.score = c.score;
        Step();
        std::vector<const WzSprite*> d = Sprites(kWzKeyScore);
        ASSERT_EQ(d.size(), 5u);
        // Reversed, d[0] is the leftmost digit, drawn at x 291, and each next digit is 41 further
        // right.
        std::reverse(d.begin(), d.end());
        std::string shown;
        for (int i = 0; i < 5; ++i) {
            // Digit cells are 42 wide in the source, so srcLeft / 42 is the digit shown.
            shown += d[i]->visible ? static_cast<char>('0' + d[i]->srcLeft / 42) : '-';
            EXPECT_EQ(d[i]->x, 291 + 41 * i);
        }
        EXPECT_EQ(shown, c.digits);
    }
}

TEST_F(DodgeActors, CursorFollowsTheMouseOnlyWhileTheSystemCursorIsHidden) {
    StartGame();
    wzInput.mouseX = 321;
    wzInput.mouseY = 45;
    Step();
    const WzSprite* c = SpriteWithKey(kWzKeyCursor);
    EXPECT_TRUE(c->visible);
    // The cursor is drawn at the mouse position from a 16 by 16 source cell.
    EXPECT_EQ((std::array{c->x, c->y, c->srcLeft, c->srcTop, c->srcRight, c->srcBottom}),
              (std::array{321, 45, 365, 505, 381, 521}));
    // Once the system cursor shows, the game's cursor sprite is hidden in the next step.
    wzCursorShown = 1;
    Step();
    EXPECT_FALSE(c->visible);
}

}  // namespace
}  // namespace dodgetest
