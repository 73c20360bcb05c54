// Sound tests on the real OpenAL Soft device, recorded through its wave
// backend, which mixes in real time into a file. OpenAL Soft reads its
// configuration once per process, so a test runs its body again in a fresh
// copy of its program with the environment it needs. The test sound is a
// staircase: block k (1 to kBlocks) holds the level k * kLevelStep, so the
// recording tells which part of it played, and at which rate.
#pragma once
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/wave_reader.h"
#include "tests/support/test_support.h"

extern char** environ;

namespace testsupport {

inline constexpr char kFreshProcessMark[] = "PENMO_FRESH_TEST_PROCESS";
inline constexpr char kRecordingVar[] = "PENMO_WAVE_RECORDING";
inline constexpr uint32_t kRecordingRate = 22050;
inline constexpr int kBlocks = 20;
inline constexpr int kBlockSamples = 1000;
inline constexpr uint32_t kBlockBytes = kBlockSamples * 2;
inline constexpr int kLevelStep = 1000;

// True in the fresh copy that runs the test's body.
inline bool InFreshProcess() { return std::getenv(kFreshProcessMark) != nullptr; }

// Runs the current test again in a new process with extra variables (and
// no ALSOFT_ variables of our own); its exit status.
inline int RunInFreshProcess(const std::vector<std::string>& extra) {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string filter = std::string("--gtest_filter=") + info->test_suite_name() + "." + info->name();
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "ALSOFT_", 7) != 0) env.emplace_back(*e);
    env.push_back(std::string(kFreshProcessMark) + "=1");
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

// A configuration that records the mix into dir, at the test sound's own
// rate and in mono so that samples pass through unchanged.
inline std::vector<std::string> WaveBackendEnv(const std::string& dir) {
    const std::string conf = dir + "/alsoft.conf";
    const std::string recording = dir + "/mix.wav";
    std::ofstream(conf) << "[general]\ndrivers = wave\nfrequency = " << kRecordingRate
                        << "\nchannels = mono\nsample-type = int16\ndither = false\n"
                           "output-limiter = false\nperiod_size = 256\n[wave]\nfile = "
                        << recording << "\n";
    return {"ALSOFT_CONF=" + conf, std::string(kRecordingVar) + "=" + recording};
}

// Runs the current test again in a new process that records its mix into
// a private directory; its exit status.
inline int RecordInFreshProcess() {
    TempBase dir;
    return RunInFreshProcess(WaveBackendEnv(dir.Path()));
}

// The staircase's samples.
inline std::vector<int16_t> StepLevels() {
    std::vector<int16_t> values;
    for (int k = 1; k <= kBlocks; ++k)
        values.insert(values.end(), kBlockSamples, static_cast<int16_t>(k * kLevelStep));
    return values;
}

// Polls until done; gives up after a long while so that a stuck mixer
// fails the test instead of hanging it.
inline bool WaitUntil(const std::function<bool()>& done) {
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
inline std::vector<LevelRun> RecordedRuns() {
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

inline std::vector<int> Levels(const std::vector<LevelRun>& runs) {
    std::vector<int> levels;
    for (const LevelRun& r : runs) levels.push_back(r.level);
    return levels;
}

}  // namespace testsupport
