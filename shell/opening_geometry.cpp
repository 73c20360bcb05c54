/*
 * Turns the window rectangle into the opening transition's geometry and frame schedule, and draws
 * its outlines by exclusive-or onto a pixel buffer. The geometry is a square 1.5 times the
 * window's longer side, centred on the window, with 45 quadrilaterals that each turn 11 degrees
 * and shrink, and 32 rectangles growing to the window. The schedule turns those counts into frames
 * that draw a new figure and redraw, and so erase, the one drawn a fixed number of frames before.
 * MgXorCanvas stamps each pixel with a per-figure serial so overlapping pen strokes flip it once,
 * and records the touched areas.
 */
#include "shell/opening_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr double kPi = 3.14159265358979323846;
// Quadrilaterals on screen at once; the 57 polygon frames are the 45 figures plus 12 frames that
// only erase.
constexpr int kVisiblePolygons = 12;
// Rectangles on screen at once; 40 frames are the 32 figures plus 8 that only erase.
constexpr int kVisibleRects = 8;
constexpr int kPolygonFrameMs = 8;
// A line's touched area is closed once it is this wide and this high.
constexpr int kTouchedPiece = 16;

}  // namespace

MgOpeningGeometry MgComputeOpeningGeometry(const platform::Rect& target) {
    MgOpeningGeometry g;
    g.targetRect = target;
    // Sizes are clamped at zero: a degenerate rectangle gives an empty square.
    const int32_t w = std::max(0, target.Width());
    const int32_t h = std::max(0, target.Height());
    // Example: a 400×300 window gives w15 600, h15 450 and side 600, so dx is 100, dy is 150 and
    // innerRect is {100, 150, 500, 450}.
    const int32_t w15 = static_cast<int32_t>(w * 1.5);
    const int32_t h15 = static_cast<int32_t>(h * 1.5);
    const int32_t side = std::max(w15, h15);
    g.side = side;
    // An odd difference truncates, leaving the window one pixel nearer the square's left or top.
    const int32_t dx = (side - w) / 2;
    const int32_t dy = (side - h) / 2;
    g.snapRect = {target.left - dx, target.top - dy, target.left - dx + side, target.top - dy + side};
    g.innerRect = {dx, dy, dx + w, dy + h};

    const int32_t c = side / 2;
    // The first quadrilateral's corners lie on an ellipse of these radii around the square's
    // centre.
    const int32_t rx = w15 / 2;
    const int32_t ry = h15 / 2;
    // The degree angle of the upper-left corner, truncated; for rx 300 and ry 225 it is 143,
    // giving corner angles 143, 37, -37 and -143.
    const int base = static_cast<int>(std::atan2(static_cast<double>(ry), static_cast<double>(-rx)) *
                                      180.0 / kPi);
    const int angles[4] = {base, 180 - base, base - 180, -base};
    double scale = 1.0;
    for (int k = 0; k < kMgOpeningPolygons; ++k) {
        for (int corner = 0; corner < 4; ++corner) {
            const double theta = (angles[corner] - 11 * k) * kRadiansPerDegree;
            // y is subtracted because screen y grows downward, so a positive sine puts a corner
            // above the centre.
            g.polygons[k][corner] = {static_cast<int32_t>(c + rx * scale * std::cos(theta)),
                                     static_cast<int32_t>(c - ry * scale * std::sin(theta))};
        }
        // Quadrilateral k is drawn at 1 - k/45 of full size; the last is at 1/45.
        scale -= 1.0 / kMgOpeningPolygons;
    }

    // Rectangle i of the first 31 is (i + 1)/32 of the window centred in innerRect; for width 400,
    // rectangle 0 is 12.5 wide, with left 100 + 193.75 truncated to 293.
    const double stepW = g.innerRect.Width() / 32.0;
    const double stepH = g.innerRect.Height() / 32.0;
    for (int i = 0; i < kMgOpeningGrowRects - 1; ++i) {
        const double cw = (i + 1) * stepW;
        const double ch = (i + 1) * stepH;
        const int32_t left = static_cast<int32_t>(g.innerRect.left + (w - cw) / 2);
        const int32_t top = static_cast<int32_t>(g.innerRect.top + (h - ch) / 2);
        g.growRects[i] = {left, top, static_cast<int32_t>(left + cw), static_cast<int32_t>(top + ch)};
    }
    // The last rectangle is set exactly, so the final outline matches the window despite
    // truncation.
    g.growRects[kMgOpeningGrowRects - 1] = g.innerRect;
    return g;
}

const std::vector<MgOpeningFrame>& MgOpeningSchedule() {
    // Built once on first use; a function-local static is initialised safely even if two threads
    // ask first.
    static const std::vector<MgOpeningFrame> frames = [] {
        std::vector<MgOpeningFrame> list;
        auto add = [&list](MgOpeningFigure figure, int count, int visible, int frameCount,
                           auto lengthOf) {
            for (int k = 0; k < frameCount; ++k) {
                MgOpeningFrame f;
                f.figure = figure;
                int n = 0;
                // From frame visible onward, the figure drawn visible frames earlier is drawn
                // again, which erases it; for polygons, frames 12–44 erase k - 12 then draw k, and
                // frames 45–56 only erase figures 33–44.
                if (k >= visible) f.draw[n++] = static_cast<int8_t>(k - visible);
                if (k < count) f.draw[n++] = static_cast<int8_t>(k);
                f.minMs = lengthOf(k);
                list.push_back(f);
            }
        };
        add(MgOpeningFigure::Polygon, kMgOpeningPolygons, kVisiblePolygons, kMgOpeningPolygonFrames,
            [](int) { return kPolygonFrameMs; });
        add(MgOpeningFigure::Rect, kMgOpeningGrowRects, kVisibleRects, kMgOpeningRectFrames,
            [](int i) {
                // Slowing from 9 to 7 ms over the first eight, then 2 ms.
                return i <= 7 ? static_cast<int32_t>(2 * (4.5 - i * 0.13513513513513511)) : 2;
            });
        return list;
    }();
    return frames;
}

MgXorCanvas::MgXorCanvas(std::vector<uint32_t> pixels, int width, int height)
    : pixels_(std::move(pixels)), width_(std::max(0, width)), height_(std::max(0, height)) {
    // Missing pixels are padded with black and extra ones dropped; stamps start at 0, which no
    // figure's serial matches, since XorPolygon raises the serial before drawing.
    pixels_.resize(static_cast<size_t>(width_) * height_, 0);
    stamp_.assign(pixels_.size(), 0);
}

void MgXorCanvas::Plot(int x, int y) {
    // The pen covers the point and the pixels right of and below it.
    const int left = std::max(x, 0), right = std::min(x + kMgOpeningPenWidth, width_);
    const int top = std::max(y, 0), bottom = std::min(y + kMgOpeningPenWidth, height_);
    if (left >= right || top >= bottom) return;
    for (int py = top; py < bottom; ++py) {
        for (int px = left; px < right; ++px) {
            const size_t i = static_cast<size_t>(py) * width_ + px;
            // Adjacent pen squares and shared corners overlap; a second flip by the same figure
            // would undo the first.
            if (stamp_[i] == serial_) continue;
            stamp_[i] = serial_;
            pixels_[i] ^= kMgOpeningPenColour;
        }
    }
    // An empty open piece starts anew at this pen square.
    if (open_.right <= open_.left) {
        open_ = {left, top, right, bottom};
        return;
    }
    open_ = {std::min(open_.left, left), std::min(open_.top, top), std::max(open_.right, right),
             std::max(open_.bottom, bottom)};
    // Closing a piece once it is larger than 16 in both directions turns a diagonal line into a
    // chain of small boxes instead of one box covering its whole span.
    if (open_.Width() > kTouchedPiece && open_.Height() > kTouchedPiece) CloseTouched();
}

void MgXorCanvas::CloseTouched() {
    if (open_.right > open_.left) touched_.push_back(open_);
    open_ = {};
}

std::vector<platform::Rect> MgXorCanvas::TakeTouched() {
    CloseTouched();
    // Returns the list and leaves it empty for the next frame.
    return std::exchange(touched_, {});
}

void MgXorCanvas::Line(MgOpeningPoint a, MgOpeningPoint b) {
    // Bresenham; far-off points are clamped so a line never runs for long.
    constexpr int kLimit = 1 << 20;
    // Clamping to ±2^20 keeps the differences within int and bounds the loop to about 2^21 steps
    // per axis.
    int x0 = std::clamp(a.x, -kLimit, kLimit), y0 = std::clamp(a.y, -kLimit, kLimit);
    const int x1 = std::clamp(b.x, -kLimit, kLimit), y1 = std::clamp(b.y, -kLimit, kLimit);
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    // dy is kept negative, so err = dx + dy is the usual all-octant Bresenham error term.
    int err = dx + dy;
    for (;;) {
        Plot(x0, y0);
        if (x0 == x1 && y0 == y1) {
            // Each line ends its own piece, so pieces from different edges are never merged into
            // one box.
            CloseTouched();
            break;
        }
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void MgXorCanvas::XorPolygon(std::span<const MgOpeningPoint> corners) {
    if (corners.empty() || pixels_.empty()) return;
    // Each figure gets a fresh serial; on wrap to 0 every stamp is cleared so an old stamp cannot
    // match.
    if (++serial_ == 0) {
        std::fill(stamp_.begin(), stamp_.end(), 0);
        serial_ = 1;
    }
    // The modulo joins the last corner back to the first.
    for (size_t i = 0; i < corners.size(); ++i) Line(corners[i], corners[(i + 1) % corners.size()]);
}

void MgXorCanvas::XorRect(const platform::Rect& rect) {
    if (rect.right <= rect.left || rect.bottom <= rect.top) return;
    // Right and bottom are exclusive, so the outline runs along the last pixel inside them.
    const MgOpeningPoint corners[4] = {{rect.left, rect.top},
                                       {rect.right - 1, rect.top},
                                       {rect.right - 1, rect.bottom - 1},
                                       {rect.left, rect.bottom - 1}};
    XorPolygon(corners);
}

void MgXorCanvas::DrawFrame(const MgOpeningGeometry& geometry, const MgOpeningFrame& frame) {
    for (int8_t index : frame.draw) {
        // -1 marks an unused slot; indices beyond the figure arrays are ignored too.
        if (index < 0) continue;
        if (frame.figure == MgOpeningFigure::Polygon) {
            if (index < kMgOpeningPolygons) XorPolygon(geometry.polygons[index]);
        } else if (index < kMgOpeningGrowRects) {
            XorRect(geometry.growRects[index]);
        }
    }
}
