/*
 * Tests the game's state machine as pure functions. They cover the request table applied to a
 * record of state and ticks, play-time accounting across pauses and tick wrap, which buttons and
 * commands each state enables, and how view clicks start and count a round. A recording hook
 * object captures the order of side effects, so each case checks both the new state and the calls
 * made on the way.
 */
#include "shell/game_state_machine.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/window_message.h"
#include "shell/accelerators.h"
#include "tests/support/test_support.h"

namespace {

// Writes the calls in order: U UpdateButtons, S OnStart, P1/P0 Pause, T OnStop.
class RecordingHooks final : public MgGameStateHooks {
public:
    void UpdateButtons() override { calls += "U"; }
    void GameOnStart() override { calls += "S"; }
    void GamePause(int32_t paused) override { calls += paused ? "P1" : "P0"; }
    void GameOnStop() override { calls += "T"; }
    std::string calls;
};

// One row of the request table: the starting state, the request and the expected state, hook call
// string, added play time and tick fields.
struct StateCase {
    const char* name;
    int32_t from;
    int32_t request;
    int32_t to;
    const char* calls;
    uint32_t playAdded;      // added to totalPlayMs
    uint32_t playStartTick;  // after the request
    uint32_t pauseStartTick;
};

// Before each request: playStartTick 1000, pauseStartTick 4000, now 5000.
const StateCase kStateCases[] = {
    {"IdleToIdle", Idle, Idle, Idle, "", 0, 1000, 4000},
    {"PlayingToIdleAddsPlayTime", Playing, Idle, Idle, "UT", 4000, 1000, 4000},
    {"PausedToIdleCountsTheRunningPause", Paused, Idle, Idle, "UT", 4000, 1000, 4000},
    {"StartingToIdleAddsNothing", Starting, Idle, Idle, "UT", 0, 1000, 4000},
    {"IdleToPlayingStartsTheClock", Idle, Playing, Playing, "US", 0, 5000, 4000},
    {"PlayingToPlaying", Playing, Playing, Playing, "", 0, 1000, 4000},
    {"PausedToPlaying", Paused, Playing, Paused, "", 0, 1000, 4000},
    {"StartingToPlaying", Starting, Playing, Starting, "", 0, 1000, 4000},
    {"IdleToPaused", Idle, Paused, Idle, "", 0, 1000, 4000},
    {"PlayingToPaused", Playing, Paused, Paused, "UP1", 0, 1000, 5000},
    {"PausedResumesWithoutThePause", Paused, Paused, Playing, "UP0", 0, 2000, 4000},
    {"StartingAnsweredAsResume", Starting, Paused, Playing, "UP0", 0, 2000, 4000},
    {"StartingFromIdle", Idle, Starting, Starting, "U", 0, 5000, 4000},
    {"StartingFromPlaying", Playing, Starting, Starting, "U", 0, 5000, 4000},
    {"UnknownRequest", Playing, 7, Playing, "", 0, 1000, 4000},
    {"NegativeRequest", Idle, -1, Idle, "", 0, 1000, 4000},
};

class GameStateTable : public testing::TestWithParam<StateCase> {};

// totalPlayMs starts at 100 so the check proves the play time is added, not stored over. From
// Playing, Idle adds 5000 - 1000 = 4000. From Paused it adds the same 4000, the unfinished pause
// included. A resume moves playStartTick on by the pause, 1000 + (5000 - 4000) = 2000.
TEST_P(GameStateTable, AppliesTheRequest) {
    const StateCase& c = GetParam();
    MgGameStateRecord record{c.from, 1000, 4000};
    uint32_t totalPlayMs = 100;
    RecordingHooks hooks;
    MgApplyGameStateRequest(record, c.request, 5000, totalPlayMs, hooks);
    EXPECT_EQ(record.gameState, c.to);
    EXPECT_EQ(hooks.calls, c.calls);
    EXPECT_EQ(totalPlayMs, 100 + c.playAdded);
    EXPECT_EQ(record.playStartTick, c.playStartTick);
    EXPECT_EQ(record.pauseStartTick, c.pauseStartTick);
}

// The case name becomes the test name, so a failing row is reported by name.
INSTANTIATE_TEST_SUITE_P(Requests, GameStateTable, testing::ValuesIn(kStateCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Start at 1000, pause at 4000, then resume at 9000, which moves playStartTick to 1000 + 5000 =
// 6000. Stopping at 10000 then adds 10000 - 6000 = 4000.
TEST(GameStatePlayTime, RoundWithPauseCountsOnlyThePlay) {
    MgGameStateRecord record{Idle};
    uint32_t total = 0;
    RecordingHooks hooks;
    MgApplyGameStateRequest(record, Playing, 1000, total, hooks);
    MgApplyGameStateRequest(record, Paused, 4000, total, hooks);   // 3 s played
    MgApplyGameStateRequest(record, Paused, 9000, total, hooks);   // 5 s paused
    MgApplyGameStateRequest(record, Idle, 10000, total, hooks);    // 1 s played
    EXPECT_EQ(total, 4000u);
    EXPECT_EQ(hooks.calls, "USUP1UP0UT");
}

// The tick difference is taken in uint32_t, so 0x1000 - 0xFFFFF000 wraps to 0x2000 rather than
// going negative.
TEST(GameStatePlayTime, TickWrapIsCountedAsTheShortDifference) {
    MgGameStateRecord record{Idle};
    uint32_t total = 0;
    RecordingHooks hooks;
    MgApplyGameStateRequest(record, Playing, 0xFFFFF000u, total, hooks);
    MgApplyGameStateRequest(record, Idle, 0x1000u, total, hooks);
    EXPECT_EQ(total, 0x2000u);
}

// Starting enables no button. Idle enables all but the second, and Playing and Paused enable only
// the second.
TEST(GameStateButtons, EachStateEnablesItsButtons) {
    EXPECT_EQ(MgButtonsForState(Starting), (MgButtonStates{}));
    EXPECT_EQ(MgButtonsForState(Idle), (MgButtonStates{true, false, true, true, true}));
    EXPECT_EQ(MgButtonsForState(Playing), (MgButtonStates{false, true, false, false, false}));
    EXPECT_EQ(MgButtonsForState(Paused), (MgButtonStates{false, true, false, false, false}));
}

// Quit is enabled in every state. Reset is enabled only while Playing or Paused, and the rest only
// in Idle, so Starting leaves just Quit.
TEST(GameStateCommands, UpdateRulesFollowTheState) {
    struct Case {
        int command;
        bool idle, playing, paused, starting;
    };
    const Case cases[] = {
        {ID_GAME_START, true, false, false, false},
        {ID_GAME_RESET, false, true, true, false},
        {ID_SHOW_HIGHSCORE, true, false, false, false},
        {ID_SHOW_VERSION, true, false, false, false},
        {ID_SHOW_HELP, true, false, false, false},
        {ID_APP_QUIT, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(MgCommandEnabled(c.command, Idle), c.idle);
        EXPECT_EQ(MgCommandEnabled(c.command, Playing), c.playing);
        EXPECT_EQ(MgCommandEnabled(c.command, Paused), c.paused);
        EXPECT_EQ(MgCommandEnabled(c.command, Starting), c.starting);
    }
}

// Left or right presses and double-clicks count in Idle and Playing, and in Idle they also switch
// to Playing. Paused and Starting neither count nor change state, and the middle button, button-up
// and mouse moves are ignored. The counter starts at 5 so an increment shows.
TEST(ViewClicks, PressesStartAndCountByState) {
    using namespace platform;
    struct Case {
        uint32_t message;
        int32_t state;
        int32_t stateAfter;
        uint32_t counted;
    };
    const Case cases[] = {
        {WM_LBUTTONDOWN, Idle, Playing, 1},    {WM_RBUTTONDOWN, Idle, Playing, 1},
        {WM_LBUTTONDBLCLK, Idle, Playing, 1},  {WM_RBUTTONDBLCLK, Playing, Playing, 1},
        {WM_RBUTTONDOWN, Playing, Playing, 1}, {WM_LBUTTONDOWN, Paused, Paused, 0},
        {WM_LBUTTONDOWN, Starting, Starting, 0}, {0x0207 /* middle */, Idle, Idle, 0},
        {WM_LBUTTONUP, Idle, Idle, 0},         {WM_MOUSEMOVE, Playing, Playing, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        testsupport::StateHost host;
        host.SetGameState(c.state);
        uint32_t clicks = 5;
        MgCountViewClick(c.message, host, clicks);
        EXPECT_EQ(host.GetGameState(), c.stateAfter);
        EXPECT_EQ(clicks, 5 + c.counted);
    }
}

// The counter is unsigned and wraps from 0xFFFFFFFF to 0.
TEST(ViewClicks, CounterWrapsAround) {
    testsupport::StateHost host;
    host.SetGameState(Playing);
    uint32_t clicks = 0xFFFFFFFFu;
    MgCountViewClick(platform::WM_LBUTTONDOWN, host, clicks);
    EXPECT_EQ(clicks, 0u);
}

}  // namespace
