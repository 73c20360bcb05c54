// "parts1.bmp": the READY banner in (0,0)-(363,77) and GO below it in
// (0,77)-(363,154), as big candy lettering with a soft ribbon behind.
#include "resources/art/series_palette.h"
#include "games/lanerunner/art/lane_art.h"
#include "tools/artgen/lettering.h"
#include "tools/artgen/sheet.h"

namespace {

using namespace artgen;

// Draws one word on its ribbon in the 363 x 77 strip starting at row top; all coordinates are
// sheet coordinates.
void Banner(Canvas& c, const char* word, int top, Rgb letters, Rgb ribbon) {
    laneart::InCell(c, 0, top, 363, 77, [&](Canvas& s) {
        const Ramp r = MakeRamp(ribbon);
        Draw(s, RoundedRect(20, top + 14, 343, top + 64, 24), {r, Shading::Pillow, 8, 2});
        for (float side : {-1.0f, 1.0f}) {
            // Stars at x 13.5 and 349.5 sit on the ribbon's ends, which run from 20 to 343.
            const float x = 181.5f + side * 168;
            Draw(s, laneart::Star({x, top + 39.0f}, 12, 5.5f),
                 {MakeRamp(series::kSunYellow), Shading::Pillow, 3, 2});
        }
        const TextStyle style{52, 0.26f, 4};
        // The word is measured at the same size 52 it is drawn with, so its left edge centres it
        // on x 181.5, less a 1.5-pixel nudge.
        const float w = TextWidth(word, style);
        laneart::DrawLettering(s, word, {181.5f - w / 2 - 1.5f, top + 10.0f}, 52, letters, 2.5f, 4);
    });
}

Canvas DrawBanners() {
    Canvas c(364, 154);
    Banner(c, "READY", 0, series::kSnowWhite, series::kSkyBlue);
    // GO! takes the second strip, from row 77.
    Banner(c, "GO!", 77, series::kSunYellow, series::kPink);
    return c;
}

}  // namespace

// SheetMain is handed the drawing function and produces the sheet from its canvas.
int main(int argc, char** argv) { return artgen::SheetMain(argc, argv, DrawBanners); }
