// The sound table's rate change on the real OpenAL Soft device, recorded
// through OpenAL Soft's wave backend: a playing sound takes the new rate
// where it stands, a stopped one at its next play. OpenAL Soft reads its
// configuration once per process, so each test runs its body again in a
// fresh copy of this program.
#include <gtest/gtest.h>

#include <vector>

#include "platform/resources.h"
#include "runtime/sound_table.h"
#include "runtime/wave_reader.h"
#include "tests/runtime/wave_builder.h"
#include "tests/support/test_support.h"
#include "tests/support/wave_backend_recording.h"

namespace {

using namespace testsupport;
constexpr uint32_t kRate = kRecordingRate;

bool InChild() { return InFreshProcess(); }

// The staircase as a wave resource.
const std::vector<uint8_t>& StepWave() {
    static const std::vector<uint8_t> wave = wavetest::MonoWave(StepLevels(), kRate);
    return wave;
}

class SoundRateTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!InChild()) return;
        resources_[0] = {"WAVE", "step.wav", StepWave().data(), StepWave().size()};
        platform::InstallResources(resources_);
        ASSERT_EQ(wzSoundInit(), 1);
        sound_ = wzSoundLoadObject("step.wav");
        ASSERT_GE(sound_, 0);
        ASSERT_EQ(wzSoundTable[sound_].frequency, kRate);
    }
    void TearDown() override {
        if (InChild()) wzSoundRelease();
    }
    platform::SoundBuffer* Buffer() const { return wzSoundTable[sound_].buffer.get(); }

    platform::EmbeddedResource resources_[1] = {};
    int sound_ = -1;
};

TEST_F(SoundRateTest, PlayingSoundGoesOnAtTheNewRateWithoutARestart) {
    if (!InChild()) {
        ASSERT_EQ(RecordInFreshProcess(), 0);
        return;
    }
    platform::SoundBuffer* b = Buffer();
    int wraps = 0;
    uint32_t last = 0;
    auto wrapped = [&](int count) {
        return [&, count] {
            const uint32_t now = b->CurrentPosition();
            if (now < last) ++wraps;
            last = now;
            return wraps >= count;
        };
    };
    wzSoundPlay(sound_, 1);
    // Past a few blocks, or once round the loop when this process was held up.
    ASSERT_TRUE(WaitUntil([&] { return b->CurrentPosition() >= 3 * kBlockBytes || wrapped(1)(); }));
    wzSoundSetFrequency(sound_, 2 * kRate);
    EXPECT_EQ(wzSoundTable[sound_].currentFrequency, 2 * kRate);
    EXPECT_EQ(wzSoundTable[sound_].frequency, kRate);
    EXPECT_TRUE(b->IsPlaying());
    const int wrapsBefore = wraps;
    ASSERT_TRUE(WaitUntil(wrapped(wrapsBefore + 2)));
    wzSoundStop(sound_);
    wzSoundRelease();

    const std::vector<LevelRun> runs = RecordedRuns();
    ASSERT_GT(runs.size(), static_cast<size_t>(2 * kBlocks));
    EXPECT_EQ(runs.front().level, 1);
    // One unbroken loop: the change did not send the sound back to its start.
    for (size_t i = 1; i < runs.size(); ++i)
        ASSERT_EQ(runs[i].level, runs[i - 1].level % kBlocks + 1) << i;
    // Whole blocks of 1000 samples, one block in which the rate changed,
    // then blocks of 500 to the end (the last one may be cut by the stop).
    size_t i = 0;
    while (i + 1 < runs.size() && runs[i].length == kBlockSamples) ++i;
    EXPECT_GE(i, 3u);
    if (runs[i].length != kBlockSamples / 2) ++i;
    ASSERT_LT(i + 1, runs.size());
    EXPECT_GE(runs.size() - 1 - i, static_cast<size_t>(kBlocks));
    for (; i + 1 < runs.size(); ++i) EXPECT_EQ(runs[i].length, kBlockSamples / 2) << i;
}

TEST_F(SoundRateTest, StoppedSoundTakesTheRateAtItsNextPlay) {
    if (!InChild()) {
        ASSERT_EQ(RecordInFreshProcess(), 0);
        return;
    }
    platform::SoundBuffer* b = Buffer();
    wzSoundSetFrequency(sound_, 2 * kRate);
    EXPECT_FALSE(b->IsPlaying()) << "setting a rate does not start the sound";
    wzSoundPlay(sound_, 0);
    ASSERT_TRUE(WaitUntil([&] { return !b->IsPlaying(); }));
    wzSoundRelease();

    const std::vector<LevelRun> runs = RecordedRuns();
    ASSERT_EQ(runs.size(), static_cast<size_t>(kBlocks));
    for (int k = 0; k < kBlocks; ++k) {
        EXPECT_EQ(runs[k].level, k + 1);
        // The last block may lose its final sample to the resampler's edge.
        if (k + 1 < kBlocks) {
            EXPECT_EQ(runs[k].length, kBlockSamples / 2) << k;
        }
    }
}

}  // namespace
