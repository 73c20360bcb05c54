/*
 * Turns an artgen canvas into the bytes of an uncompressed 24-bit BMP, and lays several canvases
 * side by side as one enlarged PNG for viewing. EncodeBmp24 does all of the BMP encoding and
 * WriteBmp24 only writes its result to disk. WriteContactSheet builds its own RGBA buffer and
 * hands it to the PNG writer.
 */
#include "tools/shellart/bmp24_writer.h"

#include "tools/little_endian.h"

#include <algorithm>
#include <fstream>

#include "tools/artgen/png_writer.h"

namespace shellart {
namespace {

using tools::PutLe16;
using tools::PutLe32;

}  // namespace

std::vector<uint8_t> EncodeBmp24(const artgen::Canvas& canvas) {
    const int w = canvas.Width();
    const int h = canvas.Height();
    // Each row is padded up to a multiple of 4 bytes. A 5-pixel row needs 15 bytes and becomes 16,
    // since (15 + 3) & ~3 is 16.
    const uint32_t stride = (static_cast<uint32_t>(w) * 3 + 3) & ~3u;
    const uint32_t pixels = stride * static_cast<uint32_t>(h);
    std::vector<uint8_t> out;
    // 54 is the 14-byte file header plus the 40-byte info header written below.
    out.reserve(54 + pixels);
    out.push_back('B');
    out.push_back('M');
    PutLe32(out, 54 + pixels);
    PutLe32(out, 0);
    PutLe32(out, 54);
    PutLe32(out, 40);
    PutLe32(out, static_cast<uint32_t>(w));
    PutLe32(out, static_cast<uint32_t>(h));
    PutLe16(out, 1);
    PutLe16(out, 24);
    PutLe32(out, 0);  // BI_RGB
    PutLe32(out, pixels);
    // These are the two resolution fields. The zeros after them give no used or important colour
    // count, so no palette follows the header.
    PutLe32(out, 2835);
    PutLe32(out, 2835);
    PutLe32(out, 0);
    PutLe32(out, 0);
    // Rows are written from the bottom canvas row up, as a positive height requires. Each pixel
    // goes out as blue, green, red.
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            const artgen::Pixel& p = canvas.At(x, y);
            artgen::Rgb c = p.opaque ? p.colour : kKeyColour;
            // An opaque pixel equal to the key leaves as FF 00 FE, one step away, so the buttons
            // still draw it.
            if (p.opaque && c == kKeyColour) c.b = 0xFE;
            out.push_back(c.b);
            out.push_back(c.g);
            out.push_back(c.r);
        }
        for (uint32_t pad = static_cast<uint32_t>(w) * 3; pad < stride; ++pad) out.push_back(0);
    }
    return out;
}

bool WriteBmp24(const std::string& path, const artgen::Canvas& canvas) {
    const std::vector<uint8_t> bytes = EncodeBmp24(canvas);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

bool WriteContactSheet(const std::string& path, const std::vector<artgen::Canvas>& pictures,
                       int scale) {
    constexpr int kGap = 4;
    // There is a gap before and after each picture across, and a gap above and below the tallest
    // one. Two 10-pixel-wide pictures at scale 3 give 4 + 34 + 34 = 72 pixels.
    int width = kGap, height = 0;
    for (const artgen::Canvas& c : pictures) {
        width += c.Width() * scale + kGap;
        height = std::max(height, c.Height() * scale);
    }
    height += 2 * kGap;
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // This is a checkerboard of 6-pixel squares in two greys, which shows through wherever
            // a picture is transparent.
            const uint8_t v = ((x / 6 + y / 6) % 2) ? 200 : 236;
            uint8_t* px = &rgba[(static_cast<size_t>(y) * width + x) * 4];
            px[0] = px[1] = px[2] = v;
            px[3] = 255;
        }
    }
    int left = kGap;
    for (const artgen::Canvas& c : pictures) {
        for (int y = 0; y < c.Height() * scale; ++y) {
            for (int x = 0; x < c.Width() * scale; ++x) {
                // Nearest-neighbour scaling: each source pixel fills a scale-by-scale block.
                // Transparent pixels are skipped, leaving the checkerboard.
                const artgen::Pixel& p = c.At(x / scale, y / scale);
                if (!p.opaque) continue;
                uint8_t* px = &rgba[(static_cast<size_t>(y + kGap) * width + left + x) * 4];
                px[0] = p.colour.r;
                px[1] = p.colour.g;
                px[2] = p.colour.b;
            }
        }
        left += c.Width() * scale + kGap;
    }
    return artgen::WritePng(path, width, height, rgba);
}

}  // namespace shellart
