// The icon: Penmo's head on a green tile, nothing beside it.
#include "resources/shell/icon_art.h"

namespace {

void NoMotif(artgen::Canvas&, float, float) {}

}  // namespace

int main(int argc, char** argv) {
    const shellart::IconStyle style{{{132, 214, 104}, {96, 196, 72}, {76, 170, 60}}, series::kSkyBlue,
                                    NoMotif};
    return shellart::IconMain(argc, argv, style);
}
