// "bg.bmp": the yard, 500 x 375: sky and far hills, the raised walk that
// slants up to the right where the thrower paces (its feet on the line
// from (123, 139) to (347, 122)), the lawn and the paved floor at the
// bottom where the robot walks, and a board behind the score digits.
#include <cmath>
#include <vector>

#include "games/throwdodge/art/dodge_art.h"
#include "resources/art/series_palette.h"
#include "tools/artgen/sheet.h"

namespace {

using namespace artgen;
using dodgeart::kFieldH;
using dodgeart::kFieldW;

constexpr float kSlope = 17.0f / 224;

// y of the thrower's feet at field column x.
float WalkY(float x) { return 139 - (x - 123) * kSlope; }

Canvas DrawBackground() {
    Canvas c(kFieldW, kFieldH);
    dodgeart::FillSky(c, 0, 190, 1.0f, 0.0f);
    // A sun in the upper left, rays in one pale band.
    for (int i = 0; i < 12; ++i) {
        const float a = (i * 30 + 8) * 3.14159265f / 180;
        Fill(c, Capsule({36 + 34 * std::cos(a), 34 + 34 * std::sin(a)}, {36 + 44 * std::cos(a), 34 + 44 * std::sin(a)}, 3),
             Mix(series::kSunYellow, series::kSnowWhite, 0.45f));
    }
    Draw(c, Circle({36, 34}, 26), {MakeRamp(series::kSunYellow), Shading::Pillow, 6, 2});
    dodgeart::DrawCloud(c, {104, 58}, 18);
    dodgeart::DrawCloud(c, {214, 26}, 14);
    dodgeart::DrawCloud(c, {440, 118}, 16);

    // Far hills in two bands of green-blue.
    const Ramp farHill = MakeRamp({128, 188, 170});
    Draw(c, Union({Ellipse({40, 200}, 120, 60), Ellipse({250, 210}, 150, 52), Ellipse({470, 196}, 130, 66)}),
         {farHill, Shading::Flat, 0, 1.5f});
    const Ramp nearHill = MakeRamp({110, 186, 110});
    Draw(c, Union(Ellipse({140, 236}, 200, 60), Ellipse({430, 240}, 170, 56)), {nearHill, Shading::Pillow, 10, 1.5f});

    // The raised walk: a brick rampart whose top slants with the path.
    const float wl = 70, wr = 404;
    const Shape wall = Polygon({{wl, WalkY(wl) - 2}, {wr, WalkY(wr) - 2}, {wr, 262}, {wl, 262}});
    const Ramp brick = MakeRamp({222, 166, 112});
    Draw(c, wall, {brick, Shading::Flat, 0, 2});
    // Brick courses that follow the slant, darker toward the bottom.
    for (int row = 0; row < 14; ++row) {
        const float y0 = 10 + row * 9.0f;
        const Rgb tone = row < 3 ? brick.tones[1] : row < 8 ? Mix(brick.tones[1], brick.tones[2], 0.5f) : brick.tones[2];
        const Shape course = Intersect(Offset(wall, -1),
                                       Polygon({{wl, WalkY(wl) + y0}, {wr, WalkY(wr) + y0}, {wr, WalkY(wr) + y0 + 8},
                                                {wl, WalkY(wl) + y0 + 8}}));
        Fill(c, course, tone);
        for (int k = 0; k < 14; ++k) {
            const float x = wl + (row % 2 ? 14 : 0) + k * 28.0f;
            if (x <= wl || x >= wr) continue;
            Fill(c, Intersect(course, RoundedRect(x, 0, x + 1.5f, 400, 0)), brick.tones[3]);
        }
    }
    // Ivy climbing the bricks in a few clumps.
    const Ramp ivy = MakeRamp({70, 158, 84});
    const Vec2 clumps[] = {{96, 214}, {118, 240}, {232, 226}, {346, 200}, {370, 236}};
    for (size_t i = 0; i < sizeof clumps / sizeof clumps[0]; ++i) {
        const Vec2 p = clumps[i];
        std::vector<Shape> leaves;
        for (int k = 0; k < 6; ++k) {
            const float a = (k * 60 + i * 17) * 3.14159265f / 180;
            leaves.push_back(Ellipse({p.x + 11 * std::cos(a), p.y + 8 * std::sin(a)}, 6, 5));
        }
        leaves.push_back(Circle(p, 8));
        Draw(c, Union(leaves), {ivy, Shading::Pillow, 3, 1.5f});
        Fill(c, Stroke({{p.x, p.y + 6}, {p.x + 3, p.y + 20}, {p.x - 1, 262}}, 1.2f), ivy.tones[3]);
    }
    // The walk's top edge, lit.
    const Shape top = Polygon({{wl - 4, WalkY(wl - 4) - 4}, {wr + 4, WalkY(wr + 4) - 4}, {wr + 4, WalkY(wr + 4) + 6},
                               {wl - 4, WalkY(wl - 4) + 6}});
    Draw(c, top, {MakeRamp({236, 214, 176}), Shading::Pillow, 3, 2});
    // Pillars at both ends with a flag on each.
    for (float x : {wl - 6, wr + 6}) {
        const float y = WalkY(x);
        Draw(c, RoundedRect(x - 9, y - 26, x + 9, 262, 4), {brick, Shading::Pillow, 4, 2});
        Draw(c, RoundedRect(x - 12, y - 32, x + 12, y - 22, 3), {MakeRamp({236, 214, 176}), Shading::Pillow, 3, 2});
        Fill(c, Capsule({x, y - 32}, {x, y - 66}, 1.3f), {110, 100, 120});
        Draw(c, Polygon({{x + 1, y - 66}, {x + 24, y - 59}, {x + 1, y - 52}}),
             {MakeRamp(x < 250 ? series::kPink : series::kSunYellow), Shading::Flat, 0, 1.5f});
    }

    // The lawn and the paved floor.
    const Ramp lawn = MakeRamp(series::kGrassGreen);
    FillBands(c, RoundedRect(0, 258, 500, 330, 0), {0, 258}, {0, 330},
              {lawn.tones[0], lawn.tones[1], Mix(lawn.tones[1], lawn.tones[2], 0.5f)});
    Fill(c, RoundedRect(0, 256, 500, 259, 0), lawn.outline);
    for (int i = 0; i < 24; ++i) {
        const float x = 12 + i * 21.0f + (i % 3) * 3, y = 272 + (i * 13) % 44;
        Fill(c, Stroke({{x - 3, y + 3}, {x - 1, y - 2}, {x, y + 3}, {x + 2, y - 3}, {x + 3, y + 3}}, 0.8f), lawn.tones[2]);
    }
    // Flowers dotted over the lawn.
    const Rgb petals[3] = {series::kPink, series::kSnowWhite, series::kSunYellow};
    for (int i = 0; i < 9; ++i) {
        const Vec2 p{30 + i * 55.0f + (i % 2) * 12, 286.0f + (i * 17) % 30};
        const Ramp ramp = MakeRamp(petals[i % 3]);
        for (int k = 0; k < 5; ++k) {
            const float a = (k * 72 - 90) * 3.14159265f / 180;
            Draw(c, Circle({p.x + 3.5f * std::cos(a), p.y + 3.5f * std::sin(a)}, 2.6f), {ramp, Shading::Flat, 0, 1});
        }
        Fill(c, Circle(p, 1.8f), i % 3 == 2 ? Rgb{236, 120, 60} : series::kSunYellow);
    }
    const Ramp stone = MakeRamp({214, 196, 172});
    Fill(c, RoundedRect(0, 328, 500, 331, 0), stone.outline);
    FillBands(c, RoundedRect(0, 331, 500, 375, 0), {0, 331}, {0, 375}, {stone.tones[0], stone.tones[1], stone.tones[2]});
    // Flagstones in perspective: joints fan out from the middle.
    for (int k = -8; k <= 8; ++k) {
        const float x = 250 + k * 36.0f;
        Fill(c, Stroke({{x, 331}, {x + k * 14.0f, 375}}, 0.8f), stone.tones[3]);
    }
    for (float y : {344.0f, 360.0f}) Fill(c, RoundedRect(0, y, 500, y + 1.2f, 0), stone.tones[3]);

    // The board the score digits sit on.
    const Ramp board = MakeRamp({64, 86, 160});
    Draw(c, RoundedRect(284, -12, 508, 70, 14), {board, Shading::Pillow, 5, 2});
    Fill(c, RoundedRect(290, 2, 500, 4, 1), board.tones[0]);
    for (float x : {292.0f, 492.0f}) Draw(c, Circle({x, 62}, 2.5f), {MakeRamp({200, 206, 226}), Shading::Flat, 0, 1});
    return c;
}

}  // namespace

int main(int argc, char** argv) { return artgen::SheetMain(argc, argv, DrawBackground); }
