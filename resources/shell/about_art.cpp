/*
 * Draws the parts the about pictures share, namely title lettering, a banded sky, sun rays, clouds
 * and Penmo, straight onto the caller's canvas, so whatever is called later covers what came
 * earlier. Sky and Rays are sized for the kWidth by kHeight picture. AboutPictureMain is a
 * program's main: it defines the Japanese glyphs, then calls the given draw function once and
 * writes its canvas as 149.bmp and as a preview sheet.
 */
#include "resources/shell/about_art.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "resources/art/series_art.h"
#include "tools/artgen/picture_files.h"

namespace shellart {

using namespace artgen;

// The fixed trailing values are the same for every title drawn through here, so the programs'
// lettering matches; only text, place, height and colour change.
void Lettering(Canvas& c, const char* text, Vec2 origin, float height, Rgb colour) {
    seriesart::DrawLettering(c, text, origin, height, colour, 2, 3, 0.28f, 0.07f);
}

void Sky(Canvas& c, const std::vector<Rgb>& bands) {
    // A zero-radius rectangle over the whole picture, banded from y 0 to kHeight, so the first
    // colour is at the top and the last at the bottom.
    FillBands(c, RoundedRect(0, 0, kWidth, kHeight, 0), {0, 0}, {0, kHeight}, bands);
}

void Rays(Canvas& c, Vec2 from, Rgb colour, int count) {
    for (int i = 0; i < count; ++i) {
        // Wedge i starts at i/count of a full turn and spans 0.55 of half that step: with count 14
        // one starts every 25.7 degrees, about 7.1 degrees wide. The corners 500 pixels out lie
        // past the 349-pixel diagonal, so each wedge reaches the picture's edge.
        const float a = i * 2 * kPi / count, b = a + kPi / count * 0.55f;
        Fill(c, Polygon({from, {from.x + 500 * std::cos(a), from.y + 500 * std::sin(a)},
                         {from.x + 500 * std::cos(b), from.y + 500 * std::sin(b)}}),
             colour);
    }
}

void Cloud(Canvas& c, Vec2 at, float s) {
    const Ramp cloud{{series::kSnowWhite, {236, 242, 252}, {210, 224, 244}, {186, 204, 236}},
                     {132, 160, 210}};
    // Three circles on a rounded base, all scaled by s: the cloud runs from 1.2 s left of at to
    // 1.3 s right of it, 35 pixels wide for s 14.
    const Shape puffs = Union({Circle({at.x - s * 0.7f, at.y + s * 0.1f}, s * 0.55f),
                               Circle({at.x, at.y - s * 0.2f}, s * 0.75f),
                               Circle({at.x + s * 0.8f, at.y + s * 0.15f}, s * 0.5f),
                               RoundedRect(at.x - s * 1.2f, at.y, at.x + s * 1.3f, at.y + s * 0.6f,
                                           s * 0.3f)});
    Draw(c, puffs, {cloud, Shading::Pillow, s * 0.3f, 1});
}

void DrawPenmo(Canvas& c, const Penmo& p) {
    const float r = p.r;
    const Ramp body = MakeRamp(p.body);
    const Ramp belly{{series::kSnowWhite, {236, 238, 248}, {206, 212, 234}, {176, 184, 220}},
                     body.outline};
    const Vec2 bodyC{p.foot.x, p.foot.y - r * 0.62f};
    // Body and head centres sit 0.62 r and 1.55 r above the foot, so the head's top is 2.55 r up,
    // 51 pixels for r 20.
    const Vec2 headC{p.foot.x, p.foot.y - r * 1.55f};
    Draw(c,
         Union(Ellipse({p.foot.x - r * 0.38f, p.foot.y - r * 0.13f}, r * 0.3f, r * 0.14f),
               Ellipse({p.foot.x + r * 0.38f, p.foot.y - r * 0.13f}, r * 0.3f, r * 0.14f)),
         {MakeRamp(p.helmet ? Rgb{150, 160, 184} : kBeak), Shading::Pillow, r * 0.12f, 2});
    // Arms are drawn before the body so the shoulders tuck behind it; raised hands go 1.05 r out
    // and 0.75 r above the head centre.
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 shoulder{p.foot.x + side * r * 0.62f, bodyC.y - r * 0.2f};
        const Vec2 hand = p.armsUp ? Vec2{p.foot.x + side * r * 1.05f, headC.y - r * 0.75f}
                                   : Vec2{p.foot.x + side * r * 0.86f, bodyC.y + r * 0.15f};
        Draw(c, Capsule(shoulder, hand, r * 0.2f), {body, Shading::Pillow, r * 0.1f, 2});
    }
    Draw(c, Ellipse(bodyC, r * 0.72f, r * 0.58f), {body, Shading::Pillow, r * 0.25f, 2});
    if (p.helmet) {
        Draw(c, RoundedRect(bodyC.x - r * 0.4f, bodyC.y - r * 0.3f, bodyC.x + r * 0.4f,
                            bodyC.y + r * 0.25f, r * 0.12f),
             {belly, Shading::Pillow, r * 0.08f, 1});
        Fill(c, Circle({bodyC.x - r * 0.16f, bodyC.y - r * 0.03f}, r * 0.12f), series::kSunYellow);
        Fill(c, RoundedRect(bodyC.x + r * 0.06f, bodyC.y - r * 0.15f, bodyC.x + r * 0.3f,
                            bodyC.y - r * 0.05f, r * 0.04f),
             series::kGrassGreen);
        Fill(c, RoundedRect(bodyC.x + r * 0.06f, bodyC.y + r * 0.02f, bodyC.x + r * 0.3f,
                            bodyC.y + r * 0.12f, r * 0.04f),
             series::kPink);
    } else {
        Draw(c, Ellipse({bodyC.x, bodyC.y + r * 0.05f}, r * 0.45f, r * 0.42f),
             {belly, Shading::Flat, 0, 0});
    }
    if (p.helmet) {
        // Drawn before the head, so the head hides the ball's lower edge.
        Draw(c, Circle({headC.x, headC.y - r * 1.12f}, r * 0.16f),
             {MakeRamp(series::kSunYellow), Shading::Pillow, r * 0.06f, 1});
    }
    Draw(c, Circle(headC, r), {body, Shading::Pillow, r * 0.35f, 2});
    Draw(c, Ellipse({headC.x, headC.y + r * 0.18f}, r * 0.74f, r * 0.56f),
         {belly, Shading::Pillow, r * 0.12f, 0});
    if (p.helmet) {
        // A glass dome's shine over the head.
        Fill(c, Stroke({{headC.x - r * 0.72f, headC.y - r * 0.2f}, {headC.x - r * 0.55f, headC.y - r * 0.6f},
                        {headC.x - r * 0.25f, headC.y - r * 0.82f}},
                       r * 0.07f),
             Mix(p.body, series::kSnowWhite, 0.7f));
    }
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 eye{headC.x + side * r * 0.32f, headC.y + r * 0.02f};
        if (p.happy) {
            Fill(c, Stroke({{eye.x - r * 0.12f, eye.y + r * 0.04f}, {eye.x, eye.y - r * 0.08f},
                            {eye.x + r * 0.12f, eye.y + r * 0.04f}},
                           r * 0.045f),
                 kEyeDark);
        } else {
            Fill(c, Ellipse(eye, r * 0.11f, r * 0.14f), kEyeDark);
            Fill(c, Circle({eye.x - r * 0.04f, eye.y - r * 0.06f}, r * 0.045f), series::kSnowWhite);
        }
        Fill(c, Ellipse({headC.x + side * r * 0.52f, headC.y + r * 0.26f}, r * 0.12f, r * 0.07f),
             kBlush);
    }
    Draw(c,
         Offset(Polygon({{headC.x - r * 0.13f, headC.y + r * 0.16f},
                         {headC.x + r * 0.13f, headC.y + r * 0.16f},
                         {headC.x, headC.y + r * 0.34f}}),
                r * 0.03f),
         {MakeRamp(kBeak), Shading::Flat, 0, 1});
}

int AboutPictureMain(int argc, char** argv, Canvas (*draw)()) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUT_DIR PREVIEW_DIR\n", argc > 0 ? argv[0] : "about");
        return 2;
    }
    seriesart::DefineJapaneseGlyphs();
    const Canvas c = draw();
    const std::string out = argv[1];
    const std::string preview = argv[2];
    // The && skips the preview when the BMP write fails; either failure returns 1, and a wrong
    // argument count returns 2.
    const bool ok = WriteBmp24(out + "/149.bmp", c) && WriteContactSheet(preview + "/about.png", {c}, 1);
    if (!ok) {
        std::fprintf(stderr, "%s: cannot write the about picture\n", argv[0]);
        return 1;
    }
    return 0;
}

}  // namespace shellart
