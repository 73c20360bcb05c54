// The high-score dialog's pictures: the table canvas, bitmap 155 (350 x
// 232), on which the shell writes the rows in white and grey (name from
// x 44, score ending at x 272, unit from x 280, rows 19 pixels apart from
// y 35); the Send button's icon 152 (16 x 16) and the name entry's icon 154
// (32 x 32).
//
//   score_pictures OUT_DIR PREVIEW_DIR
// writes OUT_DIR/155.bmp, OUT_DIR/152.png, OUT_DIR/154.png and a contact
// sheet PREVIEW_DIR/score.png.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "resources/art/series_palette.h"
#include "resources/shell/shell_palette.h"
#include "tools/artgen/lettering.h"
#include "tools/artgen/paint.h"
#include "tools/artgen/picture_files.h"

namespace {

using namespace artgen;

constexpr float kPi = 3.14159265f;
constexpr int kWidth = 350;
constexpr int kHeight = 232;
constexpr int kFirstRow = 35;
constexpr int kRowStep = 19;

// Night-sky tones: dark enough that the white and grey rows read, kept
// apart from the rows' own colours.
const std::vector<Rgb> kNight{{18, 30, 74}, {22, 38, 88}, {26, 46, 102}, {30, 54, 116}};
constexpr Rgb kRowStripe{34, 52, 110};
constexpr Rgb kGold{246, 190, 52};
constexpr Rgb kSilver{176, 190, 212};
constexpr Rgb kBronze{206, 128, 70};

Vec2 OnCircle(Vec2 c, float r, float degrees) {
    const float a = degrees * kPi / 180;
    return {c.x + r * std::cos(a), c.y + r * std::sin(a)};
}

Shape Star(Vec2 c, float outer, float inner) {
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i)
        points.push_back(OnCircle(c, i % 2 ? inner : outer, -90 + 36.0f * i));
    return Polygon(points);
}

Shape Crown(Vec2 c, float s) {
    auto p = [&](float x, float y) { return Vec2{c.x + x * s, c.y + y * s}; };
    const Shape body = Offset(
        Polygon({p(-6, 4.5f), p(-6, -3), p(-2.7f, 0), p(0, -5), p(2.7f, 0), p(6, -3), p(6, 4.5f)}),
        0.6f * s);
    return Union({body, Circle(p(-6, -4), 1.3f * s), Circle(p(0, -6), 1.3f * s),
                  Circle(p(6, -4), 1.3f * s)});
}

// A small Penmo peeking over the header's edge, holding up a star.
void DrawPenmo(Canvas& c, Vec2 centre, float r) {
    const Ramp body = MakeRamp(series::kSkyBlue);
    const Ramp belly = MakeRamp(series::kSnowWhite);
    const Ramp beak = MakeRamp(series::kSandOchre);
    Draw(c,
         Capsule({centre.x + r * 0.9f, centre.y + r * 0.2f},
                 {centre.x + r * 1.25f, centre.y - r * 0.45f}, r * 0.22f),
         {body, Shading::Pillow, 1.5f, 1});
    Draw(c, Circle(centre, r), {body, Shading::Pillow, r * 0.35f, 1});
    Draw(c, Ellipse({centre.x, centre.y + r * 0.35f}, r * 0.62f, r * 0.5f),
         {belly, Shading::Flat, 0, 0});
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 eye{centre.x + side * r * 0.34f, centre.y - r * 0.12f};
        Fill(c, Circle(eye, r * 0.14f), shellart::kEyeDark);
        Fill(c, Circle({eye.x - r * 0.04f, eye.y - r * 0.05f}, r * 0.05f), series::kSnowWhite);
    }
    Draw(c,
         Offset(Polygon({{centre.x - r * 0.14f, centre.y + r * 0.1f},
                         {centre.x + r * 0.14f, centre.y + r * 0.1f},
                         {centre.x, centre.y + r * 0.3f}}),
                0.5f),
         {beak, Shading::Flat, 0, 1});
    Draw(c, Star({centre.x + r * 1.35f, centre.y - r * 0.75f}, r * 0.45f, r * 0.2f),
         {MakeRamp(series::kSunYellow), Shading::Pillow, 1.2f, 1});
}

Canvas DrawCanvas() {
    Canvas c(kWidth, kHeight);
    FillBands(c, RoundedRect(0, 0, kWidth, kHeight, 0), {0, 0}, {0, kHeight}, kNight);
    // Faint stripes behind every other row.
    for (int i = 0; i < 10; i += 2) {
        const float top = kFirstRow + kRowStep * i - 2.0f;
        Fill(c, RoundedRect(6, top, kWidth - 6, top + kRowStep, 4), kRowStripe);
    }
    // Stars in the header.
    const Vec2 stars[] = {{14, 8}, {60, 22}, {96, 6}, {250, 9}, {286, 24}, {330, 12}, {196, 4}};
    for (const Vec2& s : stars) Fill(c, Star(s, 2.6f, 1.1f), {236, 232, 180});

    const TextStyle title{17, 0.28f, 2};
    const char* text = "HIGH SCORE";
    const float x = (kWidth - TextWidth(text, title)) / 2;
    Draw(c, TextShape(text, {x, 7}, title), {MakeRamp(kGold), Shading::Pillow, 2, 2});
    Draw(c, Crown({x - 18, 15}, 1.2f), {MakeRamp(kGold), Shading::Pillow, 2, 1});
    DrawPenmo(c, {318, 24}, 11);

    // Rank badges 1 to 10, left of the names.
    // Digits nearly as tall as the badge and thin enough that their
    // counters stay open: at 9 pixels 5 read as 6 and 8 as 0.
    const TextStyle digits{12, 0.2f, 1};
    for (int i = 0; i < 10; ++i) {
        const float top = kFirstRow + kRowStep * i + 0.5f;
        const Rgb colour = i == 0 ? kGold : i == 1 ? kSilver : i == 2 ? kBronze : series::kDeepSky;
        Draw(c, RoundedRect(10, top, 38, top + 15, 6),
             {MakeRamp(colour), Shading::Pillow, 2.5f, 1});
        const std::string rank = std::to_string(i + 1);
        const float w = TextWidth(rank, digits);
        Draw(c, TextShape(rank, {24 - w / 2, top + 1.5f}, digits),
             {MakeRamp(series::kSnowWhite), Shading::Flat, 0, 1});
    }
    return c;
}

// Send: a pink arrow leaving a small globe.
Canvas DrawSendIcon() {
    Canvas c(16, 16);
    const Ramp globe = MakeRamp(series::kSkyBlue);
    Draw(c, Circle({6.5f, 9.5f}, 5.5f), {globe, Shading::Pillow, 2, 1});
    Fill(c, Stroke({{6.5f, 4.5f}, {6.5f, 14.5f}}, 0.45f), series::kGrassGreen);
    Fill(c, Stroke({{1.5f, 9.5f}, {11.5f, 9.5f}}, 0.45f), series::kGrassGreen);
    const Shape arrow = Union(Capsule({8, 8}, {13, 3}, 1.2f),
                              Offset(Polygon({{15, 1}, {15, 6.5f}, {9.5f, 1}}), 0.4f));
    Draw(c, arrow, {MakeRamp(series::kPink), Shading::Flat, 0, 1});
    return c;
}

// The name entry: a crown on a gold medal.
Canvas DrawEntryIcon() {
    Canvas c(32, 32);
    Draw(c, Circle({16, 16}, 14.5f), {MakeRamp(kGold), Shading::Pillow, 4, 2});
    Draw(c, Circle({16, 16}, 10.5f), {MakeRamp({252, 214, 96}), Shading::Flat, 0, 1});
    Draw(c, Crown({16, 17}, 1.25f), {MakeRamp(series::kPink), Shading::Pillow, 1.5f, 1});
    Fill(c, Circle({9, 8}, 1.8f), series::kSnowWhite);
    return c;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: score_pictures OUT_DIR PREVIEW_DIR\n");
        return 2;
    }
    const std::string out = argv[1];
    const std::string preview = argv[2];
    const Canvas canvas = DrawCanvas();
    const Canvas send = DrawSendIcon();
    const Canvas entry = DrawEntryIcon();
    bool ok = WriteBmp24(out + "/155.bmp", canvas);
    ok = WriteIconPng(out + "/152.png", send) && ok;
    ok = WriteIconPng(out + "/154.png", entry) && ok;
    ok = WriteContactSheet(preview + "/score.png", {canvas, send, entry}, 2) && ok;
    if (!ok) {
        std::fprintf(stderr, "score_pictures: cannot write the pictures\n");
        return 1;
    }
    return 0;
}
