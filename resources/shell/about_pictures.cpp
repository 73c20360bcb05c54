// The about box's picture 149, 328 x 120, one per program: the program's
// name as drawn lettering beside Penmo in the program's situation.
//
//   about_pictures OUT_DIR PREVIEW_DIR
// writes OUT_DIR/<program>.bmp for lanerunner, graincatch, combinefield and
// throwdodge, and a contact sheet PREVIEW_DIR/about.png.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "resources/art/series_palette.h"
#include "tools/artgen/lettering.h"
#include "tools/artgen/paint.h"
#include "tools/shellart/bmp24_writer.h"

namespace {

using namespace artgen;

// Same 328 by 120 size as the about box picture; kPi turns the degree and turn counts below into
// radians.
constexpr int kWidth = 328;
constexpr int kHeight = 120;
constexpr float kPi = 3.14159265f;

// Penmo's fixed face colours; kBeak also colours the feet unless the helmet is on.
constexpr Rgb kBeak{246, 160, 52};
constexpr Rgb kEyeDark{28, 32, 52};
constexpr Rgb kBlush{250, 150, 170};

// Gives each non-ASCII character of the five title strings an outline path and a width; main runs
// this before drawing any picture, so every title's characters are defined when Lettering shapes
// them.
void DefineTitleGlyphs() {
    DefineGlyph(U'ペ', 8, "M0,6.6 L2.8,3 L8,8.6 M6.2,0.2 A6.9,1.2,0.9,0.9,0,360");
    DefineGlyph(U'ン', 7, "M0.6,1.4 L2.4,2.8 M0.4,9.4 A0.4,0,7,9.4,90,20");
    DefineGlyph(U'モ', 7, "M0.6,0.8 L6.4,0.8 M0,4.2 L7,4.2 M3.2,0.8 L3.2,7.6 A6.2,7.6,3,2,180,120");
    DefineGlyph(U'の', 8, "M4,1.2 A4,5.4,3.8,4.2,-90,200 M4,1.2 A1.8,5,2.2,4.2,-40,100");
    DefineGlyph(U'キ', 7, "M0.6,3 L6.4,2.2 M0,6 L7,5 M3,0 L4.2,10");
    DefineGlyph(U'ャ', 6, "M0,5.2 L6,4.4 L4.6,6.6 M2.2,3.4 L3.4,10");
    DefineGlyph(U'ッ', 7, "M0.4,4.6 L1.4,6.4 M2.8,4 L3.6,5.8 M6.6,4 A0,4,6.6,5.8,0,80");
    DefineGlyph(U'チ', 7, "M5.6,0.4 L1.2,1.8 M0,4.8 L7,4.8 M3.6,1.4 L3.6,6 A0.6,6,3,3.6,0,70");
    DefineGlyph(U'ー', 7, "M0,5 L7,5");
    DefineGlyph(U'オ', 8, "M0,3 L8,3 M5.2,0 L5.2,9.4 L3.8,8.8 M4.8,3.6 L0.4,8.4");
    DefineGlyph(U'ド', 6.6f, "M0.8,0 L0.8,10 M0.8,4.2 L4,6 M4.2,0.4 L4.8,1.8 M5.8,0 L6.6,1.4");
    DefineGlyph(U'コ', 7, "M0.4,1 L6.6,1 L6.6,9 L0.4,9");
    DefineGlyph(U'ロ', 7, "M0.4,1 L0.4,9.4 M0.4,1 L6.6,1 L6.6,9.4 M0.4,8.8 L6.6,8.8");
    DefineGlyph(U'砂', 10.4f,
                "M0,1 L4.4,1 M2.6,1 L0.3,6.2 M1.3,5 L4.2,5 L4.2,9.2 L1.3,9.2 L1.3,5 "
                "M7.8,0 L7.8,5.4 M5.8,2.2 L5.2,4.6 M9.6,2.2 L10.4,4.4 M10,5.6 L5.4,10");
    DefineGlyph(U'計', 9,
                "M0.6,0.2 L2.2,1.2 M0,3 L3.4,3 M0.6,5 L3,5 M0.6,7 L3,7 M0.6,9 L0.6,10 M0.6,9 L3,9 L3,10 "
                "M4.6,4.2 L9,4.2 M6.8,0 L6.8,10");
    DefineGlyph(U'画', 9,
                "M0,0.6 L9,0.6 M1.8,3 L7.2,3 L7.2,7.4 L1.8,7.4 L1.8,3 M4.5,3 L4.5,7.4 M1.8,5.2 L7.2,5.2 "
                "M0.2,3 L0.2,9.6 L8.8,9.6 L8.8,3");
}

// Raised lettering: a deep-shade side, an outline, a pillow face and a gloss.
void Lettering(Canvas& c, const char* text, Vec2 origin, float height, Rgb colour) {
    // One ramp supplies every tone: its outline for the rim, tones[3] for the side, pillow shading
    // for the face, and tones[0] mixed toward white for the gloss.
    const Ramp ramp = MakeRamp(colour);
    const TextStyle style{height, 0.28f, height / 10};
    const Shape face = TextShape(text, origin, style);
    std::vector<Shape> side;
    // Copies shifted 1, 2 and 3 pixels down and right make a solid raised side that shows to the
    // lower right of the face.
    for (float d = 1; d <= 3; d += 1) side.push_back(Translate(face, {d, d}));
    const Shape raised = Union(side);
    // Order matters: the outline around face and side together first, then the side, then the face
    // over both, so the face hides the side where they overlap.
    Outline(c, Union(face, raised), 2, ramp.outline);
    Fill(c, raised, ramp.tones[3]);
    // Shading depth is an eighth of the height: 3 pixels for a 24-pixel title, 3.75 for a 30-pixel
    // one.
    Draw(c, face, {ramp, Shading::Pillow, height / 8, 0});
    // The gloss is the face inset by 7 percent of the height, cut to a strip from 1 pixel below
    // the top to 30 percent down; the strip runs 1000 pixels right so any title length is covered.
    // For height 24 that is an inset of 1.68 and a strip from y+1 to y+7.2.
    const Shape gloss = Intersect(Offset(face, -height * 0.07f),
                                  RoundedRect(origin.x - 4, origin.y + 1, origin.x + 1000,
                                              origin.y + height * 0.3f, 1));
    Fill(c, gloss, Mix(ramp.tones[0], series::kSnowWhite, 0.55f));
}

// Horizontal bands from top to bottom, then rays from a point.
void Sky(Canvas& c, const std::vector<Rgb>& bands) {
    FillBands(c, RoundedRect(0, 0, kWidth, kHeight, 0), {0, 0}, {0, kHeight}, bands);
}

void Rays(Canvas& c, Vec2 from, Rgb colour, int count) {
    for (int i = 0; i < count; ++i) {
        // With count 14, wedges start every 25.7 degrees and are about 7.1 degrees wide; a count
        // of 0 draws none.
        const float a = i * 2 * kPi / count, b = a + kPi / count * 0.55f;
        // Corners 500 pixels out lie past the 349-pixel diagonal, so each wedge reaches the
        // picture's edge.
        Fill(c, Polygon({from, {from.x + 500 * std::cos(a), from.y + 500 * std::sin(a)},
                         {from.x + 500 * std::cos(b), from.y + 500 * std::sin(b)}}),
             colour);
    }
}

void Cloud(Canvas& c, Vec2 at, float s) {
    const Ramp cloud{{series::kSnowWhite, {236, 242, 252}, {210, 224, 244}, {186, 204, 236}},
                     {132, 160, 210}};
    // Three circles on a rounded base, scaled by s; for s 14 the cloud spans 35 pixels, from 1.2 s
    // left of at to 1.3 s right of it.
    const Shape puffs = Union({Circle({at.x - s * 0.7f, at.y + s * 0.1f}, s * 0.55f),
                               Circle({at.x, at.y - s * 0.2f}, s * 0.75f),
                               Circle({at.x + s * 0.8f, at.y + s * 0.15f}, s * 0.5f),
                               RoundedRect(at.x - s * 1.2f, at.y, at.x + s * 1.3f, at.y + s * 0.6f,
                                           s * 0.3f)});
    Draw(c, puffs, {cloud, Shading::Pillow, s * 0.3f, 1});
}

// Pictures fill this in aggregate order foot, r, body, armsUp, happy, helmet: GrainCatch's single
// true raises the arms, CombineField's false, true makes Penmo happy, and ThrowDodge's three trues
// set all three flags.
struct Penmo {
    Vec2 foot;              // bottom centre
    float r;                // head radius
    Rgb body = series::kSkyBlue;
    bool armsUp = false;
    bool happy = false;     // closed, smiling eyes
    bool helmet = false;    // the robot suit of the dodging game
};

// Big round head, small body, stubby arms and feet, dot eyes with a white
// highlight, a tiny beak and pink cheeks; light from the upper left.
void DrawPenmo(Canvas& c, const Penmo& p) {
    const float r = p.r;
    const Ramp body = MakeRamp(p.body);
    const Ramp belly{{series::kSnowWhite, {236, 238, 248}, {206, 212, 234}, {176, 184, 220}},
                     body.outline};
    const Vec2 bodyC{p.foot.x, p.foot.y - r * 0.62f};
    // The head centre sits 1.55 r above the foot, so its top is 2.55 r up: about 48 pixels for r
    // 19.
    const Vec2 headC{p.foot.x, p.foot.y - r * 1.55f};
    // The robot suit swaps the beak-coloured feet for grey boots.
    Draw(c,
         Union(Ellipse({p.foot.x - r * 0.38f, p.foot.y - r * 0.13f}, r * 0.3f, r * 0.14f),
               Ellipse({p.foot.x + r * 0.38f, p.foot.y - r * 0.13f}, r * 0.3f, r * 0.14f)),
         {MakeRamp(p.helmet ? Rgb{150, 160, 184} : kBeak), Shading::Pillow, r * 0.12f, 2});
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 shoulder{p.foot.x + side * r * 0.62f, bodyC.y - r * 0.2f};
        const Vec2 hand = p.armsUp ? Vec2{p.foot.x + side * r * 1.05f, headC.y - r * 0.75f}
                                   : Vec2{p.foot.x + side * r * 0.86f, bodyC.y + r * 0.15f};
        // Arms come before the body so the shoulders tuck behind it.
        Draw(c, Capsule(shoulder, hand, r * 0.2f), {body, Shading::Pillow, r * 0.1f, 2});
    }
    Draw(c, Ellipse(bodyC, r * 0.72f, r * 0.58f), {body, Shading::Pillow, r * 0.25f, 2});
    // With the suit, a front panel with a yellow light and green and pink bars replaces the white
    // belly.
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
        // The antenna ball is drawn before the head, whose circle then covers its lower edge.
        Draw(c, Circle({headC.x, headC.y - r * 1.12f}, r * 0.16f),
             {MakeRamp(series::kSunYellow), Shading::Pillow, r * 0.06f, 1});
    }
    Draw(c, Circle(headC, r), {body, Shading::Pillow, r * 0.35f, 2});
    // The pale face patch sits low on the head, leaving the top of the head in body colour.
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
            // The highlight sits up and left of the pupil, matching the light from the upper left.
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

Canvas LaneRunner() {
    Canvas c(kWidth, kHeight);
    Sky(c, {{40, 104, 206}, {52, 124, 218}, {66, 144, 228}, {84, 164, 236}, {110, 184, 242}});
    Rays(c, {250, 30}, {76, 150, 232}, 14);
    const Ramp snow{{series::kSnowWhite, {232, 238, 250}, {204, 216, 242}, {176, 192, 230}},
                    {110, 130, 190}};
    // Both hills are centred below the 120-pixel bottom, so only their tops show; the left one
    // reaches up to y 88.
    Draw(c, Union(Ellipse({60, 150}, 220, 62), Ellipse({300, 140}, 120, 46)),
         {snow, Shading::Pillow, 10, 2});
    const Ramp green = MakeRamp({54, 150, 92});
    for (Vec2 t : {Vec2{22, 104}, Vec2{196, 112}, Vec2{310, 100}}) {
        const Shape tree = Polygon({{t.x - 9, t.y}, {t.x + 9, t.y}, {t.x, t.y - 24}});
        Draw(c, Offset(tree, 1), {green, Shading::Pillow, 3, 1});
        // The snow cap is the tree cut by a radius-6 circle centred 2 pixels under the tip,
        // whitening the top 8 pixels of the triangle.
        Fill(c, Intersect(tree, Circle({t.x, t.y - 22}, 6)), series::kSnowWhite);
    }
    // Penmo on a red sled, a fish flying in to be caught.
    const Ramp sled = MakeRamp({214, 84, 96});
    // The sled is transformed about (257, 105), the rectangle's middle, and Penmo is drawn after
    // it so it sits in front.
    Draw(c, Transform(RoundedRect(222, 101, 292, 110, 4), {257, 105}, 1, -6),
         {sled, Shading::Pillow, 3, 2});
    DrawPenmo(c, {{256, 104}, 21});
    const Ramp fish = MakeRamp(series::kSunYellow);
    // The fish faces left with its tail spanning x 212 to 222; the three white marks start just
    // beyond the tail.
    const Shape fishBody = Union(Ellipse({200, 36}, 13, 7),
                                 Offset(Polygon({{212, 36}, {222, 29}, {222, 43}}), 1));
    Draw(c, fishBody, {fish, Shading::Pillow, 3, 1});
    Fill(c, Circle({193, 34}, 1.6f), kEyeDark);
    for (int i = 0; i < 3; ++i)
        Fill(c, Capsule({228.0f + i * 3, 30.0f + i * 5}, {238.0f + i * 3, 29.0f + i * 5}, 1),
             series::kSnowWhite);
    // The title is drawn last so it stays over the scene.
    Lettering(c, "ペンモのキャッチ", {10, 12}, 24, series::kPink);
    return c;
}

Canvas GrainCatch() {
    Canvas c(kWidth, kHeight);
    Sky(c, {{64, 140, 226}, {84, 160, 234}, {108, 180, 240}, {134, 198, 244}});
    Cloud(c, {70, 68}, 14);
    Cloud(c, {170, 22}, 10);
    // Sea and beach.
    FillBands(c, RoundedRect(0, 78, kWidth, 98, 0), {0, 78}, {0, 98},
              {{40, 118, 200}, {52, 138, 214}, {70, 158, 224}});
    Fill(c, Capsule({30, 86}, {62, 86}, 0.8f), series::kSnowWhite);
    Fill(c, Capsule({120, 91}, {150, 91}, 0.8f), series::kSnowWhite);
    const Ramp sand = MakeRamp(series::kSandOchre);
    // Both sand ellipses top out at y 96, covering the sea band's bottom edge at 98.
    Draw(c, Union(Ellipse({80, 136}, 200, 40), Ellipse({300, 130}, 120, 34)),
         {sand, Shading::Pillow, 6, 2});
    // A pipe pouring grains into Penmo's bowl.
    const Ramp pipe = MakeRamp(series::kGrassGreen);
    // The pipe enters from the right edge at x 328 and bends down to the nozzle.
    Draw(c, Stroke({{328, 8}, {306, 12}, {292, 24}}, 5), {pipe, Shading::Pillow, 2, 1.5f});
    Draw(c, Offset(Polygon({{284, 22}, {300, 22}, {304, 32}, {280, 32}}), 0.5f),
         {MakeRamp({176, 186, 214}), Shading::Pillow, 2, 1});
    const Ramp grain = MakeRamp({232, 186, 92});
    // Grains below the bowl's top at y 50 are covered by the bowl drawn later.
    for (Vec2 g : {Vec2{290, 38}, Vec2{288, 45}, Vec2{293, 50}, Vec2{287, 55}, Vec2{284, 61}})
        Draw(c, Circle(g, 1.8f), {grain, Shading::Flat, 0, 1});
    // Arms up with r 19 puts the hands near (236, 70) and (276, 70), just below the bowl's bottom
    // edge at about 64.5, so the bowl sits on them.
    DrawPenmo(c, {{256, 114}, 19, series::kSkyBlue, true});
    const Ramp bowl = MakeRamp(series::kPink);
    Draw(c, Offset(Polygon({{230, 50}, {282, 50}, {272, 63}, {240, 63}}), 1.5f),
         {bowl, Shading::Pillow, 3, 2});
    // The grain heap along the rim comes after the bowl so it shows on top.
    Fill(c, RoundedRect(232, 48, 280, 51, 1.5f), {214, 170, 80});
    Lettering(c, "ペンモの砂", {14, 14}, 28, series::kSandOchre);
    return c;
}

Canvas CombineField() {
    Canvas c(kWidth, kHeight);
    Sky(c, {{70, 150, 230}, {92, 170, 238}, {120, 190, 244}, {150, 206, 246}});
    Cloud(c, {200, 20}, 10);
    const Ramp hill = MakeRamp(series::kGrassGreen);
    Draw(c, Union(Ellipse({60, 140}, 210, 58), Ellipse({290, 134}, 130, 50)),
         {hill, Shading::Pillow, 8, 2});
    // Fruit trees in a row.
    const Ramp trunk = MakeRamp({150, 98, 60});
    const Ramp leaves = MakeRamp({62, 164, 70});
    const Ramp apple = MakeRamp({226, 62, 70});
    for (Vec2 t : {Vec2{30, 100}, Vec2{96, 106}, Vec2{176, 102}}) {
        Draw(c, RoundedRect(t.x - 3, t.y - 14, t.x + 3, t.y, 2), {trunk, Shading::Flat, 0, 1});
        Draw(c, Union({Circle({t.x, t.y - 24}, 13), Circle({t.x - 10, t.y - 16}, 8),
                       Circle({t.x + 10, t.y - 16}, 8)}),
             {leaves, Shading::Pillow, 4, 1.5f});
        // Apple offsets are relative to the trunk base, so every tree gets the same four.
        for (Vec2 a : {Vec2{-6, -26}, Vec2{5, -20}, Vec2{-9, -14}, Vec2{9, -12}})
            Draw(c, Circle({t.x + a.x, t.y + a.y}, 2.4f), {apple, Shading::Pillow, 1, 1});
    }
    // Penmo with a basket of fruit.
    DrawPenmo(c, {{262, 110}, 20, series::kSkyBlue, false, true});
    const Ramp basket = MakeRamp({196, 140, 72});
    // Fruit comes before the basket so its front hides their lower edges; the basket also covers
    // Penmo's lowered left hand near (245, 101).
    Draw(c, Circle({241, 94}, 4.5f), {apple, Shading::Pillow, 2, 1});
    Draw(c, Circle({249, 92}, 4.5f), {MakeRamp(series::kSunYellow), Shading::Pillow, 2, 1});
    Draw(c, Offset(Polygon({{234, 96}, {256, 96}, {253, 108}, {237, 108}}), 1),
         {basket, Shading::Pillow, 2, 1.5f});
    Lettering(c, "ペンモのオーチャード", {8, 12}, 20, series::kPink);
    return c;
}

Canvas ThrowDodge() {
    Canvas c(kWidth, kHeight);
    Sky(c, {{48, 116, 214}, {62, 136, 226}, {80, 156, 234}, {104, 176, 240}});
    Rays(c, {262, 60}, {88, 162, 236}, 14);
    const Ramp grass = MakeRamp(series::kGrassGreen);
    Draw(c, Ellipse({200, 170}, 240, 66), {grass, Shading::Pillow, 8, 2});
    // Things rolling and falling at the robot-suited Penmo.
    const Ramp star = MakeRamp(series::kSunYellow);
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        // Ten points alternate radius 10 and 4.5 every 36 degrees from -90, the first an outer
        // point straight up: a five-pointed star at (214, 44).
        const float a = (-90 + 36.0f * i) * kPi / 180, r = i % 2 ? 4.5f : 10;
        points.push_back({214 + r * std::cos(a), 44 + r * std::sin(a)});
    }
    Draw(c, Polygon(points), {star, Shading::Pillow, 2, 1.5f});
    const Ramp ball = MakeRamp(series::kSnowWhite);
    Draw(c, Circle({310, 38}, 10), {ball, Shading::Pillow, 3, 1.5f});
    // Both wedges are clipped to radius 9, inside the ball's radius 10 and its outline.
    Fill(c, Intersect(Circle({310, 38}, 9), Polygon({{310, 38}, {320, 30}, {322, 44}})), series::kPink);
    Fill(c, Intersect(Circle({310, 38}, 9), Polygon({{310, 38}, {300, 46}, {298, 32}})), series::kSunYellow);
    for (int i = 0; i < 2; ++i)
        Fill(c, Capsule({305.0f + i * 8, 16}, {305.0f + i * 8, 24}, 0.9f), series::kSnowWhite);
    DrawPenmo(c, {{262, 112}, 19, series::kSkyBlue, true, true, true});
    Lettering(c, "ペンモの", {12, 8}, 18, series::kSunYellow);
    // The second line starts at y 34, 8 pixels below the first line's bottom at 26, leaving room
    // for its 3-pixel raised side.
    Lettering(c, "コロコロ計画", {12, 34}, 30, series::kPink);
    return c;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: about_pictures OUT_DIR PREVIEW_DIR\n");
        return 2;
    }
    const std::string out = argv[1];
    const std::string preview = argv[2];
    // Defined before any picture is drawn, since the titles use these characters.
    DefineTitleGlyphs();
    // Pairs each output name with its drawing; this order is also the contact sheet's order.
    const struct {
        const char* program;
        Canvas (*draw)();
    } programs[] = {{"lanerunner", LaneRunner},
                    {"graincatch", GrainCatch},
                    {"combinefield", CombineField},
                    {"throwdodge", ThrowDodge}};
    std::vector<Canvas> all;
    bool ok = true;
    for (const auto& p : programs) {
        all.push_back(p.draw());
        // The write comes before && ok, so a failure does not stop later pictures; ok only
        // remembers it.
        ok = shellart::WriteBmp24(out + "/" + p.program + ".bmp", all.back()) && ok;
    }
    // A failed sheet or any failed picture returns 1; a wrong argument count returns 2.
    ok = shellart::WriteContactSheet(preview + "/about.png", all, 1) && ok;
    if (!ok) {
        std::fprintf(stderr, "about_pictures: cannot write the pictures\n");
        return 1;
    }
    return 0;
}
