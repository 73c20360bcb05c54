// "parts2.bmp": the small parts of the lane-runner, each in the rectangle
// the game reads: digits, icons, cursor, jump pad, balloons, sparks,
// snowflake, the thrown fish, the hover gauge, the combo label and the
// marker over a targeted item.
#include <cmath>
#include <string>

#include "resources/art/series_palette.h"
#include "games/lanerunner/art/lane_art.h"
#include "tools/artgen/lettering.h"
#include "tools/artgen/sheet.h"

namespace {

using namespace artgen;
using laneart::CellText;
using laneart::InCell;

const Rgb kInk{48, 40, 84};

// Three digit rows: 26 x 35 cells at y 0 and y 35, and 19 x 23 cells at y 219; ten 26-wide cells
// end at x 260, where the ammo icon begins.
void Digits(Canvas& c) {
    for (int d = 0; d < 10; ++d) {
        const std::string t(1, char('0' + d));
        CellText(c, t.c_str(), 26 * d, 0, 26, 35, 24, series::kSnowWhite);   // throws
        CellText(c, t.c_str(), 26 * d, 35, 26, 35, 24, series::kSunYellow);  // score
        CellText(c, t.c_str(), 19 * d, 219, 19, 23, 15, series::kPink);      // combo
    }
}

// The fish box is one pixel in from the cell's sides, 260..293.
void AmmoIcon(Canvas& c) {
    InCell(c, 260, 0, 33, 35, [](Canvas& s) {
        laneart::DrawFish(s, 261, 7, 292, 29, series::kSkyBlue);
    });
}

// Two 16 x 16 cells side by side; the pressed arrow is pink and shifted one pixel right and down
// to look pushed in.
void Cursor(Canvas& c) {
    for (int pressed = 0; pressed < 2; ++pressed) {
        const int left = 260 + 16 * pressed;
        InCell(c, left, 35, 16, 16, [&](Canvas& s) {
            const Rgb fill = pressed ? series::kPink : series::kSnowWhite;
            const float o = pressed ? 1.0f : 0.0f;
            const Shape arrow = Polygon({{left + 1.5f + o, 36.5f + o}, {left + 1.5f + o, 48.0f},
                                         {left + 5.0f + o, 44.5f}, {left + 8.0f + o, 50.0f},
                                         {left + 10.0f + o, 49.0f}, {left + 7.5f + o, 43.5f},
                                         {left + 12.5f, 43.5f}});
            Draw(s, arrow, {{{fill}, kInk}, Shading::Flat, 0, 1.2f});
        });
    }
}

// The cell spans x 293..395; cx 344 is its centre and bottom 112 its last row.
void JumpPad(Canvas& c) {
    InCell(c, 293, 0, 102, 113, [](Canvas& s) {
        const float cx = 344, bottom = 112;
        const Ramp red = MakeRamp({236, 84, 92});
        // A hand-written white-to-lilac ramp for the mat's inner surface.
        const Ramp white = {{series::kSnowWhite, {236, 238, 248}, {204, 210, 234}, {172, 180, 218}},
                            {120, 60, 80}};
        const Ramp spring = MakeRamp({150, 160, 186});
        // Springs under a round trampoline top, seen from behind and above.
        for (float x : {-30.0f, 0.0f, 30.0f}) {
            std::vector<Vec2> coil;
            // 25 points climbing 1.4 pixels each, 33.6 tall, wiggling 6 either side, so a coil
            // tops out at 37.6 above bottom, hidden under the mat drawn next.
            for (int i = 0; i <= 24; ++i) {
                coil.push_back({cx + x + 6 * std::sin(i * 0.9f), bottom - 4 - i * 1.4f});
            }
            Draw(s, Stroke(coil, 1.6f), {spring, Shading::Flat, 0, 1});
        }
        // The base ellipse is drawn over the coils' lower ends, which start at the same height.
        Draw(s, Ellipse({cx, bottom - 4}, 46, 6), {MakeRamp({110, 110, 150}), Shading::Flat, 0, 2});
        const Shape mat = Ellipse({cx, bottom - 44}, 48, 16);
        Draw(s, mat, {red, Shading::Pillow, 6, 2});
        Draw(s, Ellipse({cx, bottom - 46}, 36, 10), {white, Shading::Pillow, 3, 0});
        // Chevrons pointing up: jump here.
        for (int i = 0; i < 3; ++i) {
            // Chevron tips at y 54, 38 and 22, each 10 tall, so the highest stays inside the cell.
            const float y = bottom - 58 - i * 16.0f;
            Draw(s, Stroke({{cx - 16, y + 10}, {cx, y}, {cx + 16, y + 10}}, 4),
                 {MakeRamp(series::kSunYellow), Shading::Pillow, 2, 2});
        }
    });
}

// Three colour columns by four size rows of 13 x 13 cells, filling x 0..39 and y 70..122.
void Sparks(Canvas& c) {
    const Rgb colours[3] = {series::kSunYellow, series::kSnowWhite, series::kPink};
    for (int a = 0; a < 3; ++a) {
        for (int b = 0; b < 4; ++b) {
            const int left = 13 * a, top = 70 + 13 * b;
            InCell(c, left, top, 13, 13, [&](Canvas& s) {
                const Vec2 centre{left + 6.5f, top + 6.5f};
                // Outer radius is min(2.5 + b + 1, 6): 3.5, 4.5, 5.5, then 6 instead of 6.5 so the
                // top row's star fits the 6.5 half cell; each row also turns 18 degrees more.
                const float r = 2.5f + b;
                const Ramp ramp = MakeRamp(colours[a]);
                Draw(s, laneart::Star(centre, std::min(r + 1.0f, 6.0f), 1.4f + b * 0.35f, -90 + b * 18.0f),
                     {ramp, Shading::Flat, 0, 1});
                Fill(s, Circle(centre, 1.0f), ramp.tones[0]);
            });
        }
    }
}

// The cell 26..39 x 190..203 has its centre at (32.5, 196.5).
void Snowflake(Canvas& c) {
    InCell(c, 26, 190, 13, 13, [](Canvas& s) {
        const Vec2 o{32.5f, 196.5f};
        const Rgb ice{206, 226, 250};
        for (int i = 0; i < 3; ++i) {
            const float a = i * 3.14159265f / 3;
            // Three bars at 0, 60 and 120 degrees make six arms.
            const Vec2 d{5.0f * std::cos(a), 5.0f * std::sin(a)};
            // Each bar is drawn first grown by 0.9 in a darker blue, then again in ice, leaving a
            // thin dark rim.
            Fill(s, Offset(Capsule({o.x - d.x, o.y - d.y}, {o.x + d.x, o.y + d.y}, 0.8f), 0.9f), {120, 150, 210});
            Fill(s, Capsule({o.x - d.x, o.y - d.y}, {o.x + d.x, o.y + d.y}, 0.8f), ice);
        }
        Fill(s, Circle(o, 1.2f), series::kSnowWhite);
    });
}

// The cell spans x 39..133 and y 70..114; the pennant reaches x 132, just inside the right edge.
void Flyer(Canvas& c) {
    InCell(c, 39, 70, 94, 44, [](Canvas& s) {
        // A gull gliding to the left with a pennant in tow.
        const Ramp white = {{series::kSnowWhite, {236, 238, 248}, {200, 208, 232}, {168, 178, 216}},
                            {84, 90, 130}};
        const Ramp pink = MakeRamp(series::kPink);
        // The pennant goes first so the tow line and the gull paint over it.
        Draw(s, Polygon({{92, 80}, {132, 74}, {132, 98}, {92, 92}}), {pink, Shading::Flat, 0, 1});
        Draw(s, Capsule({80, 88}, {92, 86}, 0.7f), {white, Shading::Flat, 0, 0.6f});
        const Shape wings = Union(Stroke({{46, 84}, {58, 76}, {66, 86}}, 3.2f),
                                  Stroke({{66, 86}, {76, 74}, {88, 80}}, 3.2f));
        Draw(s, wings, {white, Shading::Pillow, 2, 1.5f});
        Draw(s, Ellipse({66, 89}, 13, 6), {white, Shading::Pillow, 3, 1.5f});
        Draw(s, Polygon({{50, 88}, {55, 86.5f}, {55, 90.5f}}), {MakeRamp({255, 164, 48}), Shading::Flat, 0, 1});
        Fill(s, Circle({58, 87.5f}, 1.2f), kInk);
        // The label is placed in the 34 x 20 box on the pennant.
        CellText(s, "GO!", 96, 76, 34, 20, 11, series::kSnowWhite, 1);
    });
}

// Two 65 x 149 balloons side by side from x 133, both with the band pattern; the same sizes as the
// rare balloon sheet.
void Balloons(Canvas& c) {
    InCell(c, 133, 70, 65, 149, [](Canvas& s) {
        laneart::DrawBalloon(s, 133, 70, 65, 149, {236, 72, 84}, 1);
    });
    InCell(c, 198, 70, 65, 149, [](Canvas& s) {
        laneart::DrawBalloon(s, 198, 70, 65, 149, series::kSkyBlue, 1);
    });
}

// Two 95 x 13 strips, off at y 122 and on at y 135; the bar is grey or yellow by state.
void HoverGauge(Canvas& c) {
    for (int on = 0; on < 2; ++on) {
        const int top = 122 + 13 * on;
        InCell(c, 0, top, 95, 13, [&](Canvas& s) {
            const Rgb base = on ? series::kSunYellow : Rgb{150, 156, 186};
            Draw(s, RoundedRect(1, top + 1, 94, top + 12, 5), {MakeRamp(base), Shading::Pillow, 2, 1});
        });
        // The label is drawn on the sheet after its bar, in pink when on and pale grey when off.
        CellText(c, "HOVER", 0, top, 95, 13, 8, on ? series::kPink : Rgb{222, 226, 240}, 1);
    }
}

void ThrownFish(Canvas& c) {
    // The fish box is one pixel in from each side of the 51 x 28 cell.
    InCell(c, 0, 148, 51, 28, [](Canvas& s) { laneart::DrawFish(s, 1, 149, 50, 175, series::kSkyBlue); });
}

void ComboLabels(Canvas& c) {
    // These labels begin at x 190, where the ten 19-wide combo digits end.
    CellText(c, "COMBO", 190, 219, 59, 23, 13, series::kSunYellow);
    CellText(c, "GREAT", 249, 219, 59, 23, 13, series::kGrassGreen);
}

void Marker(Canvas& c) {
    // The cell spans x 308..367; 337.5 is its centre.
    InCell(c, 308, 219, 59, 23, [](Canvas& s) {
        const Ramp pink = MakeRamp(series::kPink);
        // A downward triangle grown by 1.5 to round it, pointing at the item beneath.
        const Shape arrow = Offset(Polygon({{325, 222}, {350, 222}, {337.5f, 240}}), 1.5f);
        Draw(s, arrow, {pink, Shading::Pillow, 3, 2});
        for (float side : {-1.0f, 1.0f}) {
            // Stars 20 pixels either side of the arrow, at x 317.5 and 357.5.
            Draw(s, laneart::Star({337.5f + side * 20, 229}, 5, 2.2f),
                 {MakeRamp(series::kSunYellow), Shading::Flat, 0, 1});
        }
    });
}

Canvas DrawParts() {
    // 396 wide takes the jump pad's right column at x 395; 242 tall takes the combo row ending at
    // 242.
    Canvas c(396, 242);
    Digits(c);
    AmmoIcon(c);
    Cursor(c);
    JumpPad(c);
    Sparks(c);
    Snowflake(c);
    Flyer(c);
    Balloons(c);
    HoverGauge(c);
    ThrownFish(c);
    ComboLabels(c);
    Marker(c);
    return c;
}

}  // namespace

int main(int argc, char** argv) { return artgen::SheetMain(argc, argv, DrawParts); }
