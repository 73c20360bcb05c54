// Playing a game's headless runner from a script in a test: a scratch
// folder per run, the trace split from its debug lines, frames read back as
// PNG and hashed.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/png_image.h"

namespace testsupport {

// FNV-1a over the red, green and blue bytes of every pixel, row by row.
uint32_t PixelHash(const PngImage& image);

// A fresh folder under the system's temporary folder, removed with its
// contents at the end.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

struct RunOptions {
    long steps = 0;
    std::string date = "2024-06-10";
    long time = 1000;     // the wall clock the game seeds from
    long frameEvery = 0;  // 0: no frames
    std::string extra;    // more runner arguments

    RunOptions& Date(const std::string& d) { return date = d, *this; }
    RunOptions& Time(long t) { return time = t, *this; }
    RunOptions& Frames(long every) { return frameEvery = every, *this; }
    RunOptions& Extra(const std::string& e) { return extra = e, *this; }
};

inline RunOptions Steps(long n) {
    RunOptions o;
    o.steps = n;
    return o;
}

struct RunRecord {
    std::unique_ptr<ScratchDir> dir = std::make_unique<ScratchDir>();
    int status = -1;
    std::vector<std::string> trace;  // without the debug lines
    std::vector<std::string> debug;  // "STEP debug TEXT" lines

    // The frame written at that step.
    PngImage Frame(long step) const;
    // Steps of the lines "STEP what", in order.
    std::vector<long> StepsOf(const std::string& what) const;
    // The lines from the given step on.
    std::vector<std::string> From(long step) const;
    // Steps of the debug lines that write the credits (the framework's
    // version and the music's), one per line.
    std::vector<long> CreditSteps() const;
};

// The trace of a reset at step at and a start at step again: the round
// task sees Idle in the reset's own step and only stops the music when it
// played; the reset state runs in the start's step.
std::vector<std::string> ResetThenStartTrace(long at, long again, bool musicPlaying);

// Plays the script with the runner at runnerPath; the pack goes into the
// run's own temporary folder, so runs may go on side by side.
RunRecord PlayRunner(const std::string& runnerPath, const std::string& program,
                     const std::string& script, const RunOptions& options);

}  // namespace testsupport
