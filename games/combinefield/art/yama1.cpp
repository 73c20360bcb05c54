// "yama1.bmp": the left mountains. The strip stands at screen x -60, so
// only its columns from 60 on are seen.
#include "games/combinefield/art/yama_art.h"
#include "tools/artgen/sheet.h"

int main(int argc, char** argv) {
    return artgen::SheetMain(argc, argv, [] { return orchardart::DrawMountainHalf(0); });
}
