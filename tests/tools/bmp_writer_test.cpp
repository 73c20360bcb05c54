#include "tools/artgen/bmp_writer.h"

#include <gtest/gtest.h>

#include "runtime/bmp_reader.h"

namespace {

using artgen::IndexedImage;

uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (uint32_t(b[at + 3]) << 24);
}

// Index of pixel (x, y) is 1 + (x + 3 y) % 200, so every position is told apart.
IndexedImage Numbered(int width, int height) {
    IndexedImage image;
    image.width = width;
    image.height = height;
    image.colours = 200;
    for (int i = 1; i <= 200; ++i) image.palette[i] = {uint8_t(i), uint8_t(255 - i), uint8_t(i / 2)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.indices.push_back(uint8_t(1 + (x + 3 * y) % 200));
    return image;
}

TEST(BmpWriter, LayoutIsThePackForm) {
    struct Case {
        int width, height, storedWidth;
    };
    for (const Case c : {Case{4, 3, 4}, Case{5, 2, 8}, Case{7, 1, 8}, Case{400, 80, 400}}) {
        SCOPED_TRACE(c.width);
        const std::vector<uint8_t> bmp = artgen::EncodeBmp8(Numbered(c.width, c.height));
        ASSERT_EQ(bmp.size(), 1078u + size_t(c.storedWidth) * c.height);
        EXPECT_EQ(bmp[0], 'B');
        EXPECT_EQ(bmp[1], 'M');
        EXPECT_EQ(U32(bmp, 2), bmp.size());
        EXPECT_EQ(U32(bmp, 10), 1078u);
        EXPECT_EQ(U32(bmp, 14), 40u);
        EXPECT_EQ(U32(bmp, 18), uint32_t(c.storedWidth));
        EXPECT_EQ(U32(bmp, 22), uint32_t(c.height));  // positive: bottom-up
        EXPECT_EQ(bmp[28], 8);
        EXPECT_EQ(U32(bmp, 30), 0u);
        // Colour table in blue, green, red order.
        EXPECT_EQ(bmp[54 + 4 * 7 + 0], 3);
        EXPECT_EQ(bmp[54 + 4 * 7 + 1], 248);
        EXPECT_EQ(bmp[54 + 4 * 7 + 2], 7);
        for (int y = 0; y < c.height; ++y) {
            const size_t row = 1078 + size_t(c.height - 1 - y) * c.storedWidth;
            for (int x = 0; x < c.width; ++x) ASSERT_EQ(bmp[row + x], 1 + (x + 3 * y) % 200);
            for (int x = c.width; x < c.storedWidth; ++x) ASSERT_EQ(bmp[row + x], 0) << "padding";
        }
    }
}

TEST(BmpWriter, RuntimeReaderTakesIt) {
    const IndexedImage image = Numbered(6, 3);
    const std::vector<uint8_t> bmp = artgen::EncodeBmp8(image);
    const auto picture = wzParsePackBmp(bmp);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 8);
    EXPECT_EQ(picture->height, 3);
    // Top row of the picture is the last stored row.
    EXPECT_EQ(picture->indices[2 * 8 + 5], image.indices[5]);
}

// The shell's 24-bit form: rows padded to 4 bytes, bottom row first,
// blue-green-red; transparent pixels take the key colour and an opaque
// pixel of the key colour is nudged off it.
TEST(BmpWriter, TwentyFourBitsKeyTheTransparentPixels) {
    artgen::Canvas c(3, 2);
    c.Set(0, 0, {1, 2, 3});
    c.Set(1, 0, artgen::kKeyColour);
    c.Set(2, 1, {200, 100, 50});
    const std::vector<uint8_t> bmp = artgen::EncodeBmp24(c);
    constexpr size_t kStride = 12;  // 3 x 3 bytes padded to 4
    ASSERT_EQ(bmp.size(), 54 + 2 * kStride);
    EXPECT_EQ(U32(bmp, 2), bmp.size());
    EXPECT_EQ(U32(bmp, 10), 54u);
    EXPECT_EQ(U32(bmp, 18), 3u);
    EXPECT_EQ(U32(bmp, 22), 2u);
    EXPECT_EQ(bmp[28], 24);
    const std::vector<uint8_t> bottom(bmp.begin() + 54, bmp.begin() + 54 + kStride);
    const std::vector<uint8_t> top(bmp.begin() + 54 + kStride, bmp.end());
    EXPECT_EQ(bottom, (std::vector<uint8_t>{0xFF, 0, 0xFF, 0xFF, 0, 0xFF, 50, 100, 200, 0, 0, 0}));
    EXPECT_EQ(top, (std::vector<uint8_t>{3, 2, 1, 0xFE, 0, 0xFF, 0xFF, 0, 0xFF, 0, 0, 0}));
}

}  // namespace
