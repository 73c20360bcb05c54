/*
 * Draws the series' shared picture pieces on artgen canvases: the figure, a ten-point star, a
 * banded sky, extra glyphs for the lettering, and text helpers. The figure's eyes and mouth are
 * drawn on a separate canvas and copied in, turned by the figure's lean. InCell confines any
 * drawing to a rectangle by drawing on a full-size scratch canvas and copying back only the cell's
 * opaque pixels, and CellText draws through it. Shapes are drawn in call order, so each later fill
 * covers the earlier ones.
 */
#include "resources/art/series_art.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "resources/art/series_palette.h"
#include "tools/artgen/lettering.h"

namespace seriesart {

using namespace artgen;

namespace {

// The beak colour also makes the ramp for the figure's feet.
const Rgb kBeak{255, 164, 48};
const Rgb kEyeDark{44, 32, 64};
const Rgb kCheek{255, 150, 170};

// Eyes sit slightly above the head centre, 0.36 radii to each side, and er keeps a 1.5-pixel floor
// for small figures. With r = 20, the eyes are 7.2 pixels out and er is 2.6.
void DrawEyes(Canvas& c, const Figure& f, Vec2 centre, float r) {
    const float ex = r * 0.36f, ey = centre.y - r * 0.08f;
    const float er = std::max(1.5f, r * 0.13f);
    const Vec2 left{centre.x - ex, ey}, right{centre.x + ex, ey};
    switch (f.face) {
    case Face::Calm:
        for (Vec2 e : {left, right}) {
            Fill(c, Ellipse(e, er, er * 1.25f), kEyeDark);
            // The highlight sits up and to the left of each eye, at least 0.7 pixels in radius.
            Fill(c, Circle({e.x - er * 0.35f, e.y - er * 0.45f}, std::max(0.7f, er * 0.4f)),
                 series::kSnowWhite);
        }
        break;
    case Face::Alarmed:
        for (Vec2 e : {left, right}) {
            // A dark ring, a white eye, then a dark pupil, each smaller circle covering the last.
            Fill(c, Circle(e, er * 1.7f), kEyeDark);
            Fill(c, Circle(e, er * 1.25f), series::kSnowWhite);
            Fill(c, Circle(e, er * 0.6f), kEyeDark);
        }
        break;
    case Face::Dizzy:
        for (Vec2 e : {left, right}) {
            const float s = er * 1.2f, w = std::max(0.8f, r * 0.05f);
            // Two crossing strokes per eye, with a stroke width of at least 0.8 pixels.
            Fill(c, Capsule({e.x - s, e.y - s}, {e.x + s, e.y + s}, w), kEyeDark);
            Fill(c, Capsule({e.x - s, e.y + s}, {e.x + s, e.y - s}, w), kEyeDark);
        }
        break;
    case Face::Starry:
        for (Vec2 e : {left, right}) {
            const float s = er * 1.3f, w = std::max(0.8f, r * 0.05f);
            // The middle point is higher than the ends, so the stroke bends into an upward arch.
            Fill(c, Stroke({{e.x - s, e.y + s * 0.3f}, {e.x, e.y - s * 0.6f}, {e.x + s, e.y + s * 0.3f}}, w),
                 kEyeDark);
        }
        break;
    }
    // Dizzy faces get no cheeks; the others get two pink ellipses 0.6 radii out, level with the
    // mouth.
    if (f.face != Face::Dizzy) {
        for (float side : {-1.0f, 1.0f}) {
            Fill(c, Ellipse({centre.x + side * r * 0.6f, centre.y + r * 0.22f}, r * 0.14f, r * 0.08f),
                 kCheek);
        }
    }
}

// An alarmed face returns before the beak choice, so beak has no effect for it.
void DrawMouth(Canvas& c, const Figure& f, Vec2 centre, float r) {
    const float my = centre.y + r * 0.22f;
    const Ramp beak = MakeRamp(kBeak);
    if (f.face == Face::Alarmed) {
        Fill(c, Ellipse({centre.x, my + r * 0.06f}, r * 0.14f, r * 0.17f), kEyeDark);
        Fill(c, Ellipse({centre.x, my + r * 0.14f}, r * 0.08f, r * 0.07f), kCheek);
        return;
    }
    if (f.beak) {
        const Shape b = Polygon({{centre.x - r * 0.17f, my - r * 0.06f},
                                 {centre.x + r * 0.17f, my - r * 0.06f},
                                 {centre.x, my + r * 0.16f}});
        // The triangle is grown by at least half a pixel before it is drawn flat.
        Draw(c, Offset(b, std::max(0.5f, r * 0.03f)), {beak, Shading::Flat, 0, 1});
    } else {
        Fill(c, Stroke({{centre.x - r * 0.12f, my}, {centre.x, my + r * 0.08f}, {centre.x + r * 0.12f, my}},
                       std::max(0.7f, r * 0.04f)),
             kEyeDark);
    }
}

}  // namespace

// Ten points alternate between the outer and inner radius every 36 degrees, starting at degrees.
// Since y grows downward here, the default of -90 puts the first outer point straight up.
Shape Star(Vec2 centre, float outer, float inner, float degrees) {
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        const float a = (degrees + i * 36.0f) * 3.14159265f / 180.0f;
        const float rr = i % 2 == 0 ? outer : inner;
        points.push_back({centre.x + rr * std::cos(a), centre.y + rr * std::sin(a)});
    }
    return Polygon(points);
}

// Parts are placed in head radii up from the foot: the body centre 0.62 up and the head centre
// 1.55 up. With head 20 and foot (100, 200), the head centre is at (100, 169).
void DrawFigure(Canvas& c, const Figure& f) {
    const float r = f.head;
    const Ramp body = MakeRamp(f.body);
    const Ramp belly{{series::kSnowWhite, {236, 238, 248}, {206, 212, 234}, {176, 184, 220}},
                     body.outline};
    const Ramp feet = MakeRamp(kBeak);
    // A head radius above 14 gets a 2-pixel outline; smaller heads get 1.
    const float outline = r > 14 ? 2.0f : 1.0f;
    const Vec2 pivot = f.foot;
    // Every body shape turns by lean about the foot, and a zero lean skips Transform.
    auto T = [&](const Shape& s) { return f.lean == 0 ? s : Transform(s, pivot, 1, f.lean); };

    const Vec2 bodyC{f.foot.x, f.foot.y - r * 0.62f};
    const Vec2 headC{f.foot.x, f.foot.y - r * 1.55f};
    const Shape footL = T(Ellipse({f.foot.x - r * 0.38f, f.foot.y - r * 0.13f}, r * 0.3f, r * 0.14f));
    const Shape footR = T(Ellipse({f.foot.x + r * 0.38f, f.foot.y - r * 0.13f}, r * 0.3f, r * 0.14f));
    const Shape armL = T(Ellipse({f.foot.x - r * 0.78f, bodyC.y - r * 0.05f}, r * 0.2f, r * 0.34f));
    const Shape armR = T(Ellipse({f.foot.x + r * 0.78f, bodyC.y - r * 0.05f}, r * 0.2f, r * 0.34f));
    const Shape trunk = T(Ellipse(bodyC, r * 0.72f, r * 0.55f));
    const Shape head = T(Circle(headC, r));

    // Drawn back to front: feet, arms, trunk, belly, head, then face patch, so the head overlaps
    // the body.
    Draw(c, Union(footL, footR), {feet, Shading::Pillow, r * 0.12f, outline});
    Draw(c, Union(armL, armR), {body, Shading::Pillow, r * 0.15f, outline});
    Draw(c, trunk, {body, Shading::Pillow, r * 0.25f, outline});
    Draw(c, T(Ellipse({bodyC.x, bodyC.y + r * 0.05f}, r * 0.45f, r * 0.4f)),
         {belly, Shading::Flat, 0, 0});
    Draw(c, head, {body, Shading::Pillow, r * 0.35f, outline});
    // A pale face patch, like the mascot's.
    Draw(c, T(Ellipse({headC.x, headC.y + r * 0.18f}, r * 0.74f, r * 0.56f)),
         {belly, Shading::Pillow, r * 0.12f, 0});

    // Eyes and mouth go on a blank canvas of the same size so they can be turned as one layer.
    Canvas face(c.Width(), c.Height());
    DrawEyes(face, f, headC, r);
    DrawMouth(face, f, headC, r);
    // Face details follow the lean by drawing them on a copy, then turning.
    for (int y = 0; y < c.Height(); ++y) {
        for (int x = 0; x < c.Width(); ++x) {
            float sx = x + 0.5f, sy = y + 0.5f;
            if (f.lean != 0) {
                const float a = -f.lean * 3.14159265f / 180.0f;
                const float dx = sx - pivot.x, dy = sy - pivot.y;
                sx = pivot.x + dx * std::cos(a) - dy * std::sin(a);
                sy = pivot.y + dx * std::sin(a) + dy * std::cos(a);
            }
            const int ix = static_cast<int>(std::floor(sx)), iy = static_cast<int>(std::floor(sy));
            if (face.Inside(ix, iy) && face.At(ix, iy).opaque) c.Set(x, y, face.At(ix, iy).colour);
        }
    }
    // The star is added after the face, up and right of the head, and does not turn with the lean.
    if (f.face == Face::Starry) {
        Draw(c, Star({headC.x + r * 0.95f, headC.y - r * 0.9f}, r * 0.42f, r * 0.2f),
             {MakeRamp(series::kSunYellow), Shading::Pillow, r * 0.1f, 1});
    }
}

// t picks one of equal bands and is clamped: below 0 gives the first band, 1 or more the last.
// With 14 bands, t = 0.5 gives band 7.
Rgb SkyAt(float t) {
    // Pale near the horizon, deepening toward space-blue at the top.
    static const Rgb kBands[] = {
        {214, 238, 252}, {190, 226, 250}, {164, 212, 246}, {138, 196, 242}, {112, 180, 238},
        {90, 162, 232},  {72, 144, 226},  {58, 126, 218},  {48, 108, 206},  {42, 92, 190},
        {38, 78, 172},   {36, 66, 152},   {34, 56, 134},   {32, 48, 118},
    };
    constexpr int n = sizeof kBands / sizeof kBands[0];
    const int i = std::clamp(static_cast<int>(t * n), 0, n - 1);
    return kBands[i];
}

void FillSky(Canvas& c, int top, int bottom, float tTop, float tBottom) {
    for (int y = top; y < bottom; ++y) {
        // t is taken at each row's middle, linear from tTop to tBottom. With rows 0 to 100, tTop 1
        // and tBottom 0, row 0 gets 0.995. When bottom equals top no row runs, so there is no
        // division by zero.
        const float t = tTop + (tBottom - tTop) * (y + 0.5f - top) / float(bottom - top);
        const Rgb colour = SkyAt(t);
        for (int x = 0; x < c.Width(); ++x) c.Set(x, y, colour);
    }
}

void DefineJapaneseGlyphs() {
    // Katakana and hiragana as rounded strokes on the lettering's grid.
    DefineGlyph(U'ペ', 8, "M0,6.6 L2.8,3 L8,8.6 M6.2,0.2 A6.9,1.2,0.9,0.9,0,360");
    DefineGlyph(U'ン', 7, "M0.6,1.4 L2.4,2.8 M0.4,9.4 A0.4,0,7,9.4,90,20");
    DefineGlyph(U'モ', 7, "M0.6,0.8 L6.4,0.8 M0,4.2 L7,4.2 M3.2,0.8 L3.2,7.6 A6.2,7.6,3,2,180,120");
    DefineGlyph(U'の', 8, "M4,1.2 A4,5.4,3.8,4.2,-90,200 M4,1.2 A1.8,5,2.2,4.2,-40,100");
    DefineGlyph(U'コ', 8, "M0.4,1 L7.6,1 L7.6,9 L0.4,9");
    DefineGlyph(U'ロ', 8, "M0.4,1 L0.4,9.6 M0.4,1 L7.6,1 L7.6,9.6 M0.4,9 L7.6,9");
    // 計 (speech radical and a cross) and 画 (a box in a frame) have more
    // lines than the kana: light strokes suit them best.
    DefineGlyph(U'計', 10,
                "M1.2,0 L2.4,0.8 M0,2.4 L3.8,2.4 M0.5,4.6 L3.3,4.6 M0.5,7.2 L0.5,10 M0.5,7.2 L3.3,7.2 L3.3,10 "
                "M0.5,10 L3.3,10 M5,4.4 L10,4.4 M7.5,0 L7.5,10");
    DefineGlyph(U'画', 10,
                "M0,0.4 L10,0.4 M2.4,2.8 L7.6,2.8 L7.6,7.4 L2.4,7.4 L2.4,2.8 M5,2.8 L5,7.4 M2.4,5.1 L7.6,5.1 "
                "M0.3,3 L0.3,9.8 L9.7,9.8 L9.7,3");
    DefineGlyph(U'砂', 10.4f,
                "M0,1 L4.4,1 M2.6,1 L0.3,6.2 M1.3,5 L4.2,5 L4.2,9.2 L1.3,9.2 L1.3,5 "
                "M7.8,0 L7.8,5.4 M5.8,2.2 L5.2,4.6 M9.6,2.2 L10.4,4.4 M10,5.6 L5.4,10");
    DefineGlyph(U'キ', 7, "M0.6,3 L6.4,2.2 M0,6 L7,5 M3,0 L4.2,10");
    DefineGlyph(U'ャ', 6, "M0,5.2 L6,4.4 L4.6,6.6 M2.2,3.4 L3.4,10");
    DefineGlyph(U'ッ', 7, "M0.4,4.6 L1.4,6.4 M2.8,4 L3.6,5.8 M6.6,4 A0,4,6.6,5.8,0,80");
    DefineGlyph(U'チ', 7, "M5.6,0.4 L1.2,1.8 M0,4.8 L7,4.8 M3.6,1.4 L3.6,6 A0.6,6,3,3.6,0,70");
    DefineGlyph(U'ク', 7, "M3,0 L0,4 M2.4,1.8 L6.6,1.8 A0.6,1.8,6,8,0,70");
    DefineGlyph(U'リ', 5, "M0.6,0.6 L0.6,5.6 M4.6,0 L4.6,5 A0.6,5,4,5,0,75");
    DefineGlyph(U'で', 8, "M0.4,1.4 L7,0.6 A7,6.2,4.4,4.8,-160,-270 M6.2,3.6 L6.6,4.8 M7.6,3 L8,4.2");
    DefineGlyph(U'ス', 7, "M0.6,1 L6,1 A0,1,6,9,0,75 M3.6,5.8 L7,9.6");
    DefineGlyph(U'タ', 7, "M3,0 L0,4 M2.4,1.8 L6.6,1.8 A0.6,1.8,6,8,0,70 M1.6,4.8 L5,6.8");
    DefineGlyph(U'ー', 7, "M0,5 L7,5");
    DefineGlyph(U'ト', 4, "M0.8,0 L0.8,10 M0.8,4.2 L4,6");
    DefineGlyph(U'オ', 8, "M0,3 L8,3 M5.2,0 L5.2,9.4 L3.8,8.8 M4.8,3.6 L0.4,8.4");
    DefineGlyph(U'ド', 6.6f, "M0.8,0 L0.8,10 M0.8,4.2 L4,6 M4.2,0.4 L4.8,1.8 M5.8,0 L6.6,1.4");
    // Lower-case letters, for a score unit written in them.
    DefineGlyph(U'h', 5.2f, "M0,0 L0,10 M0,6.6 A2.6,6.6,2.6,2.3,180,360 L5.2,10");
    DefineGlyph(U'a', 5.4f, "M5.2,10 L5.2,7 A2.6,7,2.6,3,0,-360");
}

// The scratch canvas is as large as c, so draw works in c's coordinates. The copy is clamped to c:
// a cell partly off the canvas copies only its visible part.
void InCell(Canvas& c, int left, int top, int width, int height,
            const std::function<void(Canvas&)>& draw) {
    Canvas scratch(c.Width(), c.Height());
    draw(scratch);
    for (int y = std::max(top, 0); y < std::min(top + height, c.Height()); ++y)
        for (int x = std::max(left, 0); x < std::min(left + width, c.Width()); ++x)
            if (scratch.At(x, y).opaque) c.Set(x, y, scratch.At(x, y).colour);
}

void CellText(Canvas& c, const char* text, int left, int top, int width, int height,
              float textHeight, Rgb colour, float outline) {
    const TextStyle style{textHeight, 0.28f, textHeight / 12};
    const float w = TextWidth(text, style);
    // With a cell 100 wide and text 60 wide, the text starts 20 in. Text wider than the cell
    // starts left of it and is clipped by InCell.
    const Vec2 origin{left + (width - w) / 2, top + (height - textHeight) / 2};
    const Ramp ramp = MakeRamp(colour);
    InCell(c, left, top, width, height, [&](Canvas& s) {
        Draw(s, TextShape(text, origin, style), {ramp, Shading::Pillow, textHeight / 7, outline});
    });
}

void DrawLettering(Canvas& c, const char* text, Vec2 origin, float height, Rgb colour,
                   float outline, float extrude, float weight, float glossInset) {
    const Ramp ramp = MakeRamp(colour);
    const TextStyle style{height, weight, height / 10};
    const Shape face = TextShape(text, origin, style);
    std::vector<Shape> side;
    // The side is the face shifted 1, 2, and so on up to extrude pixels down and right, then
    // merged. An extrude below 1 makes no copies, and the side is the face itself.
    for (float d = 1; d <= extrude; d += 1) side.push_back(Translate(face, {d, d}));
    const Shape raised = side.empty() ? face : Union(side);
    // One outline goes around face and side together. The side gets the ramp's fourth tone, and
    // the shaded face is drawn last, on top.
    Outline(c, Union(face, raised), outline, ramp.outline);
    Fill(c, raised, ramp.tones[3]);
    Draw(c, face, {ramp, Shading::Pillow, height / 8, 0});
    // The gloss is the face shrunk by glossInset heights and cut to a band from just below origin
    // to 0.3 heights down. The band ends 2000 pixels right of origin.
    const Shape gloss = Intersect(Offset(face, -height * glossInset),
                                  RoundedRect(origin.x - 4, origin.y + 1, origin.x + 2000,
                                              origin.y + height * 0.3f, 1));
    Fill(c, gloss, Mix(ramp.tones[0], series::kSnowWhite, 0.55f));
}

}  // namespace seriesart
