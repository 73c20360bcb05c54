// "kona.bmp": the grain pile, 400 x 400: sixteen tiles of 100 x 100, four
// columns of surface shapes and four rows: plain sand, then rare rows with
// shells, a lost bucket and spade, and a Penmo buried up to its head. All
// tiles meet at the same surface height on their left and right edges, so
// any four side by side form one heap.
#include <cmath>
#include <vector>

#include "games/graincatch/art/grain_art.h"
#include "resources/art/series_palette.h"
#include "tools/artgen/sheet.h"

namespace {

using namespace artgen;

constexpr float kPi = 3.14159265f;
constexpr float kEdge = 12;  // surface row at both tile edges

float Surface(int column, float x) {
    const float u = x / 100.0f * 2 * kPi;
    switch (column) {
    case 0: return kEdge - 6 * std::sin(u * 0.5f);
    case 1: return kEdge - 4 * std::sin(u) + 2 * std::sin(u * 3);
    case 2: return kEdge - 7 * std::sin(u * 0.5f) + 2.5f * std::sin(u * 2);
    default: return kEdge + 3 * std::sin(u) - 3 * std::sin(u * 2);
    }
}

void DrawTile(Canvas& c, int column, int row) {
    const int left = 100 * column, top = 100 * row;
    const Rgb bands[] = {{252, 226, 160}, {242, 206, 124}, {234, 190, 102}, {222, 174, 88}, {206, 156, 76}};
    const Rgb outline{150, 100, 52};
    for (int x = 0; x < 100; ++x) {
        const float s = Surface(column, x + 0.5f);
        for (int y = 0; y < 100; ++y) {
            const float depth = y + 0.5f - s;
            if (depth < -1) continue;
            Rgb colour = depth < 0 ? outline : bands[std::min(4, int(depth / 14))];
            c.Set(left + x, top + y, colour);
        }
    }
    // Speckles of single grains, lighter and darker, in a fixed scatter.
    for (int i = 0; i < 70; ++i) {
        const int x = (i * 37 + column * 11 + row * 7) % 98 + 1;
        const int y = (i * 53 + column * 29) % 96 + 3;
        if (y < Surface(column, x + 0.5f) + 3) continue;
        const Rgb colour = i % 3 == 0 ? Rgb{255, 240, 196} : Rgb{196, 140, 70};
        c.Set(left + x, top + y, colour);
        if (i % 4 == 0) c.Set(left + x + 1, top + y, colour);
    }
    // Rare rows: each column holds its own find, so a heap of four random
    // columns rarely repeats itself.
    const float cx = left + 50.0f + (column - 1.5f) * 8, surface = top + Surface(column, cx - left);
    grainart::InCell(c, left, top, 100, 100, [&](Canvas& s) {
        if (row == 1) {
            // Shells and starfish.
            const Ramp shell = MakeRamp(column % 2 ? Rgb{250, 180, 190} : Rgb{248, 226, 196});
            const float sx = cx - 14 + column * 4, sy = surface + 18 + column * 3;
            Draw(s, Ellipse({sx, sy}, 8, 6), {shell, Shading::Pillow, 3, 1});
            for (float a = -50; a <= 50; a += 25)
                Fill(s, Capsule({sx, sy + 5}, {sx + 7 * std::sin(a * kPi / 180), sy - 5}, 0.6f), shell.tones[2]);
            if (column != 1)
                Draw(s, grainart::Star({cx + 22 - column * 3, surface + 44 - column * 4}, 10, 4.5f, -80 + column * 9),
                     {MakeRamp(column == 2 ? Rgb{150, 120, 230} : Rgb{248, 128, 96}), Shading::Pillow, 3, 1});
        } else if (row == 2) {
            const Ramp bucket = MakeRamp(column % 2 ? series::kSkyBlue : series::kPink);
            if (column == 0 || column == 2) {
                // A toy bucket sunk in the heap.
                Draw(s, Polygon({{cx - 16, surface + 8}, {cx + 12, surface + 4}, {cx + 10, surface + 34},
                                 {cx - 12, surface + 36}}),
                     {bucket, Shading::Pillow, 4, 1.5f});
                Fill(s, Ellipse({cx - 2, surface + 6}, 14, 3), bucket.tones[3]);
            } else if (column == 1) {
                // Its spade.
                Draw(s, Capsule({cx - 6, surface - 10}, {cx + 8, surface + 26}, 2.2f),
                     {MakeRamp(series::kSunYellow), Shading::Flat, 0, 1});
                Draw(s, Ellipse({cx + 10, surface + 33}, 7, 9), {bucket, Shading::Pillow, 3, 1});
            } else {
                // A little flag stuck in the top.
                const float flagTop = top + 2.0f;
                Fill(s, Capsule({cx, flagTop}, {cx, surface + 14}, 1.2f), {120, 90, 70});
                Draw(s, Polygon({{cx + 1, flagTop}, {cx + 16, flagTop + 4}, {cx + 1, flagTop + 9}}),
                     {MakeRamp(series::kPink), Shading::Flat, 0, 1});
            }
        } else if (row == 3) {
            // Someone buried to the neck, sound asleep.
            static const Rgb kWho[4] = {series::kSkyBlue, grainart::kCherryPink, series::kSunYellow,
                                        {100, 200, 150}};
            grainart::Figure f;
            f.foot = {cx, surface + 64};
            f.head = 15;
            f.body = kWho[column];
            f.facing = column == 1 ? -0.4f : column == 3 ? 0.4f : 0;
            f.face = column == 2 ? grainart::Face::Surprised : grainart::Face::Happy;
            f.hat = column == 1 ? grainart::Hat::Cherries : grainart::Hat::None;
            f.arms = false;
            Canvas fig(c.Width(), c.Height());
            grainart::DrawFigure(fig, f);
            const float neck = surface + 26;
            for (int y = top; y < int(neck); ++y)
                for (int x = left; x < left + 100; ++x)
                    if (fig.At(x, y).opaque) s.Set(x, y, fig.At(x, y).colour);
            Draw(s, Ellipse({cx, neck}, 19, 4), {MakeRamp(grainart::kSand), Shading::Flat, 0, 0});
            Fill(s, Ellipse({cx, neck - 1}, 17, 2), {252, 226, 160});
        }
    });
}

Canvas DrawKona() {
    Canvas c(400, 400);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) DrawTile(c, column, row);
    return c;
}

}  // namespace

int main(int argc, char** argv) { return artgen::SheetMain(argc, argv, DrawKona); }
