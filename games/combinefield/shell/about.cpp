// The combine-field's about picture 149: Penmo with a basket of fruit before a row of fruit
// trees.
#include <cmath>
#include <vector>

#include "resources/shell/about_art.h"

namespace {

using namespace artgen;
using namespace shellart;

Canvas DrawAbout() {
    Canvas c(kWidth, kHeight);
    // Four sky tones come first, then a cloud and two overlapping hill ellipses shaded as one
    // shape.
    Sky(c, {{70, 150, 230}, {92, 170, 238}, {120, 190, 244}, {150, 206, 246}});
    Cloud(c, {200, 20}, 10);
    const Ramp hill = MakeRamp(series::kGrassGreen);
    Draw(c, Union(Ellipse({60, 140}, 210, 58), Ellipse({290, 134}, 130, 50)),
         {hill, Shading::Pillow, 8, 2});
    // Fruit trees in a row.
    const Ramp trunk = MakeRamp({150, 98, 60});
    const Ramp leaves = MakeRamp({62, 164, 70});
    const Ramp apple = MakeRamp({226, 62, 70});
    // Each tree stands on its point t: a trunk 6 wide and 14 high ending at t.y, a crown of three
    // circles above it, and four apples placed relative to t.
    for (Vec2 t : {Vec2{30, 100}, Vec2{96, 106}, Vec2{176, 102}}) {
        Draw(c, RoundedRect(t.x - 3, t.y - 14, t.x + 3, t.y, 2), {trunk, Shading::Flat, 0, 1});
        Draw(c, Union({Circle({t.x, t.y - 24}, 13), Circle({t.x - 10, t.y - 16}, 8),
                       Circle({t.x + 10, t.y - 16}, 8)}),
             {leaves, Shading::Pillow, 4, 1.5f});
        for (Vec2 a : {Vec2{-6, -26}, Vec2{5, -20}, Vec2{-9, -14}, Vec2{9, -12}})
            Draw(c, Circle({t.x + a.x, t.y + a.y}, 2.4f), {apple, Shading::Pillow, 1, 1});
    }
    // Penmo with a basket of fruit.
    DrawPenmo(c, {{262, 110}, 20, series::kSkyBlue, false, true});
    const Ramp basket = MakeRamp({196, 140, 72});
    // The two fruits are drawn before the basket, whose top edge is near y 95, so it covers their
    // lower parts.
    Draw(c, Circle({241, 94}, 4.5f), {apple, Shading::Pillow, 2, 1});
    Draw(c, Circle({249, 92}, 4.5f), {MakeRamp(series::kSunYellow), Shading::Pillow, 2, 1});
    Draw(c, Offset(Polygon({{234, 96}, {256, 96}, {253, 108}, {237, 108}}), 1),
         {basket, Shading::Pillow, 2, 1.5f});
    // The title lettering goes at the top left.
    Lettering(c, "ペンモのオーチャード", {8, 12}, 20, series::kPink);
    return c;
}

}  // namespace

// The shell's about-picture entry takes this drawing function and does the rest.
int main(int argc, char** argv) { return shellart::AboutPictureMain(argc, argv, DrawAbout); }
