// "jama_big.bmp": the big obstacles, cells of 289 x 177 one under the
// other, each standing on its cell's bottom row: fence and bale walls,
// haystack and pumpkins, the mole and the turnip that rise out of the
// ground, the cows that cross, the walking pig and sheep in two steps,
// the barrels, crates, churns, melons, cabbages and sunflowers of the
// diagonal runs and the giant apple that falls from the sky. Cells nothing
// reads stay empty.
#include <cmath>
#include <functional>
#include <vector>

#include "games/combinefield/art/orchard_art.h"
#include "resources/art/series_palette.h"
#include "tools/artgen/sheet.h"

namespace {

using namespace artgen;

// Each cell is 289 wide and 177 tall, and DrawBig places them 178 rows apart, one row more than
// kH, so cell n starts at row 178 * n: cell 0 at 0, cell 1 at 178, and cell 23 at 4094, whose last
// row is 4270.
constexpr int kW = 289, kH = 177;
const Rgb kInk{48, 40, 84};
const Rgb kHay{236, 196, 88};
const Rgb kWood{186, 128, 76};

// Draws in a cell whose bottom centre is (cx, bottom); mirror flips it.
void Cell(Canvas& c, int top, bool mirror, const std::function<void(Canvas&, float cx, float bottom)>& draw) {
    // The scratch canvas is as tall as the sheet down to this cell's last row, so draw callbacks
    // work in sheet coordinates. Only rows top to top + kH - 1 are copied; anything drawn above
    // top is dropped.
    Canvas s(kW, top + kH);
    // The cell's bottom centre is cx = 144.5 and bottom = top + 176. For the cell at 178, shapes
    // stand on row 354.
    draw(s, kW / 2.0f, top + kH - 1.0f);
    for (int y = top; y < top + kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // Mirroring reads column kW - 1 - x, so sheet column 0 takes scratch column 288. The
            // picture flips about the vertical line through 144.5.
            const int sx = mirror ? kW - 1 - x : x;
            // Only opaque scratch pixels are written, so the rest of the cell keeps whatever the
            // sheet already holds.
            if (s.At(sx, y).opaque) c.Set(x, y, s.At(sx, y).colour);
        }
}

// The ellipse is centred 3 rows above the bottom with a vertical radius of 6. Its lower rows, past
// bottom, fall outside the scratch canvas, which ends at row bottom.
void GroundShadow(Canvas& s, float cx, float bottom, float half) {
    Fill(s, Ellipse({cx, bottom - 3}, half, 6), {150, 116, 60});
}

// The rails and outer posts use fixed x positions (4 to kW - 4, and 24 and kW - 24), not cx, so
// the fence spans the whole cell width.
void Fence(Canvas& s, float cx, float bottom) {
    const Ramp wood = MakeRamp(kWood);
    GroundShadow(s, cx, bottom, 140);
    for (float y : {bottom - 100, bottom - 56})
        Draw(s, RoundedRect(4, y - 12, kW - 4, y + 12, 5), {wood, Shading::Pillow, 5, 2});
    // The posts are drawn after the rails so they cover the rail ends. Each runs from 140 rows
    // above the ground down to the bottom row.
    for (float x : {24.0f, cx, kW - 24.0f})
        Draw(s, RoundedRect(x - 11, bottom - 140, x + 11, bottom - 1, 5), {wood, Shading::Pillow, 5, 2});
    // Hay piled against the foot of the fence.
    Draw(s, Union({Ellipse({70, bottom - 14}, 60, 18), Ellipse({cx + 40, bottom - 12}, 70, 16), Ellipse({250, bottom - 16}, 40, 18)}),
         {MakeRamp(kHay), Shading::Pillow, 6, 2});
}

// Two bales sit side by side on the ground and a third is centred on top, 69 rows higher.
void Bales(Canvas& s, float cx, float bottom) {
    const Ramp hay = MakeRamp(kHay);
    GroundShadow(s, cx, bottom, 142);
    auto bale = [&](float l, float t, float r, float b) {
        Draw(s, RoundedRect(l, t, r, b, 8), {hay, Shading::Pillow, 8, 2});
        // Straw lines start 10 rows under the bale's top and repeat every 12 rows while above b -
        // 6. A 69-tall bale gets lines at t + 10, 22, 34, 46 and 58.
        for (float y = t + 10; y < b - 6; y += 12) Fill(s, Capsule({l + 8, y}, {r - 8, y + 2}, 1), hay.tones[2]);
        // Two twine bands sit at 30% and 70% of each bale's width.
        for (float x : {l + (r - l) * 0.3f, l + (r - l) * 0.7f})
            Fill(s, RoundedRect(x - 2, t + 2, x + 2, b - 2, 1), {170, 90, 60});
    };
    // The ground bales are drawn first so the upper bale overlaps them.
    bale(4, bottom - 70, 144, bottom - 1);
    bale(146, bottom - 70, 285, bottom - 1);
    bale(60, bottom - 138, 228, bottom - 70);
}

void Haystack(Canvas& s, float cx, float bottom) {
    const Ramp hay = MakeRamp(kHay);
    GroundShadow(s, cx, bottom, 130);
    // The lower ellipse, centred 60 rows up with a vertical radius of 60, just reaches the bottom
    // row. The intersection below cuts off any pixels past it.
    const Shape stack = Union(Ellipse({cx, bottom - 60}, 120, 60), Ellipse({cx, bottom - 110}, 72, 60));
    Draw(s, Intersect(stack, RoundedRect(0, 0, kW, bottom, 0)), {hay, Shading::Pillow, 20, 2});
    for (int i = 0; i < 14; ++i) {
        // Straw heights follow i * 37 % 60 rather than a random source: i = 0, 1, 2, 3, 4 give 0,
        // 37, 14, 51, 28 rows above bottom - 40. The sheet comes out the same on every run.
        const float x = cx - 90 + i * 14.0f, y = bottom - 40 - (i * 37 % 60);
        Fill(s, Capsule({x, y}, {x + 8, y - 6}, 1.2f), hay.tones[2]);
    }
    Draw(s, Capsule({cx + 20, bottom - 170}, {cx + 40, bottom - 120}, 3), {MakeRamp(kWood), Shading::Flat, 0, 1.5f});
}

void Pumpkins(Canvas& s, float cx, float bottom) {
    GroundShadow(s, cx, bottom, 130);
    // Each pumpkin's centre is 0.8r above the ground and its vertical radius is 0.8r, so it rests
    // on the bottom row. For r = 60 the centre is at bottom - 48.
    auto pumpkin = [&](float x, float r) {
        const Ramp o = MakeRamp({248, 140, 40});
        const float y = bottom - r * 0.8f;
        Draw(s, Union({Ellipse({x, y}, r, r * 0.8f), Ellipse({x - r * 0.45f, y}, r * 0.6f, r * 0.78f),
                       Ellipse({x + r * 0.45f, y}, r * 0.6f, r * 0.78f)}),
             {o, Shading::Pillow, r * 0.3f, 2});
        // Three ribs follow the three lobes at -0.45r, 0 and 0.45r, each slanting slightly outward
        // at its lower end.
        for (float k : {-0.45f, 0.0f, 0.45f})
            Fill(s, Capsule({x + k * r, y - r * 0.6f}, {x + k * r * 1.2f, y + r * 0.6f}, 1.2f), o.tones[2]);
        Draw(s, Capsule({x, y - r * 0.8f}, {x + 6, y - r * 1.05f}, 4), {MakeRamp({110, 150, 70}), Shading::Flat, 0, 1.5f});
    };
    pumpkin(80, 60);
    pumpkin(212, 66);
    // The middle pumpkin is drawn last, so it overlaps both side ones.
    pumpkin(cx, 52);
}

void Mole(Canvas& s, float cx, float bottom) {
    // A round mole pushing out of a mound; the game raises it out of the
    // ground, so the mound sits at the bottom.
    const Ramp fur = MakeRamp({150, 110, 150});
    const Ramp soil = MakeRamp({170, 120, 74});
    Draw(s, Ellipse({cx, bottom - 90}, 72, 80), {fur, Shading::Pillow, 18, 2});
    Draw(s, Ellipse({cx, bottom - 70}, 34, 24), {MakeRamp({250, 200, 214}), Shading::Pillow, 6, 0});
    Draw(s, Circle({cx, bottom - 84}, 10), {MakeRamp(series::kPink), Shading::Pillow, 3, 1.5f});
    for (float side : {-1.0f, 1.0f}) {
        Fill(s, Capsule({cx + side * 30, bottom - 112}, {cx + side * 18, bottom - 116}, 2.5f), kInk);
        Draw(s, Ellipse({cx + side * 60, bottom - 50}, 20, 14), {MakeRamp({250, 190, 200}), Shading::Pillow, 4, 2});
    }
    // The mound is drawn after the fur, face and cheeks, so it hides the mole's lower body. Its
    // ellipse reaches 10 rows past bottom, beyond the scratch canvas.
    Draw(s, Union(Ellipse({cx, bottom - 16}, 138, 26), Ellipse({cx - 70, bottom - 30}, 40, 18)),
         {soil, Shading::Pillow, 8, 2});
    // Eight clods are spaced 31 px apart from cx - 110, and their heights step 0, 5, 10 rows by i
    // % 3.
    for (int i = 0; i < 8; ++i) Fill(s, Circle({cx - 110 + i * 31.0f, bottom - 20 - (i % 3) * 5}, 4), soil.tones[2]);
}

void Turnip(Canvas& s, float cx, float bottom) {
    const Ramp white = MakeRamp({246, 240, 250});
    const Ramp leaf = MakeRamp({90, 180, 80});
    for (int i = -2; i <= 2; ++i)
        Draw(s, Ellipse({cx + i * 22.0f, bottom - 140 - std::abs(i) * -6.0f}, 14, 34), {leaf, Shading::Pillow, 6, 2});
    // The triangle adds a root tip that meets the bottom row under the rounded bulb.
    const Shape bulb = Union(Ellipse({cx, bottom - 62}, 84, 60), Polygon({{cx - 30, bottom - 20}, {cx + 30, bottom - 20}, {cx, bottom}}));
    Draw(s, bulb, {white, Shading::Pillow, 16, 2});
    // The bulb shrunk by 2 px, cut to rows bottom - 122 to bottom - 96, colours the bulb's top 26
    // rows inside its outline.
    Fill(s, Intersect(Offset(bulb, -2), RoundedRect(0, bottom - 122, kW, bottom - 96, 0)), {200, 120, 210});
    for (float side : {-1.0f, 1.0f}) Fill(s, Ellipse({cx + side * 24, bottom - 64}, 5, 7), kInk);
    Fill(s, Stroke({{cx - 10, bottom - 44}, {cx, bottom - 38}, {cx + 10, bottom - 44}}, 2), kInk);
}

void Cow(Canvas& s, float cx, float bottom, int step) {
    // Facing left, walking.
    const Ramp white = MakeRamp({246, 244, 250});
    const Ramp pink = MakeRamp({250, 170, 180});
    const Ramp dark = MakeRamp({70, 64, 90});
    GroundShadow(s, cx, bottom, 110);
    // Only step 1 lifts legs: with step 0, lift is 0, so the legs matching i % 2 == step still
    // touch the ground.
    const float lift = step ? 6.0f : 0.0f;
    for (int i = 0; i < 4; ++i) {
        // Legs are 40 px apart and swing 6 px in pairs. With step 0, even legs shift +6 and odd
        // legs -6 (i = 0 gives cx - 54); step 1 reverses this.
        const float x = cx - 60 + i * 40.0f + (i % 2 ? 6 : -6) * (step ? 1 : -1);
        // The legs are drawn before the body so its lower edge, at bottom - 56, covers their tops.
        // The dark band fills the lowest 11 rows of each leg as a hoof.
        Draw(s, RoundedRect(x - 9, bottom - 70, x + 9, bottom - 1 - (i % 2 == step ? lift : 0), 6), {white, Shading::Pillow, 4, 2});
        Fill(s, RoundedRect(x - 9, bottom - 12 - (i % 2 == step ? lift : 0), x + 9, bottom - 1 - (i % 2 == step ? lift : 0), 4),
             dark.tones[1]);
    }
    const Shape body = RoundedRect(cx - 90, bottom - 130, cx + 90, bottom - 56, 34);
    Draw(s, body, {white, Shading::Pillow, 14, 2});
    // The patches are clipped to the body shrunk by 2 px, so none spill over the outline.
    for (Vec2 p : {Vec2{cx - 30, bottom - 110}, Vec2{cx + 40, bottom - 90}, Vec2{cx + 10, bottom - 70}})
        Fill(s, Intersect(Offset(body, -2), Ellipse(p, 22, 16)), dark.tones[1]);
    Draw(s, Capsule({cx + 88, bottom - 120}, {cx + 104, bottom - 80}, 3), {white, Shading::Flat, 0, 1.5f});
    // The head and muzzle sit left of the body and the tail at its right end, matching a cow that
    // faces left.
    Draw(s, Circle({cx - 96, bottom - 128}, 34), {white, Shading::Pillow, 10, 2});
    Draw(s, Ellipse({cx - 112, bottom - 110}, 22, 16), {pink, Shading::Pillow, 5, 2});
    for (float d : {-8.0f, 8.0f}) Fill(s, Circle({cx - 116 + d * 0.6f, bottom - 110}, 3), pink.tones[3]);
    Fill(s, Ellipse({cx - 104, bottom - 136}, 4, 5), kInk);
    Draw(s, Capsule({cx - 84, bottom - 160}, {cx - 76, bottom - 172}, 4), {MakeRamp({240, 220, 170}), Shading::Flat, 0, 1.5f});
    Draw(s, Ellipse({cx - 70, bottom - 146}, 12, 7), {white, Shading::Pillow, 3, 2});
    Draw(s, Circle({cx - 88, bottom - 90}, 7), {MakeRamp(series::kSunYellow), Shading::Pillow, 2, 1.5f});
}

void Pig(Canvas& s, float cx, float bottom, int step) {
    // Facing right, trotting.
    const Ramp pink = MakeRamp({250, 170, 190});
    GroundShadow(s, cx, bottom, 100);
    for (int i = 0; i < 4; ++i) {
        // Legs whose parity matches step end 10 rows above the ground and move 8 px right; the
        // others move 4 px left. Step 0 raises legs 0 and 2, and step 1 raises legs 1 and 3.
        const bool up = i % 2 == step;
        const float x = cx - 56 + i * 36.0f + (up ? 8 : -4);
        Draw(s, RoundedRect(x - 10, bottom - 50, x + 10, bottom - 1 - (up ? 10 : 0), 6), {pink, Shading::Pillow, 4, 2});
    }
    Draw(s, Ellipse({cx - 6, bottom - 82}, 92, 48), {pink, Shading::Pillow, 16, 2});
    Draw(s, Circle({cx + 76, bottom - 96}, 36), {pink, Shading::Pillow, 10, 2});
    Draw(s, Ellipse({cx + 110, bottom - 88}, 12, 16), {pink, Shading::Pillow, 4, 2});
    for (float d : {-5.0f, 5.0f}) Fill(s, Ellipse({cx + 112, bottom - 88 + d}, 2.5f, 3), pink.tones[3]);
    Fill(s, Ellipse({cx + 86, bottom - 108}, 4, 5), kInk);
    Draw(s, Polygon({{cx + 54, bottom - 124}, {cx + 76, bottom - 130}, {cx + 60, bottom - 146}}), {pink, Shading::Flat, 0, 2});
    // A four-point zigzag stroke at the body's left end forms the curly tail, opposite the head at
    // cx + 76.
    Draw(s, Stroke({{cx - 96, bottom - 96}, {cx - 108, bottom - 104}, {cx - 102, bottom - 112}, {cx - 112, bottom - 116}}, 2.5f),
         {pink, Shading::Flat, 0, 1.5f});
}

void Sheep(Canvas& s, float cx, float bottom, int step) {
    // Facing left, walking.
    const Ramp wool = {{series::kSnowWhite, {238, 238, 246}, {212, 214, 232}, {184, 188, 216}}, {100, 100, 140}};
    const Ramp face = MakeRamp({90, 80, 104});
    GroundShadow(s, cx, bottom, 100);
    for (int i = 0; i < 4; ++i) {
        const bool up = i % 2 == step;
        // The leg shifts are the pig's reversed (-8 for raised, +4 otherwise), matching the sheep
        // facing left.
        const float x = cx - 54 + i * 36.0f + (up ? -8 : 4);
        Draw(s, RoundedRect(x - 6, bottom - 56, x + 6, bottom - 1 - (up ? 10 : 0), 4), {face, Shading::Pillow, 3, 2});
    }
    std::vector<Shape> puffs;
    // Seven lower puffs alternate 10 rows lower for odd i, and five upper puffs sit at bottom -
    // 120. Union merges them so the fleece is shaded as one outline.
    for (int i = 0; i < 7; ++i) puffs.push_back(Circle({cx - 70 + i * 24.0f, bottom - 96 + (i % 2) * 10.0f}, 30));
    for (int i = 0; i < 5; ++i) puffs.push_back(Circle({cx - 52 + i * 26.0f, bottom - 120.0f}, 26));
    Draw(s, Union(puffs), {wool, Shading::Pillow, 12, 2});
    Draw(s, Ellipse({cx - 100, bottom - 108}, 24, 30), {face, Shading::Pillow, 8, 2});
    Draw(s, Ellipse({cx - 120, bottom - 118}, 14, 6), {face, Shading::Pillow, 3, 2});
    Fill(s, Circle({cx - 104, bottom - 114}, 4), series::kSnowWhite);
    // The pupil sits 1 px left of the eye's white, so the sheep looks the way it faces.
    Fill(s, Circle({cx - 105, bottom - 114}, 2), kInk);
    Draw(s, Circle({cx - 92, bottom - 138}, 14), {wool, Shading::Pillow, 5, 2});
}

void Barrel(Canvas& s, float cx, float bottom) {
    const Ramp wood = MakeRamp(kWood);
    const Ramp hoop = MakeRamp({130, 130, 150});
    GroundShadow(s, cx, bottom, 90);
    // The ellipse is 8 px wider on each side than the rounded rect, so the union bulges at mid
    // height like a barrel.
    const Shape b = Union(RoundedRect(cx - 76, bottom - 150, cx + 76, bottom - 1, 30), Ellipse({cx, bottom - 76}, 84, 70));
    Draw(s, b, {wood, Shading::Pillow, 18, 2});
    for (float y : {bottom - 130, bottom - 24})
        Fill(s, Intersect(Offset(b, -1), RoundedRect(0, y - 6, kW, y + 6, 0)), hoop.tones[1]);
    for (int i = -2; i <= 2; ++i) Fill(s, Intersect(Offset(b, -3), RoundedRect(cx + i * 28 - 1.0f, 0, cx + i * 28 + 1.0f, bottom, 0)), wood.tones[2]);
}

void Crate(Canvas& s, float cx, float bottom) {
    const Ramp wood = MakeRamp({214, 164, 96});
    GroundShadow(s, cx, bottom, 110);
    Draw(s, RoundedRect(cx - 100, bottom - 140, cx + 100, bottom - 1, 6), {wood, Shading::Pillow, 10, 2});
    Fill(s, RoundedRect(cx - 88, bottom - 128, cx + 88, bottom - 13, 3), wood.tones[2]);
    // The two crossing capsules make an X brace over the inner panel.
    Fill(s, Capsule({cx - 80, bottom - 120}, {cx + 80, bottom - 20}, 9), wood.tones[1]);
    Fill(s, Capsule({cx - 80, bottom - 20}, {cx + 80, bottom - 120}, 9), wood.tones[1]);
    // Apples peeking over the top.
    for (int i = 0; i < 6; ++i)
        Draw(s, Circle({cx - 75 + i * 30.0f, bottom - 144}, 14), {MakeRamp({236, 64, 64}), Shading::Pillow, 4, 2});
}

void Churn(Canvas& s, float cx, float bottom) {
    const Ramp tin = MakeRamp({200, 208, 226});
    GroundShadow(s, cx, bottom, 80);
    // Body, sloping shoulder and neck are merged before drawing, so one shading runs over the
    // whole churn.
    Draw(s, Union({RoundedRect(cx - 62, bottom - 110, cx + 62, bottom - 1, 12),
                   Polygon({{cx - 62, bottom - 108}, {cx + 62, bottom - 108}, {cx + 30, bottom - 140}, {cx - 30, bottom - 140}}),
                   RoundedRect(cx - 32, bottom - 168, cx + 32, bottom - 136, 8)}),
         {tin, Shading::Pillow, 14, 2});
    Fill(s, RoundedRect(cx - 58, bottom - 60, cx + 58, bottom - 40, 0), {90, 150, 230});
    for (float side : {-1.0f, 1.0f}) Draw(s, Capsule({cx + side * 48, bottom - 126}, {cx + side * 70, bottom - 116}, 5), {tin, Shading::Flat, 0, 2});
}

void Melon(Canvas& s, float cx, float bottom) {
    const Ramp green = MakeRamp({70, 160, 80});
    GroundShadow(s, cx, bottom, 120);
    const Shape m = Ellipse({cx, bottom - 72}, 124, 72);
    Draw(s, m, {green, Shading::Pillow, 20, 2});
    for (int i = -4; i <= 4; ++i)
        Fill(s, Intersect(Offset(m, -2), Ellipse({cx + i * 26.0f, bottom - 72}, 6, 74)), green.tones[3]);
    Draw(s, Stroke({{cx, bottom - 144}, {cx + 10, bottom - 160}, {cx + 24, bottom - 156}}, 3), {MakeRamp({110, 150, 70}), Shading::Flat, 0, 1.5f});
}

void Cabbage(Canvas& s, float cx, float bottom) {
    const Ramp leaf = MakeRamp({150, 210, 110});
    GroundShadow(s, cx, bottom, 120);
    Draw(s, Ellipse({cx, bottom - 56}, 130, 56), {MakeRamp({110, 180, 90}), Shading::Pillow, 14, 2});
    Draw(s, Circle({cx, bottom - 92}, 72), {leaf, Shading::Pillow, 20, 2});
    for (float a : {-40.0f, 0.0f, 40.0f})
        Fill(s, Transform(Stroke({{cx, bottom - 40}, {cx, bottom - 140}}, 2), {cx, bottom - 40}, 1, a), leaf.tones[0]);
}

void Sunflowers(Canvas& s, float cx, float bottom) {
    const Ramp stem = MakeRamp({90, 170, 70});
    const Ramp petal = MakeRamp(series::kSunYellow);
    const Ramp seeds = MakeRamp({150, 96, 50});
    GroundShadow(s, cx, bottom, 120);
    // The three flowers stand at offsets -80, 0 and 80 with heads 120, 150 and 110 rows above the
    // ground.
    const float xs[] = {-80, 0, 80}, hs[] = {120, 150, 110};
    for (int i = 0; i < 3; ++i) {
        const float x = cx + xs[i], h = hs[i];
        Draw(s, Capsule({x, bottom - 2}, {x, bottom - h}, 4), {stem, Shading::Flat, 0, 1.5f});
        for (float side : {-1.0f, 1.0f})
            Draw(s, Ellipse({x + side * 14, bottom - h * 0.45f}, 14, 6), {stem, Shading::Pillow, 3, 1.5f});
        std::vector<Shape> petals;
        for (int k = 0; k < 12; ++k) {
            // Twelve petals, one every 30 degrees, are centred on a 26 px ring around the head.
            const float a = k * 30 * 3.14159265f / 180;
            petals.push_back(Ellipse({x + 26 * std::cos(a), bottom - h + 26 * std::sin(a)}, 10, 10));
        }
        Draw(s, Union(petals), {petal, Shading::Pillow, 4, 2});
        Draw(s, Circle({x, bottom - h}, 19), {seeds, Shading::Pillow, 6, 2});
        for (float d : {-7.0f, 7.0f}) Fill(s, Circle({x + d, bottom - h - 3}, 2.5f), kInk);
        Fill(s, Stroke({{x - 6, bottom - h + 6}, {x, bottom - h + 9}, {x + 6, bottom - h + 6}}, 1.5f), kInk);
    }
}

void Apple(Canvas& s, float cx, float bottom) {
    // The giant apple that drops from the sky.
    const Ramp red = MakeRamp({236, 56, 64});
    GroundShadow(s, cx, bottom, 100);
    // Three overlapping circles form the apple, and a small ellipse is subtracted at the top to
    // leave the dip where the stem sits.
    const Shape apple = Subtract(Union({Circle({cx - 32, bottom - 92}, 62), Circle({cx + 32, bottom - 92}, 62),
                                        Circle({cx, bottom - 68}, 66)}),
                                 Ellipse({cx, bottom - 156}, 14, 8));
    Draw(s, Intersect(apple, RoundedRect(0, 0, kW, bottom, 0)), {red, Shading::Pillow, 24, 2});
    Draw(s, Capsule({cx, bottom - 148}, {cx + 8, bottom - 172}, 5), {MakeRamp(kWood), Shading::Flat, 0, 2});
    Draw(s, Ellipse({cx + 34, bottom - 160}, 26, 11), {MakeRamp({100, 190, 80}), Shading::Pillow, 4, 2});
    Fill(s, Ellipse({cx - 60, bottom - 110}, 12, 22), {255, 190, 190});
}

Canvas DrawBig() {
    // The height is 4271: the last cell's top of 4094 plus its 177 rows. Tops such as 1780, 1958,
    // 2136, 2314 and 2848 are never drawn.
    Canvas c(kW, 4271);
    Cell(c, 0, false, Fence);
    Cell(c, 178, false, Bales);
    Cell(c, 356, false, Haystack);
    Cell(c, 534, false, Mole);
    Cell(c, 712, false, Pumpkins);
    Cell(c, 890, false, Turnip);
    Cell(c, 1068, false, [](Canvas& s, float x, float b) { Cow(s, x, b, 0); });  // drifts left
    // The same cow is mirrored here, so in this cell it faces right.
    Cell(c, 1246, true, [](Canvas& s, float x, float b) { Cow(s, x, b, 0); });   // drifts right
    Cell(c, 1424, false, [](Canvas& s, float x, float b) { Pig(s, x, b, 0); });  // drifts right
    Cell(c, 1602, false, [](Canvas& s, float x, float b) { Pig(s, x, b, 1); });
    Cell(c, 2492, false, [](Canvas& s, float x, float b) { Sheep(s, x, b, 0); });  // drifts left
    Cell(c, 2670, false, [](Canvas& s, float x, float b) { Sheep(s, x, b, 1); });
    Cell(c, 3026, false, Barrel);
    Cell(c, 3204, false, Crate);
    Cell(c, 3382, false, Churn);
    Cell(c, 3560, false, Melon);
    Cell(c, 3738, false, Cabbage);
    Cell(c, 3916, false, Sunflowers);
    Cell(c, 4094, false, Apple);
    return c;
}

}  // namespace

int main(int argc, char** argv) { return artgen::SheetMain(argc, argv, DrawBig); }
