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
    grainart::DrawBackground(c, 0);

    // The hose comes down from the top right with its nozzle.
    const Ramp hose = MakeRamp({96, 186, 110});
    std::vector<Vec2> path;
    for (float t = 0; t <= 1.001f; t += 0.05f)
        path.push_back({330 + 40 * std::sin(t * 2.4f), -10 + 128 * t});
    Draw(c, Stroke(path, 10), {hose, Shading::Pillow, 4, 2});
    const Ramp metal = MakeRamp({200, 208, 226});
    const Vec2 mouth = path.back();
    Draw(c, Union(RoundedRect(mouth.x - 10, mouth.y - 4, mouth.x + 10, mouth.y + 14, 3),
                  Polygon({{mouth.x - 10, mouth.y + 10}, {mouth.x + 10, mouth.y + 10}, {mouth.x + 18, mouth.y + 24},
                           {mouth.x - 18, mouth.y + 24}})),
         {metal, Shading::Pillow, 4, 2});
    // Grains streaming down into the bowl.
    for (int i = 0; i < 9; ++i) {
        const float y = mouth.y + 20 + i * 11.0f;
        const float x = mouth.x - 10 - i * 5.2f + (i % 2 ? 3 : -2);
        grainart::DrawGrain(c, int(x) - 16, int(y) - 16, i % 4);
    }

    // The heap of sand along the bottom.
    const Ramp sand{{grainart::kSandLight, grainart::kSand, grainart::kSandDark, {170, 116, 60}}, {130, 84, 44}};
    Draw(c, Union({Ellipse({60, 310}, 140, 46), Ellipse({250, 318}, 120, 48), Ellipse({380, 300}, 80, 34)}),
         {sand, Shading::Pillow, 10, 2});

    // Penmo holding its bowl up high.
    grainart::Figure f;
    f.foot = {262, 278};
    f.head = 30;
    f.body = series::kSkyBlue;
    f.facing = -0.5f;
    f.height = 4.6f;
    f.girth = 0.9f;
    f.arms = false;
    f.armsTo = {262, 150};
    grainart::DrawFigure(c, f);
    const Ramp bowl = MakeRamp(series::kPink);
    const Shape basin = Union(Intersect(Ellipse({280, 146}, 44, 40), RoundedRect(230, 146, 330, 200, 0)),
                              Ellipse({280, 146}, 44, 8));
    Draw(c, Ellipse({280, 146}, 36, 12), {sand, Shading::Pillow, 4, 2});
    Outline(c, basin, 2, bowl.outline);
    FillBands(c, basin, {240, 146}, {320, 186}, {bowl.tones[0], bowl.tones[1], bowl.tones[1], bowl.tones[2], bowl.tones[3]});
    Fill(c, Ellipse({280, 148}, 40, 4), bowl.tones[0]);
    Fill(c, Intersect(basin, RoundedRect(230, 160, 330, 166, 0)), Mix(bowl.tones[0], series::kSnowWhite, 0.5f));
    grainart::DrawArm(c, {244, 176}, {240, 160}, 5, series::kSkyBlue);
    grainart::DrawArm(c, {320, 176}, {321, 160}, 5, series::kSkyBlue);

    const char* name = "ペンモの砂";
    const float h = 52;
    grainart::DrawLettering(c, name, {200 - grainart::TextWidthAt(name, h) / 2 - 60, 26}, h,
                            grainart::kSand, 3, 5);
    const char* hint = "クリックでスタート";
    const float hh = 17, x = 200 - grainart::TextWidthAt(hint, hh) / 2;
    Draw(c, RoundedRect(x - 12, 262, 400 - x + 12, 290, 12), {MakeRamp(series::kPink), Shading::Pillow, 4, 2});
    grainart::DrawLettering(c, hint, {x, 267}, hh, series::kSnowWhite, 1.5f, 2);
    return c;
}

}  // namespace

int main(int argc, char** argv) { return artgen::SheetMain(argc, argv, DrawTitle); }
