// "yama2.bmp": the right mountains. The strip stands at screen x 340, so
// only its first 60 columns are seen.
#include "games/combinefield/art/yama_art.h"
#include "tools/artgen/sheet.h"

int main(int argc, char** argv) {
    return artgen::SheetMain(argc, argv, [] { return orchardart::DrawMountainHalf(1); });
}
