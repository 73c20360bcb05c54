// Reading the PNG frames a headless run writes, for tests that look at them.
#pragma once
#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct PngImage {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // 0xAARRGGBB
    uint32_t At(int x, int y) const {
        return pixels[static_cast<size_t>(y) * width + x] & 0xFFFFFF;
    }
    bool SameRegion(const PngImage& o, int left, int top, int right, int bottom) const {
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if (At(x, y) != o.At(x, y)) return false;
        return true;
    }
};

// An empty image when the file cannot be read.
inline PngImage ReadPng(const std::string& path) {
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    PngImage out;
    if (!png_image_begin_read_from_file(&img, path.c_str())) return out;
    img.format = PNG_FORMAT_BGRA;
    out.width = static_cast<int>(img.width);
    out.height = static_cast<int>(img.height);
    out.pixels.resize(static_cast<size_t>(out.width) * out.height);
    if (!png_image_finish_read(&img, nullptr, out.pixels.data(), 0, nullptr)) out = {};
    return out;
}

}  // namespace testsupport
