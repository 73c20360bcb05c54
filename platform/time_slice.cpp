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

bool SetSlice(SchedAttr attr, uint64_t sliceNs) {
    attr.size = sizeof attr;
    attr.flags = 0;
    attr.runtime = sliceNs;
    attr.deadline = attr.period = 0;
    return syscall(SYS_sched_setattr, 0, &attr, 0) == 0;
}

bool Ordinary(const SchedAttr& attr) { return attr.policy == SCHED_OTHER || attr.policy == SCHED_BATCH; }

}  // namespace

ScopedTimeSlice::ScopedTimeSlice(std::chrono::microseconds slice) {
    SchedAttr attr;
    // Real-time and idle threads keep what they have; the nice value is
    // set again as it was.
    if (!GetAttr(attr) || !Ordinary(attr)) return;
    changed_ = SetSlice(attr, static_cast<uint64_t>(
                                  std::chrono::duration_cast<std::chrono::nanoseconds>(slice).count()));
}

ScopedTimeSlice::~ScopedTimeSlice() {
    SchedAttr attr;
    // 0 asks for the kernel's own slice.
    if (changed_ && GetAttr(attr) && Ordinary(attr)) SetSlice(attr, 0);
}

std::chrono::nanoseconds CurrentTimeSlice() {
    SchedAttr attr;
    if (!GetAttr(attr) || !Ordinary(attr)) return std::chrono::nanoseconds(0);
    return std::chrono::nanoseconds(attr.runtime);
}

}  // namespace platform
