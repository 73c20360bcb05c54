// Shapes as signed distance functions in pixel units: negative inside,
// positive outside, zero on the edge. Pixel (x, y) is sampled at its centre
// (x + 0.5, y + 0.5). Combinators keep a bounding box so painting only
// visits the pixels a shape can touch.
#pragma once
#include <functional>
#include <vector>

namespace artgen {

struct Vec2 {
    float x = 0, y = 0;
};

struct Box {
    float left, top, right, bottom;
    Box Grown(float by) const { return {left - by, top - by, right + by, bottom + by}; }
};

class Shape {
public:
    using Distance = std::function<float(float x, float y)>;
    Shape() = default;
    Shape(Distance distance, Box bounds) : distance_(std::move(distance)), bounds_(bounds) {}
    float operator()(float x, float y) const { return distance_ ? distance_(x, y) : 1e9f; }
    const Box& Bounds() const { return bounds_; }
    bool Empty() const { return !distance_; }

private:
    Distance distance_;
    Box bounds_{0, 0, 0, 0};
};

Shape Circle(Vec2 centre, float radius);
Shape Ellipse(Vec2 centre, float rx, float ry);
// Axis-aligned rectangle with corners rounded by radius.
Shape RoundedRect(float left, float top, float right, float bottom, float radius);
// A segment thickened by radius, round ends.
Shape Capsule(Vec2 a, Vec2 b, float radius);
// Closed polygon, points in either winding.
Shape Polygon(std::vector<Vec2> points);
// A polyline thickened by radius with round joins and ends.
Shape Stroke(const std::vector<Vec2>& points, float radius);

Shape Union(const Shape& a, const Shape& b);
Shape Union(const std::vector<Shape>& shapes);
Shape Subtract(const Shape& a, const Shape& cut);
Shape Intersect(const Shape& a, const Shape& b);
// Grows (positive) or shrinks (negative) a shape; rounds its corners.
Shape Offset(const Shape& a, float by);
Shape Translate(const Shape& a, Vec2 by);
// Uniform scale and rotation (degrees, clockwise on screen) about a pivot.
Shape Transform(const Shape& a, Vec2 pivot, float scale, float degrees);

}  // namespace artgen
