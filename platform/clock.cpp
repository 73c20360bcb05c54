#include "platform/clock.h"

#include <time.h>

#include <atomic>
#include <chrono>

namespace platform {
namespace {

std::atomic<ManualClock*> g_manual{nullptr};

// The boot-time clock counts the time since the system started, sleep
// included, like the original tick count; the steady clock is the
// fallback where there is none.
uint32_t SystemMs() {
#ifdef CLOCK_BOOTTIME
    timespec ts{};
    if (clock_gettime(CLOCK_BOOTTIME, &ts) == 0)
        return static_cast<uint32_t>(static_cast<uint64_t>(ts.tv_sec) * 1000u +
                                     static_cast<uint64_t>(ts.tv_nsec) / 1000000u);
#endif
    using namespace std::chrono;
    return static_cast<uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace

uint32_t TimeGetTime() {
    if (ManualClock* m = g_manual.load()) return m->Now();
    return SystemMs();
}

uint32_t GetTickCount() { return TimeGetTime(); }

void SetManualClock(ManualClock* clock) { g_manual.store(clock); }

}  // namespace platform
