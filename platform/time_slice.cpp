#include "platform/time_slice.h"

#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {

namespace {

// The kernel's sched_attr, in its first form; glibc has no wrapper.
struct SchedAttr {
    uint32_t size;
    uint32_t policy;
    uint64_t flags;
    int32_t nice;
    uint32_t priority;
    uint64_t runtime;  // for ordinary threads: the slice asked for
    uint64_t deadline;
    uint64_t period;
};

bool GetAttr(SchedAttr& attr) {
    attr = SchedAttr{};
    return syscall(SYS_sched_getattr, 0, &attr, sizeof attr, 0) == 0;
}

// Threads started by one that asked for a slice get the kernel's own.
constexpr uint64_t kResetOnFork = 0x01;

bool SetSlice(SchedAttr attr, uint64_t sliceNs, uint64_t flags) {
    attr.size = sizeof attr;
    attr.flags = flags;
    attr.runtime = sliceNs;
    attr.deadline = attr.period = 0;
    return syscall(SYS_sched_setattr, 0, &attr, 0) == 0;
}

bool Ordinary(const SchedAttr& attr) { return attr.policy == SCHED_OTHER || attr.policy == SCHED_BATCH; }

}  // namespace

ScopedTimeSlice::ScopedTimeSlice(std::chrono::microseconds slice) {
    SchedAttr attr;
    // Real-time and idle threads keep what they have; the nice value is
    // set again as it was. A thread of raised priority asks for nothing:
    // the threads it starts meanwhile would lose that priority with the
    // slice.
    if (!GetAttr(attr) || !Ordinary(attr) || attr.nice < 0) return;
    resetOnFork_ = (attr.flags & kResetOnFork) != 0;
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(slice).count();
    changed_ = SetSlice(attr, static_cast<uint64_t>(ns), kResetOnFork);
}

ScopedTimeSlice::~ScopedTimeSlice() {
    SchedAttr attr;
    // 0 asks for the kernel's own slice.
    if (changed_ && GetAttr(attr) && Ordinary(attr))
        SetSlice(attr, 0, resetOnFork_ ? kResetOnFork : 0);
}

std::chrono::nanoseconds CurrentTimeSlice() {
    SchedAttr attr;
    if (!GetAttr(attr) || !Ordinary(attr)) return std::chrono::nanoseconds(0);
    return std::chrono::nanoseconds(attr.runtime);
}

}  // namespace platform
