// The icon 128: Penmo's head on a tile in the game's colours, with an apple.
#include "resources/shell/icon_art.h"

namespace {

using namespace artgen;

constexpr Rgb kAppleRed{222, 64, 64};
constexpr Rgb kStem{110, 70, 40};

// u scales motif coordinates to pixels, and line is the outline width. The motif is an apple of
// two overlapping circles, with a stroked stem and an ellipse leaf.
void DrawMotif(Canvas& c, float u, float line) {
    auto p = [u](float x, float y) { return Vec2{x * u, y * u}; };
    Draw(c, Union(Circle(p(23.5f, 9), 4.4f * u), Circle(p(27, 9), 4.4f * u)),
         {MakeRamp(kAppleRed), Shading::Pillow, 1.4f * u, line});
    Fill(c, Stroke({p(25.2f, 5.2f), p(26.2f, 2)}, 0.6f * u), kStem);
    Fill(c, Ellipse(p(28, 3), 1.9f * u, 1 * u), series::kGrassGreen);
}

void DrawSmallMotif(Canvas& c) {
    // Keys from the apple ramp, plus t for the stem and l for the leaf, colour the rows painted at
    // x 9, y 0.
    shellart::PixelKeys keys = shellart::RampKeys(MakeRamp(kAppleRed));
    keys.insert(keys.end(), {{'t', kStem}, {'l', series::kGrassGreen}});
    shellart::PaintPixels(c, 9, 0,
                          {"....ll.",
                           "...tl..",
                           ".OOtOO.",
                           "OHHOBBO",
                           "OHBBBSO",
                           "OBBBBSO",
                           ".OBSSDO",
                           "..OOOO."},
                          keys);
}

}  // namespace

int main(int argc, char** argv) {
    // The style holds three tile greens, an accent colour, and the large and small motif drawers.
    const shellart::IconStyle style{
        {{132, 214, 104}, {96, 196, 72}, {76, 170, 60}}, series::kSkyBlue, DrawMotif,
        DrawSmallMotif};
    return shellart::IconMain(argc, argv, style);
}
