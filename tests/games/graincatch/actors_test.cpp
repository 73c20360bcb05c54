// The actors on their own, without the round task: the catch and miss test
// of items, the fall, the ride in the bowl, the passers-by, the hose with
// its pile, the score digits and the cursor.
#include <cmath>

#include "tests/games/graincatch/grain_fixture.h"

using namespace graincatch;

namespace graintest {
namespace {

// Drives the actor tasks straight from the task list, without a round. SetUp places the player at
// 100 and the dropper at 149 and runs at speed 0.5. Table tests call TearDown then SetUp before
// each case so that counters, sprites and tasks start empty again.
class ActorTest : public GrainFixture {
protected:
    void SetUp() override {
        GrainFixture::SetUp();
        grainGame.speed = 0.5f;
        grainGame.playerX = 100;
        grainGame.dropperX = 149;
        // A fixed seed makes the jitter and the passer-by draws repeat from run to run.
        wzSeedRandom(4242);
    }
    // An item at (x, y) whose task has not run yet.
    GrainItem* Spawn(float x, float y, int kind = 0) {
        SpawnGrainItem(x, y, kind);
        // Item() returns the first item task found from the head of the list. With several items
        // alive, that is whichever one the list holds first, not necessarily the one just spawned.
        return Item();
    }
    // The work of the one item task.
    GrainItem* Item() const {
        // Tasks are recognised by the first state function in their table. The walk stops at the
        // wzTaskTail sentinel, not at a null pointer.
        for (WzTask* t = wzTaskHead.next; t != &wzTaskTail; t = t->next)
            if (t->table[0] == GrainItemFall) return static_cast<GrainItem*>(t->work);
        return nullptr;
    }
    // Dereferences FindTask's result, so it needs an item task to exist.
    int ItemState() const { return FindTask(GrainItemFall)->state; }
};

// Only kind 0 adds to grainCount. The other kinds take 32-pixel-wide pictures from row 227, with
// left = 32 × (kind - 1). Kind 7 is taller, reaching row 299.
TEST_F(ActorTest, SpawnCountsGrainsOnlyAndPicksThePicture) {
    struct Case {
        int kind;
        int left, top, right, bottom;
        int grains;
    };
    const Case cases[] = {
        {0, 0, 194, 32, 226, 1},    {1, 0, 227, 31, 251, 0},    {3, 64, 227, 95, 251, 0},
        {6, 160, 227, 191, 251, 0}, {7, 192, 227, 223, 299, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        TearDown();
        SetUp();
        GrainItem* item = Spawn(169.7f, 57, c.kind);
        EXPECT_EQ(grainGame.grainCount, c.grains);
        const WzSprite* s = item->sprite;
        EXPECT_EQ(s->key, 601u);
        EXPECT_EQ(s->object, kObjectBase + kGrainHyouji);
        EXPECT_EQ(s->visible, 1);
        // The spawn x of 169.7 is truncated to 169 for the sprite.
        EXPECT_EQ(s->x, 169);
        EXPECT_EQ(s->y, 57);
        EXPECT_EQ(s->srcLeft, c.left);
        EXPECT_EQ(s->srcTop, c.top);
        EXPECT_EQ(s->srcRight, c.right);
        EXPECT_EQ(s->srcBottom, c.bottom);
        EXPECT_EQ(FindTask(GrainItemFall)->priority, kWzGameTaskPriority);
    }
}

// The caught value is 1 - |x - 103| / 30. At 132.9 the distance is 29.9, giving about 0.0033. At
// exactly 30 to the left nothing is caught. The vertical window reaches 8 × speed above y 180: 176
// at speed 0.5 and 164 at speed 2.
TEST_F(ActorTest, CatchWindowAroundTheBowlLine) {
    // Player at 100: the bowl's centre line is x 103.
    struct Case {
        const char* what;
        float x, y, speed;
        bool caught;
        float value;
        bool missed;
    };
    const Case cases[] = {
        {"dead centre at the line", 103, 180, 0.5f, true, 1.0f, false},
        {"nearly 30 to the right", 132.9f, 180, 0.5f, true, 1 - 29.9f / 30, false},
        {"30 to the left", 73, 180, 0.5f, false, 0, false},
        {"above by 8 x speed", 103, 176, 0.5f, true, 1.0f, false},
        {"above by more", 103, 175.9f, 0.5f, false, 0, false},
        {"window grows with speed", 103, 164, 2.0f, true, 1.0f, false},
        {"a fraction past the line", 103, 180.001f, 0.5f, false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        grainGame.speed = c.speed;
        Spawn(c.x, c.y);
        Step();
        // State 3 is a caught grain. Caught bonus kinds go to state 1 instead, and state 0 is
        // still falling.
        EXPECT_EQ(ItemState() == 3, c.caught);
        EXPECT_NEAR(grainGame.score, c.value, 1e-5);
        EXPECT_EQ(grainGame.missed, c.missed ? 1 : 0);
        // A miss stops both music waves, once each.
        EXPECT_EQ(StopCount("bgm.wav") == 1 && StopCount("bgm2.wav") == 1, c.missed);
    }
}

// With missed already set, an item on the bowl line is not caught. It stays in state 0 and falls
// on past 180.
TEST_F(ActorTest, NothingIsCaughtAfterAMiss) {
    grainGame.missed = 1;
    GrainItem* item = Spawn(103, 180);
    Step();
    EXPECT_EQ(ItemState(), 0);
    EXPECT_FLOAT_EQ(grainGame.score, 0);
    EXPECT_GT(item->y, 180);
}

// A caught grain keeps its sprite for the catch step, loses it in the next step, and its task is
// gone one step after that.
TEST_F(ActorTest, CaughtGrainLeavesAfterOneMoreStepAndBowlBounces) {
    grainGame.bowlPhase = 1.9f;
    Spawn(103, 180);
    Step();
    EXPECT_NEAR(grainGame.bowlPhase, 0.05f, 1e-5) << "1.9 + 0.15 wraps below 2";
    EXPECT_EQ(CountKey(601), 1);
    Step();
    EXPECT_EQ(CountKey(601), 0);
    Step();
    EXPECT_EQ(FindTask(GrainItemFall), nullptr);
}

// Kind 2 falls 4 × 0.5 = 2 pixels a step. From 250 it passes 300 after 26 steps (302), and state 0
// is left one step later. The music is stopped again in every one of those steps. The bound of 100
// only keeps a broken fall from looping forever.
TEST_F(ActorTest, MissedItemsStopTheMusicEveryStepUntilPastTheField) {
    GrainItem* item = Spawn(300, 250, 2);
    int steps = 0;
    while (ItemState() == 0) {
        ClearSounds();
        Step();
        ++steps;
        ASSERT_GE(StopCount("bgm.wav"), 1);
        ASSERT_EQ(grainGame.missed, 1);
        ASSERT_LT(steps, 100);
    }
    EXPECT_GT(item->y, 300);
    EXPECT_EQ(steps, 27) << "2 pixels a step from 250 to beyond 300, then one step to see it";
    // Two more steps are needed before the task and its sprite are removed.
    Steps(2);
    EXPECT_EQ(FindTask(GrainItemFall), nullptr);
    EXPECT_EQ(CountKey(601), 0);
}

// A grain's velocity grows by 0.06 × speed each step, and y grows by the velocity. After 80 steps
// y is 57 + 0.03 × (1 + … + 80) = 154.2. The sprite is jittered by up to trunc(y × 0.06666667)
// around the path, so that bound is 10 at y 150. Vertically one more pixel is allowed for the
// truncation of y.
TEST_F(ActorTest, GrainAcceleratesAndJittersAroundItsPath) {
    GrainItem* item = Spawn(170, 57);
    float velocity = 0;
    float y = 57;
    for (int i = 0; i < 80; ++i) {
        Step();
        // Computed in double and then cast, so the float result rounds the same way as the game's
        // sum.
        velocity = static_cast<float>(velocity + 0.06 * 0.5);
        y += velocity;
        ASSERT_FLOAT_EQ(item->y, y);
        ASSERT_FLOAT_EQ(item->x, 170);
        const int j = wzTrunc(item->y * 0.06666667);
        const WzSprite* s = item->sprite;
        ASSERT_LE(std::abs(s->x - 170), j);
        ASSERT_LE(std::abs(s->y - wzTrunc(item->y)), j + 1);
        // Four animation frames, 33 apart from 0 to 99, each 32 wide.
        ASSERT_EQ(s->srcLeft % 33, 0);
        ASSERT_LE(s->srcLeft, 99);
        ASSERT_EQ(s->srcRight - s->srcLeft, 32);
    }
}

// A bonus item falls a constant 4 × speed: 2 a step, so y is 77 after 10 steps. Its sprite is
// drawn 4 lower. In sway mode the phase grows by 0.05 in one step, and x becomes 170 + sin(phase)
// × speed × 4.
TEST_F(ActorTest, BonusItemFallsEvenlyAndSwaysInTheSwayMode) {
    GrainItem* item = Spawn(170, 57, 5);
    Steps(10);
    EXPECT_FLOAT_EQ(item->y, 57 + 10 * 4 * 0.5f);
    EXPECT_EQ(item->sprite->x, 170);
    EXPECT_EQ(item->sprite->y, wzTrunc(item->y + 4));

    grainGame.swayMode = 1;
    Step();
    EXPECT_FLOAT_EQ(item->swayPhase, 0.05f);
    EXPECT_FLOAT_EQ(item->x, static_cast<float>(170 + std::sin(static_cast<double>(0.05f)) * 0.5 * 4));
}

// A caught bonus item scores 1 and rides at playerX + 7 (127 for a player at 120). Its sprite's y
// is heldTime + rideTop + 6, where rideTop is 160 for kind 4 and 148 for the taller kind 7.
// heldTime grows by the speed each step, so it passes 15 at 0.5 × 31 = 15.5. The item is then
// freed without a miss.
TEST_F(ActorTest, CaughtBonusItemRidesInTheBowl) {
    struct Case {
        int kind;
        int rideTop;
    };
    for (const Case c : {Case{4, 160}, Case{7, 148}}) {
        SCOPED_TRACE(c.kind);
        TearDown();
        SetUp();
        GrainItem* item = Spawn(103, 180, c.kind);
        Step();
        ASSERT_EQ(ItemState(), 1);
        EXPECT_FLOAT_EQ(grainGame.score, 1);
        grainGame.playerX = 120;
        Step();
        EXPECT_FLOAT_EQ(item->heldTime, 0.5f);
        EXPECT_EQ(item->sprite->x, 127);
        EXPECT_EQ(item->sprite->y, wzTrunc(0.5f + c.rideTop + 2 + 4));
        // Freed once the held time passes 15: 31 steps at speed 0.5.
        int steps = 1;
        while (ItemState() == 1) {
            Step();
            ++steps;
        }
        EXPECT_EQ(steps, 31);
        EXPECT_EQ(grainGame.missed, 0);
    }
}

// Before waiting there are 29 sprites: two items, one passer-by, and the hose's 4 tiles, 20
// segments and 2 nozzles. Within three waiting steps every sprite is gone, and the task list is
// empty because the head links straight to the tail.
TEST_F(ActorTest, WaitingFreesItemsPassersAndHose) {
    Spawn(170, 100);
    Spawn(103, 180, 3);
    Step();  // the bonus item is held now
    SpawnPasserBy(2);
    HoseCreate();
    Step();
    const int before = CountSprites();
    EXPECT_EQ(before, 1 + 1 + 1 + 4 + 20 + 2);
    grainGame.waiting = 1;
    Steps(3);
    EXPECT_EQ(CountSprites(), 0);
    EXPECT_EQ(wzTaskHead.next, &wzTaskTail);
}

// Each seed is used twice. The first time it predicts the two draws, read as level first and then
// side. It is then reseeded so that SpawnPasserBy sees the same draws. The 64 seeds must cover all
// four pairs. A lower draw puts the passer on y 149, otherwise y 17. A left entry starts at -80
// moving right, otherwise at 400. srcTop picks the row for the facing.
TEST_F(ActorTest, PassersByEnterAtTheirEdgeWithTheirPace) {
    // Seeds pick each of the four draws of level and side; kind 0 comes in
    // from the right whatever was drawn.
    struct Case {
        int kind;
        int velocityRight, velocityLeft;
        int rowsRight, rowsLeft;
        int width, height;
    };
    const Case cases[] = {
        {0, -2, -2, 0, 120, 54, 119},
        {1, 4, -4, 240, 361, 62, 120},
        {2, 32, -32, 597, 482, 80, 114},
    };
    for (const Case& c : cases) {
        bool seen[2][2] = {};
        for (uint32_t seed = 0; seed < 64; ++seed) {
            SCOPED_TRACE(testing::Message() << "kind " << c.kind << " seed " << seed);
            TearDown();
            SetUp();
            wzSeedRandom(seed);
            const bool lower = wzRandom(0, 1) == 0;
            const bool fromLeft = wzRandom(0, 1) == 0;
            seen[lower][fromLeft] = true;
            wzSeedRandom(seed);
            SpawnPasserBy(c.kind);
            const auto* p = static_cast<PasserBy*>(FindTask(PasserByMove)->work);
            EXPECT_FLOAT_EQ(p->y, lower ? 149 : 17);
            EXPECT_FLOAT_EQ(p->x, c.kind == 0 || !fromLeft ? 400 : -80);
            EXPECT_EQ(p->velocity, fromLeft ? c.velocityRight : c.velocityLeft);
            EXPECT_EQ(p->sprite->key, 102u);
            EXPECT_EQ(p->sprite->srcTop, fromLeft ? c.rowsRight : c.rowsLeft);
            EXPECT_EQ(p->sprite->srcRight - p->sprite->srcLeft, c.width);
            EXPECT_EQ(p->sprite->srcBottom - p->sprite->srcTop, c.height);
        }
        EXPECT_TRUE(seen[0][0] && seen[0][1] && seen[1][0] && seen[1][1]);
    }
}

// With speed 1 and velocity 1 the sprite moves one pixel a step. The frames run forth and back: 0
// to 4 for kind 1, in steps of 63, and 0 to 2 for kind 2, in steps of 81. The facing row never
// changes.
TEST_F(ActorTest, PasserByFramesCycleBackAndForth) {
    struct Case {
        int kind;
        int step;
        std::vector<int> frames;
    };
    const Case cases[] = {
        {1, 63, {1, 2, 3, 4, 3, 2, 1, 0, 1}},
        {2, 81, {1, 2, 1, 0, 1, 2, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        TearDown();
        SetUp();
        grainGame.speed = 1;
        grainGame.dropperX = 150;
        SpawnPasserBy(c.kind);
        auto* p = static_cast<PasserBy*>(FindTask(PasserByMove)->work);
        p->x = 100;
        p->velocity = 1;
        const int top = p->sprite->srcTop;
        for (size_t i = 0; i < c.frames.size(); ++i) {
            Step();
            ASSERT_EQ(p->sprite->srcLeft, c.step * c.frames[i]) << i;
            ASSERT_EQ(p->sprite->srcTop, top) << "faces its way";
            ASSERT_EQ(p->sprite->x, 101 + static_cast<int>(i));
        }
    }
}

// Kind 0 on the upper catwalk (y 17) faces the dropper. On the lower catwalk (y 149) it faces the
// player. Row 0 faces right and row 120 faces left: with the passer at 100, a dropper at 200 gives
// row 0 and a dropper at 50 gives row 120.
TEST_F(ActorTest, FirstPasserByTurnsTowardTheCharacterOnItsCatwalk) {
    wzSeedRandom(1);
    SpawnPasserBy(0);
    auto* p = static_cast<PasserBy*>(FindTask(PasserByMove)->work);
    struct Case {
        float y, x, dropperX, playerX;
        int rows;
    };
    const Case cases[] = {
        {17, 100, 200, 0, 0},     {17, 100, 50, 300, 120},
        {149, 100, 50, 300, 0},   {149, 100, 300, 50, 120},
    };
    for (const Case& c : cases) {
        p->y = c.y;
        p->x = c.x + 1;  // it moves 1 (speed 0.5) to the left first
        grainGame.dropperX = c.dropperX;
        grainGame.playerX = c.playerX;
        Step();
        EXPECT_EQ(p->sprite->srcTop, c.rows) << c.y << " " << c.dropperX;
    }
}

// Starting at 399 with velocity 2, the passer is still alive after one step. After the second step
// its task and its key-102 sprite are gone.
TEST_F(ActorTest, PasserByLeavesPastEitherEnd) {
    SpawnPasserBy(2);
    auto* p = static_cast<PasserBy*>(FindTask(PasserByMove)->work);
    grainGame.speed = 1;
    p->x = 399;
    p->velocity = 2;
    Step();
    EXPECT_EQ(CountTasks(PasserByMove), 1);
    Step();
    EXPECT_EQ(CountTasks(PasserByMove), 0);
    EXPECT_EQ(CountKey(102), 0);
}

// Segments hang at the nozzle's x, 149 + 20 = 169. Their y is 49 - i × i / 6 in integer division,
// so segment 19 is at 49 - 60 = -11. Tiles sit on a 100-pixel grid of the picture.
TEST_F(ActorTest, HoseHangsFromTheNozzleAndFollowsTheDropper) {
    HoseCreate();
    const auto* h = static_cast<Hose*>(FindTask(HoseUpdate)->work);
    for (int i = 0; i < kHoseSegments; ++i) {
        EXPECT_EQ(h->segments[i]->x, 169);
        EXPECT_EQ(h->segments[i]->y, 49 - i * i / 6);
        EXPECT_EQ(h->segments[i]->key, 201u);
    }
    EXPECT_EQ(h->segments[19]->y, -11);
    EXPECT_EQ(h->nozzle1->key, 511u);
    EXPECT_EQ(h->nozzle2->key, 651u);
    for (const WzSprite* t : h->tiles) {
        EXPECT_EQ(t->key, 9001u);
        EXPECT_EQ(t->srcLeft % 100, 0);
        EXPECT_EQ(t->srcTop % 100, 0);
    }
    EXPECT_EQ(h->tiles[3]->x, 300);

    // At speed 0.5 one cycle is four steps: the segments pass the x on.
    grainGame.dropperX = 200;
    Step();
    // After one step toward the dropper at 200, the nozzle is at 204.
    EXPECT_EQ(h->nozzle1->x, 204);
    EXPECT_EQ(h->nozzle2->y, 36);
    Steps(3);
    // A full cycle moves the new x (220 = 200 + 20) into segment 0 only. The next cycle hands it
    // on to segment 1.
    EXPECT_EQ(h->segments[0]->x, 220);
    EXPECT_EQ(h->segments[1]->x, 169);
    Steps(4);
    EXPECT_EQ(h->segments[1]->x, 220);
    EXPECT_EQ(h->segments[2]->x, 169);
}

// At speed 2 a bulge enters at pulse[18] after ten steps and then moves down one index a cycle.
// The bulging frame is 352, the plain one 320. After a miss no new bulge enters, so 40 steps clear
// every pulse.
TEST_F(ActorTest, BulgesEnterWhileTheRoundGoesOnAndRunDown) {
    grainGame.speed = 2;  // one cycle a step, a bulge every ten
    HoseCreate();
    const auto* h = static_cast<Hose*>(FindTask(HoseUpdate)->work);
    Steps(10);
    EXPECT_EQ(h->pulse[18], 1);
    Step();
    EXPECT_EQ(h->segments[19]->srcLeft, 352) << "the top segment shows the bulge";
    EXPECT_EQ(h->pulse[17], 1);
    EXPECT_EQ(h->pulse[18], 0);
    Step();
    EXPECT_EQ(h->segments[17]->srcLeft, 352) << "then it runs down one segment a cycle";
    EXPECT_EQ(h->segments[18]->srcLeft, 320);
    EXPECT_EQ(h->segments[19]->srcLeft, 320);

    grainGame.missed = 1;
    Steps(40);
    for (int i = 0; i < kHoseSegments; ++i) EXPECT_EQ(h->pulse[i], 0) << i;
}

// The cases run in order on one hose without a reset. The expected bounds fit a base of 300 - 20 ×
// (speed - 0.5), held at 200: 3.0 gives 250, and 9.0 stays at 200. A tremble of up to 5 shows only
// while missed is 0. All four tiles always share the same y.
TEST_F(ActorTest, PileRisesWithTheSpeedAndTremblesUntilTheMiss) {
    HoseCreate();
    const auto* h = static_cast<Hose*>(FindTask(HoseUpdate)->work);
    struct Case {
        float speed;
        int missed;
        int low, high;
    };
    const Case cases[] = {
        {0.5f, 0, 300, 300}, {1.5f, 0, 280, 281}, {3.0f, 1, 250, 250},
        {5.5f, 0, 200, 205}, {9.0f, 1, 200, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        grainGame.speed = c.speed;
        grainGame.missed = c.missed;
        for (int i = 0; i < 20; ++i) {
            Step();
            const int y = h->tiles[0]->y;
            ASSERT_GE(y, c.low);
            ASSERT_LE(y, c.high);
            for (const WzSprite* t : h->tiles) ASSERT_EQ(t->y, y);
        }
    }
}

// The five digits show trunc(score / 10): 9.9 shows 0 and 1234.5 shows 123. Leading zeros are
// hidden, but the last digit always shows. Digit i is drawn at 225 + 29 × i with picture column 29
// × digit, and it bobs between y 0 and 2. The unit sprite stays at 370.
TEST_F(ActorTest, ScoreDigitsShowATenthWithoutLeadingZeros) {
    ScoreDigitsCreate();
    const auto* d = static_cast<ScoreDigits*>(FindTask(ScoreDigitsUpdate)->work);
    EXPECT_EQ(d->unit->x, 370);
    EXPECT_EQ(d->unit->srcLeft, 290);
    EXPECT_EQ(d->unit->visible, 1);
    struct Case {
        float score;
        const char* shown;  // '-' hidden
    };
    const Case cases[] = {
        {0, "----0"},       {9.9f, "----0"},     {10, "----1"},      {1234.5f, "--123"},
        {100000, "10000"}, {999999, "99999"}, {1234567, "12345"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        grainGame.score = c.score;
        Step();
        for (int i = 0; i < 5; ++i) {
            const WzSprite* s = d->digits[i];
            if (c.shown[i] == '-') {
                EXPECT_EQ(s->visible, 0) << i;
                continue;
            }
            EXPECT_EQ(s->visible, 1) << i;
            EXPECT_EQ(s->srcLeft, 29 * (c.shown[i] - '0')) << i;
            EXPECT_EQ(s->x, 225 + 29 * i);
            EXPECT_GE(s->y, 0);
            EXPECT_LE(s->y, 2);
        }
    }
}

// The cursor sprite is the one pointed to by its task's work, and it follows the mouse exactly.
// Its picture is at column 132, or 149 while either button is held. It is hidden while
// wzCursorShown is set.
TEST_F(ActorTest, CursorFollowsTheMouseAndShowsTheButtons) {
    GameCursorCreate();
    EXPECT_EQ(FindTask(wzCursorStep)->priority, kWzCursorTaskPriority);
    const auto* s = *static_cast<WzSprite**>(FindTask(wzCursorStep)->work);
    struct Case {
        int left, right, shown;
        int srcLeft, visible;
    };
    const Case cases[] = {{0, 0, 0, 132, 1}, {1, 0, 0, 149, 1}, {0, 1, 0, 149, 1},
                          {0, 0, 1, 132, 0}};
    for (const Case& c : cases) {
        wzInput.mouseX = 123;
        wzInput.mouseY = 45;
        wzInput.leftHeld = c.left;
        wzInput.rightHeld = c.right;
        wzCursorShown = c.shown;
        Step();
        EXPECT_EQ(s->key, 11002u);
        EXPECT_EQ(s->srcLeft, c.srcLeft);
        EXPECT_EQ(s->srcRight - s->srcLeft, 16);
        EXPECT_EQ(s->visible, c.visible);
        EXPECT_EQ(s->x, 123);
        EXPECT_EQ(s->y, 45);
    }
}

}  // namespace
}  // namespace graintest
