// Base colours of the series; every sheet builds its ramps from these so
// the four programs share one hand.
#pragma once
#include "tools/artgen/canvas.h"

namespace series {

inline constexpr artgen::Rgb kSkyBlue{72, 164, 236};
inline constexpr artgen::Rgb kDeepSky{40, 110, 210};
inline constexpr artgen::Rgb kSnowWhite{248, 250, 255};
inline constexpr artgen::Rgb kGrassGreen{96, 196, 72};
inline constexpr artgen::Rgb kSandOchre{226, 176, 84};
inline constexpr artgen::Rgb kPink{250, 112, 164};
inline constexpr artgen::Rgb kSunYellow{255, 212, 64};

}  // namespace series
