// The play state: the player's walk and the click sound, the pour with its
// rests, bonus kinds and music rate, the dropper's walk, the speed growth,
// the egg and a miss while GO is still up.
#include <algorithm>
#include <cmath>

#include "tests/games/graincatch/grain_fixture.h"

using namespace graincatch;

namespace graintest {
namespace {

// Play-state tests. KeepCatching moves the bowl under the lowest falling item, so long runs
// continue without a miss.
class PlayTest : public GrainFixture {
protected:
    // Puts the bowl under the lowest falling item, so that the round goes on.
    void KeepCatching() {
        const GrainItem* lowest = nullptr;
        for (WzTask* t = wzTaskHead.next; t != &wzTaskTail; t = t->next) {
            // Only items still in state 0 are falling. Caught or riding ones are skipped.
            if (t->table[0] != GrainItemFall || t->state != 0) continue;
            const auto* item = static_cast<const GrainItem*>(t->work);
            if (!lowest || item->y > lowest->y) lowest = item;
        }
        // The bowl's centre line is playerX + 3, hence the -3. The clamp keeps the player on the
        // catwalk, between 0 and 350.
        if (lowest) grainGame.playerX = std::clamp(lowest->x - 3, 0.0f, 350.0f);
    }
    void CatchingSteps(int n) {
        for (int i = 0; i < n; ++i) {
            KeepCatching();
            Step();
        }
    }
    // The bonus items alive, by kind.
    std::vector<int> BonusKinds() const {
        std::vector<int> kinds;
        for (WzTask* t = wzTaskHead.next; t != &wzTaskTail; t = t->next) {
            // Items whose current state is wzTaskDeleteCurrent are already leaving and are not
            // counted.
            if (t->table[0] != GrainItemFall || t->table[t->state] == wzTaskDeleteCurrent) continue;
            const auto* item = static_cast<const GrainItem*>(t->work);
            if (item->kind != 0) kinds.push_back(item->kind);
        }
        return kinds;
    }
};

// One button moves the player one pixel a step and advances walkPhase by 0.25. The walls clamp the
// position, so 0.5 becomes 0 and 349.8 becomes 350. With both buttons or neither held there is no
// move and the phase stays at 0.
TEST_F(PlayTest, ButtonsMoveThePlayerWithinTheCatwalk) {
    struct Case {
        const char* what;
        int left, right;
        float from, to;
        bool walks;
    };
    const Case cases[] = {
        {"left alone", 1, 0, 100, 99, true},     {"right alone", 0, 1, 100, 101, true},
        {"both held", 1, 1, 100, 100, false},    {"none held", 0, 0, 100, 100, false},
        {"left wall", 1, 0, 0.5f, 0, true},      {"right wall", 0, 1, 349.8f, 350, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        StartGame();
        ToPlay();
        grainGame.playerX = c.from;
        wzInput.leftHeld = c.left;
        wzInput.rightHeld = c.right;
        Step();
        EXPECT_FLOAT_EQ(grainGame.playerX, c.to);
        EXPECT_FLOAT_EQ(grainGame.walkPhase, c.walks ? 0.25f : 0.0f);
        // The sprites show the place before this step's move.
        EXPECT_EQ(grainScene.playerBody->x, wzTrunc(c.from + 31));
        EXPECT_EQ(grainScene.bowl->x, wzTrunc(c.from));
        EXPECT_EQ(grainScene.bowl->y, 186);
    }
}

// The cases run in order on one round. A press plays pemmo.wav even when the wall blocks the move
// or the other button is already held. Holding without a press plays nothing.
TEST_F(PlayTest, ClickSoundsAlsoAgainstTheWallAndWithBothHeld) {
    StartGame();
    ToPlay();
    struct Case {
        const char* what;
        float x;
        int leftPressed, rightPressed, left, right;
        int sounds;
    };
    const Case cases[] = {
        {"left at the left wall", 0, 1, 0, 1, 0, 1},
        {"right at the right wall", 350, 0, 1, 0, 1, 1},
        {"second button while the first is held", 200, 0, 1, 1, 1, 1},
        {"held without a press", 200, 0, 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearSounds();
        grainGame.playerX = c.x;
        wzInput.leftPressed = c.leftPressed;
        wzInput.rightPressed = c.rightPressed;
        wzInput.leftHeld = c.left;
        wzInput.rightHeld = c.right;
        Step();
        EXPECT_EQ(PlayCount("pemmo.wav"), c.sounds);
        // With exactly one button held, the player moves from 200 to 199 but stays put at a wall.
        if (c.left != c.right) {
            EXPECT_NEAR(grainGame.playerX, c.x == 200 ? 199 : c.x, 0.01);
        }
    }
}

// walkPhase stays in [0, 4), and phase frame 3 is drawn as frame 1, so the frames run 0, 1, 2, 1.
// Each frame is 53 apart and 52 wide.
TEST_F(PlayTest, WalkFramesGoZeroOneTwoOne) {
    StartGame();
    ToPlay();
    grainGame.playerX = 10;
    wzInput.rightHeld = 1;
    bool seen[3] = {};
    for (int i = 0; i < 40; ++i) {
        Step();
        const int f = wzTrunc(grainGame.walkPhase);
        ASSERT_GE(grainGame.walkPhase, 0);
        ASSERT_LT(grainGame.walkPhase, 4);
        const int shown = f == 3 ? 1 : f;
        ASSERT_EQ(grainScene.playerBody->srcLeft, 53 * shown);
        ASSERT_EQ(grainScene.playerBody->srcRight - grainScene.playerBody->srcLeft, 52);
        seen[shown] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

TEST_F(PlayTest, BowlFrameFollowsItsBounce) {
    StartGame();
    ToPlay();
    grainGame.bowlPhase = 1.5f;
    Step();
    // A bowlPhase of 1.5 selects the second bowl frame (212 + 59). It is drawn one pixel below the
    // usual 186.
    EXPECT_EQ(grainScene.bowl->srcLeft, 212 + 59);
    EXPECT_EQ(grainScene.bowl->y, 187) << "drawn lower by the phase";
}

// Each play step pours exactly one grain and starts one item task. The grain lands within 4 pixels
// of the nozzle at dropperX + 20, taken before the step. pourFrame stays 0 while pouring.
TEST_F(PlayTest, OneGrainAStepFromTheNozzle) {
    StartGame();
    ToPlay();
    for (int i = 1; i <= 5; ++i) {
        const int nozzleX = wzTrunc(grainGame.dropperX + 20);
        Step();
        ASSERT_EQ(grainGame.grainCount, i);
        ASSERT_EQ(CountTasks(GrainItemFall), i);
        // The newest sprite of the items' key is the one just poured.
        const WzSprite* newest = nullptr;
        // Counts on the newest sprite being nearest the head of the sprite list.
        for (const WzSprite* s = wzSpriteHead->next; s; s = s->next)
            if (s->key == 601 && !newest) newest = s;
        ASSERT_NE(newest, nullptr);
        ASSERT_LE(std::abs(newest->x - nozzleX), 4);
    }
    EXPECT_FLOAT_EQ(grainGame.pourFrame, 0);
}

// The step that pours grain 1000 is still a pour. The next step starts the rest: nextRestAt
// becomes 2000, pourFrame 1, and restLeft falls between about 118 and 480. The dropper's resting
// frame (68) shows from the step after.
TEST_F(PlayTest, FirstRestRightAfterTheThousandthGrainThenBonusKindThree) {
    StartGame();
    ToPlay();
    while (grainGame.grainCount < 1000) {
        ASSERT_EQ(grainGame.missed, 0);
        CatchingSteps(1);
    }
    EXPECT_EQ(grainGame.restLeft, 0) << "the 1000th grain is still a pour";
    EXPECT_NEAR(grainGame.speed, 1.0f, 0.01f);
    const float speedAtRest = grainGame.speed;
    CatchingSteps(1);
    EXPECT_EQ(grainGame.grainCount, 1000) << "no grain in the first step of the rest";
    EXPECT_FLOAT_EQ(grainGame.nextRestAt, 2000);
    EXPECT_FLOAT_EQ(grainGame.pourFrame, 1);
    EXPECT_GT(grainGame.restLeft, 120 - 2 * speedAtRest);
    EXPECT_LT(grainGame.restLeft, 480);
    EXPECT_EQ(grainScene.dropperBody->srcLeft, 0) << "the resting frame shows from the next step";
    ClearSounds();

    int restSteps = 1;
    float speedBefore = 0;
    // The rest ends in the step that plays ok1.wav. That same step spawns bonus kind 3 and sets
    // the music rate from the speed before the step: (1.0 - 0.5) × 2000 + 22050 = 23050.
    while (PlayCount("ok1.wav") == 0) {
        ASSERT_EQ(grainGame.grainCount, 1000);
        ASSERT_LT(restSteps, 1000);
        speedBefore = grainGame.speed;
        CatchingSteps(1);
        ++restSteps;
        if (PlayCount("ok1.wav") == 0) {
            ASSERT_EQ(grainScene.dropperBody->srcLeft, 68);
        }
    }
    // The bounds come from restLeft's range divided by the speed during the rest, between 1.0 and
    // 1.2.
    EXPECT_GE(restSteps, static_cast<int>(120 / 1.2));
    EXPECT_LE(restSteps, static_cast<int>(480 / 1.0) + 1);
    EXPECT_EQ(BonusKinds(), std::vector<int>{3});
    const auto rates = Events("bgm.wav", "freq");
    ASSERT_EQ(rates.size(), 1u);
    EXPECT_EQ(rates[0].hz, static_cast<uint32_t>(wzTrunc((speedBefore - 0.5) * 2000 + 22050)));
    EXPECT_EQ(rates[0].step, Events("ok1.wav", "once")[0].step);
    CatchingSteps(1);
    EXPECT_EQ(grainGame.grainCount, 1001) << "the pour goes on";
}

// The rate is (speed - 0.5) × 2000 + 22050, capped at 44100: speed 11 gives 43050, and 12 would
// give 45050. The bonus kind depends on the rest's grain count.
TEST_F(PlayTest, BonusKindAndMusicRateAtTheEndOfARest) {
    struct Case {
        float restAt;
        float speed;
        int kind;
        uint32_t rate;
    };
    const Case cases[] = {
        {1000, 1.0f, 3, 23050}, {5000, 3.0f, 7, 27050},   {6000, 11.0f, 1, 43050},
        {7000, 12.0f, 2, 44100}, {13000, 30.0f, 1, 44100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.restAt);
        TearDown();
        SetUp();
        StartGame();
        ToPlay();
        Steps(1);
        // Making grainCount equal to nextRestAt starts a rest in the next step.
        grainGame.grainCount = static_cast<int32_t>(c.restAt);
        grainGame.nextRestAt = c.restAt;
        Step();  // the rest begins
        ASSERT_GT(grainGame.restLeft, 0);
        // A restLeft this small ends the rest in the next step.
        grainGame.restLeft = 0.25f;
        grainGame.speed = c.speed;
        ClearSounds();
        Step();
        EXPECT_EQ(PlayCount("ok1.wav"), 1);
        EXPECT_EQ(BonusKinds(), std::vector<int>{c.kind});
        const auto rates = Events("bgm.wav", "freq");
        ASSERT_EQ(rates.size(), 1u);
        EXPECT_EQ(rates[0].hz, c.rate);
    }
}

// Over 1500 caught steps, the dropper stays within 0..320 and moves at most 2 × speed a step. Each
// new target is either an end of the range or at least 60 from where the dropper stood.
TEST_F(PlayTest, DropperWalksAtMostTwiceTheSpeedWithinItsRange) {
    StartGame();
    ToPlay();
    bool moved = false, turned = false;
    float lastX = grainGame.dropperX;
    float lastTarget = grainGame.dropperTarget;
    for (int i = 0; i < 1500; ++i) {
        const float speed = grainGame.speed;
        CatchingSteps(1);
        ASSERT_EQ(grainGame.missed, 0);
        const GrainGame& g = grainGame;
        ASSERT_LE(std::fabs(g.dropperX - lastX), 2 * speed + 1e-4f) << i;
        ASSERT_GE(g.dropperX, 0);
        ASSERT_LE(g.dropperX, 320);
        ASSERT_GE(g.dropperTarget, 0);
        ASSERT_LE(g.dropperTarget, 320);
        if (g.dropperTarget != lastTarget) {
            turned = true;
            const bool farEnd = g.dropperTarget == 0 || g.dropperTarget == 320;
            ASSERT_TRUE(farEnd || std::fabs(g.dropperTarget - lastX) >= 60) << i;
        }
        moved = moved || g.dropperX != lastX;
        lastX = g.dropperX;
        lastTarget = g.dropperTarget;
    }
    EXPECT_TRUE(moved && turned);
}

// Without keys the speed starts at 0.5 and grows by 0.0005 a step. Held Q starts at 1.25 and grows
// by 0.0035. W changes nothing.
TEST_F(PlayTest, SpeedGrowsEveryStepFasterInTheFastMode) {
    struct Case {
        const char* keys;
        float from, perStep;
    };
    for (const Case c : {Case{"", 0.5f, 0.0005f}, Case{"Q", 1.25f, 0.0035f},
                         Case{"W", 0.5f, 0.0005f}}) {
        SCOPED_TRACE(c.keys);
        TearDown();
        SetUp();
        StartGame();
        ToPlay(c.keys);
        EXPECT_FLOAT_EQ(grainGame.speed, c.from);
        CatchingSteps(50);
        EXPECT_NEAR(grainGame.speed, c.from + 50 * c.perStep, 1e-4);
    }
}

// Once eggFalling is set, the egg shows at x 235 and drops 1 to 2 pixels every step. It keeps
// falling whatever the round does.
TEST_F(PlayTest, EggFallsOnceStartedUntilTheReset) {
    StartGame();
    ToPlay();
    grainGame.eggFalling = 1;
    Step();
    const WzSprite* egg = grainScene.egg;
    EXPECT_EQ(egg->visible, 1);
    EXPECT_EQ(egg->x, 235);
    int last = egg->y;
    EXPECT_GT(last, -86);
    for (int i = 0; i < 200; ++i) {
        CatchingSteps(1);
        ASSERT_EQ(egg->visible, 1);
        ASSERT_GE(egg->y - last, 1);
        ASSERT_LE(egg->y - last, 2);
        last = egg->y;
    }
}

// The bonus item at 181 is already past the line, so the first step both misses and pours grain 1.
// For steps 2 to 19 the round stays in state 3 with the banner hidden, and no grain is poured.
// State 4 comes only when the counter reaches 10.
TEST_F(PlayTest, MissWhileGoIsFullWaitsForTheShrinkButStopsThePour) {
    StartGame();
    ToPlay();
    SpawnGrainItem(300, 181, 1);  // a bonus item already past the bowl line
    Step();
    ASSERT_EQ(grainGame.missed, 1);
    const int poured = grainGame.grainCount;
    EXPECT_EQ(poured, 1);
    for (int i = 2; i <= 19; ++i) {
        Step();
        ASSERT_EQ(RoundState(), 3) << i;
        ASSERT_EQ(grainScene.banner->visible, 0) << i;
        ASSERT_EQ(grainGame.grainCount, poured) << i;
    }
    Step();  // the counter is down to 10
    EXPECT_EQ(RoundState(), 4);
    EXPECT_EQ(RoundWork()->bannerCounter, 10);
}

// Once GO has gone, a missed kind 7 moves the round to state 4 in the very next step.
TEST_F(PlayTest, AMissedBonusItemEndsTheRoundLikeAGrain) {
    StartGame();
    ToPlay();
    Steps(40);
    SpawnGrainItem(300, 181, 7);
    Step();
    EXPECT_EQ(grainGame.missed, 1);
    Step();
    EXPECT_EQ(RoundState(), 4);
}

}  // namespace
}  // namespace graintest
