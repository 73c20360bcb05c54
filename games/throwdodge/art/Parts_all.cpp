// "Parts_all.bmp": every small picture of the game on one sheet: the
// thrower's eight frames along the top, the fence strip, the mouse-button
// indicator, the eleven kinds of thrown things with their frames, the score
// digits, the READY and GO banners and the cursor, each at its cell.
#include <cmath>
#include <vector>

#include "games/throwdodge/art/dodge_art.h"
#include "games/throwdodge/art/thrown_art.h"
#include "resources/art/series_palette.h"
#include "tools/artgen/lettering.h"
#include "tools/artgen/sheet.h"

namespace {

using namespace artgen;
using dodgeart::InCell;

// The fence strip in front of the thrower's path, its top slanting with it.
void Strip(Canvas& c) {
    const int left = 0, top = 73, w = 249, h = 38;
    const float slope = 17.0f / 224;
    const float rise = w * slope;  // the strip's top falls this much to the left
    InCell(c, left, top, w, h, [&](Canvas& s) {
        const Ramp wood = MakeRamp({214, 150, 92});
        const Shape rail = Polygon({{left + 0.0f, top + rise + 8}, {left + float(w), top + 8.0f},
                                    {left + float(w), top + 15.0f}, {left + 0.0f, top + rise + 15}});
        for (int i = 0; i < 12; ++i) {
            const float x = left + 8 + i * 21.2f;
            const float y = top + 2 + (w - (x - left)) * slope;
            Draw(s, RoundedRect(x - 5, y, x + 5, top + h + 4.0f, 4), {wood, Shading::Pillow, 3, 1.5f});
            Fill(s, Circle({x, y + 4}, 1.2f), wood.tones[3]);
        }
        Draw(s, Offset(rail, 1), {wood, Shading::Pillow, 3, 1.5f});
        // A hedge along the foot of the fence.
        const Ramp leaves = MakeRamp({82, 170, 72});
        std::vector<Shape> puffs;
        for (int i = 0; i <= 16; ++i) {
            const float x = left + i * 16.0f;
            puffs.push_back(Circle({x, top + h - 5.0f + ((i * 7) % 3)}, 9.0f + (i % 3)));
        }
        Draw(s, Union(puffs), {leaves, Shading::Pillow, 4, 1.5f});
    });
}

// The mouse-button indicator: a mouse whose buttons light while held.
void Indicator(Canvas& c, int frame) {
    const int left = frame * 69, top = 112, w = 68, h = 92;
    InCell(c, left, top, w, h, [&](Canvas& s) {
        const float cx = left + w / 2.0f;
        const Ramp shell = {{series::kSnowWhite, {236, 238, 248}, {206, 212, 234}, {176, 184, 220}}, {70, 78, 130}};
        Fill(s, Stroke({{cx, top + 30.0f}, {cx + 2, top + 18.0f}, {cx - 6, top + 9.0f}, {cx + 4, top + 2.0f}}, 1.6f), {70, 78, 130});
        const Shape mouse = RoundedRect(cx - 22, top + 28, cx + 22, top + 88, 21);
        Draw(s, mouse, {shell, Shading::Pillow, 6, 2});
        const Ramp lit = MakeRamp(frame ? series::kPink : Rgb{176, 184, 220});
        for (float side : {-1.0f, 1.0f}) {
            const Shape button = Intersect(Offset(mouse, -4),
                                           RoundedRect(side < 0 ? cx - 30 : cx + 1.5f, top + 20, side < 0 ? cx - 1.5f : cx + 30, top + 54, 0));
            Draw(s, button, {lit, Shading::Pillow, 3, 0});
        }
        Fill(s, RoundedRect(cx - 1, top + 30, cx + 1, top + 54, 0), {70, 78, 130});
        Fill(s, RoundedRect(cx - 18, top + 53, cx + 18, top + 55, 0), {176, 184, 220});
        if (frame) {  // the little motion marks of a busy mouse
            for (float side : {-1.0f, 1.0f})
                for (int i = 0; i < 2; ++i)
                    Fill(s, Capsule({cx + side * (25 + i * 4.0f), top + 32.0f + i * 8}, {cx + side * (30 + i * 4.0f), top + 28.0f + i * 8}, 1.3f),
                         MakeRamp(series::kPink).outline);
        }
        Fill(s, Ellipse({cx - 12, top + 66}, 3, 6), series::kSnowWhite);
    });
}

void Digits(Canvas& c) {
    const TextStyle style{48, 0.3f, 0};
    for (int d = 0; d < 10; ++d) {
        const char text[2] = {char('0' + d), 0};
        const int left = 42 * d, top = 444;
        const float w = TextWidth(text, style);
        InCell(c, left, top, 41, 60, [&](Canvas& s) {
            dodgeart::DrawLettering(s, text, {left + (38 - w) / 2, top + 4.0f}, 48, series::kSunYellow, 2, 3, 0.3f);
        });
    }
}

// A ribbon across the banner's cell with the word on it.
void Banner(Canvas& c, const char* text, int top, Rgb colour, Rgb ribbon) {
    const float h = 46, w = dodgeart::LetteringWidth(text, h, 0.28f);
    const float t = float(top);
    InCell(c, 0, top, 364, 56, [&](Canvas& s) {
        const Ramp band = MakeRamp(ribbon);
        for (float side : {-1.0f, 1.0f}) {
            // The ribbon's folded tails, cut in a V.
            const float x0 = side < 0 ? 2.0f : 362.0f, x1 = side < 0 ? 48.0f : 316.0f;
            Draw(s, Polygon({{x0, t + 16}, {x1, t + 16}, {x1, t + 50}, {x0, t + 50}, {x0 - side * 12, t + 33}}),
                 {band, Shading::Flat, 0, 2});
            Fill(s, Polygon({{x1, t + 46}, {x1 - side * 14, t + 46}, {x1, t + 52}}), band.tones[3]);
        }
        Draw(s, RoundedRect(34, t + 8, 330, t + 46, 8), {band, Shading::Pillow, 5, 2});
        Fill(s, RoundedRect(40, t + 12, 324, t + 14, 1), band.tones[0]);
        dodgeart::DrawLettering(s, text, {(364 - 4 - w) / 2, t + 3}, h, colour, 2.5f, 4, 0.28f);
    });
}

// An arrow pointer with its tip at the top-left pixel.
void Cursor(Canvas& c) {
    const float l = 365, t = 505;
    InCell(c, 365, 505, 16, 16, [&](Canvas& s) {
        const Shape arrow = Polygon({{l + 1, t + 1}, {l + 1, t + 14}, {l + 4.5f, t + 10.5f}, {l + 7.5f, t + 15},
                                     {l + 10, t + 13.5f}, {l + 7.5f, t + 9.5f}, {l + 12, t + 9.5f}});
        Draw(s, arrow, {MakeRamp(series::kPink), Shading::Pillow, 2, 1});
    });
}

Canvas DrawParts() {
    Canvas c(450, 618);
    for (int frame = 0; frame < 4; ++frame) {
        dodgeart::DrawThrower(c, 47 * frame, 0, frame, -1);
        dodgeart::DrawThrower(c, 47 * (frame + 4), 0, frame, 1);
    }
    Strip(c);
    Indicator(c, 0);
    Indicator(c, 1);
    for (int kind = 0; kind < 11; ++kind) {
        const dodgeart::ThrownKind& k = dodgeart::kThrownKinds[kind];
        for (int frame = 0; frame < k.frames; ++frame)
            dodgeart::DrawThrown(c, kind, frame, k.x + frame * (k.w + 1.0f), float(k.y));
    }
    Digits(c);
    Banner(c, "READY", 505, series::kPink, {64, 86, 160});
    Banner(c, "GO!", 562, series::kSunYellow, {214, 64, 96});
    Cursor(c);
    return c;
}

}  // namespace

int main(int argc, char** argv) { return artgen::SheetMain(argc, argv, DrawParts); }
