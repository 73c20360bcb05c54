/*
 * Draws the mountain strips from seed-driven arithmetic. DrawRange lays out two rows of peaks,
 * builds each row as a union of trapezoids clipped to the strip, and paints the far pale row first
 * with snow caps. It then paints the nearer green row over it, with trees on its slopes.
 * DrawMountains returns a 400-wide range. DrawMountainHalf draws one 800-wide range with seed 1
 * and copies out a 400-column half, so the left and right sheets come from the same peaks.
 */
#include "games/combinefield/art/yama_art.h"

#include <cmath>
#include <vector>

#include "games/combinefield/art/orchard_art.h"
#include "resources/art/series_palette.h"
#include "tools/artgen/paint.h"

namespace orchardart {

using namespace artgen;

namespace {

// Each peak's x, height and half-width are a base plus a modulo of index and seed. For example,
// far peak 0 with seed 1 gets x = -20 + 13 % 21 - 10 = -17, height 58 + 7 = 65 and half-width 46 +
// 1 = 47.
Canvas DrawRange(int width, int seed) {
    Canvas c(width, 104);
    const float bottom = 104;
    struct Peak {
        float x, height, half;
    };
    // Far, pale range first, then the nearer green one.
    std::vector<Peak> far, near;
    // The count width / 84 + 2 carries the last far peak past the right edge. For width 400 that
    // is 6 peaks, the last one near x 400 ± 10, so no side of the strip is bare.
    for (int i = 0; i < width / 84 + 2; ++i)
        far.push_back({-20.0f + 84 * i + ((i * 37 + seed * 13) % 21) - 10, 58.0f + ((i * 29 + seed * 7) % 26),
                       46.0f + ((i * 17 + seed) % 18)});
    // Near peaks start at 20 and are spaced 96 apart with ±8 jitter, which puts them between the
    // far ones. Width 400 gives 6 of them.
    for (int i = 0; i < width / 96 + 2; ++i)
        near.push_back({20.0f + 96 * i + ((i * 23 + seed * 5) % 17) - 8, 30.0f + ((i * 31 + seed * 11) % 20),
                        50.0f + ((i * 13 + seed * 3) % 20)});
    // Each base corner sits 4 below the bottom row so the slopes run off the strip. The 10-wide
    // flat top is offset before the union. The width x bottom rectangle then crops the union to
    // the canvas.
    auto range = [&](const std::vector<Peak>& peaks) {
        std::vector<Shape> parts;
        for (const Peak& p : peaks) {
            const float top = bottom - p.height;
            parts.push_back(Offset(Polygon({{p.x - p.half, bottom + 4}, {p.x - 5, top + 5}, {p.x + 5, top + 5},
                                            {p.x + p.half, bottom + 4}}),
                                   4));
        }
        return Intersect(Union(parts), RoundedRect(0, 0, float(width), bottom, 0));
    };
    const Shape back = range(far);
    Draw(c, back, {MakeRamp({132, 150, 206}), Shading::Pillow, 10, 2});
    // Snow caps on the far peaks.
    for (const Peak& p : far) {
        const float top = bottom - p.height;
        Fill(c, Intersect(Offset(back, -2.5f),
                          Polygon({{p.x - 24, top + 22}, {p.x - 10, top + 16}, {p.x, top + 24}, {p.x + 10, top + 15},
                                   {p.x + 24, top + 22}, {p.x, top - 4}})),
             series::kSnowWhite);
    }
    const Shape front = range(near);
    Draw(c, front, {MakeRamp({96, 170, 110}), Shading::Pillow, 12, 2});
    // A few trees on the nearer slopes.
    for (const Peak& p : near) {
        // k = -1 and k = 1 give one tree on each side. Each tree sits 0.45 of the half-width from
        // the peak centre and 35% of the peak's height above the bottom, clipped to the inset near
        // range.
        for (int k = -1; k <= 1; k += 2) {
            const float x = p.x + k * p.half * 0.45f, y = bottom - p.height * 0.35f;
            Fill(c, Intersect(Offset(front, -2), Circle({x, y}, 4)), {70, 140, 90});
        }
    }
    return c;
}

}  // namespace

Canvas DrawMountains(int seed) { return DrawRange(400, seed); }

Canvas DrawMountainHalf(int half) {
    // Both halves cut the same 800-wide drawing, so their edges match. Left column 399, shown at
    // screen x 339, meets range column 400, which is column 0 of the right half shown at x 340.
    // Only opaque pixels are copied.
    const Canvas range = DrawRange(800, 1);
    Canvas c(400, 104);
    for (int y = 0; y < 104; ++y)
        for (int x = 0; x < 400; ++x)
            if (range.At(400 * half + x, y).opaque) c.Set(x, y, range.At(400 * half + x, y).colour);
    return c;
}

}  // namespace orchardart
