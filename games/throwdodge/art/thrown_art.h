// The eleven kinds of thrown things, drawn frame by frame at their cells
// on the parts sheet, or anywhere else (the title uses them too).
#pragma once
#include "tools/artgen/canvas.h"

namespace dodgeart {

struct ThrownKind {
    int x, y, w, h, frames;
};
// Cells on the parts sheet; frames lie side by side, w + 1 apart.
inline constexpr ThrownKind kThrownKinds[11] = {
    {138, 112, 43, 43, 4}, {292, 205, 62, 55, 2}, {104, 205, 39, 50, 2}, {0, 258, 58, 57, 4},
    {0, 316, 56, 58, 4},   {0, 375, 68, 68, 3},   {138, 156, 45, 45, 4}, {371, 112, 79, 49, 1},
    {184, 205, 35, 42, 3}, {0, 205, 51, 52, 2},   {322, 112, 48, 49, 1},
};

// One frame of a kind in the box of the kind's size at (left, top).
void DrawThrown(artgen::Canvas& c, int kind, int frame, float left, float top);

}  // namespace dodgeart
