// The BMP files of the build: the 8-bit form the runtime's pack reader
// takes, and the 24-bit form of the shell's pictures. Both have a 14-byte
// file header and a 40-byte information header, bottom row first.
#pragma once
#include <cstdint>
#include <vector>

#include "tools/artgen/canvas.h"
#include "tools/artgen/quantise.h"

namespace artgen {

// 8-bit: 256 colour-table entries, pixels at byte 1078, rows without
// padding.
inline constexpr uint32_t kBmpPixelOffset = 14 + 40 + 256 * 4;

// The reader takes rows of exactly `width` bytes, so a width that is not a
// multiple of 4 is widened with transparent columns on the right.
std::vector<uint8_t> EncodeBmp8(const IndexedImage& image);

// 24-bit: transparent canvas pixels become the key colour, which the shell
// leaves undrawn.
inline constexpr Rgb kKeyColour{0xFF, 0x00, 0xFF};

// Rows padded to 4 bytes, no colour table. An opaque pixel that happens to
// equal the key is nudged off it so that it stays visible.
std::vector<uint8_t> EncodeBmp24(const Canvas& canvas);

}  // namespace artgen
