// The runtime follows the options of the installed game descriptor: field
// size, keep-alive sound and the intro to run.
#include "runtime/game_descriptor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/headless_view.h"
#include "platform/resources.h"
#include "platform/sound_device.h"
#include "runtime/display.h"
#include "runtime/game_module.h"
#include "runtime/sound_table.h"
#include "runtime/startup.h"
#include "runtime/task_list.h"
#include "tests/runtime/wave_builder.h"
#include "tests/support/test_support.h"
#include "tools/headless/recording_sound_device.h"

namespace {

// Counts the calls of CountingIntro; SetUp sets it back to zero, so a test sees only its own intro
// runs.
int g_introRuns = 0;
void CountingIntro() { ++g_introRuns; }
void Nothing() {}
// A single do-nothing state used as the head table, so stepping the task list has no effect of its
// own.
const WzStateFunc kInertTable[] = {Nothing};

// Each test sets fields of game_ first and only then calls Start, because wzSetGame and Init take
// the descriptor as it is at that moment. SetUp serves a silent "dmy.wav" from the embedded
// resources and records each play in plays_ as "loop" or "once". TearDown exits the module before
// removing the view, game, clock, sound opener and resources.
class DescriptorTest : public ::testing::Test {
protected:
    void SetUp() override {
        game_ = MgGame();
        wave_ = wavetest::MonoWave(std::vector<int16_t>(64, 0));
        // The resource points into wave_'s buffer, so wave_ must not be resized while it is
        // installed; TearDown uninstalls it before the fixture goes away.
        resources_ = {{"WAVE", "dmy.wav", wave_.data(), wave_.size()}};
        platform::InstallResources(resources_);
        headless::SoundEvents events;
        events.onPlay = [this](const platform::SoundBuffer*, bool looping) {
            plays_.push_back(looping ? "loop" : "once");
        };
        platform::SetSoundDeviceOpener(
            [events] { return headless::MakeRecordingSoundDevice(events); });
        platform::SetManualClock(&clock_);
        g_introRuns = 0;
        // Cleared so that the intro test's check of object 0 cannot see a value left behind by an
        // earlier test.
        wzLogoResources = {};
    }
    void TearDown() override {
        module_.Exit();
        wzQuitting = 0;
        wzGamePaused = 0;
        wzSetViewTarget(nullptr);
        wzSetGame(nullptr);
        platform::SetManualClock(nullptr);
        platform::SetSoundDeviceOpener({});
        platform::InstallResources({});
    }
    void Start(platform::HeadlessView& view) {
        wzSetGame(&game_);
        wzSetViewTarget(&view);
        ASSERT_EQ(module_.Init(), 0);
    }
    void Send(uint32_t message) {
        platform::WindowMessage msg;
        msg.message = message;
        module_.OnMessage(&msg);
    }

    MgGameDescriptor game_;
    std::vector<uint8_t> wave_;
    std::vector<platform::EmbeddedResource> resources_;
    std::vector<std::string> plays_;
    // A manual clock reading 5000 ms at the start.
    platform::ManualClock clock_{5000};
    testsupport::StateHost host_;
    CMgGame module_;
};

TEST_F(DescriptorTest, FieldSizeSizesTheBackBufferAndTheCursorTest) {
    game_.info.width = 500;
    game_.info.height = 375;
    platform::HeadlessView view(500, 375, 32);
    Start(view);
    ASSERT_NE(wzBackSurface, nullptr);
    EXPECT_EQ(wzBackSurface->Width(), 500);
    EXPECT_EQ(wzBackSurface->Height(), 375);
    MgGameInfo info;
    module_.GetInfo(&info);
    EXPECT_EQ(info.width, 500);
    EXPECT_EQ(info.height, 375);

    // A point right of a 400 x 300 field but on a 500 x 375 one hides the
    // system cursor.
    view.ShowCursor(false);
    // Forced to 1 so that the tick below has to change it.
    wzCursorShown = 1;
    // This point lies inside 500 x 375 but beyond 400 x 300 on both axes, so the result depends on
    // the descriptor's field size.
    view.SetPointerPosition({450, 350});
    module_.Tick(1);
    EXPECT_EQ(wzCursorShown, 0);
}

TEST_F(DescriptorTest, SoundControlLoopsTheKeepAliveSoundAndRestartsItOnItsEvents) {
    game_.soundControl = true;
    platform::HeadlessView view(400, 300, 32);
    Start(view);
    // No intro: Pause runs one task step.
    wzTaskSetHeadTable(kInertTable);
    ASSERT_TRUE(wzSoundTable[wzKeepAliveSound].inUse);
    EXPECT_STREQ(wzSoundTable[wzKeepAliveSound].name, "dmy.wav");
    EXPECT_EQ(plays_, std::vector<std::string>{"loop"});
    Send(platform::WM_MOVE);
    module_.Pause(1);
    module_.Pause(1);  // no change, no restart
    module_.OnStop();
    // Start played the sound once, and WM_MOVE, the first Pause and OnStop each restarted it; the
    // repeated Pause did not: 1 + 3 = 4.
    EXPECT_EQ(plays_, std::vector<std::string>(4, "loop"));
}

TEST_F(DescriptorTest, WithoutSoundControlNothingIsLoadedOrPlayed) {
    platform::HeadlessView view(400, 300, 32);
    Start(view);
    wzTaskSetHeadTable(kInertTable);
    Send(platform::WM_MOVE);
    module_.Pause(1);
    module_.OnStop();
    EXPECT_FALSE(wzSoundTable[0].inUse);
    EXPECT_TRUE(plays_.empty());
}

TEST_F(DescriptorTest, StartUpContinuesInTheGamesOwnIntro) {
    game_.introStart = CountingIntro;
    platform::HeadlessView view(400, 300, 32);
    Start(view);
    // One 20 ms step becomes due, and the tick below runs introStart exactly once for it.
    clock_.Advance(20);
    module_.Tick(1);
    EXPECT_EQ(g_introRuns, 1);
    // The maker-logo intro would have loaded its picture (and failed
    // without a pack).
    EXPECT_TRUE(view.MessageBoxes().empty());
    EXPECT_EQ(wzLogoResources.object, 0);
}

}  // namespace
