// Drawing pieces shared by the lane-runner's sheets: the thrown fish,
// balloons, beside the series' own pieces (the three sky layers share the
// series' sky so their edges meet).
#pragma once

#include "resources/art/series_art.h"

namespace laneart {

using artgen::Canvas;
using artgen::Rgb;
using artgen::Vec2;
using seriesart::CellText;
using seriesart::DefineJapaneseGlyphs;
using seriesart::DrawFigure;
using seriesart::DrawLettering;
using seriesart::FillSky;
using seriesart::Face;
using seriesart::Figure;
using seriesart::InCell;
using seriesart::SkyAt;
using seriesart::Star;

// The fish that Penmo throws, nose to the right, fitting the box.
void DrawFish(Canvas& c, float left, float top, float right, float bottom, Rgb colour);

// A balloon with a string, the envelope round at the top.
void DrawBalloon(Canvas& c, float left, float top, float width, float height, Rgb colour,
                 int pattern);

}  // namespace laneart
