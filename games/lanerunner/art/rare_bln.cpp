// "rare_bln.bmp": four rare balloons in cells of 65 x 149: gold with a
// star, violet stripes, pink with a star and silver stripes.
#include "resources/art/series_palette.h"
#include "games/lanerunner/art/lane_art.h"
#include "tools/artgen/sheet.h"

namespace {

using namespace artgen;

Canvas DrawRare() {
    Canvas c(260, 149);
    const struct {
        Rgb colour;
        int pattern;
    } kinds[4] = {{{248, 196, 48}, 2}, {{176, 120, 236}, 3}, {series::kPink, 2}, {{196, 206, 228}, 3}};
    for (int i = 0; i < 4; ++i) {
        laneart::InCell(c, 65 * i, 0, 65, 149, [&](Canvas& s) {
            laneart::DrawBalloon(s, 65.0f * i, 0, 65, 149, kinds[i].colour, kinds[i].pattern);
        });
    }
    return c;
}

}  // namespace

int main(int argc, char** argv) { return artgen::SheetMain(argc, argv, DrawRare); }
