// "pipe.bmp": the hose and its nozzle, 384 x 81. At (0,0) the nozzle
// (63 x 49) behind the grains, at (64,0) its front lip (63 x 49) drawn over
// them; at (320,50) a hose segment (31 x 31) and at (352,50) the same
// segment swollen by a lump of grains running down.
#include <vector>

#include "games/graincatch/art/grain_art.h"
#include "resources/art/series_palette.h"
#include "tools/artgen/sheet.h"

namespace {

using namespace artgen;

const Rgb kHose{96, 186, 110};
const Rgb kMetal{200, 208, 226};

// The spout's mouth, an ellipse seen from a little above.
constexpr float kCx = 31.5f, kMouthY = 38, kMouthRx = 21, kMouthRy = 6;

void DrawNozzle(Canvas& c, int left) {
    const Ramp metal = MakeRamp(kMetal);
    const Ramp hose = MakeRamp(kHose);
    const float cx = left + kCx;
    grainart::InCell(c, left, 0, 63, 49, [&](Canvas& s) {
        // Hose collar at the top, the barrel, then a horn flaring out to
        // the mouth the grains pour from.
        Draw(s, RoundedRect(cx - 12, 0, cx + 12, 10, 3), {hose, Shading::Banded, 0, 2, {cx - 12, 0}, {cx + 12, 0}});
        std::vector<Vec2> horn;
        for (int i = 0; i <= 8; ++i) {
            const float t = i / 8.0f;
            horn.push_back({cx - 10 - (kMouthRx - 10) * t * t, 18 + (kMouthY - 18) * t});
        }
        for (int i = 8; i >= 0; --i) {
            const float t = i / 8.0f;
            horn.push_back({cx + 10 + (kMouthRx - 10) * t * t, 18 + (kMouthY - 18) * t});
        }
        const Shape spout = Union({RoundedRect(cx - 10, 7, cx + 10, 22, 3), Polygon(horn),
                                   Ellipse({cx, kMouthY}, kMouthRx, kMouthRy)});
        Outline(s, spout, 2, metal.outline);
        FillBands(s, spout, {cx - kMouthRx, 0}, {cx + kMouthRx, 0},
                  {metal.tones[1], metal.tones[0], metal.tones[0], metal.tones[1], metal.tones[2], metal.tones[3]});
        // A grip ring where the hands hold it.
        Draw(s, RoundedRect(cx - 11.5f, 16, cx + 11.5f, 21, 2), {MakeRamp(series::kPink), Shading::Flat, 0, 1});
        // The dark inside of the mouth.
        Fill(s, Ellipse({cx, kMouthY}, kMouthRx - 2, kMouthRy - 1.5f), {70, 62, 92});
        Fill(s, Ellipse({cx, kMouthY - 1.5f}, kMouthRx - 6, kMouthRy - 3.5f), {46, 40, 66});
    });
}

void DrawLip(Canvas& c, int left) {
    const Ramp metal = MakeRamp(kMetal);
    const float cx = left + kCx;
    grainart::InCell(c, left, 0, 63, 49, [&](Canvas& s) {
        // Only the near half of the mouth's rim, so grains seem to fall out
        // from inside the spout.
        const Shape rim = Subtract(Ellipse({cx, kMouthY}, kMouthRx + 1, kMouthRy + 1.5f),
                                   Ellipse({cx, kMouthY - 1.5f}, kMouthRx - 2, kMouthRy));
        const Shape nearHalf = Intersect(rim, RoundedRect(cx - 30, kMouthY, cx + 30, 49, 0));
        Draw(s, nearHalf, {metal, Shading::Banded, 0, 1.5f, {cx - 20, 0}, {cx + 20, 0}});
    });
}

void DrawSegment(Canvas& c, int left, bool bulge) {
    const Ramp hose = MakeRamp(kHose);
    const float cx = left + 15.5f, cy = 50 + 15.5f;
    grainart::InCell(c, left, 50, 31, 31, [&](Canvas& s) {
        const float w = bulge ? 14.5f : 10.5f;
        const Shape tube = bulge ? Ellipse({cx, cy}, w, 13.5f) : RoundedRect(cx - w, cy - 13, cx + w, cy + 13, 5);
        Outline(s, tube, 1.5f, hose.outline);
        FillBands(s, tube, {cx - w, 0}, {cx + w, 0},
                  {hose.tones[1], hose.tones[0], hose.tones[1], hose.tones[1], hose.tones[2], hose.tones[3]});
        // Ribs of the hose.
        for (float y : {cy - 7, cy, cy + 7})
            Fill(s, Intersect(tube, RoundedRect(cx - 16, y - 0.8f, cx + 16, y + 0.8f, 0)), hose.tones[2]);
        if (bulge) {
            Fill(s, Ellipse({cx - 4, cy - 5}, 3, 4), Mix(hose.tones[0], series::kSnowWhite, 0.5f));
        }
    });
}

Canvas DrawPipe() {
    Canvas c(384, 81);
    DrawNozzle(c, 0);
    DrawLip(c, 64);
    DrawSegment(c, 320, false);
    DrawSegment(c, 352, true);
    return c;
}

}  // namespace

int main(int argc, char** argv) { return artgen::SheetMain(argc, argv, DrawPipe); }
