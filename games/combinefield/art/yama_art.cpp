#include "games/combinefield/art/yama_art.h"

#include <cmath>
#include <vector>

#include "games/combinefield/art/orchard_art.h"
#include "resources/art/series_palette.h"
#include "tools/artgen/paint.h"

namespace orchardart {

using namespace artgen;

Canvas DrawMountains(int shownFrom, int shownTo, int seed) {
    Canvas c(400, 104);
    const float bottom = 104;
    struct Peak {
        float x, height, half;
    };
    // Far, pale range first, then the nearer green one.
    std::vector<Peak> far, near;
    const float span = float(shownTo - shownFrom);
    for (int i = 0; i < 5; ++i) {
        const float t = (i + 0.5f) / 5;
        far.push_back({shownFrom + span * t + ((i * 37 + seed * 13) % 21) - 10, 70.0f + ((i * 29 + seed * 7) % 26),
                       46.0f + ((i * 17 + seed) % 18)});
    }
    for (int i = 0; i < 4; ++i) {
        const float t = (i + 0.2f) / 3.6f;
        near.push_back({shownFrom + span * t + ((i * 23 + seed * 5) % 17) - 8, 40.0f + ((i * 31 + seed * 11) % 22),
                        50.0f + ((i * 13 + seed * 3) % 20)});
    }
    auto range = [&](const std::vector<Peak>& peaks) {
        std::vector<Shape> parts;
        for (const Peak& p : peaks) {
            const float top = bottom - p.height;
            parts.push_back(Offset(Polygon({{p.x - p.half, bottom + 4}, {p.x - 5, top + 5}, {p.x + 5, top + 5},
                                            {p.x + p.half, bottom + 4}}),
                                   4));
        }
        return Intersect(Union(parts), RoundedRect(0, 0, 400, bottom, 0));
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
        for (int k = -1; k <= 1; k += 2) {
            const float x = p.x + k * p.half * 0.45f, y = bottom - p.height * 0.35f;
            Fill(c, Intersect(Offset(front, -2), Circle({x, y}, 4)), {70, 140, 90});
        }
    }
    return c;
}

}  // namespace orchardart
