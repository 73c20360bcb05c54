// The throw-dodge asset list: nine pictures and eight sounds loaded in one
// fixed order, each index kept under its role.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "games/throwdodge/dodge_game.h"
#include "platform/sound_device.h"
#include "runtime/display.h"
#include "runtime/game_descriptor.h"
#include "runtime/game_interfaces.h"
#include "runtime/sound_table.h"
#include "tests/runtime/bmp_builder.h"
#include "tests/runtime/display_fixture.h"
#include "tests/runtime/wave_builder.h"

using namespace throwdodge;

namespace {

// Sound buffer that makes no sound: it reports position 0, never playing, a 22050 Hz frequency and
// accepts every new frequency, so sound loading can run with no audio device.
class SilentBuffer : public platform::SoundBuffer {
public:
    void Play(bool) override {}
    void Stop() override {}
    void SetCurrentPosition(std::uint32_t) override {}
    std::uint32_t CurrentPosition() override { return 0; }
    bool IsPlaying() override { return false; }
    std::uint32_t Frequency() override { return 22050; }
    bool SetFrequency(std::uint32_t) override { return true; }
};

// Ignores both byte spans and hands out a new SilentBuffer for every CreateBuffer call.
class SilentDevice : public platform::SoundDevice {
public:
    std::unique_ptr<platform::SoundBuffer> CreateBuffer(std::span<const std::uint8_t>,
                                                        std::span<const std::uint8_t>) override {
        return std::make_unique<SilentBuffer>();
    }
};

// Expected names in object-table order: bitmaps[i] must name kPictures[i].
const char* const kPictures[] = {"title.bmp", "bg.bmp",    "Parts_all.bmp", "ROBO1.bmp", "ROBO2.bmp",
                                 "ROBO3.bmp", "ROBO4.bmp", "ROBO5.bmp",     "ROBO6.bmp"};
// In another order than the game loads them: the order is the game's own.
const char* const kSounds[] = {"bgm.wav", "poi.wav", "ready.wav", "gon.wav",
                               "go.wav",  "oil.wav", "puu.wav",   "bonus.wav"};

class DodgeAssetList : public displaytest::DisplayFixture {
protected:
    void SetUp() override {
        Start(32);
        // One 4×4 24-bit picture and one 64-sample silent mono wave back every entry, so the test
        // can only tell entries apart by name.
        picture_ = bmptest::StandardBmp(4, 4, 24, std::vector<uint32_t>(16, 0x336699), {}, false, false);
        wave_ = wavetest::MonoWave(std::vector<int16_t>(64, 0));
        // Entries point into picture_ and wave_, which are members and so stay valid for the whole
        // test.
        for (const char* name : kPictures) table_.push_back({"BITMAP", name, picture_.data(), picture_.size()});
        for (const char* name : kSounds) table_.push_back({"WAVE", name, wave_.data(), wave_.size()});
        InstallTable(table_);
        // The opener must be set before wzSoundInit so that init opens a SilentDevice; the ASSERT
        // stops the test if init does not return 1.
        platform::SetSoundDeviceOpener([] { return std::make_unique<SilentDevice>(); });
        ASSERT_EQ(wzSoundInit(), 1);
    }
    void TearDown() override {
        // Releases sound before clearing the opener, the reverse of SetUp.
        wzSoundRelease();
        platform::SetSoundDeviceOpener({});
    }

    std::vector<uint8_t> picture_, wave_;
    std::vector<platform::EmbeddedResource> table_;
};

TEST_F(DodgeAssetList, LoadsNinePicturesThenEightSoundsInTheirOrder) {
    MgGame().loadAssets();
    std::vector<std::string> pictures;
    for (int i = 0; i < kDodgeBitmapCount; ++i) {
        // The pictures take consecutive object entries from 1: the first picture is in entry 1 and
        // the ninth in entry 9.
        EXPECT_EQ(dodgeAssets.bitmaps[i], i + 1);
        pictures.push_back(wzObjectTable[dodgeAssets.bitmaps[i]].name);
    }
    EXPECT_EQ(pictures, (std::vector<std::string>(std::begin(kPictures), std::end(kPictures))));
    const DodgeSounds& s = dodgeAssets.sounds;
    // Sound indices in the order the game loads them, which differs from the table order in
    // kSounds; roles[i] is the name expected for order[i].
    const int order[] = {s.bgm, s.ready, s.go, s.puu, s.poi, s.gon, s.oil, s.bonus};
    const char* const roles[] = {"bgm.wav", "ready.wav", "go.wav",  "puu.wav",
                                 "poi.wav", "gon.wav",   "oil.wav", "bonus.wav"};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(roles[i]);
        EXPECT_STREQ(wzSoundTable[order[i]].name, roles[i]);
        // Each sound must sit in the slot after the one before it, so if bgm is in slot k, bonus
        // is in slot k + 7.
        if (i > 0) {
            EXPECT_EQ(order[i], order[i - 1] + 1);
        }
    }
}

}  // namespace
