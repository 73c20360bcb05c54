// The maker's logo strip "palologo.bmp": 400 x 80, with the word PALO in
// (0,0)-(127,80), the balloon emblem in (129,0)-(180,80) and SVENTA in
// (183,0)-(400,80). The intro's sweeping bars take the colour of pixel
// (6,38), which lies in the stem of the P.
#include <cstdio>
#include <cstdlib>

#include "resources/art/series_palette.h"
#include "tools/artgen/lettering.h"
#include "tools/artgen/paint.h"
#include "tools/artgen/sheet.h"

namespace {

using namespace artgen;

constexpr float kOutline = 2;
constexpr float kExtrude = 3;  // depth of the letters' raised side
constexpr float kLeftEnd = 127, kEmblemLeft = 129, kEmblemRight = 180, kRightStart = 183;

const Ramp& LetterRamp() {
    static const Ramp ramp = MakeRamp(series::kSkyBlue);
    return ramp;
}

// Candy lettering: a dark raised side toward the lower right, the face
// rounded and lit from the upper left, a gloss stripe across its top.
void DrawWord(Canvas& c, const char* word, float x, float y, const TextStyle& style) {
    const Ramp& ramp = LetterRamp();
    const Shape face = TextShape(word, {x, y}, style);
    std::vector<Shape> side;
    for (float d = 1; d <= kExtrude; d += 1) side.push_back(Translate(face, {d, d}));
    const Shape raised = Union(side);
    Outline(c, Union(face, raised), kOutline, ramp.outline);
    Fill(c, raised, ramp.tones[3]);
    Draw(c, face, {ramp, Shading::Pillow, 3.5f, 0});
    const Shape gloss = Intersect(Offset(face, -2.6f),
                                  RoundedRect(x - 4, y + 1, x + 400, y + style.height * 0.3f, 1));
    Fill(c, gloss, Mix(ramp.tones[0], series::kSnowWhite, 0.55f));
}

// Largest letter height at which PALO fits its part with outline and side.
TextStyle FitStyle() {
    TextStyle style{48, 0.25f, 1.5f};
    while (TextWidth("PALO", style) + 2 * kOutline + kExtrude > kLeftEnd) style.height -= 0.5f;
    return style;
}

void DrawBalloon(Canvas& out) {
    Canvas c(out.Width(), out.Height());
    const float cx = (kEmblemLeft + kEmblemRight) / 2;
    const Ramp pink = MakeRamp(series::kPink);
    const Ramp white{{series::kSnowWhite, {234, 240, 252}, {196, 210, 238}, {160, 176, 220}},
                     pink.outline};
    const Ramp ochre = MakeRamp(series::kSandOchre);

    // Envelope: a round top drawn down into a soft point.
    const Shape envelope = Union(Circle({cx, 26}, 21),
                                 Offset(Polygon({{cx - 17, 36}, {cx + 17, 36}, {cx + 5, 55}, {cx - 5, 55}}), 2));
    // Ropes, then the basket, behind the envelope's mouth.
    const Ramp rope{{{150, 100, 60}}, {96, 60, 40}};
    for (float side : {-1.0f, 1.0f}) {
        const Shape line = Capsule({cx + side * 5, 55}, {cx + side * 6.5f, 66}, 0.6f);
        Draw(c, line, {rope, Shading::Flat, 0, 0.9f});
    }
    const Shape basket = RoundedRect(cx - 8, 65, cx + 8, 77, 3);
    Draw(c, basket, {ochre, Shading::Pillow, 3, kOutline});
    const Shape rim = RoundedRect(cx - 9.5f, 64, cx + 9.5f, 68, 2);
    Draw(c, rim, {MakeRamp({196, 128, 64}), Shading::Flat, 0, 1});
    Fill(c, Capsule({cx - 5, 71.5f}, {cx + 5, 71.5f}, 0.55f), ochre.tones[2]);

    const Shape mouth = RoundedRect(cx - 6, 53, cx + 6, 58, 1.5f);
    Draw(c, mouth, {pink, Shading::Flat, 0, 1});
    Draw(c, envelope, {pink, Shading::Pillow, 6, kOutline});
    // The middle gore in white, with seams in the outline tone.
    // Gores: a white middle one and two seams, curved like the envelope.
    const Shape inside = Offset(envelope, -0.5f);
    const Shape seams = Subtract(Intersect(inside, Ellipse({cx, 30}, 16, 30)), Ellipse({cx, 30}, 15, 29));
    Fill(c, seams, pink.tones[2]);
    const Shape gore = Intersect(inside, Ellipse({cx, 30}, 8.5f, 29));
    Draw(c, gore, {white, Shading::Pillow, 4, 0});
    Outline(c, Intersect(Offset(inside, -0.5f), Offset(gore, 1)), 1, pink.tones[3]);
    // Catch-light on the upper left of the envelope.
    Fill(c, Ellipse({cx - 11, 15}, 3, 4.5f), series::kSnowWhite);
    Fill(c, Circle({cx - 14.5f, 23}, 1.3f), series::kSnowWhite);
    // Only the emblem's cell is shown; keep its drawing inside it.
    for (int y = 0; y < c.Height(); ++y)
        for (int x = int(kEmblemLeft); x < int(kEmblemRight); ++x)
            if (c.At(x, y).opaque) out.Set(x, y, c.At(x, y).colour);
}

// A four-point twinkle in the free space after SVENTA.
void DrawTwinkle(Canvas& c, Vec2 at, float size) {
    const Ramp yellow = MakeRamp(series::kSunYellow);
    const Shape star = Union(Polygon({{at.x, at.y - size}, {at.x + size * 0.28f, at.y},
                                      {at.x, at.y + size}, {at.x - size * 0.28f, at.y}}),
                             Polygon({{at.x - size, at.y}, {at.x, at.y - size * 0.28f},
                                      {at.x + size, at.y}, {at.x, at.y + size * 0.28f}}));
    Draw(c, Offset(star, 0.6f), {yellow, Shading::Flat, 0, 1.2f});
    Fill(c, Circle(at, size * 0.18f), series::kSnowWhite);
}

Canvas DrawLogo() {
    Canvas c(400, 80);
    const TextStyle style = FitStyle();
    const float top = (80 - style.height - kExtrude) / 2;
    DrawWord(c, "PALO", kOutline, top, style);
    DrawWord(c, "SVENTA", kRightStart + kOutline, top, style);
    const float end = kRightStart + kOutline + TextWidth("SVENTA", style) + kExtrude;
    DrawTwinkle(c, {end + 10, top + 2}, 7);
    DrawTwinkle(c, {end + 4, top + style.height - 2}, 4);
    DrawBalloon(c);

    // The bars' colour must be the letters' base tone.
    const Pixel& bar = c.At(6, 38);
    if (!bar.opaque || !(bar.colour == LetterRamp().tones[1])) {
        std::fprintf(stderr, "palologo: pixel (6,38) is not the letters' base colour\n");
        std::exit(1);
    }
    return c;
}

}  // namespace

int main(int argc, char** argv) { return artgen::SheetMain(argc, argv, DrawLogo); }
