#include "platform/pixel_format.h"

#include <bit>

namespace platform {
namespace {

// Cuts an 8-bit channel to the mask's width and puts it in place.
uint32_t Place(uint32_t channel, uint32_t mask) {
    const int shift = std::countr_zero(mask);
    const int width = std::popcount(mask);
    return ((channel >> (8 - width)) << shift) & mask;
}

// Takes a channel out of a pixel and widens it to 8 bits by repeating its
// top bits, so that white stays white.
uint32_t Widen(uint32_t pixel, uint32_t mask) {
    const int shift = std::countr_zero(mask);
    const int width = std::popcount(mask);
    const uint32_t v = (pixel & mask) >> shift;
    if (width >= 8) return v & 0xFF;
    return ((v << (8 - width)) | (v >> (2 * width - 8 > 0 ? 2 * width - 8 : 0))) & 0xFF;
}

}  // namespace

std::optional<PixelFormat> PixelFormatForDepth(int depth) {
    switch (depth) {
        case 16: return PixelFormat{16, 0xF800, 0x07E0, 0x001F};
        case 24: return PixelFormat{24, 0xFF0000, 0x00FF00, 0x0000FF};
        case 32: return PixelFormat{32, 0xFF0000, 0x00FF00, 0x0000FF};
        default: return std::nullopt;
    }
}

uint32_t PixelFromColorRef(const PixelFormat& format, ColorRef color) {
    const uint32_t r = color & 0xFF, g = (color >> 8) & 0xFF, b = (color >> 16) & 0xFF;
    return Place(r, format.redMask) | Place(g, format.greenMask) | Place(b, format.blueMask);
}

ColorRef ColorRefFromPixel(const PixelFormat& format, uint32_t pixel) {
    return MakeColorRef(static_cast<uint8_t>(Widen(pixel, format.redMask)),
                        static_cast<uint8_t>(Widen(pixel, format.greenMask)),
                        static_cast<uint8_t>(Widen(pixel, format.blueMask)));
}

uint32_t Rgb32FromPixel(const PixelFormat& format, uint32_t pixel) {
    return (Widen(pixel, format.redMask) << 16) | (Widen(pixel, format.greenMask) << 8) |
           Widen(pixel, format.blueMask);
}

}  // namespace platform
