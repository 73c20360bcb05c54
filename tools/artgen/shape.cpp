/*
 * Builds shapes as signed distance closures, each paired with a box that holds it. Primitives
 * compute their distance directly. Combinators capture copies of their input Shapes, combine the
 * distances with min, max or a shift, and derive the new box from the inputs' boxes; Union also
 * uses those boxes to skip far members. Point and member lists sit behind a shared_ptr, so copying
 * a Shape copies no vector.
 */
#include "tools/artgen/shape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace artgen {
namespace {

float Length(float x, float y) { return std::sqrt(x * x + y * y); }

// Clamping the projection parameter t to [0, 1] keeps the nearest point on the segment. Example: p
// (2, 1), a (0, 0), b (4, 0) gives t 0.5 and distance 1; a zero-length segment measures to a.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const float bx = b.x - a.x, by = b.y - a.y;
    const float px = p.x - a.x, py = p.y - a.y;
    const float len2 = bx * bx + by * by;
    const float t = len2 > 0 ? std::clamp((px * bx + py * by) / len2, 0.0f, 1.0f) : 0.0f;
    return Length(px - bx * t, py - by * t);
}

Box Merge(const Box& a, const Box& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

bool InBox(const Box& b, float x, float y) {
    return x >= b.left && x <= b.right && y >= b.top && y <= b.bottom;
}

// Distance to a box, a cheap lower bound that lets unions skip far members.
float BoxDistance(const Box& b, float x, float y) {
    // Example: box 0..10 by 0..10 and point (13, 14) give dx 3, dy 4, distance 5; any point inside
    // gives 0.
    const float dx = std::max({b.left - x, 0.0f, x - b.right});
    const float dy = std::max({b.top - y, 0.0f, y - b.bottom});
    return Length(dx, dy);
}

}  // namespace

Shape Circle(Vec2 c, float r) {
    return Shape([c, r](float x, float y) { return Length(x - c.x, y - c.y) - r; },
                 {c.x - r, c.y - r, c.x + r, c.y + r});
}

Shape Ellipse(Vec2 c, float rx, float ry) {
    // Distance scaled by the gradient: close to exact near the edge, which
    // is all outlines and bevels look at.
    return Shape(
        [c, rx, ry](float x, float y) {
            // Divides k(k - 1) by the gradient length g. Example: rx 4, ry 2 at (c.x + 8, c.y)
            // gives nx 2, k 2, g 0.5, so 4, the exact distance; on the edge k is 1 and the result
            // is 0.
            const float nx = (x - c.x) / rx, ny = (y - c.y) / ry;
            const float k = Length(nx, ny);
            const float gx = nx / rx, gy = ny / ry;
            const float g = Length(gx, gy);
            // The gradient vanishes only at the centre, where the depth along the shorter axis is
            // returned.
            if (g < 1e-6f) return -std::min(rx, ry);
            return k * (k - 1.0f) / g;
        },
        {c.x - rx, c.y - ry, c.x + rx, c.y + ry});
}

Shape RoundedRect(float left, float top, float right, float bottom, float radius) {
    const float cx = (left + right) / 2, cy = (top + bottom) / 2;
    // Half-sizes shrink by the radius so that the inner rectangle's distance, less the radius,
    // rounds the corners. Example: 0..10 by 0..6 with radius 2 gives hx 3, hy 1; at the centre qx
    // -3, qy -1 give -1 - 2 = -3.
    const float hx = (right - left) / 2 - radius, hy = (bottom - top) / 2 - radius;
    return Shape(
        [=](float x, float y) {
            const float qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
            return Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) +
                   std::min(std::max(qx, qy), 0.0f) - radius;
        },
        {left, top, right, bottom});
}

Shape Capsule(Vec2 a, Vec2 b, float r) {
    return Shape([=](float x, float y) { return SegmentDistance({x, y}, a, b) - r; },
                 {std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r,
                  std::max(a.y, b.y) + r});
}

Shape Polygon(std::vector<Vec2> pts) {
    Box box{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
            std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const Vec2& p : pts) box = Merge(box, {p.x, p.y, p.x, p.y});
    auto shared = std::make_shared<std::vector<Vec2>>(std::move(pts));
    return Shape(
        [shared](float x, float y) {
            const std::vector<Vec2>& v = *shared;
            float best = std::numeric_limits<float>::max();
            bool inside = false;
            // j trails i, starting from the last vertex, so the closing edge counts. An edge flips
            // inside when it straddles the point's row to the right of the point, and that
            // straddle check keeps the denominator nonzero.
            for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
                best = std::min(best, SegmentDistance({x, y}, v[j], v[i]));
                if ((v[i].y > y) != (v[j].y > y) &&
                    x < (v[j].x - v[i].x) * (y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
                    inside = !inside;
            }
            // The nearest edge gives the magnitude and the crossing parity gives the sign, so
            // either winding works.
            return inside ? -best : best;
        },
        box);
}

Shape Stroke(const std::vector<Vec2>& points, float radius) {
    std::vector<Shape> parts;
    // One point becomes a circle; each later point adds a capsule from the one before, whose round
    // ends form the joins. No points gives an empty Shape.
    if (points.size() == 1) parts.push_back(Circle(points[0], radius));
    for (size_t i = 1; i < points.size(); ++i)
        parts.push_back(Capsule(points[i - 1], points[i], radius));
    return Union(parts);
}

Shape Union(const Shape& a, const Shape& b) { return Union(std::vector<Shape>{a, b}); }

Shape Union(const std::vector<Shape>& shapes) {
    auto members = std::make_shared<std::vector<Shape>>();
    Box box{};
    for (const Shape& s : shapes) {
        if (s.Empty()) continue;
        // Empty members are dropped and the box starts from the first member kept; if none remain,
        // the result is empty.
        box = members->empty() ? s.Bounds() : Merge(box, s.Bounds());
        members->push_back(s);
    }
    if (members->empty()) return {};
    return Shape(
        [members](float x, float y) {
            float best = std::numeric_limits<float>::max();
            for (const Shape& s : *members) {
                // A member whose box is at least best away cannot beat best, because its shape
                // lies within its box.
                if (!InBox(s.Bounds(), x, y) && BoxDistance(s.Bounds(), x, y) >= best) continue;
                best = std::min(best, s(x, y));
            }
            return best;
        },
        box);
}

Shape Subtract(const Shape& a, const Shape& cut) {
    // Points inside a and outside cut stay negative; the result only shrinks, so a's box remains
    // valid.
    return Shape([a, cut](float x, float y) { return std::max(a(x, y), -cut(x, y)); }, a.Bounds());
}

Shape Intersect(const Shape& a, const Shape& b) {
    const Box& p = a.Bounds();
    const Box& q = b.Bounds();
    return Shape([a, b](float x, float y) { return std::max(a(x, y), b(x, y)); },
                 {std::max(p.left, q.left), std::max(p.top, q.top), std::min(p.right, q.right),
                  std::min(p.bottom, q.bottom)});
}

Shape Offset(const Shape& a, float by) {
    // The edge moves out by by pixels; the box grows only for a positive by, since a shrunk shape
    // stays inside the old box.
    return Shape([a, by](float x, float y) { return a(x, y) - by; }, a.Bounds().Grown(std::max(by, 0.0f)));
}

Shape Translate(const Shape& a, Vec2 d) {
    const Box& b = a.Bounds();
    return Shape([a, d](float x, float y) { return a(x - d.x, y - d.y); },
                 {b.left + d.x, b.top + d.y, b.right + d.x, b.bottom + d.y});
}

Shape Transform(const Shape& a, Vec2 pivot, float scale, float degrees) {
    const float rad = degrees * 3.14159265f / 180.0f;
    const float c = std::cos(rad), s = std::sin(rad);
    // Bounds: transform the four corners of the original box.
    const Box& b = a.Bounds();
    Box out{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
            std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (Vec2 p : {Vec2{b.left, b.top}, Vec2{b.right, b.top}, Vec2{b.left, b.bottom},
                   Vec2{b.right, b.bottom}}) {
        const float dx = (p.x - pivot.x) * scale, dy = (p.y - pivot.y) * scale;
        const float x = pivot.x + dx * c - dy * s, y = pivot.y + dx * s + dy * c;
        out = Merge(out, {x, y, x, y});
    }
    return Shape(
        [a, pivot, scale, c, s](float x, float y) {
            const float dx = x - pivot.x, dy = y - pivot.y;
            // Inverse mapping: rotate back and divide by scale to find the point in a's space,
            // then multiply the distance by scale to return to pixels. Example: with scale 2, a
            // pixel 10 from the pivot lies 5 away in a's space, and the distance found there
            // doubles.
            const float ux = (dx * c + dy * s) / scale, uy = (-dx * s + dy * c) / scale;
            return a(pivot.x + ux, pivot.y + uy) * scale;
        },
        out);
}

}  // namespace artgen
