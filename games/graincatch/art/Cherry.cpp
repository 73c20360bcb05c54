// "Cherry.bmp": the dropper, a pink Penmo-kin who pours the grains, in three
// costumes (rows of 118): pouring at x 0 and resting at x 68 (67 x 117,
// feet on the bottom row, facing left toward the nozzle), and its two arm
// pieces at x 272: the near arm (35 x 15) at the row's top and the far
// hand (29 x 19) 20 below, both gripping the nozzle that hangs at x 6.
#include "games/graincatch/art/grain_art.h"
#include "resources/art/series_palette.h"
#include "tools/artgen/sheet.h"

namespace {

using namespace artgen;
using grainart::Face;
using grainart::Figure;
using grainart::Hat;

struct Costume {
    Rgb body;
    Hat hat;
    Rgb apron;
};

const Costume kCostumes[3] = {
    {grainart::kCherryPink, Hat::Cherries, series::kSnowWhite},
    {{240, 136, 56}, Hat::Helmet, {70, 110, 190}},
    {{120, 150, 230}, Hat::Knit, {230, 80, 90}},
};

void DrawBody(Canvas& c, int left, int top, bool resting, const Costume& k) {
    grainart::InCell(c, left, top, 67, 117, [&](Canvas& s) {
        Figure f;
        f.foot = {left + 40.0f, top + 116.0f};
        f.head = 17;
        f.body = k.body;
        f.facing = -0.7f;
        f.face = resting ? Face::Happy : Face::Focused;
        f.hat = k.hat;
        f.height = 6.3f;
        f.apron = k.apron;
        f.girth = 1.05f;
        f.arms = false;
        grainart::DrawFigure(s, f);
        // A mark on the apron's pocket.
        const Vec2 pocket{left + 37.6f, top + 83.6f};
        if (&k == &kCostumes[0]) {
            Fill(s, Stroke({{pocket.x - 2.5f, pocket.y + 1}, {pocket.x, pocket.y - 3.5f}, {pocket.x + 2.5f, pocket.y + 1}}, 0.6f),
                 {80, 130, 50});
            for (float dx : {-2.5f, 2.5f}) Fill(s, Circle({pocket.x + dx, pocket.y + 1.5f}, 1.8f), {224, 40, 64});
        } else {
            Fill(s, grainart::Star(pocket, 3.6f, 1.5f), series::kSunYellow);
        }
        // The far arm's stump; the arm pieces reach on to the hose.
        grainart::DrawArm(s, {left + 26.0f, top + 48.0f}, {left + 22.0f, top + 50.0f}, 4, k.body);
        if (resting) {
            // A drop of sweat: a breather after a thousand grains.
            const Ramp drop = MakeRamp({140, 204, 250});
            Draw(s, Union(Circle({left + 58.0f, top + 18.0f}, 3), Polygon({{left + 55.3f, top + 17.0f},
                                                                           {left + 60.7f, top + 17.0f},
                                                                           {left + 58.0f, top + 11.0f}})),
                 {drop, Shading::Pillow, 1.5f, 1});
        }
    });
}

void DrawArmPieces(Canvas& c, int top, const Costume& k) {
    // Near arm: from the shoulder on the right across to the nozzle grip.
    grainart::InCell(c, 272, top, 35, 15, [&](Canvas& s) {
        grainart::DrawArm(s, {272 + 31.0f, top + 6.0f}, {272 + 6.0f, top + 8.0f}, 4, k.body);
    });
    // Far hand: a mitten under the nozzle, seen past its sides.
    grainart::InCell(c, 272, top + 20, 29, 19, [&](Canvas& s) {
        grainart::DrawArm(s, {272 + 26.0f, top + 26.0f}, {272 + 14.0f, top + 29.0f}, 4, k.body);
        grainart::DrawArm(s, {272 + 4.0f, top + 29.0f}, {272 + 8.0f, top + 30.0f}, 3.5f, k.body);
    });
}

Canvas DrawCherry() {
    Canvas c(308, 354);
    for (int look = 0; look < 3; ++look) {
        DrawBody(c, 0, 118 * look, false, kCostumes[look]);
        DrawBody(c, 68, 118 * look, true, kCostumes[look]);
        DrawArmPieces(c, 118 * look, kCostumes[look]);
    }
    return c;
}

}  // namespace

int main(int argc, char** argv) { return artgen::SheetMain(argc, argv, DrawCherry); }
