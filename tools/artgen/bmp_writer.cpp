#include "tools/artgen/bmp_writer.h"

#include <cstddef>

namespace artgen {
namespace {

void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

}  // namespace

std::vector<uint8_t> EncodeBmp8(const IndexedImage& image) {
    const uint32_t width = (uint32_t(image.width) + 3) & ~3u;
    const uint32_t height = uint32_t(image.height);
    const uint32_t pixelBytes = width * height;
    std::vector<uint8_t> out;
    out.reserve(kBmpPixelOffset + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    Put32(out, kBmpPixelOffset + pixelBytes);
    Put32(out, 0);
    Put32(out, kBmpPixelOffset);
    Put32(out, 40);
    Put32(out, width);
    Put32(out, height);  // positive: bottom-up
    Put16(out, 1);
    Put16(out, 8);
    Put32(out, 0);  // uncompressed
    Put32(out, pixelBytes);
    Put32(out, 2835);  // 72 dpi
    Put32(out, 2835);
    Put32(out, 256);
    Put32(out, 0);
    for (const Rgb& c : image.palette) {
        out.push_back(c.b);
        out.push_back(c.g);
        out.push_back(c.r);
        out.push_back(0);
    }
    for (uint32_t row = height; row-- > 0;) {
        const uint8_t* src = image.indices.data() + size_t(row) * image.width;
        out.insert(out.end(), src, src + image.width);
        out.insert(out.end(), width - image.width, 0);
    }
    return out;
}

}  // namespace artgen
