// Drawing pieces shared by the lane-runner's sheets: the thrown fish,
// balloons and the sky's bands, beside the series' own pieces.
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
using seriesart::Face;
using seriesart::Figure;
using seriesart::InCell;
using seriesart::Star;

// The fish that Penmo throws, nose to the right, fitting the box.
void DrawFish(Canvas& c, float left, float top, float right, float bottom, Rgb colour);

// A balloon with a string, the envelope round at the top.
void DrawBalloon(Canvas& c, float left, float top, float width, float height, Rgb colour,
                 int pattern);

// The sky from the horizon (t = 0) up to the top of the highest layer
// (t = 1), in visible bands; the three layers share it so their edges meet.
Rgb SkyAt(float t);
// Fills rows [top, bottom) of the canvas with the sky between t values.
void FillSky(Canvas& c, int top, int bottom, float tTop, float tBottom);

}  // namespace laneart
