// Penmo's face in the shell's pictures (the about pictures and the icons).
#pragma once
#include "tools/artgen/canvas.h"

namespace shellart {

inline constexpr artgen::Rgb kBeak{246, 160, 52};
inline constexpr artgen::Rgb kEyeDark{28, 32, 52};
inline constexpr artgen::Rgb kBlush{250, 150, 170};

}  // namespace shellart
