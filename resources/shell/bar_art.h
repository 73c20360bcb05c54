// What the button bar's picture sets share: the six commands with their
// bitmap ids, colours and glyphs, the three looks, and the maker's logo
// bitmap 147 (125 x 27). A set draws each command's 24 x 24 picture on the
// key colour in its own way: resources/shell/common_bar_pictures.cpp
// draws the one the programs share, and a program with pictures of its
// own draws them in games/<name>/shell/bar.cpp.
#pragma once
#include <functional>
#include <vector>

#include "resources/art/series_palette.h"
#include "tools/artgen/paint.h"

namespace shellart {

inline constexpr int kSize = 24;

enum class Look { Normal, Hover, Disabled };

struct Command {
    int normal, hover, disabled;  // bitmap ids; disabled 0 for none
    artgen::Rgb colour;
    std::function<artgen::Shape()> glyph;  // in the 24 x 24 cell, centred on (12, 12)
};

const std::vector<Command>& Commands();

// The command's colour in a look: muted, full, or grey.
artgen::Rgb LookColour(artgen::Rgb base, Look look);

// The hover look's small highlight.
void CatchLight(artgen::Canvas& c, artgen::Vec2 at);

// The logo: a small balloon and the maker's name on a banded sky; the
// snowy one's sky ends in a snowfield.
artgen::Canvas DrawLogo(bool snowy);

// main() of a set's drawing program: "<program> OUT_DIR PREVIEW_DIR"
// writes OUT_DIR/<id>.bmp for every command picture and the logo, and
// PREVIEW_DIR/bar.png.
int BarPicturesMain(int argc, char** argv, artgen::Canvas (*draw)(const Command&, Look),
                    bool snowyLogo);

}  // namespace shellart
