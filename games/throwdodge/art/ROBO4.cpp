// "ROBO4.bmp": the robot Penmo in grass green, one of the looks the oil slide
// flickers through: every cell of the 166 x 195 grid that ROBO1 has.
#include "games/throwdodge/art/dodge_art.h"
#include "tools/artgen/sheet.h"

int main(int argc, char** argv) {
    return artgen::SheetMain(argc, argv, [] { return dodgeart::RobotSheet(3); });
}
