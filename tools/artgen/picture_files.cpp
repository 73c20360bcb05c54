/*
 * Turns canvases into files. The 24-bit BMP goes through EncodeBmp24 and WriteFileBytes, while
 * icons and contact sheets are first laid out as top-down RGBA bytes and then passed to
 * WriteRgbaPng, which repacks them for the platform PNG encoder. Transparent canvas pixels become
 * alpha 0 in icons and let the checkerboard show through in contact sheets.
 */
#include "tools/artgen/picture_files.h"

#include <algorithm>
#include <fstream>

#include "platform/png_writer.h"
#include "tools/artgen/bmp_writer.h"

namespace artgen {

bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The stream's state after the flush reflects a failed open, write or flush alike, since a
    // failed open makes the write do nothing.
    return static_cast<bool>(out.flush());
}

bool WriteBmp24(const std::string& path, const Canvas& canvas) {
    return WriteFileBytes(path, EncodeBmp24(canvas));
}

bool WriteRgbaPng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    // Rejects non-positive sizes and buffers shorter than width × height × 4 bytes before reading
    // any pixel.
    if (width <= 0 || height <= 0 || rgba.size() < size_t(width) * height * 4) return false;
    std::vector<uint32_t> pixels(size_t(width) * height);
    for (size_t i = 0; i < pixels.size(); ++i) {
        const uint8_t* p = &rgba[i * 4];
        // Packs each pixel into one word with alpha in the top byte, then red, green and blue.
        pixels[i] = uint32_t(p[3]) << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    }
    return platform::WritePng(path, width, height, pixels.data(), width, platform::PngAlpha::Keep);
}

bool WriteIconPng(const std::string& path, const Canvas& c) {
    // Zero-filled, so every transparent pixel stays fully clear with alpha 0.
    std::vector<uint8_t> rgba(static_cast<size_t>(c.Width()) * c.Height() * 4, 0);
    for (int y = 0; y < c.Height(); ++y) {
        for (int x = 0; x < c.Width(); ++x) {
            const Pixel& p = c.At(x, y);
            if (!p.opaque) continue;
            uint8_t* px = &rgba[(static_cast<size_t>(y) * c.Width() + x) * 4];
            px[0] = p.colour.r;
            px[1] = p.colour.g;
            px[2] = p.colour.b;
            px[3] = 255;
        }
    }
    return WriteRgbaPng(path, c.Width(), c.Height(), rgba);
}

bool WriteContactSheet(const std::string& path, const std::vector<Canvas>& pictures, int scale) {
    constexpr int kGap = 4;
    int width = kGap, height = 0;
    for (const Canvas& c : pictures) {
        // Width: a gap, then each scaled picture followed by a gap; two 16-pixel pictures at scale
        // 4 give 4 + 68 + 68 = 140.
        width += c.Width() * scale + kGap;
        height = std::max(height, c.Height() * scale);
    }
    // Height: the tallest scaled picture plus a gap above and below, e.g. 64 + 8 = 72; pictures
    // are top-aligned at y = kGap.
    height += 2 * kGap;
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Checkerboard of 6-pixel squares in two greys, fully opaque.
            const uint8_t v = ((x / 6 + y / 6) % 2) ? 200 : 236;
            uint8_t* px = &rgba[(static_cast<size_t>(y) * width + x) * 4];
            px[0] = px[1] = px[2] = v;
            px[3] = 255;
        }
    }
    int left = kGap;
    for (const Canvas& c : pictures) {
        for (int y = 0; y < c.Height() * scale; ++y) {
            for (int x = 0; x < c.Width() * scale; ++x) {
                // Nearest-neighbour enlargement: each source pixel covers a scale × scale block.
                // Alpha stays at 255 from the background.
                const Pixel& p = c.At(x / scale, y / scale);
                if (!p.opaque) continue;
                uint8_t* px = &rgba[(static_cast<size_t>(y + kGap) * width + left + x) * 4];
                px[0] = p.colour.r;
                px[1] = p.colour.g;
                px[2] = p.colour.b;
            }
        }
        left += c.Width() * scale + kGap;
    }
    return WriteRgbaPng(path, width, height, rgba);
}

}  // namespace artgen
