// The one diagnostic sink (stands in for OutputDebugString).
#pragma once
#include <functional>
#include <string_view>

namespace platform {

// Sends one piece of diagnostic text; standard error unless a sink is set.
void DebugOutput(std::string_view text);

// Replaces the sink; an empty function restores standard error.
void SetDebugSink(std::function<void(std::string_view)> sink);

}  // namespace platform
