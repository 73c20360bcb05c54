// What the programs' icons 128 share: Penmo's head on a rounded tile in
// the program's colours, with the thing its game is about beside it,
// drawn at the sizes a desktop uses. Each program gives its colours and
// draws its thing in games/<name>/shell/icon.cpp.
#pragma once
#include <vector>

#include "resources/art/series_palette.h"
#include "resources/shell/shell_palette.h"
#include "tools/artgen/paint.h"

namespace shellart {

struct IconStyle {
    std::vector<artgen::Rgb> tile;  // bands from the top
    artgen::Rgb body;               // Penmo's colour
    // Draws the game's thing on the 32-unit grid scaled by u (size / 32);
    // line is the outline width that suits the size.
    void (*motif)(artgen::Canvas& c, float u, float line);
};

artgen::Canvas DrawIcon(const IconStyle& style, int size);

// main() of a program's icon program: "<program> OUT_DIR PREVIEW_DIR"
// writes OUT_DIR/128.png (32 x 32, as the about box shows it), 128-16.png
// and 128-48.png, the three sizes the window carries, and
// PREVIEW_DIR/icon.png.
int IconMain(int argc, char** argv, const IconStyle& style);

}  // namespace shellart
