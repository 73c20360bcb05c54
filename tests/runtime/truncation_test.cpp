/*
 * Tests wzTrunc, which turns a double into an int toward zero, holds results past kWzTruncBound
 * (infinities included) at plus or minus that bound, and gives 0 for NaN.
 */
#include "runtime/truncation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(Truncation, TowardZeroAndHeldAtTheBound) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double in;
        int out;
    } cases[] = {
        {2.9, 2},
        {-2.9, -2},
        {-0.5, 0},
        {1e12, kWzTruncBound},
        {-1e12, -kWzTruncBound},
        {inf, kWzTruncBound},
        {-inf, -kWzTruncBound},
        {std::nan(""), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(wzTrunc(c.in), c.out) << c.in;
    // Floats convert exactly, so the games' float arithmetic truncates alike.
    EXPECT_EQ(wzTrunc(200.0f - 363.0f * 0.5f), 18);
}
