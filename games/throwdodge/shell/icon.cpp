// The icon 128: Penmo's head on a tile in the game's colours, with a thrown ball.
#include "resources/shell/icon_art.h"

namespace {

using namespace artgen;

void DrawMotif(Canvas& c, float u, float line) {
    // Motif coordinates are given in units of u, so the shapes scale with the icon size; for
    // example, the ball's centre lands at (26u, 8u).
    auto p = [u](float x, float y) { return Vec2{x * u, y * u}; };
    Draw(c, Circle(p(26, 8), 5 * u),
         {MakeRamp(series::kSunYellow), Shading::Pillow, 1.6f * u, line});
    Fill(c, Stroke({p(22, 6), p(30, 10)}, 0.8f * u), series::kPink);
}

void DrawSmallMotif(Canvas& c) {
    shellart::PixelKeys keys = shellart::RampKeys(MakeRamp(series::kSunYellow));
    keys.push_back({'p', series::kPink});
    // A six-by-six pixel pattern painted at (10, 1): 'p' marks the pink stripe across the ball,
    // and the other letters use the keys RampKeys made from the yellow ramp.
    shellart::PaintPixels(c, 10, 1,
                          {".OOOO.",
                           "OHHBBO",
                           "ppHBBS",
                           "OBppBS",
                           "OBBSpp",
                           ".OOOO."},
                          keys);
}

}  // namespace

int main(int argc, char** argv) {
    const shellart::IconStyle style{
        {{252, 150, 190}, {250, 112, 164}, {226, 90, 146}}, {112, 150, 236}, DrawMotif,
        DrawSmallMotif};
    return shellart::IconMain(argc, argv, style);
}
