// The round task: start, READY and GO, the lose sequence and its hand-over,
// Reset from every state, the hidden one-button key and the date rules.
#include <string>

#include "platform/key_state.h"
#include "runtime/game_descriptor.h"
#include "runtime/game_interfaces.h"
#include "runtime/game_module.h"
#include "tests/games/lanerunner/lane_fixture.h"

using namespace lanerunner;

namespace lanetest {
namespace {

class RoundTaskTest : public LaneFixture {};

// Compares the descriptor fields with literal values. MgGame needs no fixture, so this is a plain
// TEST.
TEST(LaneGameInfo, ReportsTheGamesValues) {
    const MgGameInfo& info = MgGame().info;
    EXPECT_EQ(info.title, "ペンモのキャッチ");
    EXPECT_EQ(info.version, "1.00");
    EXPECT_EQ(info.gameId, "QAL100");
    EXPECT_EQ(info.scoreUnit, "％引き");
    EXPECT_EQ(info.width, 400);
    EXPECT_EQ(info.height, 300);
    EXPECT_EQ(info.frameInterval, 0);
    EXPECT_STREQ(MgGame().program, "lanerunner");
}

// Starting leaves the host Idle with two tasks. One step later the round waits in state 1 with the
// sweep flag set, the title shown, the banner hidden, speed 0.7 and the rider on the ground at 13.
TEST_F(RoundTaskTest, StartLeavesTheGameIdleWithItsPermanentSprites) {
    StartGame();
    EXPECT_EQ(host_.GetGameState(), Idle);
    // Title, banner, indicator, 100 items, 100 markers and the cursor.
    EXPECT_EQ(CountSprites(), 204);
    EXPECT_EQ(CountAllTasks(), 2);
    Step();
    EXPECT_EQ(RoundState(), 1);
    EXPECT_TRUE(laneWorld.sweep);
    EXPECT_EQ(laneWorld.titleSprite->visible, 1);
    EXPECT_EQ(laneWorld.bannerSprite->visible, 0);
    EXPECT_FLOAT_EQ(laneWorld.speed, 0.7f);
    EXPECT_FLOAT_EQ(laneWorld.height, 13.0f);
    // Waiting for Playing changes nothing.
    Steps(5);
    EXPECT_EQ(RoundState(), 1);
    EXPECT_EQ(PlayCount("ready.wav"), 0);
}

// StartRound moves the round to state 2 and plays ready.wav, but not bonus.wav in normal mode. It
// spawns 20 scenery props and one task each for the scoreboard, the rider and the sky.
TEST_F(RoundTaskTest, RoundStartSetsUpSceneryHudRiderAndSky) {
    StartGame();
    StartRound();
    EXPECT_EQ(RoundState(), 2);
    EXPECT_FALSE(laneWorld.sweep);
    EXPECT_EQ(laneWorld.titleSprite->visible, 0);
    EXPECT_EQ(PlayCount("ready.wav"), 1);
    EXPECT_EQ(PlayCount("bonus.wav"), 0);
    EXPECT_EQ(laneWorld.oneButtonMode, 0);
    EXPECT_EQ(CountTasks(LanePropStep), 20);
    EXPECT_EQ(CountTasks(LaneScoreboardStep), 1);
    EXPECT_EQ(CountTasks(LaneRiderStep), 1);
    EXPECT_EQ(CountTasks(LaneSkyStep), 1);
}

// The READY banner grows from zero width at the screen centre, x 200, over ten steps to its full
// 363 pixels, where x = trunc(200 - 181.5) = 18. It is then drawn unstretched at (18, 111) from
// sheet row 0. The counted steps, 1 + 10 + 1 + 78 + 1, make 91. The last one switches to the GO
// rows 77 to 154 and sets state 3, 30 banner steps, go.wav and looping music.
TEST_F(RoundTaskTest, ReadyShowsFor91StepsThenGoWithTheMusic) {
    StartGame();
    StartRound();
    Step();  // the first READY step: grown from nothing
    EXPECT_EQ(laneWorld.bannerSprite->visible, 1);
    EXPECT_EQ(laneWorld.bannerSprite->stretch, 1);
    EXPECT_EQ(laneWorld.bannerSprite->x, 200);
    EXPECT_EQ(laneWorld.bannerSprite->x2, 200);
    Steps(10);  // c = 10: full size about the centre
    EXPECT_EQ(laneWorld.bannerSprite->x, wzTrunc(200.0f - 363.0f * 0.5f));
    Step();
    EXPECT_EQ(laneWorld.bannerSprite->stretch, 0);
    EXPECT_EQ(laneWorld.bannerSprite->x, 18);
    EXPECT_EQ(laneWorld.bannerSprite->y, 111);
    EXPECT_EQ(laneWorld.bannerSprite->srcTop, 0);
    Steps(78);
    EXPECT_EQ(RoundState(), 2);
    EXPECT_EQ(PlayCount("go.wav"), 0);
    Step();  // the 91st
    EXPECT_EQ(RoundState(), 3);
    EXPECT_EQ(laneWorld.bannerSprite->srcTop, 77);
    EXPECT_EQ(laneWorld.bannerSprite->srcBottom, 154);
    EXPECT_EQ(RoundWork()->bannerSteps, 30);
    ASSERT_EQ(PlayCount("go.wav"), 1);
    ASSERT_EQ(PlayCount("bgm.wav"), 1);
    EXPECT_TRUE(Plays("bgm.wav")[0].loop);
}

// Holding O while the round waits changes nothing. Held at round start, it selects one-button
// mode, raises the speed from 0.7 to 1.0 and plays bonus.wav.
TEST_F(RoundTaskTest, HiddenKeySelectsOneButtonModeOnlyAtRoundStart) {
    StartGame();
    Step();
    platform::SetKeysHeldForTest("O");
    Step();  // held while waiting: nothing
    EXPECT_EQ(laneWorld.oneButtonMode, 0);
    StartRound("O");
    EXPECT_EQ(laneWorld.oneButtonMode, 1);
    EXPECT_FLOAT_EQ(laneWorld.speed, 1.0f);
    EXPECT_EQ(PlayCount("bonus.wav"), 1);
}

// The season comes from the date StartGame sets. December and March give 15 snowflake tasks and no
// sparks, while April and November give 10 sparks and no snow; these months mark the edges of
// winter.
TEST_F(RoundTaskTest, WinterIsChosenAtStartAndBringsSnowflakes) {
    struct Case {
        int month;
        int snow, sparks;
    };
    for (const Case c : {Case{12, 15, 0}, Case{3, 15, 0}, Case{4, 0, 10}, Case{11, 0, 10}}) {
        SCOPED_TRACE(c.month);
        TearDown();
        SetUp();
        StartGame(c.month, 1);
        StartRound();
        Step();
        EXPECT_EQ(CountTasks(LaneSnowStep), c.snow);
        EXPECT_EQ(CountTasks(LaneSparkStep), c.sparks);
    }
}

// Credit lines go to the debug capture only when a round starts on October 16. The game start
// prints nothing, and October 17 prints nothing at all.
TEST_F(RoundTaskTest, CreditLinesOnlyAtRoundStartsOnOctober16) {
    for (int day : {16, 17}) {
        SCOPED_TRACE(day);
        TearDown();
        SetUp();
        testsupport::DebugCapture capture;
        StartGame(10, day);
        Step();
        EXPECT_EQ(capture.Text(), "");
        StartRound();
        if (day == 16) {
            EXPECT_NE(capture.Text().find("3.0"), std::string::npos);
            EXPECT_EQ(capture.Text().back(), '\n');
        } else {
            EXPECT_EQ(capture.Text(), "");
        }
    }
}

// Runs into an item right after GO and returns with the round in state 6.
class LoseTest : public LaneFixture {
protected:
    // crashStep_ keeps the fixture's step count at the moment of the crash, so later timings are
    // counted from it.
    void Crash() {
        CrashRound();
        ASSERT_EQ(RoundState(), 6);
        ASSERT_EQ(laneWorld.crashed, 1);
        crashStep_ = stepCount_;
    }
    int crashStep_ = 0;
};

// Counting from the crash, puu.wav and the lose pose come 121 steps later with state 7, and state
// 8 follows 121 steps after that. The next step, 121 + 121 + 1 = 243, submits the score truncated
// to 37, sets the host Idle and returns the round to state 0. Two more steps bring back the title
// in state 1.
TEST_F(LoseTest, PuuInThe121stStepAndHandOverInThe243rd) {
    Crash();
    EXPECT_EQ(StopCount("bgm.wav"), 1);
    // hit.wav is logged with the step index just before crashStep_.
    EXPECT_EQ(Plays("hit.wav").back().step, crashStep_ - 1);
    laneWorld.score = 37.9f;
    Steps(120);
    EXPECT_EQ(PlayCount("puu.wav"), 0);
    EXPECT_EQ(laneWorld.losePose, 0);
    Step();
    ASSERT_EQ(PlayCount("puu.wav"), 1);
    EXPECT_EQ(Plays("puu.wav")[0].step, crashStep_ + 120);
    EXPECT_EQ(laneWorld.losePose, 1);
    EXPECT_EQ(RoundState(), 7);
    Steps(121);
    EXPECT_EQ(RoundState(), 8);
    EXPECT_TRUE(host_.submissions.empty());
    Step();  // the 243rd
    ASSERT_EQ(host_.submissions.size(), 1u);
    EXPECT_EQ(host_.submissions[0].text, "37");
    EXPECT_EQ(host_.submissions[0].score, 37);
    EXPECT_EQ(host_.GetGameState(), Idle);
    EXPECT_EQ(RoundState(), 0);
    Steps(2);
    EXPECT_EQ(RoundState(), 1);
    EXPECT_EQ(laneWorld.titleSprite->visible, 1);
}

// Nothing is submitted when the score truncates to 0 (as 0.9 does) or in one-button mode. The host
// still becomes Idle and the round returns to state 0 after the same 243 steps.
TEST_F(LoseTest, NoHandOverWithoutPointsOrInOneButtonMode) {
    struct Case {
        float score;
        int oneButton;
    };
    for (const Case c : {Case{0.0f, 0}, Case{0.9f, 0}, Case{50.0f, 1}}) {
        SCOPED_TRACE(c.score);
        TearDown();
        SetUp();
        Crash();
        laneWorld.score = c.score;
        laneWorld.oneButtonMode = c.oneButton;
        Steps(243);
        EXPECT_TRUE(host_.submissions.empty());
        EXPECT_EQ(host_.GetGameState(), Idle);
        EXPECT_EQ(RoundState(), 0);
    }
}

// After the crash, an item is drawn 56 wide from column kind * 56 and row mark * 107, and it stays
// at depth 40. A slot whose state is 0 is hidden, even after its sprite has been made visible.
TEST_F(LoseTest, CrashShowsHitsAndHidesFreedSlots) {
    Crash();
    laneWorld.items[5] = LaneItem{1, 10.0f, 0.0f, 40.0f, 4, 2};
    laneWorld.itemSprites[6]->visible = 1;
    Step();
    EXPECT_EQ(laneWorld.itemSprites[5]->srcLeft, 56 * 4);
    EXPECT_EQ(laneWorld.itemSprites[5]->srcTop, 107 * 2);
    EXPECT_EQ(laneWorld.itemSprites[5]->srcRight - laneWorld.itemSprites[5]->srcLeft, 56);
    EXPECT_EQ(laneWorld.itemSprites[6]->visible, 0);
    EXPECT_FLOAT_EQ(laneWorld.items[5].depth, 40.0f);
}

// Reset (host Idle) in each round state: one step back to the reset state
// with the music stopped, one step of reset that sweeps the round away.
TEST_F(RoundTaskTest, ResetFromEveryRoundState) {
    // States 6, 7 and 8 need a crash, so while the round is in state 3 an item is put at the
    // rider's x, at depth 1, before each step. The score of 12 checks that a reset submits
    // nothing.
    for (int target : {2, 3, 6, 7, 8}) {
        SCOPED_TRACE(target);
        TearDown();
        SetUp();
        StartGame();
        StartRound();
        while (RoundState() != target) {
            if (RoundState() == 3) {
                ClearRoad();
                laneWorld.items[0] = LaneItem{1, laneWorld.riderX, 0.0f, 1.0f, 0, 0};
            }
            Step();
        }
        laneWorld.score = 12;
        const int stops = StopCount("bgm.wav");
        host_.SetGameState(Idle);
        Step();
        EXPECT_EQ(RoundState(), 0);
        EXPECT_EQ(StopCount("bgm.wav"), stops + 1);
        Step();
        EXPECT_EQ(RoundState(), 1);
        EXPECT_EQ(laneWorld.titleSprite->visible, 1);
        // The sprite count matches that of a fresh start.
        EXPECT_EQ(CountSprites(), 204);
        Step();
        // One step later the round's tasks are gone, leaving the two that a fresh start has.
        EXPECT_EQ(CountAllTasks(), 2);
        EXPECT_TRUE(host_.submissions.empty());
    }
}

}  // namespace
}  // namespace lanetest
