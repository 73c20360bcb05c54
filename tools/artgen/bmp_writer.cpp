#include "tools/artgen/bmp_writer.h"

#include "tools/little_endian.h"

#include <cstddef>

namespace artgen {
namespace {

using tools::PutLe16;
using tools::PutLe32;

}  // namespace

std::vector<uint8_t> EncodeBmp8(const IndexedImage& image) {
    const uint32_t width = (uint32_t(image.width) + 3) & ~3u;
    const uint32_t height = uint32_t(image.height);
    const uint32_t pixelBytes = width * height;
    std::vector<uint8_t> out;
    out.reserve(kBmpPixelOffset + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    PutLe32(out, kBmpPixelOffset + pixelBytes);
    PutLe32(out, 0);
    PutLe32(out, kBmpPixelOffset);
    PutLe32(out, 40);
    PutLe32(out, width);
    PutLe32(out, height);  // positive: bottom-up
    PutLe16(out, 1);
    PutLe16(out, 8);
    PutLe32(out, 0);  // uncompressed
    PutLe32(out, pixelBytes);
    PutLe32(out, 2835);  // 72 dpi
    PutLe32(out, 2835);
    PutLe32(out, 256);
    PutLe32(out, 0);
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
