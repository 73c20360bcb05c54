// "title.bmp": the title picture, 400 x 300: the game's name as drawn
// lettering over the seaside, Penmo holding up its bowl under a stream of
// sand from the hose, the heap at its feet, and the hint to click to start.
#include <cmath>

#include "games/graincatch/art/grain_art.h"
#include "games/graincatch/art/scene_art.h"
#include "resources/art/series_palette.h"
#include "tools/artgen/sheet.h"

namespace {

using namespace artgen;

Canvas DrawTitle() {
    Canvas c(400, 300);
    grainart::DefineJapaneseGlyphs();
    grainart::DrawBackground(c, 0, false);
    Draw(c, Circle({330, 44}, 22), {MakeRamp(series::kSunYellow), Shading::Pillow, 6, 0});

    // The heap of sand along the bottom, the chick sitting on it.
    const Ramp sand{{grainart::kSandLight, grainart::kSand, grainart::kSandDark, {170, 116, 60}}, {130, 84, 44}};
    Draw(c, Union({Ellipse({70, 318}, 170, 62), Ellipse({250, 326}, 130, 46), Ellipse({390, 306}, 80, 34)}),
         {sand, Shading::Pillow, 10, 2});
    grainart::Figure chick;
    chick.foot = {100, 259};
    chick.head = 16;
    chick.body = series::kSunYellow;
    chick.facing = 0.6f;
    chick.face = grainart::Face::Surprised;
    chick.height = 4.2f;
    chick.girth = 0.9f;
    grainart::DrawFigure(c, chick);

    // The hose comes down from the top to its nozzle over the bowl.
    const float bx = 306;
    const Ramp hose = MakeRamp({96, 186, 110});
    std::vector<Vec2> path;
    for (float t = 0; t <= 1.001f; t += 0.05f) path.push_back({bx + 26 * std::sin(t * 3.1f), -12 + 52 * t});
    Draw(c, Stroke(path, 9), {hose, Shading::Pillow, 4, 2});
    const Ramp metal = MakeRamp({200, 208, 226});
    const float my = 40;
    Draw(c, Union(RoundedRect(bx - 10, my - 4, bx + 10, my + 14, 3),
                  Polygon({{bx - 10, my + 10}, {bx + 10, my + 10}, {bx + 18, my + 24}, {bx - 18, my + 24}})),
         {metal, Shading::Pillow, 4, 2});
    Fill(c, Ellipse({bx, my + 24}, 15, 3), {60, 54, 84});
    // Grains streaming down into the bowl.
    for (int i = 0; i < 12; ++i) {
        const float y = my + 18 + i * 5.5f;
        const float x = bx + ((i * 7) % 5 - 2) * 1.6f;
        grainart::DrawGrain(c, int(x) - 16, int(y) - 16, i % 4);
    }

    // Penmo holding its bowl up over its head.
    grainart::Figure f;
    f.foot = {bx - 6, 284};
    f.head = 28;
    f.body = series::kSkyBlue;
    f.facing = -0.3f;
    f.face = grainart::Face::Happy;
    f.height = 4.5f;
    f.girth = 0.9f;
    f.arms = false;
    grainart::DrawFigure(c, f);
    const float rim = 106;
    for (float side : {-1.0f, 1.0f})
        grainart::DrawArm(c, {bx - 6 + side * 22, 200}, {bx + side * 30, rim + 26}, 5.5f, series::kSkyBlue);
    const Ramp bowl = MakeRamp(series::kPink);
    const Shape basin = Union(Intersect(Ellipse({bx, rim}, 44, 36), RoundedRect(bx - 50, rim, bx + 50, rim + 40, 0)),
                              Ellipse({bx, rim}, 44, 8));
    Draw(c, Ellipse({bx, rim - 2}, 34, 12), {sand, Shading::Pillow, 4, 2});
    Outline(c, basin, 2, bowl.outline);
    FillBands(c, basin, {bx - 40, rim}, {bx + 40, rim + 36},
              {bowl.tones[0], bowl.tones[1], bowl.tones[1], bowl.tones[2], bowl.tones[3]});
    Fill(c, Ellipse({bx, rim + 2}, 40, 4), bowl.tones[0]);
    Fill(c, Intersect(basin, RoundedRect(bx - 50, rim + 13, bx + 50, rim + 19, 0)),
         Mix(bowl.tones[0], series::kSnowWhite, 0.5f));
    Fill(c, Capsule({bx - 30, rim + 24}, {bx - 22, rim + 30}, 2.5f), Mix(bowl.tones[0], series::kSnowWhite, 0.6f));
    for (float side : {-1.0f, 1.0f})
        grainart::DrawArm(c, {bx + side * 34, rim + 28}, {bx + side * 38, rim + 20}, 5.5f, series::kSkyBlue);

    const char* name = "ペンモの砂";
    const float h = 52;
    grainart::DrawLettering(c, name, {28, 34}, h, {246, 170, 60}, 3, 5);
    const char* hint = "クリックでスタート";
    const float hh = 17, x = 200 - grainart::TextWidthAt(hint, hh) / 2;
    Draw(c, RoundedRect(x - 12, 262, 400 - x + 12, 290, 12), {MakeRamp(series::kPink), Shading::Pillow, 4, 2});
    grainart::DrawLettering(c, hint, {x, 267}, hh, series::kSnowWhite, 1.5f, 2);
    return c;
}

}  // namespace

int main(int argc, char** argv) { return artgen::SheetMain(argc, argv, DrawTitle); }
