// The scheduler's time slice of a thread. A thread that sleeps until a
// moment and must then act at once (a frame put on the screen) asks for
// short slices: on a loaded machine the scheduler then lets it run when it
// wakes, instead of at the end of a busy neighbour's slice.
#pragma once
#include <chrono>
#include <cstdint>

namespace platform {

// The calling thread's slice for this object's lifetime, then the kernel's
// own again (nothing here asks for another): where the kernel takes a
// slice for ordinary threads (Linux 6.12 on); elsewhere, and for threads
// of raised priority, nothing changes. Threads that the calling thread
// starts meanwhile get the kernel's own slice, not this one.
class ScopedTimeSlice {
public:
    explicit ScopedTimeSlice(std::chrono::microseconds slice);
    ~ScopedTimeSlice();
    ScopedTimeSlice(const ScopedTimeSlice&) = delete;
    ScopedTimeSlice& operator=(const ScopedTimeSlice&) = delete;

private:
    bool changed_ = false;
    bool resetOnFork_ = false;  // the thread's own choice, given back with the slice
};

// The calling thread's slice as the kernel reports it; 0 where it reports
// none (a kernel without slices for ordinary threads).
std::chrono::nanoseconds CurrentTimeSlice();

}  // namespace platform
