// Drawing pieces shared by the combine-field's sheets: clouds, trees and
// wheat, beside the series' own pieces.
#pragma once
#include <functional>

#include "resources/art/series_art.h"
#include "tools/artgen/canvas.h"
#include "tools/artgen/paint.h"
#include "tools/artgen/shape.h"

namespace orchardart {

using artgen::Canvas;
using artgen::Rgb;
using artgen::Vec2;

using seriesart::CellText;
using seriesart::DefineJapaneseGlyphs;
using seriesart::DrawFigure;
using seriesart::DrawLettering;
using seriesart::Face;
using seriesart::Figure;
using seriesart::InCell;
using seriesart::SkyAt;
using seriesart::Star;


// A soft cloud of a few round puffs filling the box, flat at the bottom.
void DrawCloud(Canvas& c, float left, float top, float width, float height, int puffs);
// A round fruit tree: trunk bottom centre at foot, crown of radius r.
void DrawTree(Canvas& c, Vec2 foot, float r, Rgb leaves, Rgb fruit);
// One wheat stalk from its foot up to its ear's tip.
void DrawWheat(Canvas& c, Vec2 foot, Vec2 tip, float thickness, Rgb ear);

}  // namespace orchardart
