// "sonota.bmp": the passers-by, 316 x 711, feet on each row's bottom.
//   kind 0, a curious chick: five walk frames 55 apart (54 x 119), facing
//           right on row 0, left on row 120;
//   kind 1, a jogger: five frames 63 apart (62 x 120), right on row 240,
//           left on row 361;
//   kind 2, a scooter rider: three frames 81 apart (80 x 114), left on row
//           482, right on row 597.
#include <cmath>

#include "games/graincatch/art/grain_art.h"
#include "resources/art/series_palette.h"
#include "tools/artgen/sheet.h"

namespace {

using namespace artgen;
using grainart::Figure;
using grainart::Hat;

constexpr float kPi = 3.14159265f;

// Draws a right-facing picture and copies it into the cell, mirrored when
// the passer-by walks left.
void Facing(Canvas& c, int left, int top, int w, int h, bool toLeft, const std::function<void(Canvas&)>& draw) {
    Canvas scratch(c.Width(), c.Height());
    draw(scratch);
    for (int y = top; y < top + h && y < c.Height(); ++y)
        for (int x = 0; x < w; ++x) {
            const int from = toLeft ? left + w - 1 - x : left + x;
            if (scratch.At(from, y).opaque) c.Set(left + x, y, scratch.At(from, y).colour);
        }
}

void Chick(Canvas& c, int frame, int top, bool toLeft) {
    const int left = 55 * frame;
    Facing(c, left, top, 54, 119, toLeft, [&](Canvas& s) {
        Figure f;
        f.foot = {left + 27.0f, top + 118.0f};
        f.head = 15;
        f.body = series::kSunYellow;
        f.facing = 0.7f;
        f.step = -1 + frame * 0.5f;
        f.bob = frame == 2 ? 1.0f : 0.0f;
        f.height = 4.2f;
        f.girth = 0.9f;
        grainart::DrawFigure(s, f);
        // A tuft on its head, and a small bag on a strap.
        const float hx = left + 27.0f, hy = top + 118.0f - f.bob - 3.2f * 15 - 15;
        Fill(s, Stroke({{hx - 2, hy + 1}, {hx, hy - 6}, {hx + 3, hy + 1}}, 1.3f), {230, 160, 40});
    });
}

void Jogger(Canvas& c, int frame, int top, bool toLeft) {
    const int left = 63 * frame;
    Facing(c, left, top, 62, 120, toLeft, [&](Canvas& s) {
        Figure f;
        f.foot = {left + 30.0f, top + 119.0f};
        f.head = 17;
        f.body = {100, 200, 150};
        f.facing = 0.8f;
        f.step = -1 + frame * 0.5f;
        f.bob = frame == 2 ? 0.0f : 2.0f;
        f.hat = Hat::Headband;
        f.height = 4.8f;
        f.girth = 0.95f;
        f.arms = false;
        // Arms swing against the legs.
        const float swing = f.step * 9;
        const float sy = top + 119.0f - f.bob - 1.9f * 17;
        grainart::DrawArm(s, {left + 26.0f, sy}, {left + 26.0f + swing, sy + 12}, 3.2f, f.body);
        grainart::DrawFigure(s, f);
        grainart::DrawArm(s, {left + 34.0f, sy}, {left + 34.0f - swing, sy + 12}, 3.2f, f.body);
    });
}

void Scooter(Canvas& c, int frame, int top, bool toLeft) {
    const int left = 81 * frame;
    Facing(c, left, top, 80, 114, toLeft, [&](Canvas& s) {
        const float l = float(left), b = top + 113.0f;
        const float bob = frame == 1 ? 1.0f : 0.0f;
        // Speed lines trailing behind.
        for (int i = 0; i < 3; ++i) {
            const float y = b - 40 - i * 14 + frame * 2;
            Fill(s, Capsule({l + 2, y}, {l + 14 - i * 3, y}, 1.2f), series::kSnowWhite);
        }
        Figure f;
        f.foot = {l + 40, b - 10};
        f.head = 17;
        f.body = {236, 104, 72};
        f.facing = 0.8f;
        f.bob = bob;
        f.hat = Hat::Helmet;
        f.height = 5.2f;
        f.arms = false;
        f.armsTo = {l + 62, b - 70 - bob};
        // Scooter: deck, stem and handlebar, two wheels.
        const Ramp frameRamp = MakeRamp(series::kSkyBlue);
        Draw(s, RoundedRect(l + 18, b - 14, l + 66, b - 8, 3), {frameRamp, Shading::Pillow, 2, 1.5f});
        Draw(s, Capsule({l + 64, b - 11}, {l + 60, b - 72}, 2.5f), {frameRamp, Shading::Flat, 0, 1.5f});
        Draw(s, Capsule({l + 55, b - 72}, {l + 67, b - 74}, 2.5f), {MakeRamp({70, 70, 90}), Shading::Flat, 0, 1});
        grainart::DrawFigure(s, f);
        const Ramp tyre = MakeRamp({70, 70, 90});
        for (float wx : {l + 22, l + 64}) {
            Draw(s, Circle({wx, b - 6}, 6), {tyre, Shading::Pillow, 2, 1});
            const float a = (frame * 60 + wx) * kPi / 180;
            Fill(s, Capsule({wx - 4 * std::cos(a), b - 6 - 4 * std::sin(a)}, {wx + 4 * std::cos(a), b - 6 + 4 * std::sin(a)}, 0.8f),
                 {200, 200, 220});
        }
    });
}

Canvas DrawSonota() {
    Canvas c(316, 711);
    for (int f = 0; f < 5; ++f) {
        Chick(c, f, 0, false);
        Chick(c, f, 120, true);
        Jogger(c, f, 240, false);
        Jogger(c, f, 361, true);
    }
    for (int f = 0; f < 3; ++f) {
        Scooter(c, f, 482, true);
        Scooter(c, f, 597, false);
    }
    return c;
}

}  // namespace

int main(int argc, char** argv) { return artgen::SheetMain(argc, argv, DrawSonota); }
