// What every sheet program does with its canvas: quantise it, write the
// pack's BMP and a PNG to look at.
#pragma once
#include <functional>
#include <string>

#include "tools/artgen/canvas.h"

namespace artgen {

// The preview shows the quantised sheet twice its size over a checkerboard,
// so transparent pixels are visible. False when a file cannot be written.
bool SaveSheet(const Canvas& canvas, const std::string& bmpPath, const std::string& previewPath);

// main() of a sheet program: "<program> OUT.bmp PREVIEW.png".
int SheetMain(int argc, char** argv, const std::function<Canvas()>& draw);

}  // namespace artgen
