#include "platform/clock.h"

#include <atomic>
#include <chrono>

namespace platform {
namespace {

std::atomic<ManualClock*> g_manual{nullptr};

uint32_t SteadyMs() {
    using namespace std::chrono;
    static const auto start = steady_clock::now();
    return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now() - start).count());
}

}  // namespace

uint32_t TimeGetTime() {
    if (ManualClock* m = g_manual.load()) return m->Now();
    return SteadyMs();
}

uint32_t GetTickCount() { return TimeGetTime(); }

void SetManualClock(ManualClock* clock) { g_manual.store(clock); }

}  // namespace platform
