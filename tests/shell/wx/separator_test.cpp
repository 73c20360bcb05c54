/*
 * Checks MgSeparatorLinesFor: a box taller than wide gets two vertical lines side by side at its
 * middle, and any other box two horizontal ones, down to sizes 1 and 0.
 */
#include "shell/wx/separator.h"

#include <gtest/gtest.h>

namespace {

TEST(SeparatorLines, EtchedPairInTheMiddle) {
    const struct {
        int w, h;
        MgLine line1, line2;
    } cases[] = {
        {8, 30, {3, 0, 3, 30}, {4, 0, 4, 30}},  // the bar's separators
        {1, 30, {0, 0, 0, 30}, {1, 0, 1, 30}},
        {9, 30, {4, 0, 4, 30}, {5, 0, 5, 30}},
        {30, 8, {0, 3, 30, 3}, {0, 4, 30, 4}},  // wider than tall: horizontal
        {8, 8, {0, 3, 8, 3}, {0, 4, 8, 4}},     // square counts as horizontal
        {0, 0, {0, 0, 0, 0}, {0, 1, 0, 1}},
    };
    for (const auto& c : cases) {
        const MgSeparatorLines l = MgSeparatorLinesFor(c.w, c.h);
        EXPECT_EQ(l.line1, c.line1) << c.w << "x" << c.h;
        EXPECT_EQ(l.line2, c.line2) << c.w << "x" << c.h;
    }
}

}  // namespace
