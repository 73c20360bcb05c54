/*
 * Tests artgen::Quantise, which turns a Canvas into an IndexedImage. With few colours, every set
 * pixel must keep its exact colour, and pixels never set must get index 0. A 4096-colour gradient
 * must come down to between 201 and 255 colours, the same on every call and within 48 per channel.
 * Its palette must not change when the pixels are given in reverse order.
 */
#include "tools/artgen/quantise.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using artgen::Canvas;
using artgen::Rgb;

TEST(Quantise, FewColoursAreExactAndTransparentIsIndexZero) {
    Canvas c(4, 2);
    c.Set(0, 0, {10, 20, 30});
    c.Set(1, 0, {0, 0, 0});  // black is a colour, not transparency
    c.Set(2, 0, {10, 20, 30});
    c.Set(0, 1, {255, 255, 255});
    const artgen::IndexedImage q = artgen::Quantise(c);
    // Three distinct colours are set, {10,20,30} twice, black and white; the four pixels never set
    // take no palette slot.
    EXPECT_EQ(q.colours, 3);
    // Indices run row by row, y * 4 + x, so 3 is (3,0) and 5 is (1,1), and neither is ever set.
    EXPECT_EQ(q.indices[3], 0);
    EXPECT_EQ(q.indices[1 * 4 + 1], 0);
    for (int i : {0, 1, 2, 4}) {
        ASSERT_NE(q.indices[i], 0);
        // i % 4 and i / 4 turn the flat index back into x and y.
        EXPECT_EQ(q.palette[q.indices[i]], c.At(i % 4, i / 4).colour);
    }
    EXPECT_EQ(q.indices[0], q.indices[2]);
    EXPECT_NE(q.indices[0], q.indices[1]);
}

// 4096 colours in a gradient: more than a palette holds.
Canvas Gradient(bool reversed) {
    Canvas c(64, 64);
    for (int i = 0; i < 64 * 64; ++i) {
        const int k = reversed ? 64 * 64 - 1 - i : i;
        // Red and green step by 4 from 0 to 252, so every k has its own colour, while blue cycles
        // through seven values from 128 to 224.
        c.Set(i % 64, i / 64, {uint8_t((k % 64) * 4), uint8_t((k / 64) * 4), uint8_t(128 + (k % 7) * 16)});
    }
    return c;
}

TEST(Quantise, ManyColoursCutTo255Deterministically) {
    const artgen::IndexedImage a = artgen::Quantise(Gradient(false));
    const artgen::IndexedImage b = artgen::Quantise(Gradient(false));
    EXPECT_EQ(a.indices, b.indices);
    EXPECT_EQ(a.palette, b.palette);
    EXPECT_LE(a.colours, 255);
    // The lower bound checks that most of the 255 slots are used.
    EXPECT_GT(a.colours, 200);
    const Canvas src = Gradient(false);
    int worst = 0;
    for (int i = 0; i < 64 * 64; ++i) {
        ASSERT_NE(a.indices[i], 0) << "an opaque pixel became transparent";
        const Rgb want = src.At(i % 64, i / 64).colour, got = a.palette[a.indices[i]];
        worst = std::max({worst, std::abs(want.r - got.r), std::abs(want.g - got.g), std::abs(want.b - got.b)});
    }
    EXPECT_LE(worst, 48);
}

TEST(Quantise, PaletteDoesNotDependOnPixelOrder) {
    const artgen::IndexedImage a = artgen::Quantise(Gradient(false));
    // The same colours arrive in reverse order, so only the pixel order differs.
    const artgen::IndexedImage b = artgen::Quantise(Gradient(true));
    EXPECT_EQ(a.palette, b.palette);
}

}  // namespace
