// "Catwalk.bmp": the catwalk strips of the three scenes, 400 x 360: per
// scene a row of 120, the upper strip (60 high) over the lower one.
#include "games/graincatch/art/scene_art.h"
#include "tools/artgen/sheet.h"

int main(int argc, char** argv) {
    return artgen::SheetMain(argc, argv, [] {
        artgen::Canvas c(400, 360);
        for (int scene = 0; scene < 3; ++scene) {
            grainart::DrawCatwalk(c, 120 * scene, scene, true);
            grainart::DrawCatwalk(c, 120 * scene + 60, scene, false);
        }
        return c;
    });
}
