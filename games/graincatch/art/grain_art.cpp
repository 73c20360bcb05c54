/*
 * Draws the parts the graincatch sheets share: round beaked figures, arms, grain pinches, banded
 * rows and text measures. DrawFigure builds a figure upward from its foot point, with every size a
 * multiple of the head radius. It paints back to front: legs and feet, side arms, body and belly,
 * apron, head and face patch, then eyes, beak and hat through the helpers above, and last any
 * reaching arms. Facing moves the face, feet and some hat details sideways, so one figure can look
 * either way.
 */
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
    // Eye radius is 12% of the head radius but at least 1.5, e.g. a head of 17 gives 2.04.
    const float er = std::max(1.5f, r * 0.12f);
    const float gap = r * 0.32f, ey = centre.y - r * 0.06f;
    // Eyes and cheeks both slide by facing × 0.2r; at facing -0.7 and r 17 that is about 2.4
    // pixels left.
    const float shift = f.facing * r * 0.2f;
    const Vec2 eyes[2] = {{centre.x + shift - gap, ey}, {centre.x + shift + gap, ey}};
    const float w = std::max(0.9f, r * 0.06f);
    for (Vec2 e : eyes) {
        switch (f.face) {
        // Calm is a tall dark oval with a white glint up and to the left.
        case Face::Calm:
            Fill(c, Ellipse(e, er, er * 1.3f), kEyeDark);
            Fill(c, Circle({e.x - er * 0.35f, e.y - er * 0.5f}, std::max(0.7f, er * 0.42f)),
                 series::kSnowWhite);
            break;
        case Face::Focused:
            // Focused drops the pupil and leans it toward the facing side, under a flat brow bar.
            Fill(c, Ellipse({e.x + f.facing * er * 0.3f, e.y + er * 0.3f}, er, er), kEyeDark);
            Fill(c, Capsule({e.x - er * 1.3f, e.y - er * 1.3f}, {e.x + er * 1.3f, e.y - er * 1.1f}, w * 0.8f),
                 kEyeDark);
            break;
        case Face::Happy:
            // Happy is a closed, upward arch.
            Fill(c, Stroke({{e.x - er * 1.2f, e.y + er * 0.3f}, {e.x, e.y - er * 0.7f},
                            {e.x + er * 1.2f, e.y + er * 0.3f}},
                           w),
                 kEyeDark);
            break;
        case Face::Surprised:
            // Surprised is drawn dark, then white, then dark, leaving a ringed eye.
            Fill(c, Circle(e, er * 1.5f), kEyeDark);
            Fill(c, Circle(e, er * 1.05f), series::kSnowWhite);
            Fill(c, Circle(e, er * 0.55f), kEyeDark);
            break;
        }
    }
    for (float side : {-1.0f, 1.0f}) {
        // The cheeks go after the eyes, 0.56r to each side and a little below centre.
        Fill(c, Ellipse({centre.x + shift + side * r * 0.56f, centre.y + r * 0.24f}, r * 0.13f, r * 0.08f),
             kCheek);
    }
}

void DrawBeak(Canvas& c, const Figure& f, Vec2 centre, float r) {
    // The beak sits below the eyes toward the facing side, and its tip leans further that way.
    const float bx = centre.x + f.facing * r * 0.26f, by = centre.y + r * 0.2f;
    const float tip = f.facing * r * 0.12f;
    const Shape b = Polygon({{bx - r * 0.16f, by - r * 0.06f}, {bx + r * 0.16f, by - r * 0.06f},
                             {bx + tip, by + r * 0.16f}});
    Draw(c, Offset(b, std::max(0.5f, r * 0.03f)), {MakeRamp(kBeak), Shading::Flat, 0, 1});
    // A surprised face adds an open mouth under the beak.
    if (f.face == Face::Surprised)
        Fill(c, Ellipse({bx + tip * 0.5f, by + r * 0.2f}, r * 0.08f, r * 0.07f), kEyeDark);
}

void DrawHat(Canvas& c, const Figure& f, Vec2 headC, float r) {
    const float top = headC.y - r;
    // Heads with a radius over 14 get the heavier outline.
    const float ol = r > 14 ? 1.5f : 1.0f;
    switch (f.hat) {
    case Hat::None:
        break;
    case Hat::Cherries: {
        // The cherries sit on the side away from facing.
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
        // The crown is an ellipse cut flat 0.3r below the top of the head; the band is that
        // crown's strip between 0.02r and 0.2r.
        const Shape crown = Intersect(Ellipse({headC.x, top + r * 0.25f}, r * 0.72f, r * 0.62f),
                                      RoundedRect(headC.x - r, top - r, headC.x + r, top + r * 0.3f, 0));
        // The brim is drawn first so the crown covers its middle.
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
        // The visor reaches toward the facing side.
        Draw(c, Ellipse({headC.x + f.facing * r * 0.5f, top + r * 0.48f}, r * 0.34f, r * 0.1f),
             {MakeRamp({40, 64, 140}), Shading::Flat, 0, ol});
        break;
    }
    case Hat::Crown: {
        const Ramp gold = MakeRamp(series::kSunYellow);
        const float w = r * 0.62f, b = top + r * 0.3f, h = r * 0.62f;
        // Seven points: the outer spikes at full height, the middle one at 1.1 × height, with dips
        // between them.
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
        // The dome comes first, then the white cuff over its lower edge, then the pompom above the
        // head.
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
        // The brim is drawn before the dome, and the lightest-tone ridge is cut to the dome.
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
        // The band is the head circle, half a pixel larger, cut to a strip 0.52r above centre. Its
        // tails trail behind, away from facing.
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

void DrawArm(Canvas& c, Vec2 shoulder, Vec2 hand, float radius, Rgb body) {
    const Ramp ramp = MakeRamp(body);
    // Arms thicker than 3 get the heavier outline. The hand is a round end 1.35 × radius at the
    // capsule's far end.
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
    // bob lifts the whole figure above its foot point.
    const float footY = f.foot.y - f.bob;
    const float x = f.foot.x;

    // The head centre is height − 1 radii above the feet, so r 17 and height 6.3 put it 90.1
    // pixels up.
    const Vec2 headC{x, footY - (f.height - 1.0f) * r};
    // The body fills the gap from 0.55r below the head centre to 0.55r above the feet. Its
    // vertical radius gets 0.1r extra so it tucks under the head.
    const float bodyTop = headC.y + r * 0.55f, bodyBottom = footY - r * 0.55f;
    const Vec2 bodyC{x + s * r * 0.05f, (bodyTop + bodyBottom) / 2};
    const float bodyRy = (bodyBottom - bodyTop) / 2 + r * 0.1f, bodyRx = r * f.girth;

    // Feet and legs: the forward foot reaches out and lifts a little.
    for (float side : {-1.0f, 1.0f}) {
        // fwd is positive for the stepping foot, which moves 0.42r toward facing and lifts 0.24r,
        // while the other foot slides back 0.12r. A step of 0 leaves both feet planted.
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
            // The flipper arms swing against the leg step, and not at all when facing is 0. Each
            // is an ellipse turned about a point at the body's side.
            const float swing = -side * f.step * r * 0.25f * (s == 0 ? 0 : s);
            const Shape arm = Transform(Ellipse({x + side * bodyRx * 0.98f + swing, bodyC.y - r * 0.1f},
                                                r * 0.2f, r * 0.42f),
                                        {x + side * bodyRx, bodyC.y - r * 0.4f}, 1, side * -12);
            Draw(c, arm, {body, Shading::Pillow, r * 0.15f, ol});
        }
    }
    // The body is drawn after the legs and side arms so it covers their upper ends.
    Draw(c, Ellipse(bodyC, bodyRx, bodyRy), {body, Shading::Pillow, r * 0.3f, ol});
    Draw(c, Ellipse({bodyC.x + s * r * 0.18f, bodyC.y + bodyRy * 0.12f}, bodyRx * 0.6f, bodyRy * 0.68f),
         {belly, Shading::Pillow, r * 0.1f, 0});
    // A default Rgb apron colour means no apron.
    if (f.apron != Rgb{}) {
        // Bib and skirt of an apron, with straps up to the shoulders.
        const Ramp cloth = MakeRamp(f.apron);
        const float ax = bodyC.x + s * r * 0.15f;
        // The apron is cut to the body inset by a pixel, from 0.35 of the vertical radius below
        // the body top down past the feet.
        const Shape apron = Intersect(Ellipse(bodyC, bodyRx - 1, bodyRy - 1),
                                      RoundedRect(ax - bodyRx * 0.72f, bodyTop + bodyRy * 0.35f, ax + bodyRx * 0.72f,
                                                  bodyBottom + r, r * 0.2f));
        // The straps go first so the bib covers their lower ends; the pocket goes last.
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
    // Reaching arms appear only when armsTo is set. They are drawn over the head and hat, with the
    // -x arm on top and the +x hand 0.1r lower.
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
    // frame & 3 wraps any frame onto the four layouts. Zero-radius entries are skipped, so frames
    // 0 and 2 have three grains and frames 1 and 3 have four.
    for (const auto& g : kLayouts[frame & 3])
        if (g[2] > 0) grains.push_back(Circle({left + g[0], top + g[1]}, g[2]));
    InCell(c, left, top, 32, 32, [&](Canvas& s) {
        // One outline goes round the union so the pinch reads as a single clump; then each grain
        // is shaded with no outline of its own.
        Outline(s, Union(grains), 1, sand.outline);
        for (const Shape& g : grains) Draw(s, g, {sand, Shading::Pillow, 1.0f, 0});
        // A two-pixel glint sits up and left of the first grain's centre.
        const auto& g = kLayouts[frame & 3][0];
        s.Set(left + int(g[0]) - 1, top + int(g[1]) - 1, kSandLight);
        s.Set(left + int(g[0]) - 2, top + int(g[1]) - 1, series::kSnowWhite);
    });
}

void FillRowsBanded(Canvas& c, int top, int bottom, const std::vector<Rgb>& bands) {
    const int n = int(bands.size());
    for (int y = top; y < bottom; ++y) {
        // The rows split into n equal bands by position; e.g. rows 0..299 with 4 bands give 75
        // rows each. max(1, …) guards the division, and the clamp keeps the index in range.
        const int i = std::clamp((y - top) * n / std::max(1, bottom - top), 0, n - 1);
        // Each band spans the full canvas width.
        for (int x = 0; x < c.Width(); ++x) c.Set(x, y, bands[i]);
    }
}

float TextWidthAt(const char* text, float height) {
    // The measure uses the height, 0.26 and a tenth of the height as the lettering parameters.
    return TextWidth(text, {height, 0.26f, height / 10});
}

}  // namespace grainart
