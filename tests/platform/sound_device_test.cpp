// The OpenAL Soft device, checked through OpenAL Soft's wave backend, which
// mixes in real time into a file. OpenAL Soft reads its configuration once
// per process, so each test runs its body again in a fresh copy of this
// program with the environment it needs.
#include "platform/sound_device.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "runtime/wave_reader.h"
#include "tests/runtime/wave_builder.h"
#include "tests/support/test_support.h"
#include "tests/support/wave_backend_recording.h"

namespace {

using namespace testsupport;
constexpr uint32_t kRate = kRecordingRate;

bool InChild() { return InFreshProcess(); }

// The staircase's samples.
std::vector<uint8_t> StepSamples() { return wavetest::Pcm16(StepLevels()); }

std::vector<uint8_t> FormatBlock(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits) {
    std::vector<uint8_t> block = wavetest::FormatRecord(tag, channels, rate, bits);
    block.insert(block.end(), {0, 0});
    return block;
}

std::vector<int> Count(int from, int to) {
    std::vector<int> v;
    for (int k = from; k <= to; ++k) v.push_back(k);
    return v;
}

class OpenALSoundDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!InChild()) return;
        device_ = platform::OpenOpenALSoundDevice();
        ASSERT_NE(device_, nullptr);
    }

    std::unique_ptr<platform::SoundBuffer> StepSound() {
        return device_->CreateBuffer(FormatBlock(1, 1, kRate, 16), StepSamples());
    }

    // Ends the device, which completes the recording.
    void Close() { device_.reset(); }

    std::unique_ptr<platform::SoundDevice> device_;
};

TEST_F(OpenALSoundDeviceTest, StopKeepsThePlaceAndRewindPlayRestarts) {
    if (!InChild()) {
        ASSERT_EQ(RecordInFreshProcess(), 0);
        return;
    }
    auto sound = StepSound();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->Frequency(), kRate);
    // A sound that ran out while this process was held up fails at once
    // rather than waiting for a position it will not reach.
    auto reached = [&](uint32_t at) {
        return [&, at] { return sound->CurrentPosition() >= at || !sound->IsPlaying(); };
    };

    sound->Play(false);
    EXPECT_TRUE(sound->IsPlaying());
    ASSERT_TRUE(WaitUntil(reached(3 * kBlockBytes)));
    sound->Stop();
    EXPECT_FALSE(sound->IsPlaying());
    const uint32_t stoppedAt = sound->CurrentPosition();
    EXPECT_GE(stoppedAt, 3 * kBlockBytes);

    // Play after Stop goes on from the same place; Play while playing
    // changes nothing.
    sound->Play(false);
    ASSERT_TRUE(WaitUntil(reached(stoppedAt + kBlockBytes)));
    ASSERT_TRUE(sound->IsPlaying());
    sound->Play(false);
    EXPECT_GE(sound->CurrentPosition(), stoppedAt + kBlockBytes);
    ASSERT_TRUE(WaitUntil(reached(stoppedAt + 2 * kBlockBytes)));
    ASSERT_TRUE(sound->IsPlaying());

    // The table's restart of a playing sound.
    sound->Stop();
    sound->SetCurrentPosition(0);
    EXPECT_EQ(sound->CurrentPosition(), 0u);
    sound->Play(false);
    ASSERT_TRUE(WaitUntil([&] { return !sound->IsPlaying(); }));
    sound.reset();
    Close();

    const std::vector<int> levels = Levels(RecordedRuns());
    ASSERT_GT(levels.size(), static_cast<size_t>(kBlocks));
    const int reachedBeforeRestart = static_cast<int>(levels.size()) - kBlocks;
    EXPECT_GE(reachedBeforeRestart, 6);
    std::vector<int> expected = Count(1, reachedBeforeRestart);
    const std::vector<int> whole = Count(1, kBlocks);
    expected.insert(expected.end(), whole.begin(), whole.end());
    EXPECT_EQ(levels, expected);
}

TEST_F(OpenALSoundDeviceTest, LoopsAndTakesANewRateWhilePlaying) {
    if (!InChild()) {
        ASSERT_EQ(RecordInFreshProcess(), 0);
        return;
    }
    auto sound = StepSound();
    ASSERT_NE(sound, nullptr);
    int wraps = 0;
    uint32_t last = 0;
    auto wrapped = [&](int count) {
        return [&, count] {
            const uint32_t now = sound->CurrentPosition();
            if (now < last) ++wraps;
            last = now;
            return wraps >= count;
        };
    };

    sound->Play(true);
    ASSERT_TRUE(WaitUntil(wrapped(1)));
    ASSERT_TRUE(sound->SetFrequency(2 * kRate));
    EXPECT_EQ(sound->Frequency(), 2 * kRate);
    EXPECT_TRUE(sound->IsPlaying());
    ASSERT_TRUE(WaitUntil(wrapped(3)));
    sound->Stop();
    EXPECT_FALSE(sound->IsPlaying());
    sound.reset();
    Close();

    const std::vector<LevelRun> runs = RecordedRuns();
    ASSERT_GT(runs.size(), static_cast<size_t>(3 * kBlocks));
    // One unbroken loop: the new rate did not restart the sound.
    for (size_t i = 1; i < runs.size(); ++i) ASSERT_EQ(runs[i].level, runs[i - 1].level % kBlocks + 1) << i;
    // Whole blocks last 1000 samples, then from one block on 500.
    std::vector<int> lengths;
    for (size_t i = 0; i + 1 < runs.size(); ++i) lengths.push_back(runs[i].length);
    size_t i = 0;
    while (i < lengths.size() && lengths[i] == kBlockSamples) ++i;
    EXPECT_GE(i, static_cast<size_t>(kBlocks));
    if (i < lengths.size() && lengths[i] != kBlockSamples / 2) ++i;
    ASSERT_LT(i, lengths.size());
    for (; i < lengths.size(); ++i) EXPECT_EQ(lengths[i], kBlockSamples / 2) << i;
}

TEST_F(OpenALSoundDeviceTest, RefusesFormatsAndSizesItCannotPlay) {
    if (!InChild()) {
        ASSERT_EQ(RecordInFreshProcess(), 0);
        return;
    }
    const std::vector<uint8_t> samples(64, 0x80);
    struct Case {
        const char* what;
        std::vector<uint8_t> format;
        size_t bytes;
        bool made;
    };
    std::vector<uint8_t> badAlign = FormatBlock(1, 2, kRate, 16);
    badAlign[12] = 2;
    const Case cases[] = {
        {"8-bit mono", FormatBlock(1, 1, 11025, 8), 64, true},
        {"16-bit stereo", FormatBlock(1, 2, 44100, 16), 64, true},
        {"part frame at the end is dropped", FormatBlock(1, 2, 44100, 16), 63, true},
        {"smallest size", FormatBlock(1, 1, kRate, 8), 4, true},
        {"below the smallest size", FormatBlock(1, 1, kRate, 8), 3, false},
        {"not PCM", FormatBlock(2, 1, kRate, 4), 64, false},
        {"three channels", FormatBlock(1, 3, kRate, 16), 60, false},
        {"24 bits", FormatBlock(1, 1, kRate, 24), 60, false},
        {"block align that does not fit", badAlign, 64, false},
        {"rate too low", FormatBlock(1, 1, 99, 8), 64, false},
        {"rate too high", FormatBlock(1, 1, 200001, 8), 64, false},
        {"format block too short", {1, 0, 1, 0}, 64, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto buffer = device_->CreateBuffer(c.format, std::span(samples.data(), c.bytes));
        EXPECT_EQ(buffer != nullptr, c.made);
    }

    auto sound = StepSound();
    ASSERT_NE(sound, nullptr);
    EXPECT_FALSE(sound->SetFrequency(99));
    EXPECT_FALSE(sound->SetFrequency(200001));
    EXPECT_EQ(sound->Frequency(), kRate);
    ASSERT_TRUE(sound->SetFrequency(30000));
    ASSERT_TRUE(sound->SetFrequency(0));
    EXPECT_EQ(sound->Frequency(), kRate);
}

// Without an output device there is no device at all: no backend, or only
// OpenAL Soft's silent stand-in.
class NoSoundDeviceTest : public ::testing::TestWithParam<const char*> {};

TEST_P(NoSoundDeviceTest, OpensNothing) {
    if (!InChild()) {
        ASSERT_EQ(RunInFreshProcess({std::string("ALSOFT_DRIVERS=") + GetParam()}), 0);
        return;
    }
    EXPECT_EQ(platform::OpenOpenALSoundDevice(), nullptr);
    EXPECT_EQ(platform::OpenSoundDevice(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Drivers, NoSoundDeviceTest, ::testing::Values("absent", "null"));

// Trying a device that is not there prints nothing of OpenAL Soft or ALSA
// on standard error, unless diagnostics are asked for.
class SoundLibraryLogTest : public ::testing::TestWithParam<bool> {};

TEST_P(SoundLibraryLogTest, StaysOffUnlessDiagnosticsAreAsked) {
    const bool diagnostics = GetParam();
    if (!InChild()) {
        TempBase dir;
        ASSERT_EQ(RunInFreshProcess({"ALSOFT_DRIVERS=alsa",
                                     std::string("PENMO_DEBUG_OUTPUT=") + (diagnostics ? "1" : "0"),
                                     "PENMO_STDERR_COPY=" + dir.Path() + "/stderr.txt"}),
                  0);
        const auto printed = ReadFileBytes(dir.Path() + "/stderr.txt");
        if (diagnostics) {
            EXPECT_FALSE(printed.empty());
        } else {
            EXPECT_EQ(std::string(printed.begin(), printed.end()), "");
        }
        return;
    }
    const int saved = dup(2);
    const int copy = open(std::getenv("PENMO_STDERR_COPY"), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(copy, 0);
    dup2(copy, 2);
    auto device = platform::OpenOpenALSoundDevice();
    dup2(saved, 2);
    close(copy);
    EXPECT_EQ(device, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Diagnostics, SoundLibraryLogTest, ::testing::Bool());

}  // namespace
