// The about picture: the sky and the game's name.
#include "resources/shell/about_art.h"

namespace {

artgen::Canvas DrawAbout() {
    artgen::Canvas c(shellart::kWidth, shellart::kHeight);
    shellart::Sky(c, {{64, 140, 226}, {108, 180, 240}});
    shellart::Lettering(c, "ペンモ", {12, 12}, 28, series::kPink);
    return c;
}

}  // namespace

int main(int argc, char** argv) { return shellart::AboutPictureMain(argc, argv, DrawAbout); }
