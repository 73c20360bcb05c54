// Writes 32-bit RGB pictures as PNG files.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

// pixels are 0x00RRGGBB, pitch pixels from one row to the next.
bool EncodePng(int32_t width, int32_t height, const uint32_t* pixels, ptrdiff_t pitch, std::string* out);

// Encodes the picture and puts it in place of path as a new file. False
// when the file cannot be written.
bool WritePng(const std::string& path, int32_t width, int32_t height, const uint32_t* pixels,
              ptrdiff_t pitch);

}  // namespace platform
