// PNG files for looking at sheets and frames.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace artgen {

// Rows of width x 4 bytes (red, green, blue, alpha) from the top. False on
// any failure.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace artgen
