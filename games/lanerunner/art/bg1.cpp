// "bg1.bmp": the lowest sky layer, 400 x 300, which fills the field while
// the rider is on the ground: the snowfield, distant hills and the sky
// above them. The layer stays still while the rider and the camera change
// lanes, so it draws no road: the items, pads and props show the lanes.
#include <cmath>
#include <vector>

#include "resources/art/series_palette.h"
#include "games/lanerunner/art/lane_art.h"
#include "tools/artgen/sheet.h"

namespace {

using namespace artgen;

// The game's camera on the ground: 10 behind, 13 up, pitched 19 degrees
// down, focal length 300; depth is drawn at twice its scale.
Vec2 Project(float x, float depth) {
    const float sB = std::sin(-19 * 3.14159265f / 180), cB = std::cos(-19 * 3.14159265f / 180);
    const float dz = -13, u = 2 * depth + 10;
    const float Y = dz * cB - u * sB;
    const float Z = u * cB + dz * sB;
    return {200 + 300 * x / Z, 150 - 300 * Y / Z};
}

Canvas DrawGround() {
    Canvas c(400, 300);
    const float horizon = Project(0, 1e6f).y;
    const int h = static_cast<int>(std::ceil(horizon));
    laneart::FillSky(c, 0, h, h / 947.0f, 0);

    // Snowfield in bands that lighten toward the viewer.
    const Rgb snow[] = {{196, 214, 240}, {210, 226, 246}, {222, 234, 250}, {232, 240, 252}, {242, 246, 254}};
    FillBands(c, RoundedRect(-10, horizon - 0.5f, 410, 310, 0), {0, horizon}, {0, 300},
              std::vector<Rgb>(std::begin(snow), std::end(snow)));

    // Distant hills on the horizon.
    const Ramp hill = MakeRamp({150, 196, 232});
    const Shape hills = Intersect(Union({Ellipse({60, horizon + 2}, 90, 18), Ellipse({190, horizon + 2}, 70, 11),
                                         Ellipse({330, horizon + 2}, 100, 22)}),
                                  RoundedRect(-20, 0, 420, horizon + 1, 0));
    Draw(c, hills, {hill, Shading::Flat, 0, 1});
    Fill(c, Intersect(hills, RoundedRect(-20, 0, 420, horizon - 12, 0)), series::kSnowWhite);
    Draw(c, Intersect(Ellipse({260, horizon + 3}, 40, 7), RoundedRect(0, 0, 400, horizon + 1, 0)),
         {MakeRamp({54, 150, 92}), Shading::Flat, 0, 1});
    return c;
}

}  // namespace

int main(int argc, char** argv) { return artgen::SheetMain(argc, argv, DrawGround); }
