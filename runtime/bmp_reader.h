// Decoders of the BMP pictures the runtime meets: the fixed 8-bit layout of
// the data pack, and the 8- and 24-bit bitmaps of resources and loose files.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// Offset of the pixel data in a pack picture: file header, information
// header and a full colour table.
inline constexpr size_t kWzPackBmpPixelOffset = 14 + 40 + 1024;

// A pack picture, viewing the bytes it was parsed from.
struct WzPackPicture {
    int32_t width = 0;
    int32_t height = 0;
    const uint8_t* colorTable = nullptr;  // 256 x (blue, green, red, unused)
    const uint8_t* indices = nullptr;     // width x height, bottom row first
};

// Checks the pack layout: 8 bits per pixel, sides of 1 to the surface limit
// and all width x height index bytes present after the colour table.
std::optional<WzPackPicture> wzParsePackBmp(std::span<const uint8_t> file);

// A picture as the window system's bitmap holds it: 0x00RRGGBB, top row
// first.
struct WzBitmap {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels;
};

// A whole .bmp file (file header first); uncompressed 8- or 24-bit only.
std::optional<WzBitmap> wzDecodeBmpFile(std::span<const uint8_t> file);
// A bitmap resource: the information header first, then colour table and
// pixels. A resource that holds a whole file is read as one.
std::optional<WzBitmap> wzDecodeBitmapResource(std::span<const uint8_t> data);
