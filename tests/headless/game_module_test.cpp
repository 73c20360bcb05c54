/*
 * Checks CMgGame's step loop and input handling against a manual clock and a headless view. The
 * fixture initialises the module, then swaps in CountStep as the head task, so each step only
 * counts itself and copies wzInput into g_seen. Tests drive Tick, Pause, OnMessage and OnStop,
 * then read the step count, wzInput, wzNextStepTime, wzCursorShown and the drawn frames.
 */
#include "runtime/game_module.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/clock.h"
#include "platform/headless_view.h"
#include "runtime/game_descriptor.h"
#include "platform/sound_device.h"
#include "runtime/display.h"
#include "runtime/task_list.h"
#include "tests/support/test_support.h"

namespace {

// Written only by CountStep: the number of steps run and the input as the last step saw it.
int g_steps = 0;
WzInput g_seen;
void CountStep() {
    ++g_steps;
    g_seen = wzInput;
}
const WzStateFunc kCountTable[] = {CountStep};

// A started game module whose head task only counts steps, so that no
// intro runs.
class GameModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetSoundDeviceOpener([] { return std::unique_ptr<platform::SoundDevice>(); });
        platform::SetManualClock(&clock);
        wzSetViewTarget(&view);
        host.SetGameState(Playing);
        ASSERT_EQ(game.Init(), 0);
        // Installed after Init, so that later steps run only CountStep and no intro.
        wzTaskSetHeadTable(kCountTable);
        g_steps = 0;
    }
    void TearDown() override {
        game.Exit();
        wzQuitting = 0;
        wzGamePaused = 0;
        wzInput = {};
        wzSetViewTarget(nullptr);
        platform::SetManualClock(nullptr);
        wzSetGame(nullptr);
        platform::SetSoundDeviceOpener({});
    }
    void Send(uint32_t message, int x = 0, int y = 0) {
        platform::WindowMessage msg;
        msg.message = message;
        msg.lParam = platform::MakePointLParam(x, y);
        EXPECT_EQ(game.OnMessage(&msg), 1);
    }

    platform::ManualClock clock{5000};
    platform::HeadlessView view{400, 300, 32};
    testsupport::StateHost host;
    CMgGame game;
};

TEST_F(GameModuleTest, TickRunsEveryDueStepThenDrawsOnce) {
    struct Case {
        uint32_t lagMs;
        int steps;
        uint32_t nextDueAfterNow;
    };
    // Steps are 20 ms apart and the first is due now. With a lag of 19, only the step at 0 runs,
    // and the next is due 1 ms ahead. With a lag of 40, the steps at 0, 20 and 40 run. With a lag
    // of 9000, 9000 / 20 + 1 = 451 steps run.
    const Case cases[] = {
        {0, 1, 20},
        {19, 1, 1},
        {40, 3, 20},
        {9000, 451, 20},
        {10001, 1, 20},  // more than 10 s behind: dropped, one step
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lagMs);
        wzNextStepTime = clock.Now();
        clock.Advance(c.lagMs);
        view.ClearFrames();
        g_steps = 0;
        EXPECT_EQ(game.Tick(1), 1);
        EXPECT_EQ(g_steps, c.steps);
        // An unsigned difference: once every due step has run, the next one lies 1 to 20 ms ahead
        // in these cases.
        EXPECT_EQ(wzNextStepTime - clock.Now(), c.nextDueAfterNow);
        EXPECT_EQ(view.Frames().size(), 1u);
    }
}

TEST_F(GameModuleTest, NoDueStepMeansNoFrame) {
    wzNextStepTime = clock.Now() + 5;
    view.ClearFrames();
    game.Tick(1);
    EXPECT_EQ(g_steps, 0);
    EXPECT_TRUE(view.Frames().empty());
}

TEST_F(GameModuleTest, ClickBetweenTicksShowsBothEdgesForOneStep) {
    // A negative y reaches the step's input unchanged.
    Send(platform::WM_MOUSEMOVE, 123, -4);
    Send(platform::WM_LBUTTONDOWN);
    Send(platform::WM_LBUTTONUP);
    wzNextStepTime = clock.Now();
    // Both the press and the release arrived before this step, so it sees both edges while the
    // button is no longer held.
    game.Tick(1);
    EXPECT_EQ(g_seen.leftPressed, 1);
    EXPECT_EQ(g_seen.leftReleased, 1);
    EXPECT_EQ(g_seen.leftHeld, 0);
    EXPECT_EQ(g_seen.mouseX, 123);
    EXPECT_EQ(g_seen.mouseY, -4);
    clock.Advance(20);
    game.Tick(1);
    EXPECT_EQ(g_seen.leftPressed, 0);
    EXPECT_EQ(g_seen.leftReleased, 0);
}

TEST_F(GameModuleTest, ButtonMessagesSetHeldAndEdges) {
    Send(platform::WM_RBUTTONDBLCLK);
    EXPECT_EQ(wzInput.rightHeld, 1);
    EXPECT_EQ(wzInput.rightPressed, 1);
    Send(platform::WM_RBUTTONUP);
    EXPECT_EQ(wzInput.rightHeld, 0);
    EXPECT_EQ(wzInput.rightReleased, 1);
    // A new press clears the edge left by the previous release.
    Send(platform::WM_RBUTTONDOWN);
    EXPECT_EQ(wzInput.rightReleased, 0);
}

TEST_F(GameModuleTest, WheelIsRecordedOnlyByProgramsThatAskForIt) {
    Send(platform::WM_MOUSEWHEEL);
    EXPECT_EQ(wzInput.wheel, 0);
    // Switched to a descriptor with recordsWheel set while the module keeps running; the same
    // message is now counted.
    MgGameDescriptor wheel = MgGame();
    wheel.recordsWheel = true;
    wzSetGame(&wheel);
    Send(platform::WM_MOUSEWHEEL);
    EXPECT_EQ(wzInput.wheel, 1);
}

TEST_F(GameModuleTest, CursorHiddenOverTheFieldEdgesIncludedAndShownOutside) {
    view.ShowCursor(false);  // the intro's end brings the counter in line
    // With the origin at 100,50, the 400 x 300 field covers screen points 100..500 and 50..350
    // with both ends counted, so 500,350 is inside and 501 is not. An advance of 0 leaves the
    // cursor as it was.
    view.SetClientOrigin({100, 50});
    struct Case {
        int x, y;
        int advance;
        int shownAfter;
    };
    const Case cases[] = {
        {600, 10, 1, 1},   // outside: shown
        {500, 350, 0, 1},  // inside on the far corner, advance 0: stays shown
        {500, 350, 1, 0},  // advance 1 hides it
        {501, 200, 1, 1},  // one past the right edge
        {100, 50, 1, 0},   // the origin itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " advance " << c.advance);
        view.SetPointerPosition({c.x, c.y});
        game.Tick(c.advance);
        EXPECT_EQ(wzCursorShown, c.shownAfter);
        EXPECT_EQ(view.CursorCounter() >= 0, c.shownAfter == 1);
    }
}

TEST_F(GameModuleTest, PauseRunsOneStepShowsTheCursorAndIgnoresRepeats) {
    testsupport::DebugCapture debug;
    // The origin is 0,0 here, so 10,10 is over the field and the first tick hides the cursor.
    view.SetPointerPosition({10, 10});
    game.Tick(1);
    ASSERT_EQ(wzCursorShown, 0);
    g_steps = 0;
    game.Pause(1);
    EXPECT_EQ(g_steps, 1);
    EXPECT_EQ(wzCursorShown, 1);
    game.Pause(1);
    EXPECT_EQ(g_steps, 1);
    // A single line: the repeated Pause(1) neither logs nor steps.
    EXPECT_EQ(debug.Text(), "Stop1\n");
    // While paused the pointer over the field leaves the cursor shown.
    game.Tick(1);
    EXPECT_EQ(wzCursorShown, 1);
}

TEST_F(GameModuleTest, MoveAndStopRestartTheStepClock) {
    clock.Advance(500);
    Send(platform::WM_MOVE);
    // A window move makes the next step due now, so the 500 ms spent before it are not caught up
    // in steps.
    EXPECT_EQ(wzNextStepTime, clock.Now());
    clock.Advance(500);
    game.OnStop();
    EXPECT_EQ(wzNextStepTime, clock.Now());
}

TEST_F(GameModuleTest, AfterExitTickAndPauseDoNothing) {
    game.Exit();
    g_steps = 0;
    clock.Advance(100);
    EXPECT_EQ(game.Tick(1), 1);
    game.Pause(1);
    EXPECT_EQ(g_steps, 0);
    ASSERT_EQ(game.Init(), 0);  // for TearDown's Exit
    // Init puts its own head table back, so the counting table is set again.
    wzTaskSetHeadTable(kCountTable);
}

// Uses no fixture: with a view of 8 bits per pixel, Init returns 1, destroys the view and shows a
// message box.
TEST(GameModuleInitTest, EightBitScreenIsRefusedAndTheViewDestroyed) {
    platform::HeadlessView view{400, 300, 8};
    wzSetViewTarget(&view);
    testsupport::StateHost host;
    CMgGame game;
    EXPECT_EQ(game.Init(), 1);
    EXPECT_TRUE(view.Destroyed());
    EXPECT_FALSE(view.MessageBoxes().empty());
    wzSetViewTarget(nullptr);
}

}  // namespace
