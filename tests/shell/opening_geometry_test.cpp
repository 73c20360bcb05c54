// The opening transition's figures and frames, and the XOR outlines that
// erase themselves when drawn twice.
#include "shell/opening_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

namespace {

TEST(OpeningGeometry, WorkedExampleOf406By361) {
    const platform::Rect window{200, 300, 606, 661};
    const MgOpeningGeometry g = MgComputeOpeningGeometry(window);
    EXPECT_EQ(g.side, 609);
    EXPECT_EQ(g.snapRect, (platform::Rect{99, 176, 708, 785}));
    EXPECT_EQ(g.innerRect, (platform::Rect{101, 124, 507, 485}));
    const MgOpeningQuad first{{{78, 123}, {529, 123}, {529, 484}, {78, 484}}};
    EXPECT_EQ(g.polygons[0], first);
    EXPECT_EQ(g.growRects[31], g.innerRect);
}

TEST(OpeningGeometry, QuadrilateralsTurnAndShrinkTowardsTheCentre) {
    const MgOpeningGeometry g = MgComputeOpeningGeometry({0, 0, 406, 361});
    const int c = g.side / 2;
    auto radius = [c](const MgOpeningPoint& p) {
        return std::hypot(p.x - c, p.y - c);
    };
    for (int k = 1; k < kMgOpeningPolygons; ++k)
        EXPECT_LT(radius(g.polygons[k][0]), radius(g.polygons[k - 1][0])) << k;
    // Turned 11 degrees per step: the corner of quadrilateral 1 lies at 127
    // degrees, which puts it above and right of corner 0's line from the
    // centre (upper left at 138 degrees).
    EXPECT_GT(g.polygons[1][0].x, g.polygons[0][0].x);
    EXPECT_LT(g.polygons[1][0].y, c);
    // The last one is 1/45 of the first around the centre.
    for (const MgOpeningPoint& p : g.polygons[44]) {
        EXPECT_LE(std::abs(p.x - c), 8);
        EXPECT_LE(std::abs(p.y - c), 8);
    }
}

TEST(OpeningGeometry, RectanglesGrowFromTheCentreToTheWindow) {
    const MgOpeningGeometry g = MgComputeOpeningGeometry({0, 0, 406, 361});
    // Rectangle 0: a 32nd of the window, centred in it.
    EXPECT_EQ(g.growRects[0], (platform::Rect{297, 298, 309, 309}));
    EXPECT_EQ(g.growRects[30], (platform::Rect{107, 129, 500, 478}));
    for (int i = 1; i < kMgOpeningGrowRects; ++i) {
        EXPECT_LE(g.growRects[i].left, g.growRects[i - 1].left) << i;
        EXPECT_GE(g.growRects[i].right, g.growRects[i - 1].right) << i;
    }
}

TEST(OpeningGeometry, TallWindowsUseTheirHeightAndEmptyOnesGiveNothing) {
    const MgOpeningGeometry tall = MgComputeOpeningGeometry({10, 10, 110, 310});
    EXPECT_EQ(tall.side, 450);
    EXPECT_EQ(tall.snapRect, (platform::Rect{-165, -65, 285, 385}));
    EXPECT_EQ(MgComputeOpeningGeometry({5, 5, 5, 5}).side, 0);
    EXPECT_EQ(MgComputeOpeningGeometry({50, 50, 10, 10}).side, 0);
}

TEST(OpeningSchedule, TwelveQuadrilateralsThenEightRectanglesAtATime) {
    const std::vector<MgOpeningFrame>& s = MgOpeningSchedule();
    ASSERT_EQ(s.size(), 97u);
    using F = MgOpeningFigure;
    EXPECT_EQ(s[0], (MgOpeningFrame{F::Polygon, {0, -1}, 8}));
    EXPECT_EQ(s[11], (MgOpeningFrame{F::Polygon, {11, -1}, 8}));
    EXPECT_EQ(s[12], (MgOpeningFrame{F::Polygon, {0, 12}, 8}));
    EXPECT_EQ(s[44], (MgOpeningFrame{F::Polygon, {32, 44}, 8}));
    EXPECT_EQ(s[45], (MgOpeningFrame{F::Polygon, {33, -1}, 8}));
    EXPECT_EQ(s[56], (MgOpeningFrame{F::Polygon, {44, -1}, 8}));
    EXPECT_EQ(s[57], (MgOpeningFrame{F::Rect, {0, -1}, 9}));
    EXPECT_EQ(s[65], (MgOpeningFrame{F::Rect, {0, 8}, 2}));
    EXPECT_EQ(s[89], (MgOpeningFrame{F::Rect, {24, -1}, 2}));
    EXPECT_EQ(s[96], (MgOpeningFrame{F::Rect, {31, -1}, 2}));
    std::vector<int> rectMs;
    for (size_t i = 57; i < 65; ++i) rectMs.push_back(s[i].minMs);
    EXPECT_EQ(rectMs, (std::vector<int>{9, 8, 8, 8, 7, 7, 7, 7}));
    const int total = std::accumulate(s.begin() + 57, s.end(), 0,
                                      [](int sum, const MgOpeningFrame& f) { return sum + f.minMs; });
    EXPECT_EQ(total, 125);
    // Every figure is drawn exactly twice: the last frame leaves nothing.
    std::vector<int> polygons(kMgOpeningPolygons), rects(kMgOpeningGrowRects);
    for (const MgOpeningFrame& f : s) {
        for (int8_t i : f.draw) {
            if (i >= 0) ++(f.figure == F::Polygon ? polygons : rects)[i];
        }
    }
    for (int n : polygons) EXPECT_EQ(n, 2);
    for (int n : rects) EXPECT_EQ(n, 2);
}

std::vector<uint32_t> Pattern(int w, int h) {
    std::vector<uint32_t> p(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < p.size(); ++i) p[i] = static_cast<uint32_t>(i * 2654435761u) & 0xFFFFFF;
    return p;
}

TEST(XorCanvas, OutlinesAreTwoPixelsWideInGreyAndDrawingTwiceErases) {
    const std::vector<uint32_t> desk = Pattern(40, 30);
    MgXorCanvas canvas(desk, 40, 30);
    canvas.XorRect({5, 6, 25, 20});
    auto flipped = [&](int x, int y) {
        const size_t i = static_cast<size_t>(y) * 40 + x;
        return canvas.Pixels()[i] == (desk[i] ^ 0xAAAAAAu);
    };
    auto same = [&](int x, int y) {
        const size_t i = static_cast<size_t>(y) * 40 + x;
        return canvas.Pixels()[i] == desk[i];
    };
    EXPECT_TRUE(flipped(5, 6));
    EXPECT_TRUE(flipped(6, 7));      // two pixels wide at the corner, flipped once
    EXPECT_TRUE(flipped(15, 6));
    EXPECT_TRUE(flipped(15, 7));
    EXPECT_TRUE(same(15, 8));
    EXPECT_TRUE(flipped(24, 12));    // right edge on the last column
    EXPECT_TRUE(same(15, 12));       // inside stays
    EXPECT_TRUE(same(4, 12));
    canvas.XorRect({5, 6, 25, 20});
    EXPECT_EQ(canvas.Pixels(), desk);
}

TEST(XorCanvas, WholeScheduleLeavesTheCopyAsItWasAndClipsAtTheEdges) {
    const MgOpeningGeometry g = MgComputeOpeningGeometry({0, 0, 120, 90});
    const std::vector<uint32_t> desk = Pattern(g.side, g.side);
    MgXorCanvas canvas(desk, g.side, g.side);
    int changed = 0;
    for (const MgOpeningFrame& f : MgOpeningSchedule()) {
        canvas.DrawFrame(g, f);
        if (&f == &MgOpeningSchedule()[20]) {
            for (size_t i = 0; i < desk.size(); ++i) changed += canvas.Pixels()[i] != desk[i];
        }
    }
    EXPECT_GT(changed, 1000);
    EXPECT_EQ(canvas.Pixels(), desk);

    // Far outside the picture: nothing is touched, nothing breaks.
    MgXorCanvas small(desk, g.side, g.side);
    const MgOpeningPoint far[] = {{-5000000, -7}, {9000000, 3}, {4, 2000000000}};
    small.XorPolygon(far);
    small.XorPolygon(far);
    EXPECT_EQ(small.Pixels(), desk);
    EXPECT_TRUE(small.TakeTouched().empty());
}

int64_t AreaOf(const std::vector<platform::Rect>& rects) {
    int64_t area = 0;
    for (const platform::Rect& r : rects) area += int64_t{r.Width()} * r.Height();
    return area;
}

// What reaches the screen is only what the frame touched: every pixel a
// frame changed lies in its touched areas, which stay inside the picture
// and keep close to the outlines, the slanted quadrilaterals' too (a
// figure's bounding box would be some fifty times its outline). A window of
// a program's size, one at the screen's corner whose figures run off the
// square, and a tall one.
TEST(XorCanvas, TouchedAreasHoldEveryChangedPixelAndLittleMore) {
    const platform::Rect windows[] = {{300, 200, 706, 561}, {0, 0, 120, 90}, {10, 10, 110, 310}};
    for (const platform::Rect& window : windows) {
        const MgOpeningGeometry g = MgComputeOpeningGeometry(window);
        MgXorCanvas canvas(Pattern(g.side, g.side), g.side, g.side);
        for (size_t i = 0; i < MgOpeningSchedule().size(); ++i) {
            SCOPED_TRACE(testing::Message()
                         << window.Width() << "x" << window.Height() << " frame " << i);
            const MgOpeningFrame& frame = MgOpeningSchedule()[i];
            const std::vector<uint32_t> before = canvas.Pixels();
            canvas.DrawFrame(g, frame);
            const std::vector<platform::Rect> touched = canvas.TakeTouched();
            std::vector<bool> covered(before.size(), false);
            for (const platform::Rect& r : touched) {
                ASSERT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= g.side && r.bottom <= g.side &&
                            r.left < r.right && r.top < r.bottom);
                for (int y = r.top; y < r.bottom; ++y) {
                    const size_t row = static_cast<size_t>(y) * g.side;
                    for (int x = r.left; x < r.right; ++x) covered[row + x] = true;
                }
            }
            int changed = 0, missed = 0;
            for (size_t p = 0; p < before.size(); ++p) {
                if (canvas.Pixels()[p] == before[p]) continue;
                ++changed;
                missed += !covered[p];
            }
            EXPECT_EQ(missed, 0);
            const int slack = frame.figure == MgOpeningFigure::Polygon ? 10 : 3;
            EXPECT_LE(AreaOf(touched), int64_t{slack} * std::max(changed, 1));
        }
        EXPECT_TRUE(canvas.TakeTouched().empty());
    }
}

}  // namespace
