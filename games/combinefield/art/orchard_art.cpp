/*
 * Draws the three shared pieces (clouds, trees and wheat) straight onto the canvas it is given,
 * keeping no state between calls. Each piece is built from circles, ellipses, rounded rectangles
 * and capsules that are merged with Union or clipped with Intersect. Draw paints a shape with a
 * shaded Ramp and an outline, while Fill paints one flat colour. Later strokes cover earlier ones,
 * so the order of steps inside each function decides what shows on top.
 */
#include "games/combinefield/art/orchard_art.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "resources/art/series_palette.h"
#include "tools/artgen/lettering.h"

namespace orchardart {

using namespace artgen;

void DrawCloud(Canvas& c, float left, float top, float width, float height, int puffs) {
    // A hand-built ramp of fixed cloud whites is used instead of MakeRamp.
    const Ramp white{{series::kSnowWhite, {236, 242, 252}, {206, 220, 242}, {180, 198, 232}}, {120, 150, 204}};
    // The flat foot sits two pixels above the box's bottom.
    const float base = top + height - 2;
    // A low slab across the lower 42% of the height gives the cloud its flat bottom for the puffs
    // to sit on.
    std::vector<Shape> parts{RoundedRect(left + 2, base - height * 0.42f, left + width - 2, base, height * 0.2f)};
    for (int i = 0; i < puffs; ++i) {
        // Puffs sit at cell centres and grow toward the middle: with puffs 3 and height 25, t is
        // 1/6, 1/2 and 5/6, bump is 0.5, 1 and 0.5, and r is 8.75, 12 and 8.75.
        const float t = (i + 0.5f) / puffs;
        const float bump = std::sin(t * 3.14159265f);
        const float r = height * (0.22f + 0.26f * bump);
        // Puff centres run from 0.6 r inside the left edge, and the width they span shrinks by 1.2
        // r so the puffs stay near the box.
        const float cx = left + 2 + r * 0.6f + (width - 4 - 1.2f * r) * t;
        parts.push_back(Circle({cx, base - r}, r));
    }
    // Clipping to the box trims any puff that rises past top + 1 or sticks out at the sides.
    const Shape cloud = Intersect(Union(parts), RoundedRect(left + 1, top + 1, left + width - 1, base, 0));
    Draw(c, cloud, {white, Shading::Pillow, height * 0.18f, height > 30 ? 2.0f : 1.0f});
}

// The trunk rises 1.3 r from the foot, and the crown's centre sits 1.55 r above it, so the crown
// overlaps the trunk's top.
void DrawTree(Canvas& c, Vec2 foot, float r, Rgb leaves, Rgb fruit) {
    const Ramp bark = MakeRamp({150, 100, 64});
    const Ramp leaf = MakeRamp(leaves);
    // Trees with r above 14 get a two-pixel outline; smaller ones get one pixel.
    const float outline = r > 14 ? 2.0f : 1.0f;
    Draw(c, RoundedRect(foot.x - r * 0.16f, foot.y - r * 1.3f, foot.x + r * 0.16f, foot.y, r * 0.08f),
         {bark, Shading::Pillow, r * 0.1f, outline});
    const Vec2 crown{foot.x, foot.y - r * 1.55f};
    // A large centre circle and two smaller circles, lower and to each side, form the crown.
    const Shape top = Union({Circle(crown, r), Circle({crown.x - r * 0.55f, crown.y + r * 0.3f}, r * 0.62f),
                             Circle({crown.x + r * 0.55f, crown.y + r * 0.3f}, r * 0.62f)});
    Draw(c, top, {leaf, Shading::Pillow, r * 0.4f, outline});
    // A value-initialised Rgb, which callers pass as {}, means no fruit.
    if (fruit == Rgb{}) return;
    const Ramp f = MakeRamp(fruit);
    // Fruit positions are in units of r from the crown's centre.
    const Vec2 spots[] = {{-0.45f, -0.2f}, {0.3f, -0.45f}, {0.5f, 0.25f}, {-0.15f, 0.35f}, {-0.7f, 0.45f}};
    for (Vec2 s : spots) {
        Draw(c, Circle({crown.x + s.x * r, crown.y + s.y * r}, std::max(1.2f, r * 0.14f)),
             {f, Shading::Flat, 0, 0});
        // A small highlight, up and left of each fruit, is drawn only where the tree is big enough
        // to show it.
        if (r > 10) Fill(c, Circle({crown.x + s.x * r - r * 0.04f, crown.y + s.y * r - r * 0.05f},
                                   std::max(0.6f, r * 0.05f)), f.tones[0]);
    }
}

void DrawWheat(Canvas& c, Vec2 foot, Vec2 tip, float thickness, Rgb ear) {
    const Ramp stalk = MakeRamp(Mix(ear, {150, 170, 60}, 0.45f));
    const Ramp grain = MakeRamp(ear);
    const float dx = tip.x - foot.x, dy = tip.y - foot.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    // The bare stalk runs 62% of the way to the tip, and the grains cover the rest.
    const Vec2 neck{foot.x + dx * 0.62f, foot.y + dy * 0.62f};
    Draw(c, Capsule(foot, neck, thickness * 0.35f), {stalk, Shading::Flat, 0, thickness > 3 ? 1.0f : 0.0f});
    // The ear: grains in pairs along the top of the stalk.
    const float ux = dx / len, uy = dy / len;
    const int grains = 5;
    std::vector<Shape> ears;
    for (int i = 0; i < grains; ++i) {
        // With five grains, t is 0.64, 0.725, 0.81, 0.895 and 0.98.
        const float t = 0.64f + 0.34f * i / (grains - 1);
        const Vec2 p{foot.x + dx * t, foot.y + dy * t};
        const float r = thickness * (i == grains - 1 ? 0.45f : 0.6f);
        // (-uy, ux) is perpendicular to the stalk, so each pair sits half a radius to either side
        // of the axis.
        ears.push_back(Ellipse({p.x - uy * r * 0.5f, p.y + ux * r * 0.5f}, r, r));
        ears.push_back(Ellipse({p.x + uy * r * 0.5f, p.y - ux * r * 0.5f}, r, r));
    }
    Draw(c, Union(ears), {grain, Shading::Pillow, thickness * 0.4f, 1});
    // Awns fanning above the tip.
    for (float a : {-0.35f, 0.0f, 0.35f}) {
        const float ca = std::cos(a), sa = std::sin(a);
        // This rotates the stalk's unit direction by a, spreading three awns, each 2.2 thickness
        // long, over 0.35 radians each way.
        const Vec2 d{(ux * ca - uy * sa) * thickness * 2.2f, (uy * ca + ux * sa) * thickness * 2.2f};
        Fill(c, Capsule(tip, {tip.x + d.x, tip.y + d.y}, 0.45f), grain.tones[0]);
    }
}

}  // namespace orchardart
