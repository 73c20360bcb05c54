// The throw-dodge's about picture 149: the robot-suited Penmo, things rolling and falling
// at it.
#include <cmath>
#include <vector>

#include "resources/shell/about_art.h"

namespace {

using namespace artgen;
using namespace shellart;

Canvas DrawAbout() {
    Canvas c(kWidth, kHeight);
    Sky(c, {{48, 116, 214}, {62, 136, 226}, {80, 156, 234}, {104, 176, 240}});
    Rays(c, {262, 60}, {88, 162, 236}, 14);
    const Ramp grass = MakeRamp(series::kGrassGreen);
    Draw(c, Ellipse({200, 170}, 240, 66), {grass, Shading::Pillow, 8, 2});
    // Things rolling and falling at the robot-suited Penmo.
    const Ramp star = MakeRamp(series::kSunYellow);
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        // Ten points alternate between radius 10 and 4.5 and step 36 degrees from -90, so the
        // first outer point lies at (214, 34) and the outline is a five-pointed star centred on
        // (214, 44).
        const float a = (-90 + 36.0f * i) * kPi / 180, r = i % 2 ? 4.5f : 10;
        points.push_back({214 + r * std::cos(a), 44 + r * std::sin(a)});
    }
    Draw(c, Polygon(points), {star, Shading::Pillow, 2, 1.5f});
    const Ramp ball = MakeRamp(series::kSnowWhite);
    Draw(c, Circle({310, 38}, 10), {ball, Shading::Pillow, 3, 1.5f});
    // Both wedges are clipped to a circle of radius 9 inside the ball of radius 10 and share its
    // centre as their tip.
    Fill(c, Intersect(Circle({310, 38}, 9), Polygon({{310, 38}, {320, 30}, {322, 44}})), series::kPink);
    Fill(c, Intersect(Circle({310, 38}, 9), Polygon({{310, 38}, {300, 46}, {298, 32}})), series::kSunYellow);
    // Two short vertical capsules at x 305 and 313, running from y 16 to 24 above the ball.
    for (int i = 0; i < 2; ++i)
        Fill(c, Capsule({305.0f + i * 8, 16}, {305.0f + i * 8, 24}, 0.9f), series::kSnowWhite);
    DrawPenmo(c, {{262, 112}, 19, series::kSkyBlue, true, true, true});
    Lettering(c, "ペンモの", {12, 8}, 18, series::kSunYellow);
    Lettering(c, "コロコロ計画", {12, 34}, 30, series::kPink);
    return c;
}

}  // namespace

int main(int argc, char** argv) { return shellart::AboutPictureMain(argc, argv, DrawAbout); }
