// The three scenes of the grain-catch field: the backgrounds (seaside by
// day, the desert at sunset, dunes at night) and their catwalk strips.
#pragma once
#include "tools/artgen/canvas.h"

namespace grainart {

// 400 x 300 background of scene 0, 1 or 2. The day sun stands left of the
// score digits so they stay readable; the title draws its own.
void DrawBackground(artgen::Canvas& c, int scene, bool daySun = true);

// One 400 x 60 catwalk strip with its top row at `top`. The upper strip is
// drawn over the dropper, its deck top on row 47 with a railing in front;
// the lower one lies behind the player, its deck top on row 37.
void DrawCatwalk(artgen::Canvas& c, int top, int scene, bool upper);

}  // namespace grainart
