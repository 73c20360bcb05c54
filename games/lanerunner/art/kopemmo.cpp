// "kopemmo.bmp": Penmo's small kin standing on the road, 6 kinds (columns)
// x 4 marks (rows) of 56 x 107 cells: untouched, a throw on its way, hit,
// rare hit. Each kind wears its own headgear so the kinds read apart.
#include "resources/art/series_palette.h"
#include "games/lanerunner/art/lane_art.h"
#include "tools/artgen/sheet.h"

namespace {

using namespace artgen;
using laneart::Face;

// Builds a sheet of 6 kinds by 4 rows of cells. For each cell, the figure with its row's face is
// drawn on one scratch canvas and the kind's headgear on another. The opaque hat pixels are laid
// over the figure within the cell, and the figure's opaque pixels are then copied to the sheet.
// Row 1 adds three short lines and row 2 leans the figure and adds a star. The cell size sets both
// the sheet size and every position.
constexpr int kCellW = 56, kCellH = 107;
constexpr float kHead = 22;

// Kinds 0 to 4 have their own headgear, and any other kind gets the sprout. Positions hang off
// headTop, the top of the head, and off cellTop, so tall headgear stays inside its cell.
void DrawHat(Canvas& c, int kind, float cx, float headTop, float cellTop) {
    const Ramp red = MakeRamp({232, 72, 80});
    const Ramp white{{series::kSnowWhite, {232, 236, 248}, {200, 206, 232}, {170, 178, 214}},
                     {96, 100, 140}};
    switch (kind) {
    case 0: {  // knitted cap with a pompom
        Draw(c, Ellipse({cx, headTop + 6}, 17, 12), {red, Shading::Pillow, 5, 2});
        Draw(c, RoundedRect(cx - 19, headTop + 6, cx + 19, headTop + 12, 3), {white, Shading::Pillow, 2, 2});
        Draw(c, Circle({cx, headTop - 9}, 7), {white, Shading::Pillow, 3, 2});
        break;
    }
    case 1: {  // party cone
        const Ramp yellow = MakeRamp(series::kSunYellow);
        // The cone's tip is 14 pixels below the cell top. Its two bands follow the sides: at t =
        // 0.35 the half width is 13 * 0.65 = 8.45, placed 35 percent of the way from the base to
        // the tip.
        const Shape cone = Offset(Polygon({{cx - 13, headTop + 8}, {cx + 13, headTop + 8}, {cx, cellTop + 14}}), 1.5f);
        Draw(c, cone, {yellow, Shading::Pillow, 4, 2});
        for (float t : {0.35f, 0.65f}) {
            const float y = headTop + 8 - t * (headTop + 8 - cellTop - 14);
            const float hw = 13 * (1 - t);
            Fill(c, Intersect(Offset(cone, -1), RoundedRect(cx - hw - 3, y - 2, cx + hw + 3, y + 2, 0)),
                 MakeRamp(series::kPink).tones[1]);
        }
        Draw(c, Circle({cx, cellTop + 10}, 5), {MakeRamp(series::kPink), Shading::Pillow, 2, 2});
        break;
    }
    case 2: {  // tall hat
        const Ramp navy = MakeRamp({72, 76, 140});
        Draw(c, RoundedRect(cx - 12, cellTop + 10, cx + 12, headTop + 8, 3), {navy, Shading::Pillow, 4, 2});
        Draw(c, RoundedRect(cx - 19, headTop + 4, cx + 19, headTop + 10, 3), {navy, Shading::Pillow, 2, 2});
        Fill(c, RoundedRect(cx - 11, headTop - 3, cx + 11, headTop + 2, 0), {232, 72, 80});
        break;
    }
    case 3: {  // long ears
        const Ramp pink = MakeRamp(series::kPink);
        for (float side : {-1.0f, 1.0f}) {
            // Each ear and its inner stripe share the same pivot and the same turn mirrored by
            // side, so the stripe stays inside the ear on both sides.
            const Shape ear = Transform(Ellipse({cx + side * 8, headTop - 14}, 6, 20),
                                        {cx + side * 8, headTop + 4}, 1, side * 12);
            Draw(c, ear, {white, Shading::Pillow, 3, 2});
            Fill(c, Transform(Ellipse({cx + side * 8, headTop - 13}, 2.6f, 14),
                              {cx + side * 8, headTop + 4}, 1, side * 12),
                 pink.tones[0]);
        }
        break;
    }
    case 4: {  // antenna with a glowing ball
        const Ramp green = MakeRamp(series::kGrassGreen);
        Draw(c, Capsule({cx, headTop + 4}, {cx + 4, cellTop + 18}, 1.6f), {green, Shading::Flat, 0, 1});
        Draw(c, Circle({cx + 4, cellTop + 13}, 7), {MakeRamp(series::kSunYellow), Shading::Pillow, 3, 2});
        break;
    }
    default: {  // a sprout of two leaves
        const Ramp green = MakeRamp(series::kGrassGreen);
        Draw(c, Capsule({cx, headTop + 4}, {cx, cellTop + 26}, 1.8f), {green, Shading::Flat, 0, 1});
        Draw(c, Transform(Ellipse({cx - 10, cellTop + 22}, 11, 6), {cx, cellTop + 26}, 1, -20),
             {green, Shading::Pillow, 3, 2});
        Draw(c, Transform(Ellipse({cx + 10, cellTop + 18}, 11, 6), {cx, cellTop + 24}, 1, 25),
             {green, Shading::Pillow, 3, 2});
        break;
    }
    }
}

Canvas DrawItems() {
    Canvas c(6 * kCellW, 4 * kCellH);
    const Rgb colours[6] = {series::kSkyBlue, series::kPink, series::kGrassGreen,
                            series::kSunYellow, {176, 140, 232}, series::kSandOchre};
    const Face faces[4] = {Face::Calm, Face::Alarmed, Face::Dizzy, Face::Starry};
    for (int row = 0; row < 4; ++row) {
        for (int kind = 0; kind < 6; ++kind) {
            const float cx = kind * kCellW + kCellW / 2.0f;
            const float bottom = (row + 1) * kCellH - 1.0f;
            const float cellTop = row * kCellH;
            // The scratch canvases are the size of the whole sheet, so the figure and the hat are
            // drawn with the same coordinates they keep on the sheet.
            Canvas cell(c.Width(), c.Height());
            // Only the hit row leans, odd kinds one way and even kinds the other. The kind % 3 !=
            // 1 term passes false for kinds 1 and 4.
            const float lean = row == 2 ? (kind % 2 ? 9.0f : -9.0f) : 0.0f;
            laneart::DrawFigure(cell, {{cx, bottom}, kHead, colours[kind], faces[row], kind % 3 != 1, lean});
            // With kHead at 22, the top of the head lies 56.1 pixels above the cell's bottom.
            const float headTop = bottom - 2.55f * kHead;
            Canvas hat(c.Width(), c.Height());
            DrawHat(hat, kind, cx, headTop, cellTop);
            // The hat goes on over the head.
            for (int y = int(cellTop); y < int(cellTop) + kCellH; ++y)
                for (int x = kind * kCellW; x < (kind + 1) * kCellW; ++x) {
                    if (hat.At(x, y).opaque) cell.Set(x, y, hat.At(x, y).colour);
                    if (cell.At(x, y).opaque) c.Set(x, y, cell.At(x, y).colour);
                }
            if (row == 1) {  // speed lines: something is coming
                for (int i = 0; i < 3; ++i) {
                    // The three lines sit 20 to 26 pixels right of centre, starting 62 above the
                    // bottom and 6 pixels apart.
                    Fill(c, Capsule({cx + 20, bottom - 62 + i * 6.0f}, {cx + 26, bottom - 64 + i * 6.0f}, 0.9f),
                         {96, 100, 140});
                }
            }
            if (row == 2) {  // a splash where the fish struck
                Draw(c, laneart::Star({cx + 14, bottom - 60}, 8, 4, -60),
                     {MakeRamp(series::kSnowWhite), Shading::Flat, 0, 1});
            }
        }
    }
    return c;
}

}  // namespace

int main(int argc, char** argv) { return artgen::SheetMain(argc, argv, DrawItems); }
