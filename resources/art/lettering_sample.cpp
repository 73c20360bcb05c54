// A sheet of every glyph of the lettering at three sizes, with the shading
// styles of the library, to look at when glyphs or styles change. It is
// built with the other sheets but goes into no pack.
#include "resources/art/series_palette.h"
#include "tools/artgen/lettering.h"
#include "tools/artgen/paint.h"
#include "tools/artgen/sheet.h"

namespace {

using namespace artgen;

Canvas DrawSample() {
    Canvas c(480, 240);
    struct Line {
        const char* text;
        float height;
        Rgb colour;
        Shading shading;
    };
    const Line lines[] = {
        {"ABCDEFGHIJKLM", 34, series::kSkyBlue, Shading::Pillow},
        {"NOPQRSTUVWXYZ", 34, series::kPink, Shading::Pillow},
        {"0123456789 -!.:", 34, series::kSandOchre, Shading::Pillow},
        {"READY GO! 1234567890", 22, series::kGrassGreen, Shading::Pillow},
        {"SCORE 00120 HI 98765", 14, series::kSunYellow, Shading::Flat},
    };
    float y = 6;
    for (const Line& line : lines) {
        const TextStyle style{line.height, 0.26f, line.height / 14};
        const Shape text = TextShape(line.text, {6, y}, style);
        Draw(c, text, {MakeRamp(line.colour), line.shading, line.height / 9, line.height > 20 ? 2.0f : 1.0f});
        y += line.height + 12;
    }
    return c;
}

}  // namespace

int main(int argc, char** argv) { return artgen::SheetMain(argc, argv, DrawSample); }
