#include "platform/time_slice.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace {

using std::chrono::microseconds;
using std::chrono::nanoseconds;

struct Seen {
    nanoseconds slice{-1};
    int nice = 0;
};

// What a thread started now by the calling thread gets.
Seen StartedThread() {
    Seen seen;
    std::thread([&seen] {
        seen.slice = platform::CurrentTimeSlice();
        seen.nice = getpriority(PRIO_PROCESS, 0);
    }).join();
    return seen;
}

// Each case on a thread of its own, whose nice value is set first, so that
// the suite's thread keeps the kernel's slice and its own priority.
void OnThreadWithNice(int nice, void (*body)(int nice, nanoseconds own)) {
    std::thread([nice, body] {
        const nanoseconds own = platform::CurrentTimeSlice();
        if (own.count() == 0) GTEST_SKIP() << "this kernel keeps no slices for ordinary threads";
        if (setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), nice) != 0)
            GTEST_SKIP() << "nice " << nice << " is not allowed here";
        ASSERT_EQ(getpriority(PRIO_PROCESS, 0), nice);
        body(nice, own);
    }).join();
}

TEST(TimeSliceTest, AskedForWhileTheObjectLivesThenTheKernelsOwnAgainAndNeverPassedOn) {
    OnThreadWithNice(7, [](int nice, nanoseconds own) {
        {
            const platform::ScopedTimeSlice shorter{microseconds(1000)};
            EXPECT_EQ(platform::CurrentTimeSlice(), microseconds(1000));
            EXPECT_EQ(getpriority(PRIO_PROCESS, 0), nice);
            // A thread started meanwhile gets what a fresh one gets, and
            // the nice value as always.
            const Seen started = StartedThread();
            EXPECT_EQ(started.slice, own);
            EXPECT_EQ(started.nice, nice);
        }
        EXPECT_EQ(platform::CurrentTimeSlice(), own);
        EXPECT_EQ(getpriority(PRIO_PROCESS, 0), nice);
        EXPECT_EQ(StartedThread().slice, own);
    });
}

// The threads it starts would lose a raised priority with the slice.
TEST(TimeSliceTest, AThreadOfRaisedPriorityKeepsItsSliceAndPassesItsPriorityOn) {
    OnThreadWithNice(-3, [](int nice, nanoseconds own) {
        const platform::ScopedTimeSlice shorter{microseconds(1000)};
        EXPECT_EQ(platform::CurrentTimeSlice(), own);
        const Seen started = StartedThread();
        EXPECT_EQ(started.slice, own);
        EXPECT_EQ(started.nice, nice);
    });
}

}  // namespace
