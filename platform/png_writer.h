// Writes 32-bit pictures as PNG files: the headless frames, and every
// picture the build draws.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

// Without alpha the pixels are 0x00RRGGBB and the file is RGB; with it
// they are 0xAARRGGBB and the file keeps the alpha.
enum class PngAlpha { None, Keep };

// pitch is in pixels from one row to the next.
bool EncodePng(int32_t width, int32_t height, const uint32_t* pixels, ptrdiff_t pitch, std::string* out,
               PngAlpha alpha = PngAlpha::None);

// Encodes the picture and puts it in place of path as a new file. False
// when the file cannot be written.
bool WritePng(const std::string& path, int32_t width, int32_t height, const uint32_t* pixels,
              ptrdiff_t pitch, PngAlpha alpha = PngAlpha::None);

}  // namespace platform
