// The icon 128: Penmo's head on a tile in the game's colours, with a fish flying in.
#include "resources/shell/icon_art.h"

namespace {

using namespace artgen;
using shellart::kEyeDark;

void DrawMotif(Canvas& c, float u, float line) {
    auto p = [u](float x, float y) { return Vec2{x * u, y * u}; };
    const Shape fish = Union(Ellipse(p(24.5f, 7.5f), 5 * u, 3 * u),
                             Polygon({p(28.5f, 7.5f), p(31.5f, 4), p(31.5f, 11)}));
    Draw(c, fish, {MakeRamp(series::kSunYellow), Shading::Pillow, 1.2f * u, line});
    if (u >= 0.75f) Fill(c, Circle(p(22, 7), 0.8f * u), kEyeDark);
}

// Outlined only on its shaded side, or the outline is most of the fish.
void DrawSmallMotif(Canvas& c) {
    shellart::PixelKeys keys = shellart::RampKeys(MakeRamp(series::kSunYellow));
    keys.push_back({'E', kEyeDark});
    shellart::PaintPixels(c, 9, 1,
                          {"..HHB.O",
                           ".HHBBOB",
                           "HEBBBBO",
                           ".OSSSOS",
                           "..OOO.O"},
                          keys);
}

}  // namespace

int main(int argc, char** argv) {
    const shellart::IconStyle style{
        {{84, 164, 236}, {110, 184, 242}, {150, 204, 246}}, series::kSkyBlue, DrawMotif,
        DrawSmallMotif};
    return shellart::IconMain(argc, argv, style);
}
