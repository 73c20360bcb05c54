// The mountain strips behind the field: two sheets of one range.
#pragma once
#include "tools/artgen/canvas.h"

namespace orchardart {

// Draws a 400 x 104 strip of mountains standing on the bottom row. The
// strip shows from screen x `shownFrom` to `shownTo` (in strip pixels), so
// the peaks are placed there; the rest is drawn too, in case the layout
// changes. `seed` varies the peaks.
artgen::Canvas DrawMountains(int shownFrom, int shownTo, int seed);

}  // namespace orchardart
