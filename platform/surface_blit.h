// Row loops of the software surfaces, one set per pixel size, picked once
// when a surface is created.
#pragma once
#include <cstdint>

namespace platform {

struct BlitLoops {
    int bytesPerPixel;
    // Copies n pixels, leaving those equal to key untouched in dst.
    void (*keyedRow)(uint8_t* dst, const uint8_t* src, int32_t n, uint32_t key);
    // Sets n pixels to value.
    void (*fillRow)(uint8_t* dst, int32_t n, uint32_t value);
    // dst[i] = src[columns[i]] for n pixels (columns in pixels).
    void (*gatherRow)(uint8_t* dst, const uint8_t* src, const int32_t* columns, int32_t n);
    // Writes n pixels as 0x00RRGGBB (masks of the surface's format).
    void (*toRgb32Row)(uint32_t* dst, const uint8_t* src, int32_t n);
};

// The loops for 2, 3 or 4 bytes per pixel; null for any other size.
const BlitLoops* BlitLoopsFor(int bytesPerPixel);

}  // namespace platform
