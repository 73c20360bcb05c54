// The throw-dodge start and round task: the scene, the warm-up, READY and
// GO with their squeezed banner, the button indicator, the freeze and flash
// timers, the lose timeline, the hand-over and Reset.
#include "runtime/game_descriptor.h"
#include "tests/games/throwdodge/dodge_fixture.h"

#include <algorithm>

#include "runtime/debug_print.h"

using namespace throwdodge;

namespace dodgetest {
namespace {

// Four ints compared together; the defaulted == lets EXPECT_EQ compare whole boxes.
struct Box {
    int left, top, right, bottom;
    friend bool operator==(const Box&, const Box&) = default;
};

// The stretched destination rectangle, corner (x, y) to corner (x2, y2).
Box StretchBox(const WzSprite* s) { return {s->x, s->y, s->x2, s->y2}; }

class DodgeRound : public DodgeFixture {};

TEST_F(DodgeRound, StartBuildsTheSceneBackToFrontAndGoesIdle) {
    StartGame();
    EXPECT_EQ(host_.GetGameState(), Idle);
    std::vector<uint32_t> keys;
    for (const WzSprite* s = wzSpriteHead->next; s; s = s->next) keys.push_back(s->key);
    // Thirteen sprites in list order, with two of key 12 and five of 9501.
    EXPECT_EQ(keys, (std::vector<uint32_t>{1, 11, 12, 12, 51, 9001, 9501, 9501, 9501, 9501, 9501,
                                           10001, 10002}));
    const WzSprite* title = SpriteWithKey(kWzKeyTitle);
    EXPECT_EQ(title->object, kObjectBase + kDodgeTitle);
    EXPECT_TRUE(title->visible);
    EXPECT_FALSE(SpriteWithKey(kWzKeyBanner)->visible);
    // The strip and the indicator share key 12; the later one is in front.
    const std::vector<const WzSprite*> twelve = Sprites(kDodgeKeyStrip);
    // Box is reused here for source corner and position, not for a rectangle: the newer sprite of
    // key 12 (the indicator) takes its source from (0,112) and is placed at (432,88), while the
    // strip takes its source from (0,73) and is placed at (114,112).
    EXPECT_EQ((Box{twelve[0]->srcLeft, twelve[0]->srcTop, twelve[0]->x, twelve[0]->y}),
              (Box{0, 112, 432, 88}));
    EXPECT_EQ((Box{twelve[1]->srcLeft, twelve[1]->srcTop, twelve[1]->x, twelve[1]->y}),
              (Box{0, 73, 114, 112}));
}

// Start draws once for the thrower's target and then discards one draw per second of the minute,
// without reseeding: at second 37 the generator stands 38 draws past seed 777.
TEST_F(DodgeRound, WarmUpDiscardsOneDrawPerSecondOfTheMinuteAndNeverSeeds) {
    for (int second : {0, 1, 37, 59}) {
        SCOPED_TRACE(second);
        TearDown();
        SetUp();
        platform::LocalDateTime date;
        date.year = 2026;
        date.month = 6;
        date.day = 10;
        date.second = second;
        platform::SetLocalTimeOverride(date);
        // If start seeded the generator itself, next would not match the replayed sequence.
        wzSeedRandom(777);
        MgGame().start();
        const int32_t next = wzRand();
        // The thrower's first target, then the discarded draws.
        wzSeedRandom(777);
        for (int i = 0; i < 1 + second; ++i) wzRand();
        EXPECT_EQ(next, wzRand());
    }
}

TEST_F(DodgeRound, ReadySqueezesInForElevenStepsAndHoldsUntilTheNinetyFirst) {
    StartGame();
    // The first step leaves state 0; the next one sees Playing and enters READY, state 2.
    Step();
    host_.SetGameState(Playing);
    Step();  // the wait sees Playing
    ASSERT_EQ(RoundState(), 2);
    EXPECT_EQ(PlayCount("ready.wav"), 1);
    const WzSprite* banner = SpriteWithKey(kWzKeyBanner);
    const struct {
        int step;  // READY step, 1-based
        Box box;
    } squeeze[] = {{1, {-182, 187, 682, 187}}, {6, {-57, 173, 557, 201}}, {11, {68, 159, 432, 215}}};
    int done = 0;
    for (const auto& c : squeeze) {
        Steps(c.step - done);
        done = c.step;
        SCOPED_TRACE(c.step);
        EXPECT_TRUE(banner->stretch);
        EXPECT_TRUE(banner->visible);
        EXPECT_EQ(StretchBox(banner), c.box);
        EXPECT_EQ(banner->srcTop, 505);
    }
    // On step 12 the banner drops its stretch and is drawn unscaled at x 68.
    Steps(1);
    EXPECT_FALSE(banner->stretch);
    EXPECT_EQ(banner->x, 68);
    // READY holds through step 90. On the 91st step the task enters state 3, switches the banner
    // to the GO strip at top 562, and starts the music looping.
    Steps(90 - 12);
    EXPECT_EQ(RoundState(), 2);
    EXPECT_EQ(PlayCount("go.wav"), 0);
    Step();  // the 91st
    EXPECT_EQ(RoundState(), 3);
    EXPECT_TRUE(dodgeGame.started);
    EXPECT_EQ(banner->srcTop, 562);
    ASSERT_EQ(PlayCount("go.wav"), 1);
    ASSERT_EQ(PlayCount("bgm.wav"), 1);
    EXPECT_TRUE(Plays("bgm.wav")[0].loop);
    EXPECT_EQ(Plays("go.wav")[0].step, Plays("ready.wav")[0].step + 91);
}

TEST_F(DodgeRound, GoHoldsTwentyNineStepsThenSqueezesOutInEleven) {
    StartGame();
    ToPlay();
    HoldThrower();
    const WzSprite* banner = SpriteWithKey(kWzKeyBanner);
    // GO stays unscaled for 29 steps. The 30th step starts the squeeze out at the full 364×56 box,
    // ten more steps reach the zero-height box the squeeze in began from, and the 41st step hides
    // the banner.
    Steps(29);
    EXPECT_FALSE(banner->stretch);
    EXPECT_TRUE(banner->visible);
    Step();
    EXPECT_TRUE(banner->stretch);
    EXPECT_EQ(StretchBox(banner), (Box{68, 159, 432, 215}));
    Steps(10);
    EXPECT_TRUE(banner->visible);
    EXPECT_EQ(StretchBox(banner), (Box{-182, 187, 682, 187}));
    Step();
    EXPECT_FALSE(banner->visible);
}

TEST_F(DodgeRound, IndicatorRunsWhileAButtonIsHeldAndRestsOnItsFirstFrame) {
    StartGame();
    ToPlay();
    HoldThrower();
    const WzSprite* indicator = Sprites(kDodgeKeyStrip)[0];
    wzInput.rightHeld = 1;
    // The phase rises by 0.2 per step while a button is held and wraps at 2. Its whole part picks
    // the frame: frame 0 at source left 0, frame 1 at 69, which is 68 wide plus a one-pixel gap.
    Steps(3);  // phase 0.6
    EXPECT_EQ(indicator->srcLeft, 0);
    Steps(5);  // phase 1.6
    EXPECT_EQ(indicator->srcLeft, 69);
    EXPECT_EQ(indicator->srcRight - indicator->srcLeft, 68);
    Steps(3);  // phase 2.2 wraps to 0.2
    EXPECT_EQ(indicator->srcLeft, 0);
    Steps(5);
    EXPECT_EQ(indicator->srcLeft, 69);
    // While frozen, the indicator shows frame 0 and the phase ends at 1.0, down from 1.2.
    dodgeGame.freezeTimer = 5;
    Step();
    EXPECT_EQ(indicator->srcLeft, 0);
    EXPECT_FLOAT_EQ(RoundWork()->phase, 1.0f);
    dodgeGame.freezeTimer = 0;
    wzInput.rightHeld = 0;
    // The left button drives the indicator just as the right one does, continuing from phase 1.0.
    wzInput.leftHeld = 1;
    Steps(3);  // from 1.0 on
    EXPECT_EQ(indicator->srcLeft, 69);
    wzInput.leftHeld = 0;
    Step();
    EXPECT_EQ(indicator->srcLeft, 0);
}

TEST_F(DodgeRound, FreezeRestartsTheMusicWhenItsTimerRunsOut) {
    StartGame();
    ToPlay();
    HoldThrower();
    // ClearSounds comes after the timer is set, so only plays from here on are counted; the music
    // restarts once, looping, on the step that runs the timer out.
    dodgeGame.freezeTimer = 3;
    ClearSounds();
    Steps(2);
    EXPECT_EQ(PlayCount("bgm.wav"), 0);
    Step();
    ASSERT_EQ(PlayCount("bgm.wav"), 1);
    EXPECT_TRUE(Plays("bgm.wav")[0].loop);
    Steps(5);
    EXPECT_EQ(PlayCount("bgm.wav"), 1);
}

TEST_F(DodgeRound, FlashShowsTheTitleOverTheFieldWhileItsTimerRuns) {
    StartGame();
    ToPlay();
    HoldThrower();
    const WzSprite* title = SpriteWithKey(kWzKeyTitle);
    EXPECT_FALSE(title->visible);
    // A timer of 60 keeps the title visible for exactly 60 steps; it is hidden on the 61st.
    dodgeGame.flashTimer = 60;
    for (int i = 0; i < 60; ++i) {
        Step();
        ASSERT_TRUE(title->visible) << i;
    }
    Step();
    EXPECT_FALSE(title->visible);
}

TEST_F(DodgeRound, HitLeadsToPuuAfterNinetyFourStepsAndTheHandOverAfterAHoldOf101) {
    StartGame();
    ToPlay();
    HoldThrower();
    Steps(5);
    dodgeGame.score = 25.9f;
    dodgeGame.hit = 1;
    ClearSounds();
    Step();  // the round task sees the hit
    // The step that saw the hit; puu.wav's recorded step is checked against it.
    const int seen = stepCount_;
    EXPECT_EQ(RoundState(), 6);
    EXPECT_EQ(StopCount("bgm.wav"), 1);
    EXPECT_EQ(Sprites(kDodgeKeyStrip)[0]->srcLeft, 0);
    // In state 6 the lose pose is not set and puu.wav does not play for 93 more steps.
    Steps(93);
    EXPECT_FALSE(dodgeGame.losePose);
    EXPECT_EQ(PlayCount("puu.wav"), 0);
    Step();
    ASSERT_EQ(PlayCount("puu.wav"), 1);
    EXPECT_EQ(Plays("puu.wav")[0].step, seen + 93);
    EXPECT_TRUE(dodgeGame.losePose);
    EXPECT_EQ(RoundState(), 7);
    // State 7 holds for 101 steps. In state 8 nothing is submitted until the next step.
    Steps(101);
    EXPECT_EQ(RoundState(), 8);
    EXPECT_TRUE(host_.submissions.empty());
    Step();
    ASSERT_EQ(host_.submissions.size(), 1u);
    // 25.9 is truncated, not rounded.
    EXPECT_EQ(host_.submissions[0].text, "25");
    EXPECT_EQ(host_.submissions[0].score, 25);
    EXPECT_EQ(host_.GetGameState(), Idle);
    EXPECT_EQ(RoundState(), 0);
    Step();
    EXPECT_TRUE(SpriteWithKey(kWzKeyTitle)->visible);
    EXPECT_FALSE(dodgeGame.started);
}

TEST_F(DodgeRound, HandOverSubmitsTheTruncatedScoreFromOneOn) {
    const struct {
        float score;
        const char* text;  // null: nothing is submitted
    } cases[] = {{0.0f, nullptr}, {0.9f, nullptr}, {1.0f, "1"}, {9.99f, "9"}, {100.5f, "100"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        TearDown();
        SetUp();
        StartGame();
        ToPlay();
        HoldThrower();
        dodgeGame.hit = 1;
        // These 196 steps bring the task to state 8. The score is set just before the submitting
        // step, so the value read in that step is the one sent.
        Steps(1 + 94 + 101);
        dodgeGame.score = c.score;
        Step();
        EXPECT_EQ(host_.GetGameState(), Idle);
        ASSERT_EQ(host_.submissions.size(), c.text ? 1u : 0u);
        if (c.text) {
            EXPECT_EQ(host_.submissions[0].text, c.text);
        }
    }
}

TEST_F(DodgeRound, ResetInEachStateStopsTheMusicAndResetsInTheNextStep) {
    const struct {
        const char* name;
        int afterPlay;  // steps into play; -1: during READY
        bool hit;
        int state;
    } cases[] = {{"READY", -1, false, 2}, {"play", 50, false, 3}, {"lose wait", 20, true, 6},
                 {"hold", 150, true, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        StartGame();
        if (c.afterPlay < 0) {
            Step();
            host_.SetGameState(Playing);
            Steps(30);
        } else {
            ToPlay();
            // A hit sets the task to the lose states, and afterPlay then places it in the wait (6)
            // or the hold (7).
            Steps(30);  // a throw or two in the air
            dodgeGame.hit = c.hit ? 1 : 0;
            Steps(c.afterPlay);
        }
        ASSERT_EQ(RoundState(), c.state);
        // Counted before the reset to show that the reset step itself leaves the thrown objects
        // alone; they are gone two steps later.
        const int objects = CountTasks(ThrownObjectRise);
        ClearSounds();
        host_.SetGameState(Idle);
        Step();
        EXPECT_EQ(RoundState(), 0);
        EXPECT_EQ(StopCount("bgm.wav"), 1);
        EXPECT_EQ(CountTasks(ThrownObjectRise), objects);
        Step();
        EXPECT_EQ(RoundState(), 1);
        EXPECT_TRUE(SpriteWithKey(kWzKeyTitle)->visible);
        EXPECT_FALSE(dodgeGame.started);
        EXPECT_FALSE(dodgeGame.hit);
        EXPECT_FLOAT_EQ(dodgeGame.score, 0.0f);
        Steps(2);
        EXPECT_EQ(CountTasks(ThrownObjectRise), 0);
        EXPECT_TRUE(host_.submissions.empty());
        // The robot is back at x 167 after the reset.
        EXPECT_EQ(Robot()->x, 167);
    }
}

TEST_F(DodgeRound, CreditsAreWrittenAtEachRoundStartOnlyOnTheSixteenthOfOctober) {
    const struct {
        int month, day;
        // Only month 10, day 16 writes lines: four of them, including "version 3.0".
        int lines;
    } cases[] = {{10, 16, 4}, {10, 15, 0}, {11, 16, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        TearDown();
        SetUp();
        testsupport::DebugCapture debug;
        StartGame(c.month, c.day);
        Step();
        host_.SetGameState(Playing);
        Step();
        EXPECT_EQ(std::count(debug.Text().begin(), debug.Text().end(), '\n'), c.lines);
        if (c.lines) {
            EXPECT_NE(debug.Text().find("version 3.0"), std::string::npos);
        }
        debug.Clear();
        // Idle and three steps bring the task back to waiting, so the next Playing starts a second
        // round, which writes the lines again.
        host_.SetGameState(Idle);
        Steps(3);
        host_.SetGameState(Playing);
        Step();
        EXPECT_EQ(std::count(debug.Text().begin(), debug.Text().end(), '\n'), c.lines);
    }
}

}  // namespace
}  // namespace dodgetest
