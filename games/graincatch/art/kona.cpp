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
    const float cx = left + 50.0f, surface = top + Surface(column, 50);
    grainart::InCell(c, left, top, 100, 100, [&](Canvas& s) {
        if (row == 1) {
            // Shells and a starfish.
            const Ramp shell = MakeRamp({250, 180, 190});
            Draw(s, Ellipse({cx - 22, surface + 22}, 8, 6), {shell, Shading::Pillow, 3, 1});
            for (float a = -50; a <= 50; a += 25)
                Fill(s, Capsule({cx - 22, surface + 27}, {cx - 22 + 7 * std::sin(a * kPi / 180), surface + 17}, 0.6f),
                     shell.tones[2]);
            Draw(s, grainart::Star({cx + 20, surface + 40}, 10, 4.5f, -80),
                 {MakeRamp({248, 128, 96}), Shading::Pillow, 3, 1});
        } else if (row == 2) {
            // A toy bucket sunk in the heap, and its spade.
            const Ramp bucket = MakeRamp(series::kSkyBlue);
            Draw(s, Polygon({{cx - 18, surface + 8}, {cx + 12, surface + 4}, {cx + 10, surface + 34},
                             {cx - 12, surface + 36}}),
                 {bucket, Shading::Pillow, 4, 1.5f});
            Draw(s, Capsule({cx + 16, surface - 12}, {cx + 30, surface + 30}, 2.2f),
                 {MakeRamp(series::kSunYellow), Shading::Flat, 0, 1});
            Draw(s, Ellipse({cx + 31, surface + 36}, 7, 9), {MakeRamp(series::kPink), Shading::Pillow, 3, 1});
        } else if (row == 3) {
            // A Penmo buried to the neck, sound asleep.
            grainart::Figure f;
            f.foot = {cx, surface + 60};
            f.head = 16;
            f.body = series::kSkyBlue;
            f.facing = 0;
            f.face = grainart::Face::Happy;
            f.arms = false;
            Canvas fig(c.Width(), c.Height());
            grainart::DrawFigure(fig, f);
            const float neck = surface + 16;
            for (int y = top; y < int(neck); ++y)
                for (int x = left; x < left + 100; ++x)
                    if (fig.At(x, y).opaque) s.Set(x, y, fig.At(x, y).colour);
            Fill(s, Ellipse({cx, neck + 1}, 20, 4), bands[0]);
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
