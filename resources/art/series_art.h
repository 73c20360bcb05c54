// Drawing pieces of the whole series: Penmo and its kin, a star, the
// Japanese lettering of the titles and labels, and drawing into a cell.
#pragma once
#include <functional>

#include "tools/artgen/canvas.h"
#include "tools/artgen/paint.h"
#include "tools/artgen/shape.h"

namespace seriesart {

using artgen::Canvas;
using artgen::Rgb;
using artgen::Vec2;

enum class Face {
    Calm,     // dot eyes with a highlight
    Alarmed,  // wide eyes, open mouth: something is flying at it
    Dizzy,    // cross eyes: hit
    Starry,   // closed happy eyes and a star: a rare hit
};

struct Figure {
    Vec2 foot;         // bottom centre, where the feet touch
    float head = 20;   // head radius in pixels
    Rgb body{};        // main colour
    Face face = Face::Calm;
    bool beak = true;  // a beak, or a small round mouth
    float lean = 0;    // degrees, clockwise
};

// A front-facing Penmo-kin figure: big head, small body, stubby arms and
// feet; the whole figure is about 2.6 head radii tall.
void DrawFigure(Canvas& c, const Figure& f);

// A five-pointed star.
artgen::Shape Star(Vec2 centre, float outer, float inner, float degrees = -90);

// The series' sky from the horizon (t = 0) up to the top (t = 1), in
// visible bands.
Rgb SkyAt(float t);
// Fills rows [top, bottom) of the canvas with the sky between t values.
void FillSky(Canvas& c, int top, int bottom, float tTop, float tBottom);

// Defines the katakana, hiragana and letters that the series' pictures
// write, for the lettering of tools/artgen.
void DefineJapaneseGlyphs();

// Runs draw on a scratch canvas and copies only the cell (left, top,
// width, height) onto c, so no drawing spills into a neighbouring cell.
void InCell(Canvas& c, int left, int top, int width, int height,
            const std::function<void(Canvas&)>& draw);

// Text centred in a cell, drawn as flat bold lettering with an outline.
void CellText(Canvas& c, const char* text, int left, int top, int width, int height,
              float textHeight, Rgb colour, float outline = 2);

// Draws text as bold candy lettering with a raised side; weight is the
// stroke width in heights, glossInset how far inside the face its gloss
// starts, in heights.
void DrawLettering(Canvas& c, const char* text, Vec2 origin, float height, Rgb colour,
                   float outline = 2, float extrude = 3, float weight = 0.26f,
                   float glossInset = 0.06f);

}  // namespace seriesart
