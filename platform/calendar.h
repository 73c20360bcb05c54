// Local calendar date and time, settable in tests (stands in for GetLocalTime).
#pragma once
#include <optional>

namespace platform {

struct LocalDateTime {
    int year = 0;
    int month = 0;      // 1..12
    int dayOfWeek = 0;  // 0 = Sunday
    int day = 0;        // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int milliseconds = 0;
};

// The environment setting that stops the wall clock for whole-program
// tests: seconds since 1970. While it holds a number, UnixTime returns it
// and GetLocalTime returns that moment in the local time zone, so a game
// seeded from the clock plays the same round in every run.
inline constexpr char kWallClockSetting[] = "PENMO_WALL_CLOCK";

LocalDateTime GetLocalTime();

// The moment seconds after 1970 in the local time zone.
LocalDateTime LocalTimeAt(long long seconds);

// Replaces the system calendar until reset with std::nullopt.
void SetLocalTimeOverride(std::optional<LocalDateTime> value);

// Seconds since 1970 (stands in for time), settable in tests.
long long UnixTime();
void SetUnixTimeOverride(std::optional<long long> seconds);

}  // namespace platform
