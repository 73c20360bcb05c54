#include "games/graincatch/art/grain_art.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "resources/art/series_palette.h"
#include "tools/artgen/lettering.h"

namespace grainart {

using namespace artgen;

namespace {

constexpr float kPi = 3.14159265f;

void DrawEyes(Canvas& c, const Figure& f, Vec2 centre, float r) {
    const float er = std::max(1.5f, r * 0.12f);
    const float gap = r * 0.32f, ey = centre.y - r * 0.06f;
    const float shift = f.facing * r * 0.2f;
    const Vec2 eyes[2] = {{centre.x + shift - gap, ey}, {centre.x + shift + gap, ey}};
    const float w = std::max(0.9f, r * 0.06f);
    for (Vec2 e : eyes) {
        switch (f.face) {
        case Face::Calm:
            Fill(c, Ellipse(e, er, er * 1.3f), kEyeDark);
            Fill(c, Circle({e.x - er * 0.35f, e.y - er * 0.5f}, std::max(0.7f, er * 0.42f)),
                 series::kSnowWhite);
            break;
        case Face::Focused:
            Fill(c, Ellipse({e.x + f.facing * er * 0.3f, e.y + er * 0.3f}, er, er), kEyeDark);
            Fill(c, Capsule({e.x - er * 1.3f, e.y - er * 1.3f}, {e.x + er * 1.3f, e.y - er * 1.1f}, w * 0.8f),
                 kEyeDark);
            break;
        case Face::Happy:
            Fill(c, Stroke({{e.x - er * 1.2f, e.y + er * 0.3f}, {e.x, e.y - er * 0.7f},
                            {e.x + er * 1.2f, e.y + er * 0.3f}},
                           w),
                 kEyeDark);
            break;
        case Face::Surprised:
            Fill(c, Circle(e, er * 1.5f), kEyeDark);
            Fill(c, Circle(e, er * 1.05f), series::kSnowWhite);
            Fill(c, Circle(e, er * 0.55f), kEyeDark);
            break;
        }
    }
    for (float side : {-1.0f, 1.0f}) {
        Fill(c, Ellipse({centre.x + shift + side * r * 0.56f, centre.y + r * 0.24f}, r * 0.13f, r * 0.08f),
             kCheek);
    }
}

void DrawBeak(Canvas& c, const Figure& f, Vec2 centre, float r) {
    const float bx = centre.x + f.facing * r * 0.26f, by = centre.y + r * 0.2f;
    const float tip = f.facing * r * 0.12f;
    const Shape b = Polygon({{bx - r * 0.16f, by - r * 0.06f}, {bx + r * 0.16f, by - r * 0.06f},
                             {bx + tip, by + r * 0.16f}});
    Draw(c, Offset(b, std::max(0.5f, r * 0.03f)), {MakeRamp(kBeak), Shading::Flat, 0, 1});
    if (f.face == Face::Surprised)
        Fill(c, Ellipse({bx + tip * 0.5f, by + r * 0.2f}, r * 0.08f, r * 0.07f), kEyeDark);
}

void DrawHat(Canvas& c, const Figure& f, Vec2 headC, float r) {
    const float top = headC.y - r;
    const float ol = r > 14 ? 1.5f : 1.0f;
    switch (f.hat) {
    case Hat::None:
        break;
    case Hat::Cherries: {
        const float x = headC.x - f.facing * r * 0.45f;
        const Ramp stem = MakeRamp({92, 160, 60});
        Fill(c, Stroke({{x - r * 0.28f, top + r * 0.22f}, {x, top - r * 0.3f}, {x + r * 0.3f, top + r * 0.18f}},
                       std::max(0.8f, r * 0.05f)),
             stem.tones[2]);
        Draw(c, Ellipse({x + r * 0.08f, top - r * 0.32f}, r * 0.2f, r * 0.09f), {stem, Shading::Flat, 0, 1});
        const Ramp red = MakeRamp({224, 40, 64});
        for (float dx : {-0.3f, 0.32f}) {
            Draw(c, Circle({x + dx * r, top + r * 0.3f}, r * 0.2f), {red, Shading::Pillow, r * 0.08f, ol});
            Fill(c, Circle({x + dx * r - r * 0.06f, top + r * 0.24f}, r * 0.05f), series::kSnowWhite);
        }
        break;
    }
    case Hat::Straw: {
        const Ramp straw = MakeRamp({238, 206, 120});
        const Shape crown = Intersect(Ellipse({headC.x, top + r * 0.25f}, r * 0.72f, r * 0.62f),
                                      RoundedRect(headC.x - r, top - r, headC.x + r, top + r * 0.3f, 0));
        Draw(c, Ellipse({headC.x, top + r * 0.32f}, r * 1.3f, r * 0.24f), {straw, Shading::Pillow, r * 0.1f, ol});
        Draw(c, crown, {straw, Shading::Pillow, r * 0.16f, ol});
        Fill(c, Intersect(crown, RoundedRect(headC.x - r, top + r * 0.02f, headC.x + r, top + r * 0.2f, 0)),
             {222, 64, 80});
        break;
    }
    case Hat::Cap: {
        const Ramp white = {{series::kSnowWhite, {234, 238, 248}, {204, 212, 234}, {176, 184, 220}}, {70, 80, 130}};
        Draw(c, Ellipse({headC.x - f.facing * r * 0.1f, top + r * 0.12f}, r * 0.78f, r * 0.34f),
             {white, Shading::Pillow, r * 0.1f, ol});
        Draw(c, RoundedRect(headC.x - r * 0.62f, top + r * 0.22f, headC.x + r * 0.62f, top + r * 0.46f, r * 0.1f),
             {MakeRamp({40, 64, 140}), Shading::Flat, 0, ol});
        Draw(c, Ellipse({headC.x + f.facing * r * 0.5f, top + r * 0.48f}, r * 0.34f, r * 0.1f),
             {MakeRamp({40, 64, 140}), Shading::Flat, 0, ol});
        break;
    }
    case Hat::Crown: {
        const Ramp gold = MakeRamp(series::kSunYellow);
        const float w = r * 0.62f, b = top + r * 0.3f, h = r * 0.62f;
        Draw(c, Offset(Polygon({{headC.x - w, b}, {headC.x - w, b - h}, {headC.x - w * 0.5f, b - h * 0.55f},
                                {headC.x, b - h * 1.1f}, {headC.x + w * 0.5f, b - h * 0.55f},
                                {headC.x + w, b - h}, {headC.x + w, b}}),
                        0.5f),
             {gold, Shading::Pillow, r * 0.1f, ol});
        Fill(c, Circle({headC.x, b - h * 0.35f}, r * 0.09f), series::kPink);
        break;
    }
    case Hat::Knit: {
        const Ramp red = MakeRamp({216, 52, 64});
        const Shape dome = Intersect(Ellipse({headC.x, top + r * 0.4f}, r * 0.9f, r * 0.75f),
                                     RoundedRect(headC.x - r, top - r, headC.x + r, top + r * 0.4f, 0));
        Draw(c, dome, {red, Shading::Pillow, r * 0.2f, ol});
        const Ramp white = {{series::kSnowWhite, {234, 238, 248}, {204, 212, 234}, {176, 184, 220}}, {120, 120, 160}};
        Draw(c, RoundedRect(headC.x - r * 0.95f, top + r * 0.28f, headC.x + r * 0.95f, top + r * 0.52f, r * 0.12f),
             {white, Shading::Pillow, r * 0.06f, ol});
        Draw(c, Circle({headC.x, top - r * 0.2f}, r * 0.2f), {white, Shading::Pillow, r * 0.08f, ol});
        break;
    }
    case Hat::Helmet: {
        const Ramp yellow = MakeRamp({255, 196, 40});
        const Shape dome = Intersect(Ellipse({headC.x, top + r * 0.45f}, r * 0.86f, r * 0.8f),
                                     RoundedRect(headC.x - r, top - r, headC.x + r, top + r * 0.42f, 0));
        Draw(c, Ellipse({headC.x + f.facing * r * 0.2f, top + r * 0.42f}, r * 1.02f, r * 0.13f),
             {yellow, Shading::Flat, 0, ol});
        Draw(c, dome, {yellow, Shading::Pillow, r * 0.2f, ol});
        Fill(c, Intersect(dome, RoundedRect(headC.x - r * 0.1f, top - r, headC.x + r * 0.1f, top + r, 0)),
             yellow.tones[0]);
        break;
    }
    case Hat::Headband: {
        const Ramp band = MakeRamp({232, 60, 72});
        const float y = headC.y - r * 0.52f;
        Draw(c, Intersect(Circle(headC, r + 0.5f), RoundedRect(headC.x - r - 1, y - r * 0.1f, headC.x + r + 1, y + r * 0.12f, 0)),
             {band, Shading::Flat, 0, 1});
        const float bx = headC.x - f.facing * r * 0.95f;
        Draw(c, Stroke({{bx, y}, {bx - f.facing * r * 0.4f, y - r * 0.1f}, {bx - f.facing * r * 0.7f, y + r * 0.1f}},
                       r * 0.08f),
             {band, Shading::Flat, 0, 1});
        break;
    }
    }
}

}  // namespace

Shape Star(Vec2 centre, float outer, float inner, float degrees) {
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        const float a = (degrees + i * 36.0f) * kPi / 180.0f;
        const float rr = i % 2 == 0 ? outer : inner;
        points.push_back({centre.x + rr * std::cos(a), centre.y + rr * std::sin(a)});
    }
    return Polygon(points);
}

void DrawArm(Canvas& c, Vec2 shoulder, Vec2 hand, float radius, Rgb body) {
    const Ramp ramp = MakeRamp(body);
    const float ol = radius > 3 ? 1.5f : 1.0f;
    Draw(c, Union(Capsule(shoulder, hand, radius), Circle(hand, radius * 1.35f)),
         {ramp, Shading::Pillow, radius * 0.6f, ol});
}

void DrawFigure(Canvas& c, const Figure& f) {
    const float r = f.head;
    const float s = f.facing;
    const Ramp body = MakeRamp(f.body);
    const Ramp belly{{series::kSnowWhite, {238, 240, 248}, {208, 214, 236}, {178, 186, 222}}, body.outline};
    const Ramp feet = MakeRamp(kBeak);
    const float ol = r > 14 ? 2.0f : 1.0f;
    const float footY = f.foot.y - f.bob;
    const float x = f.foot.x;

    const Vec2 headC{x, footY - (f.height - 1.0f) * r};
    const float bodyTop = headC.y + r * 0.55f, bodyBottom = footY - r * 0.55f;
    const Vec2 bodyC{x + s * r * 0.05f, (bodyTop + bodyBottom) / 2};
    const float bodyRy = (bodyBottom - bodyTop) / 2 + r * 0.1f, bodyRx = r * f.girth;

    // Feet and legs: the forward foot reaches out and lifts a little.
    for (float side : {-1.0f, 1.0f}) {
        const float fwd = side * f.step;
        const float fx = x + side * r * 0.34f + s * std::max(0.0f, fwd) * r * 0.42f - s * std::max(0.0f, -fwd) * r * 0.12f;
        const float lift = std::max(0.0f, fwd) * r * 0.24f;
        const Vec2 hip{x + side * r * 0.32f, bodyBottom - r * 0.1f};
        const Vec2 ankle{fx, footY - r * 0.2f - lift};
        Draw(c, Capsule(hip, ankle, r * 0.2f), {body, Shading::Pillow, r * 0.1f, ol});
        Draw(c, Ellipse({fx + s * r * 0.1f, footY - r * 0.13f - lift}, r * 0.32f, r * 0.14f),
             {feet, Shading::Pillow, r * 0.1f, ol});
    }
    if (f.arms) {
        for (float side : {-1.0f, 1.0f}) {
            const float swing = -side * f.step * r * 0.25f * (s == 0 ? 0 : s);
            const Shape arm = Transform(Ellipse({x + side * bodyRx * 0.98f + swing, bodyC.y - r * 0.1f},
                                                r * 0.2f, r * 0.42f),
                                        {x + side * bodyRx, bodyC.y - r * 0.4f}, 1, side * -12);
            Draw(c, arm, {body, Shading::Pillow, r * 0.15f, ol});
        }
    }
    Draw(c, Ellipse(bodyC, bodyRx, bodyRy), {body, Shading::Pillow, r * 0.3f, ol});
    Draw(c, Ellipse({bodyC.x + s * r * 0.18f, bodyC.y + bodyRy * 0.12f}, bodyRx * 0.6f, bodyRy * 0.68f),
         {belly, Shading::Pillow, r * 0.1f, 0});
    if (f.apron != Rgb{}) {
        // Bib and skirt of an apron, with straps up to the shoulders.
        const Ramp cloth = MakeRamp(f.apron);
        const float ax = bodyC.x + s * r * 0.15f;
        const Shape apron = Intersect(Ellipse(bodyC, bodyRx - 1, bodyRy - 1),
                                      RoundedRect(ax - bodyRx * 0.72f, bodyTop + bodyRy * 0.35f, ax + bodyRx * 0.72f,
                                                  bodyBottom + r, r * 0.2f));
        for (float side : {-1.0f, 1.0f})
            Draw(c, Capsule({ax + side * bodyRx * 0.55f, bodyTop + bodyRy * 0.4f},
                            {ax + side * bodyRx * 0.62f, bodyTop + r * 0.1f}, std::max(1.0f, r * 0.07f)),
                 {cloth, Shading::Flat, 0, 1});
        Draw(c, apron, {cloth, Shading::Pillow, r * 0.15f, 1});
        Draw(c, RoundedRect(ax - r * 0.32f, bodyC.y + bodyRy * 0.2f, ax + r * 0.32f, bodyC.y + bodyRy * 0.48f, r * 0.08f),
             {cloth, Shading::Flat, 0, 1});
    }
    Draw(c, Circle(headC, r), {body, Shading::Pillow, r * 0.35f, ol});
    Draw(c, Ellipse({headC.x + s * r * 0.2f, headC.y + r * 0.18f}, r * 0.72f, r * 0.56f),
         {belly, Shading::Pillow, r * 0.12f, 0});
    DrawEyes(c, f, headC, r);
    DrawBeak(c, f, headC, r);
    DrawHat(c, f, headC, r);
    if (f.armsTo.x != 0 || f.armsTo.y != 0) {
        for (float side : {1.0f, -1.0f}) {
            const Vec2 shoulder{x + side * bodyRx * 0.7f, bodyTop + r * 0.45f};
            const Vec2 hand{f.armsTo.x + side * r * 0.3f, f.armsTo.y + (side < 0 ? 0 : r * 0.1f)};
            DrawArm(c, shoulder, hand, r * 0.17f, f.body);
        }
    }
}

void DrawGrain(Canvas& c, int left, int top, int frame) {
    // A pinch of three or four grains round the cell's centre, arranged a
    // little differently in each frame so a stream of them glitters.
    static const float kLayouts[4][4][3] = {
        {{16, 16, 3.0f}, {11.5f, 12.5f, 2.2f}, {20.5f, 20, 2.1f}, {0, 0, 0}},
        {{15.5f, 15, 2.8f}, {20.5f, 12.5f, 2.2f}, {12, 20.5f, 2.2f}, {19, 20.5f, 1.8f}},
        {{16.5f, 17, 3.1f}, {12, 11.5f, 2.0f}, {21, 14.5f, 1.9f}, {0, 0, 0}},
        {{16, 15.5f, 2.8f}, {11, 18, 2.1f}, {21, 19, 2.3f}, {15.5f, 10.5f, 1.8f}},
    };
    const Ramp sand{{kSandLight, kSand, kSandDark, {160, 108, 56}}, {122, 76, 40}};
    std::vector<Shape> grains;
    for (const auto& g : kLayouts[frame & 3])
        if (g[2] > 0) grains.push_back(Circle({left + g[0], top + g[1]}, g[2]));
    InCell(c, left, top, 32, 32, [&](Canvas& s) {
        Outline(s, Union(grains), 1, sand.outline);
        for (const Shape& g : grains) Draw(s, g, {sand, Shading::Pillow, 1.0f, 0});
        const auto& g = kLayouts[frame & 3][0];
        s.Set(left + int(g[0]) - 1, top + int(g[1]) - 1, kSandLight);
        s.Set(left + int(g[0]) - 2, top + int(g[1]) - 1, series::kSnowWhite);
    });
}

void FillRowsBanded(Canvas& c, int top, int bottom, const std::vector<Rgb>& bands) {
    const int n = int(bands.size());
    for (int y = top; y < bottom; ++y) {
        const int i = std::clamp((y - top) * n / std::max(1, bottom - top), 0, n - 1);
        for (int x = 0; x < c.Width(); ++x) c.Set(x, y, bands[i]);
    }
}

void InCell(Canvas& c, int left, int top, int width, int height,
            const std::function<void(Canvas&)>& draw) {
    Canvas scratch(c.Width(), c.Height());
    draw(scratch);
    for (int y = std::max(top, 0); y < std::min(top + height, c.Height()); ++y)
        for (int x = std::max(left, 0); x < std::min(left + width, c.Width()); ++x)
            if (scratch.At(x, y).opaque) c.Set(x, y, scratch.At(x, y).colour);
}

void DefineJapaneseGlyphs() {
    DefineGlyph(U'ペ', 8, "M0,6.6 L2.8,3 L8,8.6 M6.2,0.2 A6.9,1.2,0.9,0.9,0,360");
    DefineGlyph(U'ン', 7, "M0.6,1.4 L2.4,2.8 M0.4,9.4 A0.4,0,7,9.4,90,20");
    DefineGlyph(U'モ', 7, "M0.6,0.8 L6.4,0.8 M0,4.2 L7,4.2 M3.2,0.8 L3.2,7.6 A6.2,7.6,3,2,180,120");
    DefineGlyph(U'の', 8, "M4,1.2 A4,5.4,3.8,4.2,-90,200 M4,1.2 A1.8,5,2.2,4.2,-40,100");
    DefineGlyph(U'砂', 10.4f,
                "M0,1 L4.4,1 M2.6,1 L0.3,6.2 M1.3,5 L4.2,5 L4.2,9.2 L1.3,9.2 L1.3,5 "
                "M7.8,0 L7.8,5.4 M5.8,2.2 L5.2,4.6 M9.6,2.2 L10.4,4.4 M10,5.6 L5.4,10");
    DefineGlyph(U'ク', 7, "M3,0 L0,4 M2.4,1.8 L6.6,1.8 A0.6,1.8,6,8,0,70");
    DefineGlyph(U'リ', 5, "M0.6,0.6 L0.6,5.6 M4.6,0 L4.6,5 A0.6,5,4,5,0,75");
    DefineGlyph(U'ッ', 7, "M0.4,4.6 L1.4,6.4 M2.8,4 L3.6,5.8 M6.6,4 A0,4,6.6,5.8,0,80");
    DefineGlyph(U'で', 8, "M0.4,1.4 L7,0.6 A7,6.2,4.4,4.8,-160,-270 M6.2,3.6 L6.6,4.8 M7.6,3 L8,4.2");
    DefineGlyph(U'ス', 7, "M0.6,1 L6,1 A0,1,6,9,0,75 M3.6,5.8 L7,9.6");
    DefineGlyph(U'タ', 7, "M3,0 L0,4 M2.4,1.8 L6.6,1.8 A0.6,1.8,6,8,0,70 M1.6,4.8 L5,6.8");
    DefineGlyph(U'ー', 7, "M0,5 L7,5");
    DefineGlyph(U'ト', 4, "M0.8,0 L0.8,10 M0.8,4.2 L4,6");
}

float TextWidthAt(const char* text, float height) {
    return TextWidth(text, {height, 0.26f, height / 10});
}

void DrawLettering(Canvas& c, const char* text, Vec2 origin, float height, Rgb colour,
                   float outline, float extrude) {
    const Ramp ramp = MakeRamp(colour);
    const TextStyle style{height, 0.26f, height / 10};
    const Shape face = TextShape(text, origin, style);
    std::vector<Shape> side;
    for (float d = 1; d <= extrude; d += 1) side.push_back(Translate(face, {d, d}));
    const Shape raised = side.empty() ? face : Union(side);
    Outline(c, Union(face, raised), outline, ramp.outline);
    Fill(c, raised, ramp.tones[3]);
    Draw(c, face, {ramp, Shading::Pillow, height / 8, 0});
    const Shape gloss = Intersect(Offset(face, -height * 0.06f),
                                  RoundedRect(origin.x - 4, origin.y + 1, origin.x + 2000,
                                              origin.y + height * 0.3f, 1));
    Fill(c, gloss, Mix(ramp.tones[0], series::kSnowWhite, 0.55f));
}

void CellText(Canvas& c, const char* text, int left, int top, int width, int height,
              float textHeight, Rgb colour, float outline) {
    const TextStyle style{textHeight, 0.28f, textHeight / 12};
    const float w = TextWidth(text, style);
    const Vec2 origin{left + (width - w) / 2, top + (height - textHeight) / 2};
    const Ramp ramp = MakeRamp(colour);
    InCell(c, left, top, width, height, [&](Canvas& s) {
        Draw(s, TextShape(text, origin, style), {ramp, Shading::Pillow, textHeight / 7, outline});
    });
}

}  // namespace grainart
