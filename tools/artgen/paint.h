// Painting shapes onto a canvas: flat fills, outlines in a dark tone of the
// fill, and shading in a few visible bands with light from the upper left.
#pragma once
#include <vector>

#include "tools/artgen/canvas.h"
#include "tools/artgen/shape.h"

namespace artgen {

// Tones of one colour, lightest first: highlight, base, shade, deep shade.
struct Ramp {
    std::vector<Rgb> tones;
    Rgb outline;
};

Rgb Mix(Rgb a, Rgb b, float t);
// Four tones and an outline from a base colour: highlights lean warm,
// shadows lean blue, the outline is a dark tone of the same colour.
Ramp MakeRamp(Rgb base);

enum class Shading {
    Flat,    // the base tone only
    Pillow,  // a rounded rim of width `bevel` lit from the upper left
    Banded,  // bands along the direction from `bandFrom` to `bandTo`
};

struct Style {
    Ramp ramp;
    Shading shading = Shading::Pillow;
    float bevel = 6;     // pixels
    float outline = 1;   // pixels, 0 for none
    Vec2 bandFrom{}, bandTo{};
};

void Fill(Canvas& canvas, const Shape& shape, Rgb colour);
void Outline(Canvas& canvas, const Shape& shape, float width, Rgb colour);
// Outline first, then the shaded fill on top.
void Draw(Canvas& canvas, const Shape& shape, const Style& style);
// Makes the shape's pixels transparent again.
void Erase(Canvas& canvas, const Shape& shape);
// A linear gradient cut into as many bands as colours are given.
void FillBands(Canvas& canvas, const Shape& shape, Vec2 from, Vec2 to,
               const std::vector<Rgb>& colours);

}  // namespace artgen
