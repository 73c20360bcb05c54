// "hubologo.bmp": the partner firm's logo over the whole field, 500 x 375:
// the HUBO WORKS wheel emblem, a smiling hub with six spokes, above the
// firm's name on a warm cream ground.
#include <cmath>
#include <vector>

#include "games/throwdodge/art/dodge_art.h"
#include "resources/art/series_palette.h"
#include "tools/artgen/lettering.h"
#include "tools/artgen/sheet.h"

namespace {

using namespace artgen;
using dodgeart::kFieldH;
using dodgeart::kFieldW;

constexpr float kPi = 3.14159265f;

void Emblem(Canvas& c, Vec2 o, float r) {
    const Ramp tyre = MakeRamp({72, 140, 96});
    const Ramp rim = MakeRamp(series::kSunYellow);
    const Ramp hub = MakeRamp({250, 132, 64});
    Draw(c, Circle(o, r), {tyre, Shading::Pillow, r * 0.22f, 2});
    // Tread blocks around the tyre.
    for (int i = 0; i < 18; ++i) {
        const float a = (i * 20 + 10) * kPi / 180;
        Fill(c, Circle({o.x + (r - 5) * std::cos(a), o.y + (r - 5) * std::sin(a)}, 2.6f), tyre.tones[3]);
    }
    Draw(c, Circle(o, r * 0.7f), {rim, Shading::Pillow, r * 0.1f, 2});
    Fill(c, Circle(o, r * 0.6f), Mix(rim.tones[1], series::kSnowWhite, 0.55f));
    for (int i = 0; i < 6; ++i) {
        const float a = (i * 60 - 90) * kPi / 180;
        Draw(c, Capsule(o, {o.x + r * 0.58f * std::cos(a), o.y + r * 0.58f * std::sin(a)}, r * 0.06f),
             {rim, Shading::Flat, 0, 1.5f});
    }
    // The hub wears the firm's smile.
    const float hr = r * 0.3f;
    Draw(c, Circle(o, hr), {hub, Shading::Pillow, hr * 0.35f, 2});
    const Rgb dark{60, 36, 40};
    for (float s : {-1.0f, 1.0f}) {
        Fill(c, Ellipse({o.x + s * hr * 0.38f, o.y - hr * 0.15f}, hr * 0.12f, hr * 0.17f), dark);
        Fill(c, Circle({o.x + s * hr * 0.38f - hr * 0.04f, o.y - hr * 0.22f}, hr * 0.05f), series::kSnowWhite);
    }
    std::vector<Vec2> smile;
    for (int k = 0; k <= 10; ++k) {
        const float a = (20 + k * 14) * kPi / 180;
        smile.push_back({o.x + hr * 0.5f * std::cos(a), o.y + hr * 0.1f + hr * 0.4f * std::sin(a)});
    }
    Fill(c, Stroke(smile, hr * 0.07f), dark);
    Fill(c, Ellipse({o.x - r * 0.5f, o.y - r * 0.62f}, r * 0.12f, r * 0.07f), Mix(tyre.tones[0], series::kSnowWhite, 0.6f));
}

Canvas DrawLogo() {
    Canvas c(kFieldW, kFieldH);
    // Cream ground in soft bands toward the foot of the picture.
    const std::vector<Rgb> cream = {{255, 250, 236}, {255, 246, 226}, {253, 240, 214}, {250, 232, 200}};
    FillBands(c, RoundedRect(-1, -1, 501, 376, 0), {0, 0}, {0, 375}, cream);
    // Motion stripes behind the wheel: it rolls in from the left.
    const Ramp stripe = MakeRamp({250, 200, 150});
    for (int i = 0; i < 3; ++i)
        Fill(c, Capsule({120.0f - i * 16, 110.0f + i * 28}, {176.0f - i * 8, 110.0f + i * 28}, 5), stripe.tones[0]);
    Emblem(c, {250, 140}, 78);
    const char* name = "HUBO";
    const float h = 62, w = dodgeart::LetteringWidth(name, h, 0.28f);
    dodgeart::DrawLettering(c, name, {250 - w / 2, 236}, h, {72, 140, 96}, 2.5f, 4, 0.28f);
    const char* sub = "WORKS";
    const TextStyle subStyle{20, 0.26f, 6};
    const float sw = TextWidth(sub, subStyle);
    Draw(c, TextShape(sub, {250 - sw / 2, 316}, subStyle), {MakeRamp({250, 132, 64}), Shading::Pillow, 3, 1.5f});
    for (float s : {-1.0f, 1.0f})
        Fill(c, Capsule({250 + s * (sw / 2 + 14), 326}, {250 + s * (sw / 2 + 56), 326}, 1.5f), {250, 132, 64});
    return c;
}

}  // namespace

int main(int argc, char** argv) { return artgen::SheetMain(argc, argv, DrawLogo); }
