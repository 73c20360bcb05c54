// "jama_pemmo.bmp": the rare figure obstacles, cells of 93 x 204 in four
// columns and four rows: Penmo's kin dressed as scarecrows on their poles,
// in many colours and hats. Each pole stands on the cell's bottom row.
// The two cells of the last row that nothing reads stay empty.
#include <cmath>

#include "games/combinefield/art/orchard_art.h"
#include "resources/art/series_palette.h"
#include "tools/artgen/sheet.h"

namespace {

using namespace artgen;
using orchardart::Face;

// None takes no branch in Draw, so that figure is drawn bareheaded.
enum class Hat { None, Straw, Cap, Flower };

struct Scarecrow {
    Rgb body;
    Face face;
    Hat hat;
    // This is handed on to DrawFigure as it stands.
    bool beak;
};

// Each figure fills one 93 x 204 cell. cx is the cell's centre column and bottom is its last row.
// The steps go shadow, pole, crossbar, sleeve straw, figure, hat, so each covers the one before.
void Draw(Canvas& c, int left, int top, const Scarecrow& f) {
    orchardart::InCell(c, left, top, 93, 204, [&](Canvas& s) {
        const float cx = left + 46.5f, bottom = top + 203.0f;
        const Ramp wood = MakeRamp({176, 122, 74});
        const Ramp straw = MakeRamp({240, 204, 100});
        Fill(s, Ellipse({cx, bottom - 3}, 20, 4), {150, 116, 60});
        // The pole runs from 120 rows above the bottom down to the row above the shadow's middle.
        Draw(s, RoundedRect(cx - 5, bottom - 120, cx + 5, bottom - 1, 3), {wood, Shading::Pillow, 3, 1.5f});
        // The crossbar spans nearly the whole cell width, level with where the straw pokes out at
        // 40 pixels either side of centre.
        Draw(s, RoundedRect(left + 4, bottom - 112, left + 89, bottom - 104, 3), {wood, Shading::Pillow, 3, 1.5f});
        // Straw sticking out of the sleeves.
        for (float side : {-1.0f, 1.0f})
            for (int k = -1; k <= 1; ++k)
                ::artgen::Draw(s, Capsule({cx + side * 40, bottom - 108.0f}, {cx + side * 45, bottom - 108.0f + k * 6}, 1.3f),
                               {straw, Shading::Flat, 0, 0});
        orchardart::DrawFigure(s, {{cx, bottom - 96}, 30, f.body, f.face, f.beak, 0});
        // This is the reference row for every hat offset below: with top 0 it is 203 - 96 - 46.5 =
        // 60.5. The 30 and the 1.55 must follow the size passed to DrawFigure just above.
        const float headY = bottom - 96 - 30 * 1.55f;
        if (f.hat == Hat::Straw) {
            ::artgen::Draw(s, Ellipse({cx, headY - 22}, 42, 8), {straw, Shading::Pillow, 3, 1.5f});
            ::artgen::Draw(s, RoundedRect(cx - 20, headY - 44, cx + 20, headY - 22, 8), {straw, Shading::Pillow, 4, 1.5f});
            // The red band crosses the crown, between its rows headY - 44 and headY - 22.
            Fill(s, RoundedRect(cx - 20, headY - 30, cx + 20, headY - 25, 0), {230, 80, 80});
        } else if (f.hat == Hat::Cap) {
            // The cap takes the body colour darkened halfway toward a deep blue. Its dome is a
            // circle clipped to the rows above headY - 16, and the x range up to 1000 covers any
            // column of this 375-wide sheet.
            const Ramp cap = MakeRamp(Mix(f.body, {40, 40, 80}, 0.5f));
            ::artgen::Draw(s, Intersect(Circle({cx, headY - 12}, 26), RoundedRect(0, 0, 1000, headY - 16, 0)),
                           {cap, Shading::Pillow, 5, 1.5f});
            ::artgen::Draw(s, Ellipse({cx + 18, headY - 16}, 18, 5), {cap, Shading::Flat, 0, 1.5f});
        } else if (f.hat == Hat::Flower) {
            // There are five petals at 72-degree steps on a radius of 7 around the point (cx + 20,
            // headY - 24).
            for (int k = 0; k < 5; ++k) {
                const float a = k * 72 * 3.14159265f / 180;
                ::artgen::Draw(s, Circle({cx + 20 + 7 * std::cos(a), headY - 24 + 7 * std::sin(a)}, 5),
                               {MakeRamp(series::kPink), Shading::Flat, 0, 1});
            }
            // The yellow centre is filled after the petals so it lies on top of them.
            Fill(s, Circle({cx + 20, headY - 24}, 4), series::kSunYellow);
        }
    });
}

Canvas DrawFigures() {
    // Four 93-pixel columns with 1-pixel gaps give 375, and four 204-pixel rows with gaps give
    // 819.
    Canvas c(375, 819);
    const Rgb green{120, 200, 90}, orange{250, 150, 70}, violet{170, 120, 220}, teal{90, 200, 200},
        red{240, 90, 90}, cream{250, 200, 120};
    // Row by row, four columns; the last row's middle cells stay empty.
    const Scarecrow figures[16] = {
        {series::kSkyBlue, Face::Calm, Hat::Straw, true},  {series::kPink, Face::Calm, Hat::Flower, false},
        {green, Face::Alarmed, Hat::Straw, true},          {series::kSunYellow, Face::Calm, Hat::Cap, true},
        {orange, Face::Starry, Hat::Straw, false},         {violet, Face::Calm, Hat::Cap, true},
        {teal, Face::Calm, Hat::Straw, true},              {red, Face::Alarmed, Hat::Flower, true},
        {series::kSkyBlue, Face::Alarmed, Hat::Cap, true}, {cream, Face::Calm, Hat::None, false},
        {series::kPink, Face::Starry, Hat::Straw, true},   {green, Face::Calm, Hat::Flower, false},
        {violet, Face::Starry, Hat::Straw, true},          {},
        {},                                                {series::kSunYellow, Face::Alarmed, Hat::Straw, true},
    };
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            // These two cells hold value-initialised entries, so they are skipped rather than
            // drawn.
            if (row == 3 && (col == 1 || col == 2)) continue;
            // The pitches are the cell size plus the one-pixel gap: column 3 starts at 282 and its
            // cell ends at 374. The array is read row by row as row * 4 + col.
            Draw(c, 94 * col, 205 * row, figures[row * 4 + col]);
        }
    return c;
}

}  // namespace

int main(int argc, char** argv) { return artgen::SheetMain(argc, argv, DrawFigures); }
