// "palologo.bmp" of this program: the maker's logo over the whole field,
// 500 x 375: the balloon emblem large, PALO SVENTA in the maker's candy
// lettering below it, on a pale sky.
#include <vector>

#include "games/throwdodge/art/dodge_art.h"
#include "resources/art/series_palette.h"
#include "tools/artgen/sheet.h"

namespace {

using namespace artgen;
using dodgeart::kFieldH;
using dodgeart::kFieldW;

// The maker's balloon, its envelope centred at (cx, top + 26 k), k times
// the size it has on the maker's small logo strip.
void Balloon(Canvas& c, float cx, float top, float k) {
    // P maps the balloon's own coordinates onto the canvas: with k = 2.6 and top 34, the envelope
    // centre P(0, 26) lands at y = 101.6, radius 54.6.
    auto P = [&](float x, float y) { return Vec2{cx + x * k, top + y * k}; };
    const Ramp pink = MakeRamp(series::kPink);
    const Ramp white{{series::kSnowWhite, {234, 240, 252}, {196, 210, 238}, {160, 176, 220}}, pink.outline};
    const Ramp ochre = MakeRamp(series::kSandOchre);
    const float line = 2;
    // A circle joined to a tapered neck, grown by 2k so the neck's corners are rounded.
    const Shape envelope = Union(Circle(P(0, 26), 21 * k),
                                 Offset(Polygon({P(-17, 36), P(17, 36), P(5, 55), P(-5, 55)}), 2 * k));
    const Ramp rope{{{150, 100, 60}}, {96, 60, 40}};
    // Ropes, basket, rim, stripes and collar all come before the envelope, so the envelope's neck
    // covers their tops.
    for (float side : {-1.0f, 1.0f})
        Draw(c, Capsule(P(side * 5, 55), P(side * 6.5f, 66), 0.6f * k), {rope, Shading::Flat, 0, 1.5f});
    Draw(c, RoundedRect(cx - 8 * k, top + 65 * k, cx + 8 * k, top + 77 * k, 3 * k), {ochre, Shading::Pillow, 3 * k, line});
    Draw(c, RoundedRect(cx - 9.5f * k, top + 64 * k, cx + 9.5f * k, top + 68 * k, 2 * k),
         {MakeRamp({196, 128, 64}), Shading::Flat, 0, 1.5f});
    for (int i = 0; i < 2; ++i)
        Fill(c, Capsule(P(-5, 70.5f + i * 3), P(5, 70.5f + i * 3), 0.55f * k), ochre.tones[2]);
    Draw(c, RoundedRect(cx - 6 * k, top + 53 * k, cx + 6 * k, top + 58 * k, 1.5f * k), {pink, Shading::Flat, 0, 1.5f});
    Draw(c, envelope, {pink, Shading::Pillow, 6 * k, line});
    const Shape inside = Offset(envelope, -0.5f * k);
    // A thin ring between two ellipses, clipped to the inset envelope, forms the seam line.
    Fill(c, Subtract(Intersect(inside, Ellipse(P(0, 30), 16 * k, 30 * k)), Ellipse(P(0, 30), 15 * k, 29 * k)), pink.tones[2]);
    const Shape gore = Intersect(inside, Ellipse(P(0, 30), 8.5f * k, 29 * k));
    Draw(c, gore, {white, Shading::Pillow, 4 * k, 0});
    // The outline traces the grown gore only where it lies inside the envelope.
    Outline(c, Intersect(Offset(inside, -0.5f * k), Offset(gore, k)), 1.5f, pink.tones[3]);
    Fill(c, Ellipse(P(-11, 15), 3 * k, 4.5f * k), series::kSnowWhite);
    Fill(c, Circle(P(-14.5f, 23), 1.3f * k), series::kSnowWhite);
}

void Twinkle(Canvas& c, Vec2 at, float size) {
    const Shape star = Union(Polygon({{at.x, at.y - size}, {at.x + size * 0.28f, at.y}, {at.x, at.y + size}, {at.x - size * 0.28f, at.y}}),
                             Polygon({{at.x - size, at.y}, {at.x, at.y - size * 0.28f}, {at.x + size, at.y}, {at.x, at.y + size * 0.28f}}));
    Draw(c, Offset(star, 0.6f), {MakeRamp(series::kSunYellow), Shading::Flat, 0, 1.5f});
    Fill(c, Circle(at, size * 0.18f), series::kSnowWhite);
}

Canvas DrawLogo() {
    Canvas c(kFieldW, kFieldH);
    const std::vector<Rgb> sky = {{250, 252, 255}, {240, 248, 255}, {228, 242, 253}, {214, 236, 252}, {200, 229, 250}};
    // The rectangle reaches one pixel past every edge of the 500 x 375 field, so the bands cover
    // the whole canvas.
    FillBands(c, RoundedRect(-1, -1, 501, 376, 0), {0, 0}, {0, 375}, sky);
    dodgeart::DrawCloud(c, {96, 236}, 14);
    dodgeart::DrawCloud(c, {410, 92}, 12);
    Balloon(c, 250, 34, 2.6f);
    const float h = 46;
    const char* word = "PALO SVENTA";
    // The weight 0.25 goes to both measuring and drawing, so subtracting w / 2 centres the word on
    // x = 250.
    const float w = dodgeart::LetteringWidth(word, h, 0.25f);
    dodgeart::DrawLettering(c, word, {250 - w / 2, 282}, h, series::kSkyBlue, 2, 3, 0.25f);
    // The first two twinkles are placed from w, so they follow the word's right end.
    Twinkle(c, {250 + w / 2 + 16, 280}, 9);
    Twinkle(c, {250 + w / 2 + 8, 326}, 5);
    Twinkle(c, {150, 70}, 7);
    return c;
}

}  // namespace

int main(int argc, char** argv) { return artgen::SheetMain(argc, argv, DrawLogo); }
