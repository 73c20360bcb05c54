#include "shell/fly_in.h"

#include <array>
#include <thread>

#include <gtest/gtest.h>

namespace {

constexpr std::array<int, kFlyInPictures> kBarTargets{5, 39, 81, 115, 149, 191};

TEST(FlyInFrames, BarSequence) {
    const std::vector<FlyInFrame> frames = MgFlyInFrames(5, kBarTargets);
    // Reset needs 8 moves, the four others 9: nine frames are copied.
    ASSERT_EQ(frames.size(), 9u);
    EXPECT_EQ(frames.front(), (FlyInFrame{{5, 5, 5, 5, 5, 5}}));
    // The second frame shows each picture one step (target / 9) on.
    EXPECT_EQ(frames[1], (FlyInFrame{{5, 9, 14, 17, 21, 26}}));
    // The last copied frame: Reset is home, the others one move short.
    EXPECT_EQ(frames.back(), (FlyInFrame{{5, 39, 77, 107, 137, 174}}));
    for (const FlyInFrame& f : frames) EXPECT_EQ(f.x[0], 5) << "the Start picture never moves";
    for (size_t i = 1; i < frames.size(); ++i) {
        for (int p = 0; p < kFlyInPictures; ++p) {
            EXPECT_GE(frames[i].x[p], frames[i - 1].x[p]);
            EXPECT_LE(frames[i].x[p], kBarTargets[p]);
        }
    }
}

TEST(FlyInFrames, EdgeLayouts) {
    // Every picture already home: nothing moves, no frame is copied.
    EXPECT_TRUE(MgFlyInFrames(5, std::array<int, 6>{5, 5, 5, 5, 5, 5}).empty());
    // A target left of the start snaps there in one move.
    const auto back = MgFlyInFrames(5, std::array<int, 6>{5, 0, 5, 5, 5, -20});
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0], (FlyInFrame{{5, 5, 5, 5, 5, 5}}));
}

TEST(AnimationStopWord, HandshakeWithAThread) {
    AnimationStopWord word;
    EXPECT_TRUE(word.RequestStopAndWait(500)) << "idle: nothing to wait for";
    EXPECT_EQ(word.Load(), kAnimIdle);

    word.Store(kAnimRunning);
    std::thread worker([&word] {
        while (word.Load() == kAnimRunning) std::this_thread::yield();
        word.Store(kAnimIdle);
    });
    EXPECT_TRUE(word.RequestStopAndWait(-1));
    worker.join();
    EXPECT_EQ(word.Load(), kAnimIdle);
}

TEST(AnimationStopWord, GivesUpOnAThreadThatNeverAnswers) {
    AnimationStopWord word;
    word.Store(kAnimRunning);
    EXPECT_FALSE(word.RequestStopAndWait(5));
    EXPECT_EQ(word.Load(), kAnimStopRequested);
}

}  // namespace
