// Turns a canvas into a palette picture: index 0 is transparent, at most
// 255 colours follow. Deterministic: the same canvas always gives the same
// palette and indices.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "tools/artgen/canvas.h"

namespace artgen {

struct IndexedImage {
    int width = 0, height = 0;
    std::array<Rgb, 256> palette{};  // entry 0 is the transparent colour
    int colours = 0;                  // opaque entries in use, 1 to colours
    std::vector<uint8_t> indices;     // row by row from the top
};

// Exact when the canvas has 255 colours or fewer; otherwise a median cut
// to 255 and each pixel mapped to its nearest entry (no dithering: plan
// gradients as bands).
IndexedImage Quantise(const Canvas& canvas);

}  // namespace artgen
