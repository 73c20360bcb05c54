// The bar's fly-in as data, and the stop handshake that the shell's
// animation threads share.
#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

constexpr int kFlyInPictures = 6;

// The pictures' x positions inside the strip in one copied frame, in bar
// order (start, reset, highScore, help, version, quit).
struct FlyInFrame {
    std::array<int, kFlyInPictures> x{};
    friend bool operator==(const FlyInFrame&, const FlyInFrame&) = default;
};

// Every picture starts at startX and moves by target / 9 per frame until
// its truncated next position reaches its target. Each frame shows the
// positions before that frame's move; the final frame, in which nothing
// moves, is not copied and not returned.
std::vector<FlyInFrame> MgFlyInFrames(int startX, std::span<const int, kFlyInPictures> targets);

// The state word: 0 idle, 1 running, 2 stop requested. The window writes 1
// before it starts the thread and 2 to ask it to stop; the thread writes 0
// when it ends. Atomic so that both sides see each other's writes.
enum : int32_t { kAnimIdle = 0, kAnimRunning = 1, kAnimStopRequested = 2 };

class AnimationStopWord {
public:
    int32_t Load() const { return word_.load(); }
    void Store(int32_t value) { word_.store(value); }
    // The owner's half: 1 becomes 2, then wait in 1 ms steps while it is
    // still 2, giving up after maxWaitMs (negative: no limit). True when
    // the thread has ended (or was not running).
    bool RequestStopAndWait(int maxWaitMs);

private:
    std::atomic<int32_t> word_{kAnimIdle};
};
