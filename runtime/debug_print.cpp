/*
 * Formats into a fixed stack buffer and sends the text to the debugger output.
 */
#include "runtime/debug_print.h"

#include <cstdarg>
#include <cstdio>
#include <string_view>

#include "platform/diagnostics.h"

int32_t wzDebugPrint(const char* format, ...) {
    char buffer[kWzDebugBufferSize];
    va_list args;
    va_start(args, format);
    const int wanted = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (wanted < 0) return 0;
    // vsnprintf reports the full length; e.g. a 1500-character result sends 1023 characters.
    const int written = wanted < kWzDebugBufferSize ? wanted : kWzDebugBufferSize - 1;
    platform::DebugOutput(std::string_view(buffer, static_cast<size_t>(written)));
    return written;
}
