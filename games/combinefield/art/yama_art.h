// The mountain strips behind the field: two sheets of one range.
#pragma once
#include "tools/artgen/canvas.h"

namespace orchardart {

// Draws a 400 x 104 strip of mountains standing on the bottom row, peaks
// all along it so any part of the strip can show; `seed` varies them.
artgen::Canvas DrawMountains(int seed);
// One half (0 left, 1 right) of an 800-wide range: the game shows the left
// strip up to screen x 340 and the right one from there, so the two halves
// of one range meet without a seam.
artgen::Canvas DrawMountainHalf(int half);

}  // namespace orchardart
