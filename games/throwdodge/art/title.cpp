// "title.bmp": the title picture, 500 x 375: the game's name as drawn
// lettering, the robot Penmo hopping clear of the things raining down on
// it, and the hint to click to start. It also shows as the flash bonus.
#include <cmath>

#include "games/throwdodge/art/dodge_art.h"
#include "games/throwdodge/art/thrown_art.h"
#include "resources/art/series_palette.h"
#include "tools/artgen/sheet.h"

namespace {

using namespace artgen;
using dodgeart::kFieldH;
using dodgeart::kFieldW;

// Copies one drawn thing from a scratch canvas, turned about its centre.
void Thrown(Canvas& c, int kind, int frame, Vec2 centre, float degrees) {
    const dodgeart::ThrownKind& k = dodgeart::kThrownKinds[kind];
    Canvas s(k.w + 2, k.h + 2);
    dodgeart::DrawThrown(s, kind, frame, 1, 1);
    const float a = -degrees * 3.14159265f / 180, ca = std::cos(a), sa = std::sin(a);
    const float r = std::sqrt(float(k.w * k.w + k.h * k.h)) / 2 + 2;
    for (int y = int(centre.y - r); y <= int(centre.y + r); ++y)
        for (int x = int(centre.x - r); x <= int(centre.x + r); ++x) {
            const float dx = x + 0.5f - centre.x, dy = y + 0.5f - centre.y;
            const float sx = dx * ca - dy * sa + (k.w + 2) / 2.0f, sy = dx * sa + dy * ca + (k.h + 2) / 2.0f;
            const int ix = int(std::floor(sx)), iy = int(std::floor(sy));
            if (s.Inside(ix, iy) && s.At(ix, iy).opaque) c.Set(x, y, s.At(ix, iy).colour);
        }
}

// Short motion strokes trailing up behind a falling thing.
void Trail(Canvas& c, Vec2 from, float length) {
    for (int i = -1; i <= 1; ++i)
        Fill(c, Capsule({from.x + i * 9.0f, from.y - 4 - std::abs(i) * 4.0f}, {from.x + i * 9.0f, from.y - length}, 1.3f),
             series::kSnowWhite);
}

Canvas DrawTitle() {
    Canvas c(kFieldW, kFieldH);
    dodgeart::DefineJapaneseGlyphs();
    dodgeart::FillSky(c, 0, kFieldH, 1.0f, 0.1f);
    // Rays from behind the robot.
    for (int i = 0; i < 16; ++i) {
        const float a = i * 22.5f * 3.14159265f / 180, b = a + 0.2f;
        Fill(c, Polygon({{250, 230}, {250 + 600 * std::cos(a), 230 + 600 * std::sin(a)}, {250 + 600 * std::cos(b), 230 + 600 * std::sin(b)}}),
             Mix(dodgeart::SkyAt(0.5f), series::kSnowWhite, 0.18f));
    }
    dodgeart::DrawCloud(c, {50, 120}, 16);
    dodgeart::DrawCloud(c, {452, 104}, 18);

    // A round lawn for the robot to stand on.
    const Ramp lawn = MakeRamp(series::kGrassGreen);
    Draw(c, Ellipse({250, 400}, 330, 110), {lawn, Shading::Pillow, 14, 2});

    // Things raining down around the robot.
    Trail(c, {104, 150}, 34);
    Thrown(c, 0, 0, {104, 172}, 0);
    Trail(c, {398, 160}, 30);
    Thrown(c, 4, 1, {398, 184}, 15);
    Thrown(c, 1, 0, {74, 250}, -20);
    Thrown(c, 9, 0, {436, 272}, 12);
    Thrown(c, 10, 0, {176, 134}, -10);
    Thrown(c, 3, 2, {330, 146}, 0);

    // The robot hops with its arms up, a shadow below.
    Fill(c, Ellipse({250, 326}, 54, 9), lawn.tones[2]);
    dodgeart::DrawRobot(c, 167, 118, dodgeart::RobotPose::Cheer, 1, dodgeart::LookOf(0));

    // The name over two lines, the hint at the bottom.
    const char* lineA = "ペンモの";
    const char* kana = "コロコロ";
    const char* kanji = "計画";
    const float hA = 34, hB = 52, hK = 56, gap = 8;
    dodgeart::DrawLettering(c, lineA, {250 - dodgeart::LetteringWidth(lineA, hA) / 2, 12}, hA, series::kSkyBlue, 2.5f, 3);
    const float wB = dodgeart::LetteringWidth(kana, hB, 0.22f), wK = dodgeart::LetteringWidth(kanji, hK, 0.16f);
    const float x = 250 - (wB + gap + wK) / 2;
    dodgeart::DrawLettering(c, kana, {x, 52}, hB, series::kPink, 2.5f, 4, 0.22f);
    dodgeart::DrawLettering(c, kanji, {x + wB + gap, 49}, hK, series::kPink, 2.5f, 3, 0.16f);
    const char* hint = "クリックでスタート";
    const float hh = 20, w = dodgeart::LetteringWidth(hint, hh);
    Draw(c, RoundedRect(250 - w / 2 - 16, 334, 250 + w / 2 + 16, 366, 14), {MakeRamp(series::kSkyBlue), Shading::Pillow, 4, 2});
    dodgeart::DrawLettering(c, hint, {250 - w / 2, 339}, hh, series::kSnowWhite, 1.5f, 2);
    return c;
}

}  // namespace

int main(int argc, char** argv) { return artgen::SheetMain(argc, argv, DrawTitle); }
