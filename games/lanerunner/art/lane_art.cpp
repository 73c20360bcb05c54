/*
 * Draws two sprites, a fish and a balloon, onto a caller's canvas, each sized from the box it is
 * given so the same code serves every cell that uses it. Each sprite is built from ellipses,
 * polygons, capsules and strokes joined or clipped together, then shaded from a ramp made from the
 * single colour passed in. Highlights mix a ramp tone toward snow white, and the dark eye colour
 * is fixed here.
 */
#include "games/lanerunner/art/lane_art.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "resources/art/series_palette.h"

namespace laneart {

using namespace artgen;
using seriesart::Star;

namespace {

const Rgb kEyeDark{44, 32, 64};

}  // namespace

// Every coordinate is a fraction of the box, so the fish scales to any cell; for example the ammo
// icon's box 261..292 x 7..29 (w 31, h 22) puts the body centre at (278.4, 18) with radii 11.2 x
// 7.9.
void DrawFish(Canvas& c, float left, float top, float right, float bottom, Rgb colour) {
    const float w = right - left, h = bottom - top;
    const Ramp ramp = MakeRamp(colour);
    const Vec2 centre{left + w * 0.56f, top + h * 0.5f};
    const Shape body = Ellipse(centre, w * 0.36f, h * 0.36f);
    // The tail's inner point at 0.26 w lies inside the body, whose left edge is at 0.56 - 0.36 =
    // 0.20 w, so the triangle always overlaps the ellipse and the union has no gap.
    const Shape tail = Offset(Polygon({{left + w * 0.26f, centre.y},
                                       {left + w * 0.06f, top + h * 0.16f},
                                       {left + w * 0.06f, bottom - h * 0.16f}}),
                              1);
    // Body and tail are joined first so they are shaded and outlined as one silhouette.
    Draw(c, Union(body, tail), {ramp, Shading::Pillow, h * 0.2f, 1});
    // A slim light capsule along the lower body; tones[0] is the light end of a ramp, as the
    // hand-written ramps elsewhere start with snow white.
    Fill(c, Capsule({centre.x - w * 0.06f, centre.y + h * 0.12f}, {centre.x + w * 0.22f, centre.y + h * 0.1f},
                    h * 0.05f),
         ramp.tones[0]);
    const Vec2 eye{left + w * 0.76f, centre.y - h * 0.08f};
    // The radius is floored at 1.2 so a small fish still shows an eye; h 22 gives 1.76.
    Fill(c, Circle(eye, std::max(1.2f, h * 0.08f)), kEyeDark);
    // A fixed 0.6-pixel catchlight up and to the left of the eye centre, the same size at every
    // scale.
    Fill(c, Circle({eye.x - 0.4f, eye.y - 0.5f}, 0.6f), series::kSnowWhite);
}

// pattern 1 adds a light vertical band, 2 a yellow star and 3 five horizontal stripes; any other
// value leaves the envelope plain.
void DrawBalloon(Canvas& c, float left, float top, float width, float height, Rgb colour,
                 int pattern) {
    const float cx = left + width / 2;
    // For a 65 x 149 cell: rx 28.6, ry 44.7, centre 46.7 below the top, and the knot 96.4 below
    // the top.
    const float rx = width * 0.44f, ry = height * 0.3f;
    const Vec2 centre{cx, top + ry + 2};
    const Ramp ramp = MakeRamp(colour);
    // The triangle under the ellipse gives the envelope a pointed bottom ending at centre.y + ry +
    // 6, one pixel below the knot.
    const Shape envelope = Union(Ellipse(centre, rx, ry),
                                 Polygon({{cx - rx * 0.5f, centre.y + ry * 0.7f},
                                          {cx + rx * 0.5f, centre.y + ry * 0.7f},
                                          {cx, centre.y + ry + 6}}));
    const float knotY = centre.y + ry + 5;
    // The string waves down to the bottom of the cell.
    std::vector<Vec2> string;
    // Points every 3 pixels from the knot down to 1.5 above the cell bottom, swaying 3 pixels
    // either side.
    for (float y = knotY; y <= top + height - 1.5f; y += 3) {
        string.push_back({cx + 3.0f * std::sin((y - knotY) * 0.18f), y});
    }
    // The string goes down first so the knot and envelope cover its upper end.
    Fill(c, Stroke(string, 0.8f), {120, 104, 128});
    Draw(c, Polygon({{cx - 3, knotY + 3}, {cx + 3, knotY + 3}, {cx, knotY - 1}}),
         {ramp, Shading::Flat, 0, 1});
    Draw(c, envelope, {ramp, Shading::Pillow, rx * 0.45f, 2});
    // Patterns are clipped to the envelope shrunk by 2, keeping them off the outline.
    const Shape inside = Offset(envelope, -2);
    if (pattern == 1) {
        // The band ellipse is taller than the envelope (1.2 ry), so the clip to the envelope's
        // inner outline sets its top and bottom.
        Fill(c, Intersect(inside, Ellipse(centre, rx * 0.34f, ry * 1.2f)),
             Mix(ramp.tones[1], series::kSnowWhite, 0.55f));
    } else if (pattern == 2) {
        // The star is not clipped; at half rx across it stays well inside the envelope.
        Draw(c, Star(centre, rx * 0.5f, rx * 0.22f),
             {MakeRamp(series::kSunYellow), Shading::Pillow, 3, 1});
    } else if (pattern == 3) {
        // Bands at i x 0.36 ry from the centre, each 0.18 ry tall, spanning the whole cell width
        // and trimmed by the clip.
        for (int i = -2; i <= 2; ++i) {
            Fill(c, Intersect(inside, RoundedRect(left, centre.y + i * ry * 0.36f - ry * 0.09f, left + width,
                                                  centre.y + i * ry * 0.36f + ry * 0.09f, 0)),
                 Mix(ramp.tones[1], series::kSnowWhite, 0.6f));
        }
    }
    // A fixed highlight up and to the left of the centre, drawn last over any pattern.
    Fill(c, Ellipse({cx - rx * 0.45f, centre.y - ry * 0.45f}, rx * 0.16f, ry * 0.22f),
         Mix(ramp.tones[0], series::kSnowWhite, 0.6f));
}

}  // namespace laneart
