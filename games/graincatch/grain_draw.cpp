/*
 * Truncates a double to int, returning 0 for NaN and clamping the result to ±2^30.
 */
#include <cmath>

#include "games/graincatch/grain_game.h"

namespace {

constexpr double kTruncBound = 1 << 30;

}  // namespace

int GrainTrunc(double v) {
    if (std::isnan(v)) return 0;
    if (v > kTruncBound) return static_cast<int>(kTruncBound);
    if (v < -kTruncBound) return -static_cast<int>(kTruncBound);
    return static_cast<int>(v);
}
