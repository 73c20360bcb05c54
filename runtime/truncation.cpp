/*
 * Clamps to plus or minus kWzTruncBound, maps NaN to 0, and otherwise truncates.
 */
#include "runtime/truncation.h"

#include <cmath>

int wzTrunc(double v) {
    if (std::isnan(v)) return 0;
    if (v > kWzTruncBound) return kWzTruncBound;
    if (v < -kWzTruncBound) return -kWzTruncBound;
    return static_cast<int>(v);
}
