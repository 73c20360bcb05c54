// "bg2.bmp": the middle sky layer, 400 x 300, right above the lowest one:
// the sky deepens upward and soft clouds drift in it, none cut by an edge.
#include "resources/art/series_palette.h"
#include "games/lanerunner/art/lane_art.h"
#include "tools/artgen/sheet.h"

namespace {

using namespace artgen;

// The sky's height above the horizon at this layer's bottom and top rows.
constexpr float kBottom = 47, kTop = 347, kSpan = 947;

void Cloud(Canvas& c, float x, float y, float s) {
    const Ramp white{{series::kSnowWhite, {240, 244, 252}, {214, 224, 244}, {188, 202, 236}}, {120, 150, 210}};
    const Shape cloud = Union({Ellipse({x, y}, 34 * s, 14 * s), Circle({x - 14 * s, y - 8 * s}, 14 * s),
                               Circle({x + 10 * s, y - 12 * s}, 18 * s)});
    Draw(c, cloud, {white, Shading::Pillow, 6 * s, 1.5f});
}

Canvas DrawMiddleSky() {
    Canvas c(400, 300);
    laneart::FillSky(c, 0, 300, kTop / kSpan, kBottom / kSpan);
    Cloud(c, 70, 230, 1.2f);
    Cloud(c, 300, 180, 1.0f);
    Cloud(c, 180, 90, 0.8f);
    Cloud(c, 350, 50, 0.7f);
    Cloud(c, 40, 120, 0.6f);
    return c;
}

}  // namespace

int main(int argc, char** argv) { return artgen::SheetMain(argc, argv, DrawMiddleSky); }
