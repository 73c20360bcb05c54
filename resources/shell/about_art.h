// What the about pictures 149 of the programs share: the picture's size,
// the raised lettering of a title, the sky, and Penmo as the about box
// shows it. Each program draws its own picture in games/<name>/shell/.
#pragma once
#include <vector>

#include "resources/art/series_palette.h"
#include "resources/shell/shell_palette.h"
#include "tools/artgen/paint.h"

namespace shellart {

using artgen::Canvas;
using artgen::Rgb;
using artgen::Vec2;

inline constexpr int kWidth = 328;
inline constexpr int kHeight = 120;
inline constexpr float kPi = 3.14159265f;

// Raised lettering: a deep-shade side, an outline, a pillow face and a gloss.
void Lettering(Canvas& c, const char* text, Vec2 origin, float height, Rgb colour);

// Horizontal bands from top to bottom.
void Sky(Canvas& c, const std::vector<Rgb>& bands);
// Rays from a point.
void Rays(Canvas& c, Vec2 from, Rgb colour, int count);
void Cloud(Canvas& c, Vec2 at, float s);

struct Penmo {
    Vec2 foot;              // bottom centre
    float r;                // head radius
    Rgb body = series::kSkyBlue;
    bool armsUp = false;
    bool happy = false;     // closed, smiling eyes
    bool helmet = false;    // a robot suit with a glass dome
};

// Big round head, small body, stubby arms and feet, dot eyes with a white
// highlight, a tiny beak and pink cheeks; light from the upper left.
void DrawPenmo(Canvas& c, const Penmo& p);

// main() of a program's about-picture program: "<program> OUT_DIR
// PREVIEW_DIR" writes OUT_DIR/149.bmp and PREVIEW_DIR/about.png.
int AboutPictureMain(int argc, char** argv, Canvas (*draw)());

}  // namespace shellart
