// Bold, rounded lettering drawn as shapes: each glyph is a set of stroke
// centrelines on a grid ten units high, thickened with round ends, so text
// takes outlines and shading like any other shape.
#pragma once
#include <string_view>

#include "tools/artgen/shape.h"

namespace artgen {

struct TextStyle {
    float height = 24;     // pixels from the top of the strokes to their bottom
    float weight = 0.26f;  // stroke width as a share of the height
    float spacing = 2;     // pixels between glyphs
};

// Text (UTF-8) with the top-left corner of its first glyph's strokes at
// origin. Characters without a glyph are skipped like a space.
Shape TextShape(std::string_view text, Vec2 origin, const TextStyle& style);
float TextWidth(std::string_view text, const TextStyle& style);

// Adds or replaces a glyph. `path` uses "M x,y" (move), "L x,y" (line) and
// "A cx,cy,rx,ry,from,to" (elliptic arc, degrees, clockwise on screen, joined
// to the current point) on a grid with y from 0 (top) to 10 (bottom).
void DefineGlyph(char32_t code, float width, std::string_view path);

}  // namespace artgen
