// 24-bit BMP files for the shell's button pictures and logo: transparent
// canvas pixels become the key colour, which the buttons leave undrawn.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/artgen/canvas.h"

namespace shellart {

inline constexpr artgen::Rgb kKeyColour{0xFF, 0x00, 0xFF};

// Bottom-up rows padded to 4 bytes, no colour table. An opaque pixel that
// happens to equal the key is nudged off it so that it stays visible.
std::vector<uint8_t> EncodeBmp24(const artgen::Canvas& canvas);
bool WriteBmp24(const std::string& path, const artgen::Canvas& canvas);

// Several pictures side by side, scaled up, over a checkerboard.
bool WriteContactSheet(const std::string& path, const std::vector<artgen::Canvas>& pictures,
                       int scale);

}  // namespace shellart
