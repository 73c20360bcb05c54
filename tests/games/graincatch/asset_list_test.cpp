// The asset list on a headless display with pictures and waves from the
// program's resources: eleven pictures and eight sounds in their order,
// each index under its role, and the keep-alive restarted last.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "games/graincatch/grain_game.h"
#include "platform/headless_view.h"
#include "platform/resources.h"
#include "platform/sound_device.h"
#include "runtime/game_descriptor.h"
#include "runtime/display.h"
#include "runtime/game_interfaces.h"
#include "runtime/sound_table.h"
#include "tests/runtime/bmp_builder.h"
#include "tests/runtime/wave_builder.h"
#include "tests/support/test_support.h"

using namespace graincatch;

namespace graintest {
namespace {

// What the device was asked, in order: "create N" and "play N" by buffer
// number in creation order.
class LogDevice final : public platform::SoundDevice {
public:
    // Writes into the caller's vector, which must outlive the device and every buffer it makes.
    explicit LogDevice(std::vector<std::string>* log) : log_(log) {}
    std::unique_ptr<platform::SoundBuffer> CreateBuffer(std::span<const uint8_t>,
                                                        std::span<const uint8_t>) override {
        // Buffers are numbered from 0 in creation order. In the test, buffer 0 is the keep-alive
        // wave created before the log is cleared.
        const int n = created_++;
        log_->push_back("create " + std::to_string(n));
        return std::make_unique<Buffer>(n, log_);
    }

private:
    class Buffer final : public platform::SoundBuffer {
    public:
        Buffer(int n, std::vector<std::string>* log) : n_(n), log_(log) {}
        // The only call that is logged, as "loop N" or "once N". The other overrides are inert:
        // nothing reports playing, and the frequency is fixed at 22050.
        void Play(bool looping) override {
            log_->push_back((looping ? "loop " : "once ") + std::to_string(n_));
        }
        void Stop() override {}
        void SetCurrentPosition(uint32_t) override {}
        uint32_t CurrentPosition() override { return 0; }
        bool IsPlaying() override { return false; }
        uint32_t Frequency() override { return 22050; }
        bool SetFrequency(uint32_t) override { return true; }

    private:
        int n_;
        std::vector<std::string>* log_;
    };
    std::vector<std::string>* log_;
    int created_ = 0;
};

// Kept in the order of the object slots of grainAssets.objects, so entry i is expected in table
// slot i + 1.
const char* const kPictures[kGrainObjectCount] = {
    "title.bmp", "BG1.bmp",    "BG2.bmp",   "BG3.bmp",  "Catwalk.bmp", "Cherry.bmp",
    "kona.bmp",  "hyouji.bmp", "pemmo.bmp", "pipe.bmp", "sonota.bmp",
};
// Same order as the roles checked in the test, so sound i must land at the keep-alive index + 1 +
// i.
const char* const kSounds[] = {"bgm.wav",   "bgm2.wav",  "ready.wav", "go.wav",
                               "puu.wav",   "bonus.wav", "pemmo.wav", "ok1.wav"};

class AssetListTest : public ::testing::Test {
protected:
    // One 4×4 24-bit picture and one short mono wave back every resource. dmy.wav is installed
    // ahead of the eight sounds. The opener hands out a LogDevice, so every buffer the game makes
    // is logged.
    AssetListTest() {
        picture_ = bmptest::StandardBmp(4, 4, 24, std::vector<uint32_t>(16, 0x336699), {}, false,
                                        false);
        wave_ = wavetest::MonoWave(std::vector<int16_t>(64, 100));
        for (const char* name : kPictures)
            table_.push_back({"BITMAP", name, picture_.data(), picture_.size()});
        table_.push_back({"WAVE", "dmy.wav", wave_.data(), wave_.size()});
        for (const char* name : kSounds) table_.push_back({"WAVE", name, wave_.data(), wave_.size()});
        platform::InstallResources(table_);
        wzSetViewTarget(&view_);
        wzViewWindow = view_.Handle();
        platform::SetSoundDeviceOpener([this] { return std::make_unique<LogDevice>(&log_); });
    }
    // Releases sound and drawing and blanks both tables, so names loaded here are not seen by
    // later tests. It then removes the opener, the resources and the view target.
    ~AssetListTest() override {
        wzSoundRelease();
        wzDrawRelease();
        wzDrawReady = 0;
        for (WzObjectEntry& e : wzObjectTable) {
            e.name[0] = '\0';
            e.colorKey = 0;
        }
        for (WzSoundEntry& e : wzSoundTable) e = WzSoundEntry{};
        platform::SetSoundDeviceOpener({});
        platform::InstallResources({});
        wzSetViewTarget(nullptr);
        wzViewWindow = nullptr;
    }

    testsupport::TempBase temp_;
    testsupport::DebugCapture debug_;
    testsupport::StateHost host_;
    platform::HeadlessView view_{400, 300, 32};
    std::vector<uint8_t> picture_, wave_;
    std::vector<platform::EmbeddedResource> table_;
    std::vector<std::string> log_;
};

TEST_F(AssetListTest, LoadsInOrderKeepsEachIndexAndRestartsTheKeepAliveLast) {
    ASSERT_EQ(wzDrawInit(400, 300, 8), 1);
    ASSERT_EQ(wzSoundInit(), 1);
    // Init has loaded the keep-alive sound first.
    wzKeepAliveSound = wzSoundLoadObject("dmy.wav");
    // Cleared so that the log holds only what loadAssets asks of the device.
    log_.clear();
    MgGame().loadAssets();
    EXPECT_TRUE(view_.MessageBoxes().empty());

    for (int i = 0; i < kGrainObjectCount; ++i) {
        SCOPED_TRACE(kPictures[i]);
        const int index = grainAssets.objects[i];
        // The eleven pictures take slots 1 to 11 in load order.
        EXPECT_EQ(index, i + 1) << "the table's entries in load order";
        EXPECT_STREQ(wzObjectTable[index].name, kPictures[i]);
    }
    const int* roles[] = {&grainAssets.sounds.bgm,   &grainAssets.sounds.bgm2,
                          &grainAssets.sounds.ready, &grainAssets.sounds.go,
                          &grainAssets.sounds.puu,   &grainAssets.sounds.bonus,
                          &grainAssets.sounds.pemmo, &grainAssets.sounds.ok1};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(kSounds[i]);
        // The eight sounds follow the keep-alive index with no gap.
        EXPECT_EQ(*roles[i], wzKeepAliveSound + 1 + i);
        EXPECT_STREQ(wzSoundTable[*roles[i]].name, kSounds[i]);
    }
    std::vector<std::string> expected;
    for (int i = 1; i <= 8; ++i) expected.push_back("create " + std::to_string(i));
    // After creating buffers 1 to 8, the keep-alive buffer 0 is played looping once more and last.
    // None of the eight is played.
    expected.push_back("loop 0");
    EXPECT_EQ(log_, expected);
}

}  // namespace
}  // namespace graintest
