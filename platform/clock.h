// Millisecond clocks behind the runtime and the shell, replaceable in tests.
#pragma once
#include <cstdint>

namespace platform {

// Milliseconds since the system started, wrapping at 2^32 (stands in for
// timeGetTime).
uint32_t TimeGetTime();
// The same count (stands in for GetTickCount): the first-run stamp keeps it.
uint32_t GetTickCount();

// A clock that only moves when told to. While one is installed both
// functions above read it.
class ManualClock {
public:
    explicit ManualClock(uint32_t startMs = 0) : now_(startMs) {}
    uint32_t Now() const { return now_; }
    void Set(uint32_t ms) { now_ = ms; }
    void Advance(uint32_t ms) { now_ += ms; }

private:
    uint32_t now_;
};

// Installs a manual clock (null restores the system clock). The clock must
// outlive its installation.
void SetManualClock(ManualClock* clock);

}  // namespace platform
