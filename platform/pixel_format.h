// Pixel layouts of the software surfaces and the colour conversions that the
// stand-in for GDI performs on them.
#pragma once
#include <cstdint>
#include <optional>

namespace platform {

// A direct-colour layout: 16 bits (5-6-5), 24 bits (bytes b, g, r) or 32 bits
// (0x00RRGGBB, top byte unused).
struct PixelFormat {
    int bitsPerPixel = 0;
    uint32_t redMask = 0;
    uint32_t greenMask = 0;
    uint32_t blueMask = 0;

    int BytesPerPixel() const { return bitsPerPixel / 8; }
    // The bits a pixel value may use (all 32 at 32 bits).
    uint32_t ValueMask() const {
        return bitsPerPixel >= 32 ? 0xFFFFFFFFu : (1u << bitsPerPixel) - 1u;
    }
};

// The surface layout for a screen depth; nullopt for depths the surfaces do
// not offer (palette screens among them).
std::optional<PixelFormat> PixelFormatForDepth(int depth);

// Colours as GDI gives them: red in the low byte, blue in the third.
using ColorRef = uint32_t;
constexpr ColorRef MakeColorRef(uint8_t r, uint8_t g, uint8_t b) {
    return static_cast<ColorRef>(r) | (static_cast<ColorRef>(g) << 8) |
           (static_cast<ColorRef>(b) << 16);
}
inline constexpr ColorRef CLR_INVALID = 0xFFFFFFFFu;

// The pixel value GDI writes for a colour (channels cut to their width).
uint32_t PixelFromColorRef(const PixelFormat& format, ColorRef color);
// The colour GDI reads back from a pixel value (channels widened to 8 bits).
ColorRef ColorRefFromPixel(const PixelFormat& format, uint32_t pixel);
// 0x00RRGGBB of a pixel value, as a 32-bit true-colour view shows it.
uint32_t Rgb32FromPixel(const PixelFormat& format, uint32_t pixel);

}  // namespace platform
