// "bg3.bmp": the highest sky layer, 400 x 300, seen at the top of a jump:
// deep blue with twinkling stars and a crescent moon.
#include "resources/art/series_palette.h"
#include "games/lanerunner/art/lane_art.h"
#include "tools/artgen/sheet.h"

namespace {

using namespace artgen;

constexpr float kBottom = 347, kTop = 647, kSpan = 947;

Canvas DrawHighSky() {
    Canvas c(400, 300);
    laneart::FillSky(c, 0, 300, kTop / kSpan, kBottom / kSpan);
    // A fixed scatter of stars: a small linear congruence keeps it the same
    // on every build.
    uint32_t seed = 20260601;
    auto next = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % static_cast<uint32_t>(n));
    };
    for (int i = 0; i < 40; ++i) {
        const float x = 6.0f + next(388), y = 4.0f + next(200);
        if (i % 5 == 0) {
            Draw(c, laneart::Star({x, y}, 4, 1.6f), {MakeRamp(series::kSunYellow), Shading::Flat, 0, 0});
        } else {
            Fill(c, Circle({x, y}, 0.9f + (i % 3) * 0.4f), i % 2 ? series::kSnowWhite : Rgb{255, 240, 180});
        }
    }
    const Shape moon = Subtract(Circle({320, 70}, 26), Circle({334, 60}, 22));
    Draw(c, moon, {MakeRamp({255, 228, 120}), Shading::Pillow, 6, 2});
    return c;
}

}  // namespace

int main(int argc, char** argv) { return artgen::SheetMain(argc, argv, DrawHighSky); }
