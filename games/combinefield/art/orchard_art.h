// Drawing pieces shared by the combine-field's sheets: Penmo and its kin,
// the sky's bands, clouds, trees, wheat and the drawn lettering.
#pragma once
#include <functional>

#include "tools/artgen/canvas.h"
#include "tools/artgen/paint.h"
#include "tools/artgen/shape.h"

namespace orchardart {

using artgen::Canvas;
using artgen::Rgb;
using artgen::Vec2;

enum class Face {
    Calm,     // dot eyes with a highlight
    Alarmed,  // wide eyes, open mouth: startled
    Dizzy,    // cross eyes: crashed
    Starry,   // closed happy eyes and a star: a lucky moment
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

// The sky from the horizon (t = 0) upward (t = 1), in visible bands.
Rgb SkyAt(float t);

// Defines the katakana and hiragana glyphs of the title's texts, and the
// lower-case letters of the score unit.
void DefineJapaneseGlyphs();

// A soft cloud of a few round puffs filling the box, flat at the bottom.
void DrawCloud(Canvas& c, float left, float top, float width, float height, int puffs);
// A round fruit tree: trunk bottom centre at foot, crown of radius r.
void DrawTree(Canvas& c, Vec2 foot, float r, Rgb leaves, Rgb fruit);
// One wheat stalk from its foot up to its ear's tip.
void DrawWheat(Canvas& c, Vec2 foot, Vec2 tip, float thickness, Rgb ear);

// Runs draw on a scratch canvas and copies only the cell (left, top,
// width, height) onto c, so no drawing spills into a neighbouring cell.
void InCell(Canvas& c, int left, int top, int width, int height,
            const std::function<void(Canvas&)>& draw);

// Text centred in a cell, drawn as flat bold lettering with an outline.
void CellText(Canvas& c, const char* text, int left, int top, int width, int height,
              float textHeight, Rgb colour, float outline = 2);

// Draws text as bold candy lettering with a raised side.
void DrawLettering(Canvas& c, const char* text, Vec2 origin, float height, Rgb colour,
                   float outline = 2, float extrude = 3);

}  // namespace orchardart
