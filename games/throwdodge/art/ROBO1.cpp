// "ROBO1.bmp": the robot Penmo in its normal sky-blue look: every
// walking, standing and posing cell on the 166 x 195 grid.
#include "games/throwdodge/art/dodge_art.h"
#include "tools/artgen/sheet.h"

int main(int argc, char** argv) {
    return artgen::SheetMain(argc, argv, [] { return dodgeart::RobotSheet(0); });
}
