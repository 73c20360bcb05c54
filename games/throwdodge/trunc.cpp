/*
 * Truncates a double toward zero into an int, with NaN giving 0 and values clamped to ±2^30.
 */
#include <cmath>

#include "games/throwdodge/dodge_tasks.h"

int DodgeTrunc(double v) {
    constexpr double kBound = 1 << 30;
    if (std::isnan(v)) return 0;
    if (v > kBound) return static_cast<int>(kBound);
    if (v < -kBound) return -static_cast<int>(kBound);
    return static_cast<int>(v);
}
