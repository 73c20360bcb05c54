// Float-to-pixel conversion of the games: truncation toward zero that
// cannot overflow. A projected point right at the camera can land far
// outside the int range, so such values are held at a large bound, and
// NaN gives 0.
#pragma once

inline constexpr int kWzTruncBound = 1 << 30;

int wzTrunc(double v);
