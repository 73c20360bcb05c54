// The lane-runner's about picture 149: Penmo on a red sled on the snow, a fish flying in to be
// caught.
#include <cmath>
#include <vector>

#include "resources/shell/about_art.h"

namespace {

using namespace artgen;
using namespace shellart;

// Paints back to front, so each later shape covers the earlier ones: sky, rays, snow, trees, sled,
// rider, fish, then lettering.
Canvas DrawAbout() {
    Canvas c(kWidth, kHeight);
    Sky(c, {{40, 104, 206}, {52, 124, 218}, {66, 144, 228}, {84, 164, 236}, {110, 184, 242}});
    Rays(c, {250, 30}, {76, 150, 232}, 14);
    const Ramp snow{{series::kSnowWhite, {232, 238, 250}, {204, 216, 242}, {176, 192, 230}},
                    {110, 130, 190}};
    // The two ellipses are joined into one shape, so the drift gets a single outline.
    Draw(c, Union(Ellipse({60, 150}, 220, 62), Ellipse({300, 140}, 120, 46)),
         {snow, Shading::Pillow, 10, 2});
    const Ramp green = MakeRamp({54, 150, 92});
    // Each tree is a triangle whose tip sits 24 above its base. The snow cap is the part of the
    // tree inside a circle near the tip, so it never spills past the tree's edge.
    for (Vec2 t : {Vec2{22, 104}, Vec2{196, 112}, Vec2{310, 100}}) {
        const Shape tree = Polygon({{t.x - 9, t.y}, {t.x + 9, t.y}, {t.x, t.y - 24}});
        Draw(c, Offset(tree, 1), {green, Shading::Pillow, 3, 1});
        Fill(c, Intersect(tree, Circle({t.x, t.y - 22}, 6)), series::kSnowWhite);
    }
    // Penmo on a red sled, a fish flying in to be caught.
    const Ramp sled = MakeRamp({214, 84, 96});
    // The sled's rect spans x 222–292, whose middle is 257. It is transformed about (257, 105),
    // just under where the rider is drawn at (256, 104).
    Draw(c, Transform(RoundedRect(222, 101, 292, 110, 4), {257, 105}, 1, -6),
         {sled, Shading::Pillow, 3, 2});
    DrawPenmo(c, {{256, 104}, 21});
    const Ramp fish = MakeRamp(series::kSunYellow);
    // The tail triangle is offset by 1 so it overlaps and merges with the body.
    const Shape fishBody = Union(Ellipse({200, 36}, 13, 7),
                                 Offset(Polygon({{212, 36}, {222, 29}, {222, 43}}), 1));
    Draw(c, fishBody, {fish, Shading::Pillow, 3, 1});
    Fill(c, Circle({193, 34}, 1.6f), kEyeDark);
    // Three short white strokes, each 3 right and 5 lower than the last, trail behind the fish.
    for (int i = 0; i < 3; ++i)
        Fill(c, Capsule({228.0f + i * 3, 30.0f + i * 5}, {238.0f + i * 3, 29.0f + i * 5}, 1),
             series::kSnowWhite);
    Lettering(c, "ペンモのキャッチ", {10, 12}, 24, series::kPink);
    return c;
}

}  // namespace

int main(int argc, char** argv) { return shellart::AboutPictureMain(argc, argv, DrawAbout); }
