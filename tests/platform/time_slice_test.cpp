#include "platform/time_slice.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <chrono>
#include <thread>

namespace {

using std::chrono::microseconds;

// On its own thread, so that the suite's thread keeps the kernel's slice.
TEST(TimeSliceTest, AskedForWhileTheObjectLivesThenTheKernelsOwnAgain) {
    std::thread([] {
        const int nice = getpriority(PRIO_PROCESS, 0);
        const auto own = platform::CurrentTimeSlice();
        if (own.count() == 0) GTEST_SKIP() << "this kernel keeps no slices for ordinary threads";
        {
            const platform::ScopedTimeSlice shorter{microseconds(1000)};
            EXPECT_EQ(platform::CurrentTimeSlice(), microseconds(1000));
            EXPECT_EQ(getpriority(PRIO_PROCESS, 0), nice);
        }
        EXPECT_EQ(platform::CurrentTimeSlice(), own);
        EXPECT_EQ(getpriority(PRIO_PROCESS, 0), nice);
    }).join();
}

}  // namespace
