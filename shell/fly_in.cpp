/*
 * Precomputes the bar's fly-in as a list of picture positions, and holds the owner's side of the
 * atomic stop handshake for animation threads. Positions are floats stepping toward their targets.
 * The stop word is compared and swapped, so a stop is requested only of a thread whose word reads
 * running.
 */
#include "shell/fly_in.h"

#include <chrono>
#include <thread>

std::vector<FlyInFrame> MgFlyInFrames(int startX, std::span<const int, kFlyInPictures> targets) {
    std::array<float, kFlyInPictures> x{};
    std::array<float, kFlyInPictures> step{};
    for (int i = 0; i < kFlyInPictures; ++i) {
        x[i] = static_cast<float>(startX);
        // A step is a ninth of the target and does not depend on startX; e.g. target 90 moves by
        // 10 per frame.
        step[i] = static_cast<float>(targets[i]) / 9.0f;
    }
    std::vector<FlyInFrame> frames;
    for (;;) {
        FlyInFrame frame;
        bool moved = false;
        for (int i = 0; i < kFlyInPictures; ++i) {
            frame.x[i] = static_cast<int>(x[i]);
            const float target = static_cast<float>(targets[i]);
            if (x[i] != target) {
                const float next = x[i] + step[i];
                // The position snaps to the target once its truncated value reaches it, so it
                // never overshoots and is found equal on the next frame.
                x[i] = static_cast<int>(next) >= targets[i] ? target : next;
                moved = true;
            }
        }
        if (!moved) break;
        frames.push_back(frame);
    }
    return frames;
}

bool AnimationStopWord::RequestStopAndWait(int maxWaitMs) {
    int32_t running = kAnimRunning;
    // If the word was not 1, nothing is written: 0 returns true, and a 2 left by an earlier stop
    // request returns false without waiting.
    if (!word_.compare_exchange_strong(running, kAnimStopRequested)) return word_.load() == kAnimIdle;
    const auto start = std::chrono::steady_clock::now();
    while (word_.load() == kAnimStopRequested) {
        // A negative maxWaitMs waits with no time limit until the word is no longer 2.
        if (maxWaitMs >= 0 && std::chrono::steady_clock::now() - start >
                                  std::chrono::milliseconds(maxWaitMs))
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
