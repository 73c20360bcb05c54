// The button bar's picture set that the programs share: a rounded tile
// in the command's colour with a white glyph.
//
//   common_bar_pictures OUT_DIR PREVIEW_DIR
#include "resources/shell/bar_art.h"

namespace {

using namespace artgen;
using namespace shellart;

Canvas DrawTile(const Command& cmd, Look look) {
    Canvas c(kSize, kSize);
    const Ramp tile = MakeRamp(LookColour(cmd.colour, look));
    Draw(c, RoundedRect(2, 2, 22, 22, 5), {tile, Shading::Pillow, 4, 1});
    const Rgb ink = look == Look::Disabled ? Rgb{228, 228, 234} : series::kSnowWhite;
    const Ramp glyph{{ink, ink, Mix(ink, tile.tones[2], 0.3f), tile.tones[2]}, tile.tones[3]};
    Draw(c, cmd.glyph(), {glyph, Shading::Pillow, 1.2f, 1});
    if (look == Look::Hover) CatchLight(c, {6, 6});
    return c;
}

}  // namespace

int main(int argc, char** argv) { return BarPicturesMain(argc, argv, DrawTile, false); }
