// The grain-catch's about picture 149: Penmo at the beach with a bowl under a pipe pouring
// grains.
#include <cmath>
#include <vector>

#include "resources/shell/about_art.h"

namespace {

using namespace artgen;
using namespace shellart;

// Paints the about picture from back to front: sky and clouds, a banded sea with two white foam
// streaks, and sand made of two merged ellipses. On top come a pipe with a nozzle and a trail of
// five falling grains, the character holding a bowl under it, and the title lettering. main hands
// this painter to AboutPictureMain.
Canvas DrawAbout() {
    Canvas c(kWidth, kHeight);
    Sky(c, {{64, 140, 226}, {84, 160, 234}, {108, 180, 240}, {134, 198, 244}});
    Cloud(c, {70, 68}, 14);
    Cloud(c, {170, 22}, 10);
    // Sea and beach.
    FillBands(c, RoundedRect(0, 78, kWidth, 98, 0), {0, 78}, {0, 98},
              {{40, 118, 200}, {52, 138, 214}, {70, 158, 224}});
    Fill(c, Capsule({30, 86}, {62, 86}, 0.8f), series::kSnowWhite);
    Fill(c, Capsule({120, 91}, {150, 91}, 0.8f), series::kSnowWhite);
    const Ramp sand = MakeRamp(series::kSandOchre);
    Draw(c, Union(Ellipse({80, 136}, 200, 40), Ellipse({300, 130}, 120, 34)),
         {sand, Shading::Pillow, 6, 2});
    // A pipe pouring grains into Penmo's bowl.
    const Ramp pipe = MakeRamp(series::kGrassGreen);
    Draw(c, Stroke({{328, 8}, {306, 12}, {292, 24}}, 5), {pipe, Shading::Pillow, 2, 1.5f});
    Draw(c, Offset(Polygon({{284, 22}, {300, 22}, {304, 32}, {280, 32}}), 0.5f),
         {MakeRamp({176, 186, 214}), Shading::Pillow, 2, 1});
    const Ramp grain = MakeRamp({232, 186, 92});
    for (Vec2 g : {Vec2{290, 38}, Vec2{288, 45}, Vec2{293, 50}, Vec2{287, 55}, Vec2{284, 61}})
        Draw(c, Circle(g, 1.8f), {grain, Shading::Flat, 0, 1});
    DrawPenmo(c, {{256, 114}, 19, series::kSkyBlue, true});
    const Ramp bowl = MakeRamp(series::kPink);
    // The bowl is drawn after the character so it sits in front. The rim strip from y 48 to 51
    // goes on last, over the bowl's top edge at 50.
    Draw(c, Offset(Polygon({{230, 50}, {282, 50}, {272, 63}, {240, 63}}), 1.5f),
         {bowl, Shading::Pillow, 3, 2});
    Fill(c, RoundedRect(232, 48, 280, 51, 1.5f), {214, 170, 80});
    Lettering(c, "ペンモの砂", {14, 14}, 28, series::kSandOchre);
    return c;
}

}  // namespace

int main(int argc, char** argv) { return shellart::AboutPictureMain(argc, argv, DrawAbout); }
