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

// The 16-pixel icon is set pixel by pixel: shapes scaled down to it lose
// the eyes' light and the beak. A picture is one string per row and one
// character per pixel; '.' leaves the pixel as it is, any other character
// is the colour of that name in the keys.
struct PixelKey {
    char name;
    artgen::Rgb colour;
};
using PixelKeys = std::vector<PixelKey>;

// A ramp's outline and its four tones, lightest first, as 'O' and "HBSD".
PixelKeys RampKeys(const artgen::Ramp& ramp);
// Stops the drawing program on a character that no key names.
void PaintPixels(artgen::Canvas& c, int left, int top, const std::vector<const char*>& rows,
                 const PixelKeys& keys);

struct IconStyle {
    std::vector<artgen::Rgb> tile;  // bands from the top
    artgen::Rgb body;               // Penmo's colour
    // Draws the game's thing on the 32-unit grid scaled by u (size / 32);
    // line is the outline width that suits the size.
    void (*motif)(artgen::Canvas& c, float u, float line);
    // Draws the game's thing into the 16-pixel icon with PaintPixels, in
    // the upper right that Penmo's head leaves free; none draws nothing.
    void (*smallMotif)(artgen::Canvas& c) = nullptr;
};

// The 32- and 48-pixel icons from shapes, the 16-pixel one pixel by pixel.
artgen::Canvas DrawIcon(const IconStyle& style, int size);

// main() of a program's icon program: "<program> OUT_DIR PREVIEW_DIR"
// writes OUT_DIR/128.png (32 x 32, as the about box shows it), 128-16.png
// and 128-48.png, the three sizes the window carries, and
// PREVIEW_DIR/icon.png.
int IconMain(int argc, char** argv, const IconStyle& style);

}  // namespace shellart
