// Handing an address or a file to the desktop's opener.
#pragma once
#include <chrono>
#include <functional>
#include <string>

namespace platform {

// How long an open waits for the opener's verdict.
inline constexpr std::chrono::milliseconds kDesktopOpenWait{2000};

// Starts the desktop's opener (xdg-open) with target as its one argument,
// never through a command line, and waits up to kDesktopOpenWait for it to
// end. False when it cannot be started, or ends within the wait with a
// non-zero status or by a signal; one still running after the wait counts
// as opened and is reaped when it ends. whileWaiting, when set, runs
// between the wait's short slices (a window's repaints).
// The opener reads /dev/null; what it prints goes to /dev/null, or to
// standard error when DebugOutputRequested() (platform/diagnostics.h).
bool OpenWithDesktop(const std::string& target, const std::function<void()>& whileWaiting = {});

}  // namespace platform
