/*
 * Sends diagnostic text to a replaceable sink under one mutex, so the pieces of two calls do not
 * interleave; with no sink, it writes to standard error only while the environment setting asks
 * for it.
 */
#include "platform/diagnostics.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace platform {
namespace {

std::mutex g_mutex;
std::function<void(std::string_view)> g_sink;

}  // namespace

bool DebugOutputRequested() {
    const char* value = std::getenv(kDebugOutputSetting);
    // Unset, empty and "0" all mean off.
    return value && *value && std::strcmp(value, "0") != 0;
}

void DebugOutput(std::string_view text) {
    std::lock_guard lock(g_mutex);
    if (g_sink) {
        g_sink(text);
        return;
    }
    if (!DebugOutputRequested()) return;
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

void SetDebugSink(std::function<void(std::string_view)> sink) {
    std::lock_guard lock(g_mutex);
    g_sink = std::move(sink);
}

}  // namespace platform
