// "BG1.bmp": the background of scene 0, 400 x 300.
#include "games/graincatch/art/scene_art.h"
#include "tools/artgen/sheet.h"

int main(int argc, char** argv) {
    return artgen::SheetMain(argc, argv, [] {
        artgen::Canvas c(400, 300);
        grainart::DrawBackground(c, 0);
        return c;
    });
}
