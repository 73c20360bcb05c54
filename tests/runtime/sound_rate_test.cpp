// The sound table's rate change on the real OpenAL Soft device, recorded
// through OpenAL Soft's wave backend: a playing sound takes the new rate
// where it stands, a stopped one at its next play. OpenAL Soft reads its
// configuration once per process, so each test runs its body again in a
// fresh copy of this program.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/resources.h"
#include "runtime/sound_table.h"
#include "runtime/wave_reader.h"
#include "tests/runtime/wave_builder.h"
#include "tests/support/test_support.h"

extern char** environ;

namespace {

constexpr char kChildMark[] = "PENMO_RATE_CHILD";
constexpr char kRecordingVar[] = "PENMO_RATE_RECORDING";
constexpr uint32_t kRate = 22050;
constexpr int kBlocks = 20;
constexpr int kBlockSamples = 1000;
constexpr uint32_t kBlockBytes = kBlockSamples * 2;
constexpr int kLevelStep = 1000;

bool InChild() { return std::getenv(kChildMark) != nullptr; }

int RunInFreshProcess(const std::vector<std::string>& extra) {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string filter =
        std::string("--gtest_filter=") + info->test_suite_name() + "." + info->name();
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "ALSOFT_", 7) != 0) env.emplace_back(*e);
    env.push_back(std::string(kChildMark) + "=1");
    env.insert(env.end(), extra.begin(), extra.end());
    std::vector<char*> envp;
    for (std::string& s : env) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::string self = "/proc/self/exe";
    char* argv[] = {self.data(), filter.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv, envp.data()) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Records the mix at the sound's own rate in mono, samples unchanged.
std::vector<std::string> WaveBackendEnv(const std::string& dir) {
    const std::string conf = dir + "/alsoft.conf";
    const std::string recording = dir + "/mix.wav";
    std::ofstream(conf) << "[general]\ndrivers = wave\nfrequency = " << kRate
                        << "\nchannels = mono\nsample-type = int16\ndither = false\n"
                           "output-limiter = false\nperiod_size = 256\n[wave]\nfile = "
                        << recording << "\n";
    return {"ALSOFT_CONF=" + conf, std::string(kRecordingVar) + "=" + recording};
}

// A wave resource whose block k (1 to kBlocks) holds the level k * kLevelStep.
const std::vector<uint8_t>& StepWave() {
    static const std::vector<uint8_t> wave = [] {
        std::vector<int16_t> values;
        for (int k = 1; k <= kBlocks; ++k)
            values.insert(values.end(), kBlockSamples, static_cast<int16_t>(k * kLevelStep));
        return wavetest::MonoWave(values, kRate);
    }();
    return wave;
}

bool WaitUntil(const std::function<bool()>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

struct LevelRun {
    int level;
    int length;
};

// The recording as runs of block levels, silence left out.
std::vector<LevelRun> RecordedRuns() {
    uint32_t size = 0;
    std::vector<uint8_t> format, samples;
    EXPECT_EQ(wzReadWaveFile(std::getenv(kRecordingVar), &size, &format, &samples), 0);
    std::vector<LevelRun> runs;
    for (uint32_t i = 0; i + 1 < size; i += 2) {
        const int v = static_cast<int16_t>(samples[i] | samples[i + 1] << 8);
        const int level = (v + kLevelStep / 2) / kLevelStep;
        if (level == 0) continue;
        if (!runs.empty() && runs.back().level == level)
            ++runs.back().length;
        else
            runs.push_back({level, 1});
    }
    return runs;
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
        testsupport::TempBase dir;
        ASSERT_EQ(RunInFreshProcess(WaveBackendEnv(dir.Path())), 0);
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
        testsupport::TempBase dir;
        ASSERT_EQ(RunInFreshProcess(WaveBackendEnv(dir.Path())), 0);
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
        if (k + 1 < kBlocks) EXPECT_EQ(runs[k].length, kBlockSamples / 2) << k;
    }
}

}  // namespace
