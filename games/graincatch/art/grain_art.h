// Drawing pieces shared by the grain-catch sheets: the standing Penmo-kin
// figures seen three-quarter from the front, the sand and its grains, the
// sky bands of the three scenes, and drawn lettering.
#pragma once
#include <functional>

#include "resources/art/series_art.h"
#include "tools/artgen/canvas.h"
#include "tools/artgen/paint.h"
#include "tools/artgen/shape.h"

namespace grainart {

using artgen::Canvas;
using artgen::Rgb;
using artgen::Shape;
using artgen::Vec2;

inline constexpr Rgb kSand{236, 190, 100};
inline constexpr Rgb kSandLight{250, 220, 150};
inline constexpr Rgb kSandDark{196, 142, 70};
inline constexpr Rgb kEyeDark{44, 32, 64};
inline constexpr Rgb kBeak{255, 164, 48};
inline constexpr Rgb kCheek{255, 150, 170};
inline constexpr Rgb kCherryPink{236, 92, 128};

enum class Face {
    Calm,     // dot eyes with a highlight
    Happy,    // closed arcs: resting, pleased
    Focused,  // eyes looking down at the work
    Surprised,
};

enum class Hat {
    None,
    Cherries,  // two cherries on a stalk, like a hair clip
    Straw,     // a wide straw hat
    Cap,       // a sailor's cap
    Crown,
    Knit,      // a knitted hat with a pompom
    Helmet,    // a round helmet with goggles
    Headband,
};

struct Figure {
    Vec2 foot;            // bottom centre, where the feet touch
    float head = 20;      // head radius
    Rgb body{};
    float facing = -1;    // -1 looks left, +1 right, 0 straight out
    float step = 0;       // -1..1: which foot is forward
    float bob = 0;        // pixels the whole figure is raised
    Face face = Face::Calm;
    Hat hat = Hat::None;
    bool arms = true;     // arms hanging at the sides
    Vec2 armsTo{};        // when set (not 0,0) both hands reach here
    float height = 4.4f;  // figure height in head radii
    float girth = 0.8f;   // body half-width in head radii
    Rgb apron{};          // an apron over the belly when not black
};

// A Penmo-kin figure, big head over a pear body on short legs.
void DrawFigure(Canvas& c, const Figure& f);
// A mitten hand and a sleeve from shoulder to hand.
void DrawArm(Canvas& c, Vec2 shoulder, Vec2 hand, float radius, Rgb body);

using seriesart::Star;

// One sand grain clump fitting a 32 x 32 cell, in one of four shapes.
void DrawGrain(Canvas& c, int left, int top, int frame);

// Fills rows [top, bottom) with colours in equal bands from top to bottom.
void FillRowsBanded(Canvas& c, int top, int bottom, const std::vector<Rgb>& bands);

using seriesart::DefineJapaneseGlyphs;
using seriesart::DrawLettering;
using seriesart::InCell;
float TextWidthAt(const char* text, float height);
// Flat bold text centred in a cell, with this game's thinner outline.
inline void CellText(Canvas& c, const char* text, int left, int top, int width, int height,
                     float textHeight, Rgb colour, float outline = 1.5f) {
    seriesart::CellText(c, text, left, top, width, height, textHeight, colour, outline);
}

}  // namespace grainart
