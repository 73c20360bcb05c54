// "hyouji.bmp": the field's small pictures, 364 x 300: READY (0,0) and GO
// (0,73) banners of 361 x 72; the digits 0-9 (28 x 33, 29 apart from 0,146)
// and the unit mark at (290,146); the three scene labels (111 x 13, 112
// apart from 0,180); four grain frames (32 x 32, 33 apart from 0,194); the
// cursor up (132,194) and pressed (149,194), 16 x 16 with the hot spot at
// the top left; bonus items 1-6 (31 x 24, 32 apart from 0,227), the tall
// item 7 at (192,227) 31 x 72; the egg on its parachute at (224,194) 51 x 86.
#include <cmath>
#include <cstdio>

#include "games/graincatch/art/grain_art.h"
#include "resources/art/series_palette.h"
#include "tools/artgen/lettering.h"
#include "tools/artgen/sheet.h"

namespace {

using namespace artgen;
using grainart::InCell;

constexpr float kPi = 3.14159265f;

// Centres the text in the 361 x 72 banner cell by measuring its width first, then adds a sparkle
// pair just past each end. For READY at height 56 and top 0, y = 0 + (72 - 56) / 2 - 2 = 6, so the
// text sits two pixels above true centre.
void Banner(Canvas& c, const char* text, int top, float height, Rgb colour) {
    const float w = grainart::TextWidthAt(text, height);
    InCell(c, 0, top, 361, 72, [&](Canvas& s) {
        const float x = (361 - w) / 2, y = top + (72 - height) / 2 - 2;
        grainart::DrawLettering(s, text, {x, y}, height, colour, 3, 4);
        // Sparkles at both ends.
        const Ramp star = MakeRamp(series::kSnowWhite);
        for (float side : {-1.0f, 1.0f}) {
            // 180.5 is the middle of the 361-wide cell, so each big sparkle sits 18 pixels beyond
            // its end of the text. For example, if w were 200, the sparkles would land at x 62.5
            // and 298.5.
            const float sx = 180.5f + side * (w / 2 + 18);
            Draw(s, grainart::Star({sx, top + 24.0f}, 9, 3.5f), {star, Shading::Flat, 0, 1.5f});
            // The small sparkle is pushed a further 10 pixels outward on the same side and drawn
            // lower, at 48 below the cell top.
            Draw(s, grainart::Star({sx + side * 10, top + 48.0f}, 5, 2), {star, Shading::Flat, 0, 1});
        }
    });
}

// Digit d gets a 28-wide cell starting at 29 * d, leaving a one-pixel gap between cells. Digit 9
// ends at x 288, which clears the unit mark's cell at 290.
void Digits(Canvas& c) {
    for (int d = 0; d < 10; ++d) {
        // The second byte ends the string, so a single digit can be passed as text to TextWidthAt
        // and DrawLettering.
        const char text[2] = {char('0' + d), 0};
        const float h = 26;
        const float w = grainart::TextWidthAt(text, h);
        InCell(c, 29 * d, 146, 28, 33, [&](Canvas& s) {
            // The glyph is centred in the cell and then nudged one pixel left. Its top is set at
            // 148, two rows below the cell top.
            grainart::DrawLettering(s, text, {29 * d + (28 - w) / 2 - 1, 148}, h, series::kSunYellow, 2, 2);
        });
    }
    // The unit mark: the player's bowl heaped with sand.
    InCell(c, 290, 146, 28, 33, [&](Canvas& s) {
        // A hand-built ramp of four tones from light to dark, plus one darker colour after them.
        const Ramp sand{{grainart::kSandLight, grainart::kSand, grainart::kSandDark, {170, 116, 60}},
                        {122, 76, 40}};
        const Ramp bowl = MakeRamp(series::kPink);
        // The heap is drawn first, with the same centre as the rim, so the basin drawn next covers
        // its lower half and the sand appears to sit inside the bowl.
        Draw(s, Ellipse({304, 163}, 10, 8), {sand, Shading::Pillow, 3, 1.5f});
        // The basin is the part of a 13 x 12 ellipse below y 163, joined with a flat ellipse 2.5
        // tall that forms the rim.
        const Shape basin = Union(Intersect(Ellipse({304, 163}, 13, 12), RoundedRect(290, 163, 318, 179, 0)),
                                  Ellipse({304, 163}, 13, 2.5f));
        Draw(s, basin, {bowl, Shading::Pillow, 3, 1.5f});
        // A pale stripe across rows 167 to 169, clipped to the basin so it follows the bowl's
        // curve.
        Fill(s, Intersect(basin, RoundedRect(290, 167, 318, 169, 0)), Mix(bowl.tones[0], series::kSnowWhite, 0.5f));
        for (Vec2 g : {Vec2{302, 150}, Vec2{307, 153}})
            Draw(s, Circle(g, 1.8f), {sand, Shading::Pillow, 1, 1});
    });
}

// The three label cells are 112 apart and 111 wide, so the NIGHT plate spans x 224 to 334.
void Labels(Canvas& c) {
    static const char* kNames[3] = {"SEASIDE", "DESERT", "NIGHT"};
    static const Rgb kPlates[3] = {series::kDeepSky, {214, 100, 60}, {60, 60, 130}};
    for (int i = 0; i < 3; ++i) {
        const int left = 112 * i;
        InCell(c, left, 180, 111, 13, [&](Canvas& s) {
            // With a height of 12 and a corner radius of 6, the plate's ends come out fully round.
            Draw(s, RoundedRect(left + 1.0f, 180.5f, left + 110.0f, 192.5f, 6),
                 {MakeRamp(kPlates[i]), Shading::Pillow, 2, 1});
        });
        // The text is drawn after the InCell call returns, so it lands on top of the finished
        // plate.
        grainart::CellText(c, kNames[i], left, 180, 111, 13, 8, series::kSnowWhite, 1);
    }
}

// The tip of the arrow is the first polygon point, at (left + 1, 195), which is the hot spot.
// Every other point is scaled by k from that tip, so the pressed frame shrinks the arrow toward
// the hot spot without moving it. For example, the far point 12 wide becomes 10.2.
void Cursor(Canvas& c, int left, bool pressed) {
    InCell(c, left, 194, 16, 16, [&](Canvas& s) {
        const float l = left + 1.0f, t = 195;
        const float k = pressed ? 0.85f : 1.0f;
        const Shape arrow = Polygon({{l, t}, {l + 12 * k, t + 8 * k}, {l + 7 * k, t + 8.5f * k},
                                     {l + 11 * k, t + 13.5f * k}, {l + 9 * k, t + 14 * k},
                                     {l + 5.5f * k, t + 10 * k}, {l + 2 * k, t + 13 * k}});
        Draw(s, arrow, {MakeRamp(pressed ? series::kSunYellow : series::kPink), Shading::Pillow, 2, 1});
    });
}

// All parts are placed as fractions of w and h. For the 29 x 20 fish in the first bonus cell, the
// body radii come out to 10.44 x 7.2. The tail triangle is widened by 1 before it is joined to the
// body.
void Fish(Canvas& s, float left, float top, float w, float h, Rgb colour) {
    const Ramp ramp = MakeRamp(colour);
    const Vec2 centre{left + w * 0.56f, top + h * 0.5f};
    const Shape body = Ellipse(centre, w * 0.36f, h * 0.36f);
    const Shape tail = Offset(Polygon({{left + w * 0.26f, centre.y}, {left + w * 0.06f, top + h * 0.16f},
                                       {left + w * 0.06f, top + h * 0.84f}}),
                              1);
    Draw(s, Union(body, tail), {ramp, Shading::Pillow, h * 0.2f, 1});
    const Vec2 eye{left + w * 0.76f, centre.y - h * 0.08f};
    Fill(s, Circle(eye, 1.6f), grainart::kEyeDark);
    Fill(s, Circle({eye.x - 0.4f, eye.y - 0.6f}, 0.6f), series::kSnowWhite);
}

// Kind k maps to the cell at 32 * (k - 1), so kind 1 is at x 0 and kind 6 at x 160. Any other kind
// matches no case and leaves its cell empty.
void BonusItem(Canvas& c, int kind) {
    const int left = 32 * kind - 32, top = 227;
    const float l = float(left), t = float(top);
    InCell(c, left, top, 31, 24, [&](Canvas& s) {
        switch (kind) {
        case 1:  // a fish
            Fish(s, l + 1, t + 2, 29, 20, {120, 190, 250});
            break;
        case 2: {  // cherries
            const Ramp red = MakeRamp({224, 40, 64});
            Fill(s, Stroke({{l + 9, t + 16}, {l + 17, t + 3}, {l + 22, t + 15}}, 1.0f), {80, 130, 50});
            Draw(s, Ellipse({l + 21, t + 4}, 5, 2.2f), {MakeRamp({92, 170, 60}), Shading::Flat, 0, 1});
            for (Vec2 p : {Vec2{l + 9, t + 17}, Vec2{l + 22, t + 16}}) {
                Draw(s, Circle(p, 5.5f), {red, Shading::Pillow, 2, 1});
                Fill(s, Circle({p.x - 2, p.y - 2}, 1.2f), series::kSnowWhite);
            }
            break;
        }
        case 3: {  // a wrapped candy
            const Ramp wrap = MakeRamp(series::kPink);
            const Vec2 m{l + 15.5f, t + 12};
            // Both wrapper ends are drawn before the candy's oval, so the oval hides their inner
            // points.
            Draw(s, Polygon({{m.x - 7, m.y}, {l + 1, t + 4}, {l + 1, t + 20}}), {wrap, Shading::Flat, 0, 1});
            Draw(s, Polygon({{m.x + 7, m.y}, {l + 30, t + 4}, {l + 30, t + 20}}), {wrap, Shading::Flat, 0, 1});
            Draw(s, Ellipse(m, 9, 7), {wrap, Shading::Pillow, 3, 1});
            // Each stripe is clipped to an ellipse one pixel smaller than the candy, which keeps
            // the stripes inside its outline.
            for (float dx : {-4.0f, 1.0f, 6.0f})
                Fill(s, Intersect(Ellipse(m, 8, 6), Capsule({m.x + dx, m.y - 8}, {m.x + dx - 4, m.y + 8}, 1)),
                     series::kSnowWhite);
            break;
        }
        case 4: {  // a strawberry
            const Vec2 m{l + 15.5f, t + 13};
            // Two circles over a downward triangle make the berry's rounded top and pointed base.
            Draw(s, Union(Circle({m.x - 4, m.y - 2}, 6), Union(Circle({m.x + 4, m.y - 2}, 6),
                                                                Polygon({{m.x - 9, m.y}, {m.x + 9, m.y},
                                                                         {m.x, m.y + 10}}))),
                 {MakeRamp({236, 50, 70}), Shading::Pillow, 3, 1});
            for (Vec2 p : {Vec2{-4, 0}, Vec2{3, -2}, Vec2{0, 4}, Vec2{5, 3}, Vec2{-3, 5}})
                Fill(s, Ellipse({m.x + p.x, m.y + p.y}, 0.7f, 1), {255, 230, 140});
            Draw(s, grainart::Star({m.x, m.y - 8}, 6, 2.5f), {MakeRamp({90, 180, 70}), Shading::Flat, 0, 1});
            break;
        }
        case 5: {  // a rice ball
            const Vec2 m{l + 15.5f, t + 12};
            const Ramp rice{{series::kSnowWhite, {240, 242, 248}, {214, 220, 236}, {186, 194, 222}}, {90, 100, 140}};
            // Offsetting the triangle by 2.5 rounds its corners into a rice-ball shape.
            Draw(s, Offset(Polygon({{m.x, m.y - 8}, {m.x + 10, m.y + 8}, {m.x - 10, m.y + 8}}), 2.5f),
                 {rice, Shading::Pillow, 3, 1});
            Draw(s, RoundedRect(m.x - 5, m.y + 2, m.x + 5, m.y + 11, 1), {MakeRamp({50, 70, 70}), Shading::Flat, 0, 0});
            break;
        }
        case 6: {  // a gold coin with a star
            const Vec2 m{l + 15.5f, t + 12};
            const Ramp gold = MakeRamp(series::kSunYellow);
            Draw(s, Ellipse(m, 11, 11), {gold, Shading::Pillow, 3, 1});
            Draw(s, grainart::Star(m, 6, 2.6f), {gold, Shading::Flat, 0, 0});
            Fill(s, grainart::Star(m, 5, 2.0f), gold.tones[0]);
            break;
        }
        }
    });
}

void TallItem(Canvas& c) {
    // A soft-serve ice cream on its cone.
    const float l = 192, t = 227;
    // The cell is 31 x 72, so it reaches row 298 of the 300-row sheet.
    InCell(c, 192, 227, 31, 72, [&](Canvas& s) {
        const float cx = l + 15.5f;
        const Ramp cone = MakeRamp({222, 160, 84});
        const Shape coneShape = Polygon({{cx - 10, t + 36}, {cx + 10, t + 36}, {cx, t + 70}});
        Draw(s, coneShape, {cone, Shading::Pillow, 3, 1});
        // Seven passes, with d running from 0 to 36, cross diagonal lines in both directions. Each
        // line is clipped to the cone.
        for (float d = 0; d < 40; d += 6) {
            Fill(s, Intersect(coneShape, Capsule({cx - 14, t + 36 + d}, {cx + 14, t + 46 + d}, 0.6f)), cone.tones[2]);
            Fill(s, Intersect(coneShape, Capsule({cx + 14, t + 36 + d}, {cx - 14, t + 46 + d}, 0.6f)), cone.tones[2]);
        }
        const Ramp cream{{series::kSnowWhite, {250, 236, 240}, {236, 206, 220}, {214, 176, 200}}, {150, 100, 140}};
        // The scoops shrink as they rise. The lowest reaches t + 40, which covers the cone's top
        // edge at t + 36.
        Draw(s, Union({Ellipse({cx, t + 34}, 13, 6), Ellipse({cx, t + 25}, 11, 6), Ellipse({cx, t + 16}, 8, 5.5f),
                       Ellipse({cx, t + 9}, 5, 4.5f), Circle({cx + 1, t + 4}, 2.5f)}),
             {cream, Shading::Pillow, 3, 1});
        Fill(s, Circle({cx + 3, t + 20}, 1.5f), series::kPink);
        Fill(s, Circle({cx - 5, t + 29}, 1.5f), {120, 200, 250});
    });
}

void Egg(Canvas& c) {
    const float l = 224, t = 194;
    InCell(c, 224, 194, 51, 86, [&](Canvas& s) {
        const float cx = l + 25.5f;
        // Strings from the canopy's rim to the egg.
        for (float dx : {-22.0f, -8.0f, 8.0f, 22.0f})
            Fill(s, Capsule({cx + dx, t + 20}, {cx + dx * 0.35f, t + 44}, 0.6f), {110, 100, 130});
        const Ramp canopy = MakeRamp(series::kPink);
        // The dome is the part of the ellipse above t + 22. A flat ellipse is joined to it as the
        // rim.
        const Shape dome = Intersect(Ellipse({cx, t + 22}, 24, 20), RoundedRect(l, t, l + 51, t + 22, 0));
        Draw(s, Union(dome, Ellipse({cx, t + 21}, 24, 3)), {canopy, Shading::Pillow, 5, 1.5f});
        Fill(s, Intersect(dome, Ellipse({cx, t + 22}, 9, 20)), Mix(canopy.tones[0], series::kSnowWhite, 0.5f));
        const Ramp shell{{series::kSnowWhite, {246, 240, 226}, {224, 214, 196}, {196, 184, 170}}, {120, 100, 90}};
        const Shape egg = Ellipse({cx, t + 64}, 16, 20);
        Draw(s, egg, {shell, Shading::Pillow, 6, 2});
        for (Vec2 p : {Vec2{-6, -8}, Vec2{5, -2}, Vec2{-3, 6}, Vec2{8, 9}, Vec2{-9, 3}})
            Fill(s, Ellipse({cx + p.x, t + 64 + p.y}, 2, 1.5f), {214, 170, 120});
    });
}

// Every piece is drawn into its own cell, and no two cells overlap. The grain frames sit at 0, 33,
// 66 and 99, so the last one ends at 131, just before the cursor at 132.
Canvas DrawHyouji() {
    Canvas c(364, 300);
    Banner(c, "READY", 0, 56, series::kPink);
    Banner(c, "GO!", 73, 60, series::kSunYellow);
    Digits(c);
    Labels(c);
    for (int f = 0; f < 4; ++f) grainart::DrawGrain(c, 33 * f, 194, f);
    Cursor(c, 132, false);
    Cursor(c, 149, true);
    for (int k = 1; k <= 6; ++k) BonusItem(c, k);
    TallItem(c);
    Egg(c);
    return c;
}

}  // namespace

int main(int argc, char** argv) {
    // The glyphs are defined before DrawHyouji is handed to SheetMain, so they already exist when
    // any lettering is drawn.
    grainart::DefineJapaneseGlyphs();
    return artgen::SheetMain(argc, argv, DrawHyouji);
}
