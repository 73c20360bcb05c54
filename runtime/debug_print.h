// Formatted diagnostic lines to the debugger output; nothing is shown.
#pragma once
#include <cstdint>

inline constexpr int kWzDebugBufferSize = 1024;

// Returns the number of characters sent; output past the buffer is cut.
int32_t wzDebugPrint(const char* format, ...) __attribute__((format(printf, 1, 2)));
