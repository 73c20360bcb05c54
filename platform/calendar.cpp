#include "platform/calendar.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace platform {
namespace {

std::mutex g_mutex;
std::optional<LocalDateTime> g_override;
std::optional<long long> g_unixOverride;

}  // namespace

LocalDateTime GetLocalTime() {
    {
        std::lock_guard lock(g_mutex);
        if (g_override) return *g_override;
    }
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm tm{};
    localtime_r(&t, &tm);
    LocalDateTime d;
    d.year = tm.tm_year + 1900;
    d.month = tm.tm_mon + 1;
    d.dayOfWeek = tm.tm_wday;
    d.day = tm.tm_mday;
    d.hour = tm.tm_hour;
    d.minute = tm.tm_min;
    d.second = tm.tm_sec;
    d.milliseconds =
        static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    return d;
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
    return static_cast<long long>(std::time(nullptr));
}

void SetUnixTimeOverride(std::optional<long long> seconds) {
    std::lock_guard lock(g_mutex);
    g_unixOverride = seconds;
}

}  // namespace platform
