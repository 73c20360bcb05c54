// "pemmo.bmp": the player, Penmo with a bowl, in three costumes (rows of
// 121): three walk frames 53 apart (52 x 120, feet on the bottom row), and
// two bowl frames 59 apart from x 212 (58 x 58). The bowl is held out in
// front on the left; its rim is where grains drop in.
#include <cmath>

#include "games/graincatch/art/grain_art.h"
#include "resources/art/series_palette.h"
#include "tools/artgen/sheet.h"

namespace {

using namespace artgen;
using grainart::Figure;
using grainart::Hat;

struct Costume {
    Rgb body;
    Hat hat;
    Rgb bowl;
};

const Costume kCostumes[3] = {
    {series::kSkyBlue, Hat::None, series::kPink},
    {{86, 176, 120}, Hat::Straw, {232, 96, 64}},
    {{150, 120, 230}, Hat::Crown, series::kSunYellow},
};

void DrawBody(Canvas& c, int left, int top, int frame, const Costume& k) {
    static const float kStep[3] = {-1, 0, 1};
    grainart::InCell(c, left, top, 52, 120, [&](Canvas& s) {
        Figure f;
        f.foot = {left + 30.0f, top + 119.0f};
        f.head = 18;
        f.body = k.body;
        f.facing = -0.8f;
        f.step = kStep[frame];
        f.bob = frame == 1 ? 1.0f : 0.0f;
        f.hat = k.hat;
        f.height = 5.6f;
        f.girth = 0.95f;
        f.arms = false;
        f.armsTo = {left + 8.0f, top + 58.0f - f.bob};
        grainart::DrawFigure(s, f);
    });
}

void DrawBowl(Canvas& c, int left, int top, int frame, const Costume& k) {
    grainart::InCell(c, left, top, 58, 58, [&](Canvas& s) {
        const float cx = left + 29.0f, rimY = top + 14.0f;
        const Ramp bowl = MakeRamp(k.bowl);
        const Ramp sand{{grainart::kSandLight, grainart::kSand, grainart::kSandDark, {160, 108, 56}},
                        {122, 76, 40}};
        // Sand heaped in the bowl; it jumps a little in the second frame.
        const float heap = frame == 0 ? 7.0f : 9.5f;
        Draw(s, Ellipse({cx, rimY + 1}, 22, heap), {sand, Shading::Pillow, 3, 1});
        if (frame == 1) {
            for (Vec2 g : {Vec2{cx - 12, rimY - 9}, Vec2{cx + 4, rimY - 12}, Vec2{cx + 15, rimY - 8}})
                Draw(s, Circle(g, 2.2f), {sand, Shading::Pillow, 1, 1});
        }
        // The basin below the rim, in bands that darken downward.
        const Shape basin = Union(Intersect(Ellipse({cx, rimY}, 27, 30),
                                            RoundedRect(cx - 28, rimY, cx + 28, top + 58.0f, 0)),
                                  Ellipse({cx, rimY}, 27, 5));
        Outline(s, basin, 2, bowl.outline);
        FillBands(s, basin, {cx - 20, rimY}, {cx + 20, rimY + 30},
                  {bowl.tones[0], bowl.tones[1], bowl.tones[1], bowl.tones[2], bowl.tones[3]});
        Fill(s, Ellipse({cx, rimY + 1}, 25, 3.2f), bowl.tones[0]);
        Draw(s, Ellipse({cx, rimY + 1}, 22, heap), {sand, Shading::Pillow, 3, 0});
        Fill(s, Intersect(Ellipse({cx, rimY + 1}, 22, heap), RoundedRect(cx - 30, rimY + 1, cx + 30, rimY + 12, 0)),
             bowl.tones[0]);
        Fill(s, Ellipse({cx, rimY + 2.6f}, 26, 1.4f), bowl.tones[1]);
        // A band and a shine on the bowl.
        Fill(s, Intersect(basin, RoundedRect(cx - 30, rimY + 9, cx + 30, rimY + 13, 0)),
             Mix(bowl.tones[0], series::kSnowWhite, 0.5f));
        Fill(s, Capsule({cx - 18, rimY + 17}, {cx - 12, rimY + 23}, 2), Mix(bowl.tones[0], series::kSnowWhite, 0.6f));
        // Penmo's hands on the near side of the rim.
        grainart::DrawArm(s, {cx + 27, rimY + 10}, {cx + 22, rimY + 7}, 3, k.body);
        grainart::DrawArm(s, {cx + 26, rimY + 22}, {cx + 22, rimY + 18}, 3, k.body);
    });
}

Canvas DrawPemmo() {
    Canvas c(332, 362);
    for (int look = 0; look < 3; ++look) {
        for (int f = 0; f < 3; ++f) DrawBody(c, 53 * f, 121 * look, f, kCostumes[look]);
        for (int b = 0; b < 2; ++b) DrawBowl(c, 212 + 59 * b, 121 * look, b, kCostumes[look]);
    }
    return c;
}

}  // namespace

int main(int argc, char** argv) { return artgen::SheetMain(argc, argv, DrawPemmo); }
