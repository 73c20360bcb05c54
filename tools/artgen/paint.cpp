/*
 * Rasterises shapes by sampling their distance value at each pixel centre: zero or below is
 * inside, positive is outside. ForEachPixel limits the work to a shape's bounding box, and Fill,
 * Outline, Erase, FillBands and Draw decide per pixel what to set or clear. Draw dispatches on the
 * style's shading, with PillowTone picking one of the ramp's tones from a surface normal built out
 * of the distance gradient.
 */
#include "tools/artgen/paint.h"

#include <algorithm>
#include <cmath>

namespace artgen {
namespace {

uint8_t Channel(float a, float b, float t) {
    // Linear blend from a to b, clamped and rounded: 100 towards 255 at t = 0.5 gives 177.5,
    // stored as 178.
    return static_cast<uint8_t>(std::lround(std::clamp(a + (b - a) * t, 0.0f, 255.0f)));
}

template <typename F>
void ForEachPixel(const Canvas& canvas, const Box& box, F&& f) {
    // The box is widened by one pixel on each side and clipped to the canvas; a box fully outside
    // the canvas leaves the loops empty.
    const int x0 = std::max(0, static_cast<int>(std::floor(box.left)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(box.top)) - 1);
    const int x1 = std::min(canvas.Width() - 1, static_cast<int>(std::ceil(box.right)) + 1);
    const int y1 = std::min(canvas.Height() - 1, static_cast<int>(std::ceil(box.bottom)) + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) f(x, y, x + 0.5f, y + 0.5f);
}

Rgb PillowTone(const Shape& shape, const Style& style, float x, float y, float d) {
    const std::vector<Rgb>& tones = style.ramp.tones;
    const float depth = -d;
    const float rim = std::max(style.bevel, 0.5f);
    // Deeper than the rim, the surface is flat and takes the base tone, or the only tone when the
    // ramp has just one.
    if (depth >= rim) return tones[std::min<size_t>(1, tones.size() - 1)];
    // Slope of a quarter-round rim; the outward normal comes from the
    // distance field's gradient.
    const float u = (rim - depth) / rim;
    // u runs from 0 at the rim's inner edge to 1 at the outline; the floor under the root keeps
    // the slope finite, at most about 7.07 at the outline.
    const float slope = u / std::sqrt(std::max(1.0f - u * u, 0.02f));
    float gx = shape(x + 0.5f, y) - shape(x - 0.5f, y);
    // Central differences half a pixel either side; the gradient points outward, away from the
    // shape.
    float gy = shape(x, y + 0.5f) - shape(x, y - 0.5f);
    const float g = std::sqrt(gx * gx + gy * gy);
    if (g > 1e-6f) {
        gx /= g;
        gy /= g;
    }
    const float nx = slope * gx, ny = slope * gy, nz = 1.0f;
    const float n = std::sqrt(nx * nx + ny * ny + nz * nz);
    constexpr float lx = -0.55f, ly = -0.65f, lz = 0.52f;
    // Subtracting lz makes a flat top read 0, the base tone. At the upper-left edge with full
    // slope the normal is about (-5, -5, 1), giving 0.91 - 0.52 = 0.39, a highlight; the
    // lower-right edge gives about -1.29, the deepest shade.
    const float facing = (nx * lx + ny * ly + nz * lz) / n - lz;
    const size_t last = tones.size() - 1;
    if (facing > 0.28f) return tones[0];
    // Ramps shorter than four tones fall back to their darkest available tone.
    if (facing > -0.12f || last < 2) return tones[std::min<size_t>(1, last)];
    if (facing > -0.55f || last < 3) return tones[2];
    return tones[3];
}

}  // namespace

Rgb Mix(Rgb a, Rgb b, float t) {
    return {Channel(a.r, b.r, t), Channel(a.g, b.g, t), Channel(a.b, b.b, t)};
}

Ramp MakeRamp(Rgb base) {
    return {{Mix(base, {255, 252, 236}, 0.5f), base, Mix(base, {52, 40, 120}, 0.28f),
             Mix(base, {36, 24, 92}, 0.5f)},
            Mix(base, {22, 14, 48}, 0.72f)};
}

void Fill(Canvas& canvas, const Shape& shape, Rgb colour) {
    ForEachPixel(canvas, shape.Bounds(), [&](int x, int y, float fx, float fy) {
        if (shape(fx, fy) <= 0) canvas.Set(x, y, colour);
    });
}

void Outline(Canvas& canvas, const Shape& shape, float width, Rgb colour) {
    ForEachPixel(canvas, shape.Bounds().Grown(width), [&](int x, int y, float fx, float fy) {
        const float d = shape(fx, fy);
        // Only a band outside the shape, up to width pixels from its edge, is set, so it shares no
        // pixels with the shape's fill.
        if (d > 0 && d <= width) canvas.Set(x, y, colour);
    });
}

void Draw(Canvas& canvas, const Shape& shape, const Style& style) {
    // Every shading mode indexes the tones, so an empty ramp draws nothing, not even the outline.
    if (style.ramp.tones.empty()) return;
    if (style.outline > 0) Outline(canvas, shape, style.outline, style.ramp.outline);
    if (style.shading == Shading::Banded) {
        // Banded uses the ramp tones as its bands, lightest first, and ignores the bevel.
        FillBands(canvas, shape, style.bandFrom, style.bandTo, style.ramp.tones);
        return;
    }
    ForEachPixel(canvas, shape.Bounds(), [&](int x, int y, float fx, float fy) {
        const float d = shape(fx, fy);
        if (d > 0) return;
        const Rgb c = style.shading == Shading::Flat
                          ? style.ramp.tones[std::min<size_t>(1, style.ramp.tones.size() - 1)]
                          : PillowTone(shape, style, fx, fy, d);
        canvas.Set(x, y, c);
    });
}

void Erase(Canvas& canvas, const Shape& shape) {
    ForEachPixel(canvas, shape.Bounds(), [&](int x, int y, float fx, float fy) {
        if (shape(fx, fy) <= 0) canvas.Clear(x, y);
    });
}

void FillBands(Canvas& canvas, const Shape& shape, Vec2 from, Vec2 to,
               const std::vector<Rgb>& colours) {
    if (colours.empty()) return;
    const float dx = to.x - from.x, dy = to.y - from.y;
    // The floor avoids dividing by zero when from equals to; then the numerator is also zero and
    // every pixel takes the first colour.
    const float len2 = std::max(dx * dx + dy * dy, 1e-6f);
    const int n = static_cast<int>(colours.size());
    ForEachPixel(canvas, shape.Bounds(), [&](int x, int y, float fx, float fy) {
        if (shape(fx, fy) > 0) return;
        const float t = ((fx - from.x) * dx + (fy - from.y) * dy) / len2;
        // t is the pixel's position along from→to, 0 at from and 1 at to; with 4 colours t = 0.6
        // falls in band 2, and points beyond either end clamp to the first or last colour.
        const int band = std::clamp(static_cast<int>(std::floor(t * n)), 0, n - 1);
        canvas.Set(x, y, colours[band]);
    });
}

}  // namespace artgen
