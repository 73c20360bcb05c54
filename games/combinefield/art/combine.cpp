// "combine.bmp": the combine seen from behind, in nine parts that the game
// lays over each other: the header and reel (behind everything), the
// shadow, the undercarriage, the body, the cab, Penmo at the wheel
// (upright, leaning both ways in two moods, crashed), the cab's front
// frame, the crawler tracks in three rolling pictures and the tail lights. Each part
// is drawn where it sits on the screen and then copied into its cell, so
// the parts meet when the game puts them together.
#include <cmath>

#include "games/combinefield/art/orchard_art.h"
#include "resources/art/series_palette.h"
#include "tools/artgen/sheet.h"

namespace {

using namespace artgen;

const Rgb kRed{226, 70, 64};
const Rgb kYellow{250, 200, 64};
const Rgb kTyre{72, 66, 88};
const Rgb kSteel{182, 190, 210};
const Rgb kInk{48, 40, 84};

// Draws on a screen-sized scratch canvas and copies the part's screen box
// (x, y, width, height) into the sheet at (left, top).
void Part(Canvas& c, int left, int top, int width, int height, int x, int y,
          const std::function<void(Canvas&)>& draw) {
    Canvas screen(400, 400);
    draw(screen);
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i)
            if (screen.Inside(x + i, y + j) && screen.At(x + i, y + j).opaque)
                c.Set(left + i, top + j, screen.At(x + i, y + j).colour);
}

constexpr float kMid = 195.5f;  // centre of the 175-wide parts at x 108
constexpr float kCab = 200.0f;  // centre of the 92-wide parts at x 154

void Header(Canvas& s) {
    // The cutting table reaches past the body on both sides, the reel
    // turning above it; the body hides its middle.
    const Ramp yellow = MakeRamp(kYellow);
    const Ramp red = MakeRamp(kRed);
    const Ramp steel = MakeRamp(kSteel);
    Draw(s, RoundedRect(109, 232, 282, 262, 8), {yellow, Shading::Pillow, 6, 2});
    for (int i = 0; i < 11; ++i)
        Fill(s, RoundedRect(114 + i * 15.5f, 250, 120 + i * 15.5f, 259, 2), yellow.tones[3]);
    // Reel: a shaft, spider arms and four bats.
    Draw(s, Capsule({114, 214}, {277, 214}, 2.5f), {steel, Shading::Flat, 0, 1.5f});
    for (float x : {124.0f, 267.0f}) {
        for (int k = 0; k < 4; ++k) {
            const float a = (45 + 90 * k) * 3.14159265f / 180;
            Draw(s, Capsule({x, 214}, {x + 3 * std::cos(a), 214 + 17 * std::sin(a)}, 1.4f), {steel, Shading::Flat, 0, 1});
        }
        Draw(s, Circle({x, 214}, 4), {steel, Shading::Pillow, 2, 1.5f});
    }
    for (float y : {197.0f, 229.0f})
        Draw(s, Capsule({112, y}, {279, y}, 2.8f), {yellow, Shading::Flat, 0, 1.5f});
    Draw(s, Capsule({112, 207}, {279, 207}, 2.4f), {yellow, Shading::Flat, 0, 1.5f});
    // Side plates and divider points at both ends.
    for (float side : {-1.0f, 1.0f}) {
        const float x = kMid + side * 84;
        Draw(s, RoundedRect(x - 3, 194, x + 3, 252, 2), {red, Shading::Pillow, 2, 1.5f});
        Draw(s, Polygon({{x - 5, 262}, {x + 5, 262}, {x + side * 2, 238}}), {yellow, Shading::Pillow, 3, 1.5f});
    }
}

void Shadow(Canvas& s) {
    const Rgb shade{120, 96, 56};
    Fill(s, RoundedRect(112, 282, 279, 310, 14), shade);
    Fill(s, RoundedRect(124, 276, 267, 284, 4), Mix(shade, {236, 196, 112}, 0.4f));
}

void Undercarriage(Canvas& s) {
    // The frame between the tracks and the straw outlet under the body.
    const Ramp dark = MakeRamp({96, 92, 118});
    const Ramp steel = MakeRamp(kSteel);
    Draw(s, RoundedRect(kMid - 56, 252, kMid + 56, 262, 3), {steel, Shading::Pillow, 2, 2});
    Draw(s, RoundedRect(kMid - 40, 270, kMid + 40, 300, 8), {dark, Shading::Pillow, 5, 2});
    for (int i = 0; i < 5; ++i)
        Fill(s, RoundedRect(kMid - 32 + i * 14.0f, 284, kMid - 24 + i * 14.0f, 298, 2), dark.tones[3]);
}

void Body(Canvas& s) {
    const Ramp red = MakeRamp(kRed);
    const Ramp tank = MakeRamp({240, 100, 88});
    const Ramp grey = MakeRamp({120, 116, 140});
    const Ramp steel = MakeRamp(kSteel);
    // Grain tank on top with its rim, the engine housing, a grille.
    Draw(s, RoundedRect(140, 192, 252, 226, 9), {tank, Shading::Pillow, 7, 2});
    Fill(s, RoundedRect(146, 195, 246, 199, 2), {250, 210, 90});
    Draw(s, RoundedRect(146, 214, 246, 282, 10), {red, Shading::Pillow, 8, 2});
    Fill(s, RoundedRect(152, 219, 240, 222, 1), red.tones[0]);
    Draw(s, RoundedRect(168, 232, 223, 262, 6), {grey, Shading::Pillow, 3, 2});
    for (int i = 0; i < 5; ++i) Fill(s, RoundedRect(172, 237 + i * 5.0f, 219, 239 + i * 5.0f, 1), grey.tones[3]);
    // The unloading auger folded along the tank's left side.
    Draw(s, Capsule({136, 202}, {176, 188}, 4), {steel, Shading::Pillow, 2, 1.5f});
    Draw(s, Capsule({176, 188}, {182, 196}, 3), {steel, Shading::Pillow, 2, 1.5f});
    // Side ladder and the exhaust stack.
    Draw(s, Stroke({{244, 222}, {252, 222}, {252, 288}}, 1.5f), {steel, Shading::Flat, 0, 1});
    for (int i = 0; i < 5; ++i) Fill(s, Capsule({246, 232 + i * 12.0f}, {252, 232 + i * 12.0f}, 1), kSteel);
    Draw(s, RoundedRect(232, 190, 239, 212, 3), {MakeRamp({100, 96, 120}), Shading::Pillow, 2, 1.5f});
    // The maker's badge.
    Draw(s, RoundedRect(kMid - 20, 266, kMid + 20, 276, 4), {MakeRamp(series::kSnowWhite), Shading::Flat, 0, 1.5f});
    Fill(s, Circle({kMid, 271}, 3), series::kPink);
}

void CabBack(Canvas& s) {
    const Ramp red = MakeRamp(kRed);
    const Ramp inside = MakeRamp({70, 90, 130});
    Draw(s, RoundedRect(158, 150, 242, 222, 8), {inside, Shading::Flat, 0, 2});
    Fill(s, RoundedRect(161, 153, 239, 219, 6), {96, 120, 162});
    Fill(s, RoundedRect(164, 190, 236, 219, 4), {80, 100, 144});
    Draw(s, RoundedRect(154, 212, 246, 231, 6), {red, Shading::Pillow, 5, 2});
    Draw(s, RoundedRect(155, 137, 245, 153, 6), {red, Shading::Pillow, 5, 2});
    Fill(s, RoundedRect(166, 139, 234, 141, 1), red.tones[0]);
}

enum class Driver { Upright, Left1, Left2, Right1, Right2, Crashed };

void Penmo(Canvas& s, Driver d) {
    using orchardart::Face;
    float lean = 0;
    Face face = Face::Calm;
    switch (d) {
    case Driver::Left1: lean = -16; break;
    case Driver::Left2: lean = -22; face = Face::Alarmed; break;
    case Driver::Right1: lean = 16; break;
    case Driver::Right2: lean = 22; face = Face::Alarmed; break;
    case Driver::Crashed: face = Face::Dizzy; break;
    default: break;
    }
    orchardart::DrawFigure(s, {{kCab, 226}, 24, series::kSkyBlue, face, true, lean});
    if (d == Driver::Crashed) {
        for (int i = 0; i < 3; ++i) {
            const float a = (i * 120 - 90) * 3.14159265f / 180;
            Draw(s, orchardart::Star({kCab + 30 * std::cos(a), 150 + 8 * std::sin(a)}, 7, 3),
                 {MakeRamp(series::kSunYellow), Shading::Flat, 0, 1});
        }
    }
}

void CabFront(Canvas& s) {
    const Ramp red = MakeRamp(kRed);
    // Pillars and the steering wheel in front of the driver.
    for (float x : {158.0f, 242.0f})
        Draw(s, RoundedRect(x - 4, 148, x + 4, 220, 3), {red, Shading::Pillow, 3, 2});
    Draw(s, Capsule({kCab - 15, 214}, {kCab + 15, 214}, 3.5f), {MakeRamp({90, 86, 110}), Shading::Pillow, 2, 1.5f});
    // A glint on the back window.
    Fill(s, Polygon({{166, 158}, {174, 158}, {166, 170}}), {220, 236, 250});
}

void Tracks(Canvas& s, int frame) {
    // Rubber crawler tracks seen from behind, the lugs running down as the
    // combine drives on: three pictures a third of a lug apart.
    const Ramp rubber = MakeRamp(kTyre);
    const Ramp steel = MakeRamp(kSteel);
    for (float side : {-1.0f, 1.0f}) {
        const float x = kMid + side * 66;
        const Shape track = RoundedRect(x - 17, 234, x + 17, 306, 12);
        Draw(s, track, {rubber, Shading::Pillow, 7, 2});
        const Shape inner = Offset(track, -3);
        for (int i = -1; i < 9; ++i) {
            const float y = 236 + i * 9.0f + frame * 3.0f;
            Fill(s, Intersect(inner, RoundedRect(x - 15, y, x + 15, y + 3.5f, 1)), rubber.tones[3]);
        }
        // The idler wheel at the top of the track.
        Draw(s, Ellipse({x, 244}, 9, 6), {steel, Shading::Pillow, 3, 1.5f});
        Fill(s, Circle({x, 244}, 2), rubber.tones[2]);
        // Mud cover over the track.
        Draw(s, RoundedRect(x - 19, 230, x + 19, 238, 4), {MakeRamp(kRed), Shading::Pillow, 3, 2});
    }
}

void TailLights(Canvas& s) {
    const Ramp lamp = MakeRamp({255, 110, 80});
    const Ramp amber = MakeRamp({255, 180, 60});
    for (float side : {-1.0f, 1.0f}) {
        const float x = kMid + side * 38;
        Draw(s, RoundedRect(x - 7, 238, x + 7, 248, 3), {lamp, Shading::Pillow, 3, 1.5f});
        Draw(s, RoundedRect(x - 7, 250, x + 7, 256, 2), {amber, Shading::Pillow, 2, 1.5f});
    }
    // A slow-vehicle triangle.
    Draw(s, Polygon({{kMid - 10, 230}, {kMid + 10, 230}, {kMid, 216}}), {MakeRamp({255, 140, 60}), Shading::Flat, 0, 1.5f});
    Fill(s, Polygon({{kMid - 5, 227}, {kMid + 5, 227}, {kMid, 220}}), {250, 210, 120});
}

Canvas DrawCombine() {
    Canvas c(361, 700);
    Part(c, 0, 0, 175, 104, 108, 173, Header);
    Part(c, 0, 105, 175, 101, 108, 254, Shadow);
    Part(c, 0, 207, 175, 108, 108, 231, Undercarriage);
    Part(c, 0, 316, 175, 114, 108, 189, Body);
    Part(c, 176, 0, 92, 96, 154, 136, CabBack);
    Part(c, 269, 0, 92, 96, 154, 136, [](Canvas& s) { Penmo(s, Driver::Upright); });
    Part(c, 176, 97, 92, 96, 154, 136, [](Canvas& s) { Penmo(s, Driver::Left1); });
    Part(c, 176, 194, 92, 96, 154, 136, [](Canvas& s) { Penmo(s, Driver::Left2); });
    Part(c, 269, 97, 92, 96, 154, 136, [](Canvas& s) { Penmo(s, Driver::Right1); });
    Part(c, 269, 194, 92, 96, 154, 136, [](Canvas& s) { Penmo(s, Driver::Right2); });
    Part(c, 269, 388, 92, 96, 154, 136, [](Canvas& s) { Penmo(s, Driver::Crashed); });
    Part(c, 176, 485, 92, 96, 154, 136, CabFront);
    for (int f = 0; f < 3; ++f)
        Part(c, 0, 431 + 74 * f, 175, 73, 108, 229, [f](Canvas& s) { Tracks(s, f); });
    Part(c, 0, 653, 175, 47, 108, 214, TailLights);
    return c;
}

}  // namespace

int main(int argc, char** argv) { return artgen::SheetMain(argc, argv, DrawCombine); }
