// The one diagnostic sink (stands in for OutputDebugString).
#pragma once
#include <functional>
#include <string_view>

namespace platform {

// The environment setting that lets the diagnostic lines reach standard
// error when no sink is set; without it they go nowhere, as they reach
// only a debugger on the original platform.
inline constexpr char kDebugOutputSetting[] = "PENMO_DEBUG_OUTPUT";

// True when the environment setting asks for the diagnostic lines.
bool DebugOutputRequested();

// Sends one piece of diagnostic text to the sink, or to standard error
// when the environment setting holds anything but "" or "0".
void DebugOutput(std::string_view text);

// Replaces the sink; an empty function restores the default.
void SetDebugSink(std::function<void(std::string_view)> sink);

}  // namespace platform
