// The lane-runner's own button bar pictures: a snowball with the glyph in
// the command's colour, and the logo over a snowfield.
#include "resources/shell/bar_art.h"

namespace {

using namespace artgen;
using namespace shellart;

Canvas DrawSnowball(const Command& cmd, Look look) {
    Canvas c(kSize, kSize);
    const Rgb ink = LookColour(cmd.colour, look);
    const Ramp glyph = MakeRamp(ink);
    Ramp snow = MakeRamp(look == Look::Disabled ? Rgb{214, 216, 222} : series::kSnowWhite);
    snow.outline = glyph.outline;
    Draw(c, Circle({12, 12}, 10.4f), {snow, Shading::Pillow, 3.5f, 1});
    Draw(c, cmd.glyph(), {glyph, Shading::Pillow, 1.4f, 1});
    if (look == Look::Hover) CatchLight(c, {6.5f, 6.5f});
    return c;
}

}  // namespace

int main(int argc, char** argv) { return BarPicturesMain(argc, argv, DrawSnowball, true); }
