/*
 * Serialises pictures as uncompressed BMP files. PutHeaders writes the 14-byte file header and
 * 40-byte information header that both encoders share. EncodeBmp8 then appends a colour table and
 * one index byte per pixel, while EncodeBmp24 appends three bytes per pixel and no table. Both
 * emit rows from the bottom up, matching the positive height written in the header.
 */
#include "tools/artgen/bmp_writer.h"

#include "tools/little_endian.h"

#include <cstddef>

namespace artgen {
namespace {

using tools::PutLe16;
using tools::PutLe32;

// The two headers; the pixels start at `offset`.
void PutHeaders(std::vector<uint8_t>& out, uint32_t offset, uint32_t width, uint32_t height,
                uint16_t bits, uint32_t pixelBytes, uint32_t colours) {
    out.push_back('B');
    out.push_back('M');
    // File size field: header bytes plus pixel bytes, e.g. 1078 + 12 × 8 = 1174 for an 8-bit
    // picture widened to 12 columns with 8 rows.
    PutLe32(out, offset + pixelBytes);
    PutLe32(out, 0);
    PutLe32(out, offset);
    PutLe32(out, 40);
    PutLe32(out, width);
    PutLe32(out, height);  // positive: bottom-up
    PutLe16(out, 1);
    PutLe16(out, bits);
    PutLe32(out, 0);  // uncompressed
    PutLe32(out, pixelBytes);
    PutLe32(out, 2835);  // 72 dpi
    PutLe32(out, 2835);
    PutLe32(out, colours);
    PutLe32(out, 0);
}

}  // namespace

std::vector<uint8_t> EncodeBmp8(const IndexedImage& image) {
    // Rounds the width up to a multiple of 4, e.g. 10 becomes 12, so each row already fills whole
    // 4-byte units and needs no separate padding.
    const uint32_t width = (uint32_t(image.width) + 3) & ~3u;
    const uint32_t height = uint32_t(image.height);
    const uint32_t pixelBytes = width * height;
    std::vector<uint8_t> out;
    out.reserve(kBmpPixelOffset + pixelBytes);
    PutHeaders(out, kBmpPixelOffset, width, height, 8, pixelBytes, 256);
    // Colour-table entries are stored blue, green, red, then a zero reserved byte.
    for (const Rgb& c : image.palette) {
        out.push_back(c.b);
        out.push_back(c.g);
        out.push_back(c.r);
        out.push_back(0);
    }
    // Counts down from height - 1 to 0 so the bottom source row is written first.
    for (uint32_t row = height; row-- > 0;) {
        const uint8_t* src = image.indices.data() + size_t(row) * image.width;
        out.insert(out.end(), src, src + image.width);
        // The added columns take index 0, which Quantise reserves for the transparent entry.
        out.insert(out.end(), width - image.width, 0);
    }
    return out;
}

std::vector<uint8_t> EncodeBmp24(const Canvas& canvas) {
    const int w = canvas.Width();
    const int h = canvas.Height();
    // Each row of 3-byte pixels is padded to a multiple of 4 bytes, e.g. 5 pixels give 15 bytes
    // and a stride of 16.
    const uint32_t stride = (static_cast<uint32_t>(w) * 3 + 3) & ~3u;
    const uint32_t pixelBytes = stride * static_cast<uint32_t>(h);
    std::vector<uint8_t> out;
    out.reserve(54 + pixelBytes);
    PutHeaders(out, 54, static_cast<uint32_t>(w), static_cast<uint32_t>(h), 24, pixelBytes, 0);
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            const Pixel& p = canvas.At(x, y);
            Rgb c = p.opaque ? p.colour : kKeyColour;
            // Changing only blue from 0xFF to 0xFE keeps an opaque pixel of exactly the key colour
            // from being read as transparent.
            if (p.opaque && c == kKeyColour) c.b = 0xFE;
            out.push_back(c.b);
            out.push_back(c.g);
            out.push_back(c.r);
        }
        for (uint32_t pad = static_cast<uint32_t>(w) * 3; pad < stride; ++pad) out.push_back(0);
    }
    return out;
}

}  // namespace artgen
