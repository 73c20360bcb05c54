// The icon 128: Penmo's head on a tile in the game's colours, with falling grains.
#include <utility>

#include "resources/shell/icon_art.h"

namespace {

using namespace artgen;

// Supplies the grain motif to the shared icon style. DrawMotif places four grains in multiples of
// u so they scale with the icon. DrawSmallMotif paints three 4 x 4 grains pixel by pixel from a
// pattern.
void DrawMotif(Canvas& c, float u, float line) {
    auto p = [u](float x, float y) { return Vec2{x * u, y * u}; };
    for (Vec2 g : {Vec2{23, 4}, Vec2{27.5f, 7}, Vec2{24.5f, 10.5f}, Vec2{29, 12}})
        Draw(c, Circle(p(g.x, g.y), 1.7f * u),
             {MakeRamp({250, 230, 170}), Shading::Pillow, 0.6f * u, line});
}

void DrawSmallMotif(Canvas& c) {
    const shellart::PixelKeys keys = shellart::RampKeys(MakeRamp({250, 230, 170}));
    for (auto [x, y] : {std::pair{10, 0}, std::pair{12, 2}, std::pair{10, 4}})
        shellart::PaintPixels(c, x, y, {".OO.", "OHBO", "OBSO", ".OO."}, keys);
}

}  // namespace

int main(int argc, char** argv) {
    const shellart::IconStyle style{
        {{236, 196, 112}, {226, 176, 84}, {212, 156, 66}}, {120, 176, 236}, DrawMotif,
        DrawSmallMotif};
    return shellart::IconMain(argc, argv, style);
}
