// "title.bmp": the title picture, 400 x 300: the game's name as drawn
// lettering, Penmo sliding down a snowy slope on its sled with a fish
// flying toward it, and the hint to click to start.
#include <cmath>

#include "resources/art/series_palette.h"
#include "games/lanerunner/art/lane_art.h"
#include "tools/artgen/lettering.h"
#include "tools/artgen/sheet.h"

namespace {

using namespace artgen;

float Centred(const char* text, float height) {
    const TextStyle style{height, 0.26f, height / 10};
    return 200 - TextWidth(text, style) / 2;
}

Canvas DrawTitle() {
    Canvas c(400, 300);
    laneart::DefineJapaneseGlyphs();
    laneart::FillSky(c, 0, 300, 0.62f, 0.0f);

    // Sun rays behind the name.
    for (int i = 0; i < 12; ++i) {
        const float a = i * 30 * 3.14159265f / 180, b = a + 0.2f;
        Fill(c, Polygon({{200, 60}, {200 + 420 * std::cos(a), 60 + 420 * std::sin(a)},
                         {200 + 420 * std::cos(b), 60 + 420 * std::sin(b)}}),
             laneart::SkyAt(0.62f - 0.12f));
    }
    // Snowy slope and a few trees on it.
    const Ramp snow{{series::kSnowWhite, {232, 238, 250}, {204, 216, 242}, {176, 192, 230}}, {110, 130, 190}};
    const Shape slope = Union(Ellipse({90, 330}, 260, 120), Ellipse({360, 300}, 160, 70));
    Draw(c, slope, {snow, Shading::Pillow, 20, 2});
    const Ramp green = MakeRamp({54, 150, 92});
    for (Vec2 t : {Vec2{36, 232}, Vec2{360, 250}, Vec2{384, 262}}) {
        Draw(c, Offset(Polygon({{t.x - 14, t.y}, {t.x + 14, t.y}, {t.x, t.y - 34}}), 1.5f), {green, Shading::Pillow, 4, 1.5f});
        Fill(c, Intersect(Polygon({{t.x - 14, t.y}, {t.x + 14, t.y}, {t.x, t.y - 34}}), Circle({t.x, t.y - 32}, 9)),
             series::kSnowWhite);
    }

    // Penmo on the sled, and a fish about to be caught.
    const Ramp wood = MakeRamp({214, 84, 96});
    Draw(c, Transform(RoundedRect(148, 246, 270, 262, 7), {210, 254}, 1, -8), {wood, Shading::Pillow, 5, 2});
    Draw(c, Transform(Stroke({{140, 272}, {268, 256}, {282, 244}}, 3), {210, 254}, 1, -8),
         {MakeRamp({176, 186, 214}), Shading::Flat, 0, 1.5f});
    laneart::DrawFigure(c, {{206, 252}, 40, series::kSkyBlue, laneart::Face::Calm, true, -8});
    // The fish flies toward Penmo: drawn nose right, then mirrored.
    Canvas fish(400, 300);
    laneart::DrawFish(fish, 62, 150, 114, 178, series::kSunYellow);
    for (int y = 150; y < 178; ++y)
        for (int x = 62; x < 114; ++x)
            if (fish.At(x, y).opaque) c.Set(399 - x, y, fish.At(x, y).colour);
    for (int i = 0; i < 3; ++i) {
        Fill(c, Capsule({346.0f + i * 5, 156.0f + i * 6}, {360.0f + i * 5, 154.0f + i * 6}, 1.2f), series::kSnowWhite);
    }

    const char* name = "ペンモのキャッチ";
    laneart::DrawLettering(c, name, {Centred(name, 40), 22}, 40, series::kPink, 2.5f, 4);
    const char* hint = "クリックでスタート";
    const float x = Centred(hint, 17);
    Draw(c, RoundedRect(x - 12, 266, 400 - x + 12, 294, 12), {MakeRamp(series::kSkyBlue), Shading::Pillow, 4, 2});
    laneart::DrawLettering(c, hint, {x, 271}, 17, series::kSnowWhite, 1.5f, 2);
    return c;
}

}  // namespace

int main(int argc, char** argv) { return artgen::SheetMain(argc, argv, DrawTitle); }
