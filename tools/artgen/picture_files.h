// Writing drawn pictures to files: the shell's BMPs and PNG icons, and the
// PNGs to look at. Every PNG goes through the platform's one encoder.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/artgen/canvas.h"

namespace artgen {

// The bytes as the whole file at path. False on any failure.
bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);

// The canvas as a 24-bit BMP (EncodeBmp24).
bool WriteBmp24(const std::string& path, const Canvas& canvas);

// Rows of width x 4 bytes (red, green, blue, alpha) from the top, as a PNG
// with its alpha.
bool WriteRgbaPng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

// The canvas as a PNG whose transparent pixels are clear: an icon.
bool WriteIconPng(const std::string& path, const Canvas& canvas);

// Several pictures side by side, scaled up, over a checkerboard.
bool WriteContactSheet(const std::string& path, const std::vector<Canvas>& pictures, int scale);

}  // namespace artgen
