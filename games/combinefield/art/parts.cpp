// "parts.bmp": everything of the combine-field that is not the combine, a
// mountain strip or an obstacle, each in the rectangle the game reads: sky
// objects, the horizon strip and its pieces, the cursor, the crop tiles
// (one holds the chaff speck), the score digits and unit, the corner
// label, READY and GO, the rare picture, the border post, the ground, the
// backdrop and the title. The sheet is 430 wide because the fifth small
// sky object reaches x 429.
#include <algorithm>
#include <cmath>
#include <string>

#include "games/combinefield/art/orchard_art.h"
#include "games/combinefield/art/yama_art.h"
#include "resources/art/series_palette.h"
#include "tools/artgen/lettering.h"
#include "tools/artgen/sheet.h"

namespace {

using namespace artgen;
using orchardart::CellText;
using orchardart::InCell;

const Rgb kInk{48, 40, 84};
const Rgb kWheat{236, 190, 72};
const Rgb kSoil{176, 120, 70};
const Rgb kLeaf{80, 172, 76};
const Rgb kFarGreen{120, 186, 110};
const Rgb kBarnRed{212, 72, 64};

// Rows of the sheet, as the game reads them.
constexpr int kGroundTop = 789, kBackdropTop = 981, kTitleTop = 1281;

void SkyObjects(Canvas& c) {
    for (int n = 0; n < 5; ++n)
        InCell(c, 86 * n, 0, 85, 28, [&](Canvas& s) {
            orchardart::DrawCloud(s, 86 * n + 2.0f + (n % 2) * 4, 2, 80 - (n % 3) * 8, 25, 3 + n % 2);
        });
    // A long cloud and a flock of birds over a small cloud.
    InCell(c, 0, 29, 121, 39, [](Canvas& s) { orchardart::DrawCloud(s, 2, 30, 117, 37, 4); });
    InCell(c, 122, 29, 121, 39, [](Canvas& s) {
        orchardart::DrawCloud(s, 150, 44, 80, 23, 3);
        const Ramp dark = MakeRamp({84, 92, 140});
        for (Vec2 b : {Vec2{136, 40}, Vec2{152, 34}, Vec2{168, 41}, Vec2{186, 36}}) {
            Draw(s, Stroke({{b.x - 6, b.y - 2}, {b.x - 2, b.y + 1}, {b.x, b.y}, {b.x + 2, b.y + 1}, {b.x + 6, b.y - 2}}, 1.1f),
                 {dark, Shading::Flat, 0, 0});
        }
    });
    // Two broad cloud banks.
    InCell(c, 0, 69, 199, 52, [](Canvas& s) { orchardart::DrawCloud(s, 2, 70, 195, 50, 5); });
    InCell(c, 200, 69, 199, 52, [](Canvas& s) {
        orchardart::DrawCloud(s, 202, 84, 110, 36, 4);
        orchardart::DrawCloud(s, 300, 72, 96, 47, 3);
    });
}

void HorizonStrip(Canvas& c) {
    // 400 x 30 at screen y 92; the ground covers it from screen y 108, so
    // the strip's upper sixteen rows show: far hedgerows and fields.
    InCell(c, 0, 122, 400, 30, [](Canvas& s) {
        const Ramp hedge = MakeRamp({88, 160, 92});
        std::vector<Shape> bumps;
        for (int i = 0; i < 22; ++i) {
            const float x = i * 19.0f + (i % 3) * 3, r = 6 + (i * 7 % 5);
            bumps.push_back(Circle({x, 134 - r * 0.3f + (i % 2) * 2}, r));
        }
        bumps.push_back(RoundedRect(-4, 134, 404, 153, 0));
        Draw(s, Union(bumps), {hedge, Shading::Pillow, 3, 1});
        const Rgb fields[] = {{170, 204, 110}, {214, 198, 108}, {150, 196, 104}, {226, 206, 120}};
        for (int i = 0; i < 9; ++i) {
            Fill(s, RoundedRect(i * 46.0f - 10, 140, i * 46.0f + 40, 152, 0), fields[i % 4]);
        }
        for (int i = 0; i < 9; ++i) Fill(s, RoundedRect(i * 46.0f - 11, 140, i * 46.0f - 9, 152, 0), hedge.tones[2]);
        Fill(s, RoundedRect(0, 139, 400, 140.5f, 0), hedge.tones[2]);
    });
}

void HorizonPieces(Canvas& c) {
    // Small pieces, 59 x 24 at screen y 87: the bottom three rows sit behind
    // the ground, so each stands on row 174.
    const float foot = 174.5f;
    for (int n = 0; n < 6; ++n)
        InCell(c, 60 * n, 153, 59, 24, [&](Canvas& s) {
            const float cx = 60 * n + 29.5f;
            switch (n) {
            case 0:
                orchardart::DrawTree(s, {cx - 12, foot}, 8, kLeaf, {});
                orchardart::DrawTree(s, {cx + 10, foot}, 9, {64, 150, 80}, {});
                break;
            case 1:
                orchardart::DrawTree(s, {cx, foot}, 9.5f, kLeaf, {238, 80, 72});
                break;
            case 2: {  // a little barn
                const Ramp red = MakeRamp(kBarnRed);
                Draw(s, Polygon({{cx - 13, foot}, {cx - 13, foot - 11}, {cx, foot - 19}, {cx + 13, foot - 11}, {cx + 13, foot}}),
                     {red, Shading::Pillow, 2, 1});
                Fill(s, RoundedRect(cx - 4, foot - 8, cx + 4, foot, 0), series::kSnowWhite);
                Fill(s, Capsule({cx - 4, foot - 8}, {cx + 4, foot}, 0.6f), red.tones[2]);
                Fill(s, Capsule({cx + 4, foot - 8}, {cx - 4, foot}, 0.6f), red.tones[2]);
                orchardart::DrawTree(s, {cx + 21, foot}, 6, kLeaf, {});
                break;
            }
            case 3: {  // a silo
                const Ramp tin = MakeRamp({196, 204, 220});
                Draw(s, RoundedRect(cx - 6, foot - 17, cx + 6, foot, 1), {tin, Shading::Pillow, 3, 1});
                Draw(s, Ellipse({cx, foot - 17}, 6.5f, 4), {MakeRamp({226, 96, 80}), Shading::Pillow, 2, 1});
                Draw(s, RoundedRect(cx - 20, foot - 9, cx - 7, foot, 0), {MakeRamp(kBarnRed), Shading::Pillow, 2, 1});
                break;
            }
            case 4:  // a row of bushes
                for (int i = 0; i < 4; ++i)
                    orchardart::DrawTree(s, {cx - 18 + i * 12.0f, foot}, 5, i % 2 ? kLeaf : Rgb{104, 180, 84}, {});
                break;
            default: {  // a windmill
                const Ramp white = MakeRamp({236, 232, 224});
                Draw(s, Polygon({{cx - 5, foot}, {cx - 3, foot - 14}, {cx + 3, foot - 14}, {cx + 5, foot}}),
                     {white, Shading::Pillow, 2, 1});
                for (int i = 0; i < 4; ++i) {
                    const float a = (20 + 90 * i) * 3.14159265f / 180;
                    Draw(s, Capsule({cx, foot - 15}, {cx + 9 * std::cos(a), foot - 15 + 9 * std::sin(a)}, 1.3f),
                         {MakeRamp({170, 120, 80}), Shading::Flat, 0, 0.6f});
                }
                Fill(s, Circle({cx, foot - 15}, 1.5f), kInk);
                break;
            }
            }
        });
    // Big pieces, 74 x 30 at screen y 81; they stand on row 205.
    const float foot2 = 205.5f;
    for (int n = 0; n < 4; ++n)
        InCell(c, 75 * n, 178, 74, 30, [&](Canvas& s) {
            const float cx = 75 * n + 37;
            if (n == 0) {  // a farmhouse
                const Ramp wall = MakeRamp({244, 228, 196});
                const Ramp roof = MakeRamp({96, 120, 200});
                Draw(s, RoundedRect(cx - 18, foot2 - 14, cx + 18, foot2, 0), {wall, Shading::Pillow, 2, 1});
                Draw(s, Polygon({{cx - 22, foot2 - 13}, {cx - 12, foot2 - 25}, {cx + 12, foot2 - 25}, {cx + 22, foot2 - 13}}),
                     {roof, Shading::Pillow, 2, 1});
                for (float x : {-11.0f, 6.0f}) Fill(s, RoundedRect(cx + x, foot2 - 10, cx + x + 5, foot2 - 5, 0), {120, 170, 230});
                Fill(s, RoundedRect(cx - 2, foot2 - 9, cx + 3, foot2, 0), {150, 100, 64});
                orchardart::DrawTree(s, {cx + 29, foot2}, 7, kLeaf, {});
            } else if (n == 1) {  // an orchard: three fruit trees
                orchardart::DrawTree(s, {cx - 22, foot2}, 9, kLeaf, {240, 80, 70});
                orchardart::DrawTree(s, {cx, foot2}, 10.5f, {70, 160, 76}, {250, 150, 60});
                orchardart::DrawTree(s, {cx + 22, foot2}, 9, kLeaf, {240, 80, 70});
            } else if (n == 2) {  // a big barn with a silo
                const Ramp red = MakeRamp(kBarnRed);
                Draw(s, Polygon({{cx - 20, foot2}, {cx - 20, foot2 - 14}, {cx - 10, foot2 - 24}, {cx + 10, foot2 - 24},
                                 {cx + 20, foot2 - 14}, {cx + 20, foot2}}),
                     {red, Shading::Pillow, 3, 1});
                Draw(s, Polygon({{cx - 22, foot2 - 13}, {cx - 10, foot2 - 25}, {cx + 10, foot2 - 25}, {cx + 22, foot2 - 13},
                                 {cx + 20, foot2 - 12}, {cx + 9, foot2 - 23}, {cx - 9, foot2 - 23}, {cx - 20, foot2 - 12}}),
                     {MakeRamp(series::kSnowWhite), Shading::Flat, 0, 0});
                Fill(s, RoundedRect(cx - 7, foot2 - 12, cx + 7, foot2, 0), series::kSnowWhite);
                Fill(s, RoundedRect(cx - 5.5f, foot2 - 10.5f, cx + 5.5f, foot2, 0), red.tones[2]);
                const Ramp tin = MakeRamp({196, 204, 220});
                Draw(s, RoundedRect(cx + 22, foot2 - 26, cx + 32, foot2, 1), {tin, Shading::Pillow, 3, 1});
                Draw(s, Ellipse({cx + 27, foot2 - 26}, 5.5f, 3.5f), {tin, Shading::Pillow, 2, 1});
            } else {  // poplars
                const Ramp dark = MakeRamp({60, 140, 84});
                for (int i = 0; i < 4; ++i) {
                    const float x = cx - 26 + i * 17.0f, h = 20 + (i % 2) * 5;
                    Draw(s, RoundedRect(x - 1, foot2 - 5, x + 1, foot2, 0), {MakeRamp({150, 100, 64}), Shading::Flat, 0, 1});
                    Draw(s, Ellipse({x, foot2 - 4 - h / 2}, 5.5f, h / 2), {dark, Shading::Pillow, 3, 1});
                }
            }
        });
}

void Cursor(Canvas& c) {
    for (int pressed = 0; pressed < 2; ++pressed) {
        const int left = 300 + 17 * pressed;
        InCell(c, left, 178, 16, 16, [&](Canvas& s) {
            const Rgb fill = pressed ? series::kSunYellow : series::kSnowWhite;
            const float o = pressed ? 1.0f : 0.0f;
            const Shape arrow = Polygon({{left + 1.5f + o, 179.5f + o}, {left + 1.5f + o, 191.0f},
                                         {left + 5.0f + o, 187.5f}, {left + 8.0f + o, 193.0f},
                                         {left + 10.0f + o, 192.0f}, {left + 7.5f + o, 186.5f},
                                         {left + 12.5f, 186.5f}});
            Draw(s, arrow, {{{fill}, kInk}, Shading::Flat, 0, 1.2f});
        });
    }
}

// One crop tile, 190 x 100: a low row of ripe wheat seen from behind,
// standing on the bottom row; the upper part stays clear so the field's
// far rows leave the horizon in view and the stubble shows between rows.
void CropTile(Canvas& c, int left, int top, int variant) {
    InCell(c, left, top, 190, 100, [&](Canvas& s) {
        const float bottom = top + 99.5f;
        const Ramp body = MakeRamp(Mix(kWheat, {214, 160, 64}, 0.3f * (variant % 2)));
        // The dense lower part of the row.
        std::vector<Shape> mass{RoundedRect(left + 1, bottom - 20, left + 189, bottom, 0)};
        for (int i = 0; i < 11; ++i)
            mass.push_back(Circle({left + 8.0f + i * 17.4f, bottom - 20}, 7 + (i + variant) % 3 * 1.5f));
        Draw(s, Union(mass), {body, Shading::Pillow, 5, 1});
        for (int i = 0; i < 26; ++i) {
            const float x = left + 4 + i * 7.2f + (i * 3 % 4);
            Fill(s, Capsule({x, bottom - 1}, {x + ((i % 3) - 1) * 1.5f, bottom - 14 - (i * 5 % 6)}, 0.6f), body.tones[2]);
        }
        // Ears on top, leaning a little with the breeze.
        const float lean = variant == 2 ? 3.0f : variant == 3 ? -3.0f : 0.0f;
        for (int i = 0; i < 15; ++i) {
            const float x = left + 7 + i * 12.6f + ((i * 7 + variant * 3) % 5) - 2;
            const float h = 36 + ((i * 11 + variant * 5) % 10);
            orchardart::DrawWheat(s, {x, bottom - 14}, {x + lean + ((i % 3) - 1) * 2.0f, bottom - h}, 3.4f,
                                  Mix(kWheat, {250, 214, 110}, ((i + variant) % 3) * 0.3f));
        }
        if (variant == 1) {  // a few cornflowers
            for (float x : {40.0f, 120.0f}) {
                const Vec2 p{left + x, bottom - 20};
                for (int k = 0; k < 5; ++k) {
                    const float a = k * 72 * 3.14159265f / 180;
                    Fill(s, Circle({p.x + 2.6f * std::cos(a), p.y + 2.6f * std::sin(a)}, 2), {90, 120, 230});
                }
                Fill(s, Circle(p, 1.3f), series::kSunYellow);
            }
        }
        if (variant == 3) {  // poppies
            for (float x : {30.0f, 96.0f, 160.0f}) {
                Draw(s, Circle({left + x, bottom - 16}, 3.2f), {MakeRamp({236, 60, 60}), Shading::Flat, 0, 1});
                Fill(s, Circle({left + x, bottom - 16}, 1.1f), kInk);
            }
        }
    });
}

void CropTiles(Canvas& c) {
    CropTile(c, 0, 209, 0);
    CropTile(c, 191, 209, 1);
    CropTile(c, 0, 310, 2);
    CropTile(c, 191, 310, 3);
    // The chaff speck the combine throws is read from (37, 232), inside the
    // first tile, well above its wheat: there it is the body of a small
    // butterfly, so the tile shows no stray dot.
    InCell(c, 0, 209, 190, 100, [](Canvas& s) {
        const Ramp wing = MakeRamp(series::kPink);
        for (float x : {34.6f, 42.4f}) {
            Draw(s, Ellipse({x, 232.0f}, 2.2f, 2.6f), {wing, Shading::Flat, 0, 1});
            Fill(s, Ellipse({x, 235.6f}, 1.4f, 1.2f), wing.tones[0]);
        }
    });
    const Rgb speck[3][3] = {{{250, 226, 130}, {236, 190, 72}, {250, 226, 130}},
                             {{236, 190, 72}, {170, 120, 50}, {236, 190, 72}},
                             {{250, 226, 130}, {236, 190, 72}, {214, 160, 60}}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) c.Set(37 + x, 232 + y, speck[y][x]);
}

void Digits(Canvas& c) {
    const Rgb colour{255, 226, 96};
    for (int d = 1; d <= 9; ++d) {
        const std::string t(1, char('0' + d));
        CellText(c, t.c_str(), 41 * (d - 1), 411, 40, 42, 32, colour, 2.5f);
    }
    CellText(c, "0", 0, 454, 40, 42, 32, colour, 2.5f);
    CellText(c, "ha", 41, 454, 51, 42, 26, series::kSnowWhite, 2.5f);
    CellText(c, "PENMO ORCHARD", 93, 454, 108, 13, 8, series::kSnowWhite, 1.5f);
}

void Banner(Canvas& c, const char* word, int top, Rgb letters, Rgb ribbon) {
    InCell(c, 0, top, 386, 82, [&](Canvas& s) {
        const Ramp r = MakeRamp(ribbon);
        Draw(s, RoundedRect(24, top + 15, 362, top + 68, 26), {r, Shading::Pillow, 8, 2});
        for (float side : {-1.0f, 1.0f}) {
            const float x = 193 + side * 176;
            Draw(s, orchardart::Star({x, top + 41.0f}, 13, 6), {MakeRamp(series::kSunYellow), Shading::Pillow, 3, 2});
        }
        const TextStyle style{56, 0.26f, 5.6f};
        const float w = TextWidth(word, style);
        orchardart::DrawLettering(s, word, {193 - w / 2 - 1.5f, top + 10.0f}, 56, letters, 2.5f, 4);
    });
}

void RarePicture(Canvas& c) {
    // A rainbow with a friend on it: 290 x 125, shown for a moment in play.
    InCell(c, 0, 663, 290, 125, [](Canvas& s) {
        const Rgb bands[] = {{240, 80, 90}, {250, 160, 70}, {255, 220, 80}, {110, 200, 100}, {90, 150, 236}, {150, 110, 220}};
        for (int i = 0; i < 6; ++i) {
            const float r = 132 - i * 9.0f;
            Fill(s, Subtract(Circle({145, 800}, r), Circle({145, 800}, r - 9)), bands[i]);
        }
        Outline(s, Circle({145, 800}, 132), 2, {120, 60, 90});
        orchardart::DrawCloud(s, 4, 736, 96, 54, 4);
        orchardart::DrawCloud(s, 190, 736, 96, 54, 4);
        // Penmo's pink friend waves from the top of the rainbow.
        orchardart::DrawFigure(s, {{145, 742}, 24, series::kPink, orchardart::Face::Starry, false, 0});
        Draw(s, Ellipse({172, 712}, 5, 9), {MakeRamp(series::kPink), Shading::Pillow, 3, 2});
        for (Vec2 p : {Vec2{40, 700}, Vec2{250, 704}, Vec2{96, 676}, Vec2{200, 672}})
            Draw(s, orchardart::Star(p, 7, 3), {MakeRamp(series::kSunYellow), Shading::Pillow, 2, 1});
    });
}

void Post(Canvas& c) {
    // A border post, 24 x 125: a striped pole with a flag, base at the bottom.
    InCell(c, 291, 663, 24, 125, [](Canvas& s) {
        const Ramp wood = MakeRamp({240, 236, 226});
        const Ramp red = MakeRamp({230, 70, 70});
        Draw(s, RoundedRect(299, 672, 307, 787, 3), {wood, Shading::Pillow, 3, 1});
        for (int i = 0; i < 6; ++i)
            Fill(s, Intersect(RoundedRect(300, 684 + i * 18.0f, 306, 693 + i * 18.0f, 0), RoundedRect(300, 673, 306, 786, 2)),
                 red.tones[1]);
        Draw(s, Polygon({{307, 665}, {314, 671}, {307, 678}}), {MakeRamp(series::kSunYellow), Shading::Flat, 0, 1});
        Draw(s, Circle({303, 668}, 3), {red, Shading::Pillow, 1.5f, 1});
    });
}

// Field depth seen at a screen row, for the camera the game uses (height
// 20 behind the combine, pitched down 16 degrees, focal length 300, screen
// centre row 150); and the screen pixels per field unit there.
void GroundDepth(float screenY, float* depth, float* scale) {
    const float a = 16 * 3.14159265f / 180, ca = std::cos(a), sa = std::sin(a);
    const float k = (150 - screenY) / 300;  // up over forward along the view
    // The ground lies 20 below the camera: u = -20 ca + d sa, f = d ca + 20 sa.
    const float d = std::max(1.0f, (20 * ca + 20 * k * sa) / (sa - k * ca));
    *depth = d;
    *scale = 300 / (d * ca + 20 * sa);
}

void Ground(Canvas& c) {
    // 400 x 192 at screen y 108 to the bottom: stubble in bands that grow
    // lighter toward the viewer, with cut stalks drawn at the size the
    // field has at each row.
    const int top = kGroundTop;
    const Rgb bands[] = {{188, 150, 78}, {198, 160, 84}, {208, 170, 90}, {216, 178, 96}, {224, 188, 104}};
    for (int y = 0; y < 192; ++y) {
        float depth, scale;
        GroundDepth(108 + y + 0.5f, &depth, &scale);
        const int band = std::clamp(static_cast<int>((130 - depth) / 26), 0, 4);
        for (int x = 0; x < 400; ++x) c.Set(x, top + y, bands[band]);
    }
    // Stubble: short strokes in rows one field unit apart.
    for (float d = 120; d > 2; d -= d > 80 ? 5.0f : d > 40 ? 3.0f : 1.5f) {
        const float a = 16 * 3.14159265f / 180;
        const float f = (d + 10) * std::cos(a) + 20 * std::sin(a);
        const float u = -20 * std::cos(a) + (d + 10) * std::sin(a);
        const float y = 150 - 300 * u / f - 108;
        const float scale = 300 / f;
        if (y < 1 || y > 200) continue;
        const float spacing = std::max(3.0f, scale * 2.2f);
        const float h = std::max(1.0f, scale * 0.6f);
        const int row = static_cast<int>(d * 10);
        for (float x = std::fmod(row * 0.37f, spacing); x < 400; x += spacing) {
            const float jitter = std::fmod(x * 7.3f + row * 3.1f, spacing * 0.6f);
            const float sx = x + jitter;
            const Rgb base = c.At(std::clamp(static_cast<int>(sx), 0, 399), top + std::clamp(static_cast<int>(y), 0, 191)).colour;
            InCell(c, 0, top, 400, 192, [&](Canvas& s) {
                Fill(s, Capsule({sx, top + y}, {sx + h * 0.3f, top + y - h}, std::max(0.5f, scale * 0.12f)),
                     Mix(base, {120, 84, 40}, 0.35f));
                if (scale > 3) Fill(s, Circle({sx + h * 0.3f, top + y - h}, scale * 0.12f), Mix(base, {250, 230, 160}, 0.5f));
            });
        }
    }
}

void Backdrop(Canvas& c) {
    const int top = kBackdropTop;
    // Sky in bands down to the mountains' feet, then green where the
    // ground picture takes over.
    for (int y = 0; y < 300; ++y) {
        const float t = std::clamp(1.0f - y / 108.0f, 0.0f, 1.0f) * 0.55f;
        const Rgb colour = y < 108 ? orchardart::SkyAt(t) : kFarGreen;
        for (int x = 0; x < 400; ++x) c.Set(x, top + y, colour);
    }
    // The sun stands clear of the score at the top right.
    Draw(c, Circle({36, top + 26.0f}, 16), {MakeRamp(series::kSunYellow), Shading::Pillow, 6, 2});
}

// The combine from the front, for the title: header and reel below, the
// body and the cab with Penmo above; (cx, bottom) is the header's foot.
void FrontCombine(Canvas& s, float cx, float bottom) {
    const Ramp red = MakeRamp({226, 70, 64});
    const Ramp yellow = MakeRamp({250, 200, 64});
    const Ramp steel = MakeRamp({182, 190, 210});
    const Ramp tyre = MakeRamp({72, 66, 88});
    const Ramp glass = MakeRamp({170, 220, 246});
    // Crawler tracks behind the header.
    for (float side : {-1.0f, 1.0f}) {
        const float x = cx + side * 66;
        const Shape track = RoundedRect(x - 17, bottom - 84, x + 17, bottom - 16, 12);
        Draw(s, track, {tyre, Shading::Pillow, 6, 2});
        for (int i = 0; i < 7; ++i)
            Fill(s, Intersect(Offset(track, -3), RoundedRect(x - 15, bottom - 80 + i * 9.0f, x + 15, bottom - 76.5f + i * 9.0f, 1)),
                 tyre.tones[3]);
    }
    // Body, grain tank and exhaust.
    Draw(s, RoundedRect(cx + 30, bottom - 150, cx + 38, bottom - 110, 3), {MakeRamp({100, 96, 120}), Shading::Pillow, 2, 1.5f});
    Draw(s, RoundedRect(cx - 58, bottom - 118, cx + 58, bottom - 50, 10), {red, Shading::Pillow, 8, 2});
    Draw(s, RoundedRect(cx - 52, bottom - 128, cx + 52, bottom - 108, 8), {MakeRamp({240, 100, 88}), Shading::Pillow, 5, 2});
    // The cab: glass, Penmo waving at the wheel, the roof.
    Draw(s, RoundedRect(cx - 34, bottom - 176, cx + 34, bottom - 112, 8), {glass, Shading::Pillow, 6, 2});
    orchardart::DrawFigure(s, {{cx, bottom - 114}, 17, series::kSkyBlue, orchardart::Face::Calm, true, 0});
    Draw(s, Ellipse({cx + 22, bottom - 150}, 5, 9), {MakeRamp(series::kSkyBlue), Shading::Pillow, 3, 2});
    Draw(s, Capsule({cx - 14, bottom - 116}, {cx + 14, bottom - 116}, 3), {MakeRamp({90, 86, 110}), Shading::Pillow, 2, 1.5f});
    for (float side : {-1.0f, 1.0f})
        Draw(s, RoundedRect(cx + side * 34 - 4, bottom - 178, cx + side * 34 + 4, bottom - 110, 3), {red, Shading::Pillow, 3, 2});
    Draw(s, RoundedRect(cx - 42, bottom - 190, cx + 42, bottom - 174, 6), {red, Shading::Pillow, 5, 2});
    Fill(s, Polygon({{cx - 26, bottom - 168}, {cx - 18, bottom - 168}, {cx - 26, bottom - 156}}), {230, 244, 252});
    // Header: the table with its auger, the reel turning in front.
    Draw(s, RoundedRect(cx - 118, bottom - 44, cx + 118, bottom - 4, 10), {yellow, Shading::Pillow, 7, 2});
    Draw(s, Capsule({cx - 106, bottom - 26}, {cx + 106, bottom - 26}, 6), {MakeRamp({214, 160, 50}), Shading::Pillow, 3, 1.5f});
    for (int i = 0; i < 14; ++i) {
        const float x = cx - 102 + i * 15.7f;
        Fill(s, Capsule({x - 4, bottom - 30}, {x + 4, bottom - 22}, 1.4f), yellow.tones[3]);
    }
    Draw(s, Capsule({cx - 112, bottom - 58}, {cx + 112, bottom - 58}, 2.5f), {steel, Shading::Flat, 0, 1.5f});
    for (float y : {-72.0f, -44.0f}) Draw(s, Capsule({cx - 112, bottom + y}, {cx + 112, bottom + y}, 3), {red, Shading::Flat, 0, 1.5f});
    for (float side : {-1.0f, 1.0f}) {
        const float x = cx + side * 112;
        Draw(s, Circle({x, bottom - 58}, 5), {steel, Shading::Pillow, 2, 1.5f});
        for (int k = 0; k < 4; ++k) {
            const float a = (45 + 90 * k) * 3.14159265f / 180;
            Draw(s, Capsule({x, bottom - 58}, {x + 14 * std::cos(a), bottom - 58 + 14 * std::sin(a)}, 1.5f), {steel, Shading::Flat, 0, 1});
        }
        Draw(s, Polygon({{x - 8, bottom - 2}, {x + 8, bottom - 2}, {x + side * 8, bottom - 34}}), {yellow, Shading::Pillow, 3, 2});
    }
    // Headlights.
    for (float side : {-1.0f, 1.0f})
        Draw(s, Circle({cx + side * 44, bottom - 96}, 6), {MakeRamp({255, 240, 170}), Shading::Pillow, 2, 1.5f});
}

void Title(Canvas& c) {
    const int top = kTitleTop;
    InCell(c, 0, top, 400, 300, [&](Canvas& s) {
        for (int y = 0; y < 300; ++y) {
            const Rgb colour = orchardart::SkyAt(std::clamp(0.62f - y / 180.0f * 0.62f, 0.0f, 1.0f));
            for (int x = 0; x < 400; ++x) s.Set(x, top + y, colour);
        }
        Draw(s, Circle({56, top + 92.0f}, 20), {MakeRamp(series::kSunYellow), Shading::Pillow, 7, 2});
        orchardart::DrawCloud(s, 292, top + 74.0f, 96, 30, 4);
        orchardart::DrawCloud(s, 90, top + 112.0f, 70, 22, 3);
        // Mountains far off, an orchard on the hill, then the field.
        const Canvas hills = orchardart::DrawMountains(3);
        for (int y = 0; y < hills.Height(); ++y)
            for (int x = 0; x < 400; ++x)
                if (hills.At(x, y).opaque) s.Set(x, top + 70 + y, hills.At(x, y).colour);
        Draw(s, Union(Ellipse({70, top + 206.0f}, 170, 42), Ellipse({340, top + 204.0f}, 170, 40)),
             {MakeRamp({104, 186, 96}), Shading::Pillow, 8, 2});
        for (int i = 0; i < 8; ++i)
            orchardart::DrawTree(s, {18.0f + i * 52 + (i % 2) * 8, top + 184.0f + (i % 3) * 3}, 12 + (i % 2) * 2,
                                 i % 2 ? kLeaf : Rgb{70, 160, 76}, i % 3 == 1 ? Rgb{250, 150, 60} : Rgb{240, 80, 70});
        const Rgb fieldBands[] = {{226, 180, 78}, {232, 188, 84}, {238, 196, 92}, {242, 204, 102}};
        for (int y = 190; y < 300; ++y) {
            const int band = std::min(3, (y - 190) / 24);
            for (int x = 0; x < 400; ++x) s.Set(x, top + y, fieldBands[band]);
        }
        // Rows of wheat toward the viewer, larger as they come nearer.
        for (int row = 0; row < 4; ++row) {
            const float y = top + 200.0f + row * 28, size = 1.8f + row * 1.1f, step = 7 + row * 4.5f;
            Fill(s, RoundedRect(-4, y + size * 1.5f, 404, y + size * 4, size), {214, 164, 64});
            for (float x = -4 + row * 3; x < 404; x += step) {
                const float sway = std::sin(x * 0.37f + row) * size;
                orchardart::DrawWheat(s, {x, y + size * 3}, {x + sway, y - size * 6}, size, {250, 206, 96});
            }
        }
        FrontCombine(s, 200, top + 262.0f);
        // Chaff blowing out over the field.
        for (int i = 0; i < 16; ++i) {
            const float x = 84 + (i * 53 % 232), y = top + 150.0f - (i * 29 % 46);
            Fill(s, Capsule({x, y}, {x + 3, y - 1.5f}, 1.2f), {250, 226, 130});
        }

        orchardart::DefineJapaneseGlyphs();
        const char* name = "ペンモのオーチャード";
        const float nameW = TextWidth(name, {36, 0.26f, 3.6f});
        orchardart::DrawLettering(s, name, {200 - nameW / 2, top + 22.0f}, 36, series::kPink, 2.5f, 4);
        const char* hint = "クリックでスタート";
        const float x = 200 - TextWidth(hint, {17, 0.26f, 1.7f}) / 2;
        Draw(s, RoundedRect(x - 12, top + 268.0f, 400 - x + 12, top + 296.0f, 12),
             {MakeRamp(series::kSkyBlue), Shading::Pillow, 4, 2});
        orchardart::DrawLettering(s, hint, {x, top + 273.0f}, 17, series::kSnowWhite, 1.5f, 2);
    });
}

Canvas DrawParts() {
    Canvas c(430, 1581);
    orchardart::DefineJapaneseGlyphs();
    SkyObjects(c);
    HorizonStrip(c);
    HorizonPieces(c);
    Cursor(c);
    CropTiles(c);
    Digits(c);
    Banner(c, "READY", 497, series::kSnowWhite, series::kSkyBlue);
    Banner(c, "GO!", 580, series::kSunYellow, series::kPink);
    RarePicture(c);
    Post(c);
    Ground(c);
    Backdrop(c);
    Title(c);
    return c;
}

}  // namespace

int main(int argc, char** argv) { return artgen::SheetMain(argc, argv, DrawParts); }
