// The 8-bit BMP form the runtime's pack reader takes: 14-byte file header,
// 40-byte information header, 256 colour-table entries, pixels at byte 1078,
// bottom row first, rows without padding.
#pragma once
#include <cstdint>
#include <vector>

#include "tools/artgen/quantise.h"

namespace artgen {

inline constexpr uint32_t kBmpPixelOffset = 14 + 40 + 256 * 4;

// The reader takes rows of exactly `width` bytes, so a width that is not a
// multiple of 4 is widened with transparent columns on the right.
std::vector<uint8_t> EncodeBmp8(const IndexedImage& image);

}  // namespace artgen
