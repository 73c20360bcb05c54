// The opening transition as data: the screen square around the window,
// the 45 turning, shrinking quadrilaterals and the 32 growing rectangles,
// the frame schedule that draws them, and the XOR outlines drawn onto a
// copy of the screen.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/surface.h"

inline constexpr int kMgOpeningPolygons = 45;
inline constexpr int kMgOpeningGrowRects = 32;
// Outline colour (0x00RRGGBB) and pen width.
inline constexpr uint32_t kMgOpeningPenColour = 0xAAAAAA;
inline constexpr int kMgOpeningPenWidth = 2;

struct MgOpeningPoint {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const MgOpeningPoint&) const = default;
};

using MgOpeningQuad = std::array<MgOpeningPoint, 4>;  // upper left, upper right, lower right, lower left

struct MgOpeningGeometry {
    platform::Rect targetRect;  // the window on the screen
    platform::Rect snapRect;    // the screen square copied and covered
    platform::Rect innerRect;   // targetRect inside the square
    int32_t side = 0;
    std::array<MgOpeningQuad, kMgOpeningPolygons> polygons{};
    std::array<platform::Rect, kMgOpeningGrowRects> growRects{};
};

// Everything the transition draws, from the window's screen rectangle.
// A square of one and a half times the window's longer side.
MgOpeningGeometry MgComputeOpeningGeometry(const platform::Rect& target);

enum class MgOpeningFigure : uint8_t { Polygon, Rect };

// One frame: up to two figures drawn in order (-1: none), then the copy is
// put on the screen and the frame lasts at least minMs.
struct MgOpeningFrame {
    MgOpeningFigure figure = MgOpeningFigure::Polygon;
    std::array<int8_t, 2> draw{-1, -1};
    int32_t minMs = 0;
    bool operator==(const MgOpeningFrame&) const = default;
};

inline constexpr int kMgOpeningPolygonFrames = 57;
inline constexpr int kMgOpeningRectFrames = 40;

// The 57 quadrilateral frames (twelve visible at a time), then the 40
// rectangle frames (eight at a time); drawing a figure twice erases it, so
// after the last frame the picture is the copy again.
const std::vector<MgOpeningFrame>& MgOpeningSchedule();

// A 0x00RRGGBB picture on which outlines are drawn exclusive-or with the
// pen colour. Each pixel of one figure is flipped once, so drawing the same
// figure again restores the picture exactly; pixels outside are clipped.
// The canvas notes the areas its outlines touch, pen width included, so
// that only those need to reach the screen.
class MgXorCanvas {
public:
    MgXorCanvas(std::vector<uint32_t> pixels, int width, int height);

    void XorPolygon(std::span<const MgOpeningPoint> corners);
    // The outline of the rectangle's pixels, right and bottom exclusive.
    void XorRect(const platform::Rect& rect);
    // Draws frame's figures from geometry.
    void DrawFrame(const MgOpeningGeometry& geometry, const MgOpeningFrame& frame);
    // Rectangles inside the picture that hold every pixel flipped since the
    // last call, a few along each line so that a slanted one stays narrow.
    std::vector<platform::Rect> TakeTouched();

    const std::vector<uint32_t>& Pixels() const { return pixels_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    void Line(MgOpeningPoint a, MgOpeningPoint b);
    void Plot(int x, int y);
    void CloseTouched();

    std::vector<uint32_t> pixels_;
    std::vector<uint32_t> stamp_;  // figure serial that last flipped each pixel
    std::vector<platform::Rect> touched_;
    platform::Rect open_;  // the piece of the line being drawn; empty when none
    uint32_t serial_ = 0;
    int width_;
    int height_;
};
