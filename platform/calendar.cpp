/*
 * Reads local calendar time and Unix seconds for the program. Each reader first tries its test
 * override under the mutex, then the fixed wall clock named by the environment setting, then the
 * system clock, so both tests and whole-program runs can pin the time. The two overrides are
 * independent: setting one leaves the other reader on its own sources.
 */
#include "platform/calendar.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <mutex>

namespace platform {
namespace {

std::mutex g_mutex;
std::optional<LocalDateTime> g_override;
std::optional<long long> g_unixOverride;

// The stopped wall clock of the environment, when it names a whole number.
std::optional<long long> FixedWallClock() {
    const char* text = std::getenv(kWallClockSetting);
    if (!text || !*text) return std::nullopt;
    char* end = nullptr;
    // strtoll sets errno only on failure, so errno is cleared first; out-of-range input, trailing
    // characters and negative values are all rejected.
    errno = 0;
    const long long seconds = std::strtoll(text, &end, 10);
    if (*end != 0 || errno != 0 || seconds < 0) return std::nullopt;
    return seconds;
}

LocalDateTime FromTm(const std::tm& tm, int milliseconds) {
    LocalDateTime d;
    // std::tm counts years from 1900 and months from 0, so tm_mon 0 becomes month 1.
    d.year = tm.tm_year + 1900;
    d.month = tm.tm_mon + 1;
    d.dayOfWeek = tm.tm_wday;
    d.day = tm.tm_mday;
    d.hour = tm.tm_hour;
    d.minute = tm.tm_min;
    d.second = tm.tm_sec;
    d.milliseconds = milliseconds;
    return d;
}

}  // namespace

LocalDateTime GetLocalTime() {
    {
        // The lock is scoped so that it is released before the environment and the system clock
        // are read.
        std::lock_guard lock(g_mutex);
        if (g_override) return *g_override;
    }
    if (const auto fixed = FixedWallClock()) return LocalTimeAt(*fixed);
    std::tm tm{};
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    localtime_r(&t, &tm);
    return FromTm(tm,
                  static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000));
}

LocalDateTime LocalTimeAt(long long seconds) {
    std::tm tm{};
    const std::time_t t = static_cast<std::time_t>(seconds);
    localtime_r(&t, &tm);
    return FromTm(tm, 0);
}

void SetLocalTimeOverride(std::optional<LocalDateTime> value) {
    std::lock_guard lock(g_mutex);
    g_override = value;
}

long long UnixTime() {
    {
        std::lock_guard lock(g_mutex);
        if (g_unixOverride) return *g_unixOverride;
    }
    if (const auto fixed = FixedWallClock()) return *fixed;
    return static_cast<long long>(std::time(nullptr));
}

void SetUnixTimeOverride(std::optional<long long> seconds) {
    std::lock_guard lock(g_mutex);
    g_unixOverride = seconds;
}

}  // namespace platform
