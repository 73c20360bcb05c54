/*
 * Checks the BMP decoders against byte images built by the bmptest helpers: wzDecodeBmpFile for
 * whole files, wzDecodeBitmapResource for resource bytes with or without the 14-byte file header,
 * and wzParsePackBmp for the fixed 8-bit pack layout. The damaged cases all start from one good 4
 * x 4 picture and change a single header field at a known offset, so each refusal points at that
 * field. Decoded pixels come back as 0x00RRGGBB values listed top row first, whatever the row
 * order in the file.
 */
#include "runtime/bmp_reader.h"

#include <gtest/gtest.h>

#include "tests/runtime/bmp_builder.h"

namespace {

using bmptest::PutU16;
using bmptest::PutU32;

// The stride is ((w * bits + 31) / 32) * 4. Width 3 at 8 bits gives 4 bytes, one of them padding.
// Width 5 at 24 bits gives 16 bytes for 15 bytes of colour.
TEST(BmpReaderTest, DecodesEightAndTwentyFourBitsWithPaddedRows) {
    // Widths 3 and 5 leave padding at every row end.
    const auto eight = wzDecodeBmpFile(
        bmptest::StandardBmp(3, 2, 8, {0, 1, 2, 2, 1, 0}, {0x010203, 0x040506, 0x070809}));
    ASSERT_TRUE(eight);
    // Indices {0, 1, 2, 2, 1, 0} go through the three-entry colour table, so the second row is the
    // first row mirrored.
    EXPECT_EQ(eight->pixels, (std::vector<uint32_t>{0x010203, 0x040506, 0x070809, 0x070809, 0x040506, 0x010203}));
    const std::vector<uint32_t> rgb = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const auto full = wzDecodeBmpFile(bmptest::StandardBmp(5, 2, 24, rgb));
    ASSERT_TRUE(full);
    EXPECT_EQ(full->pixels, rgb);
    // A top-down file has a negative height and rows stored in picture order, yet it decodes to
    // the same top-first list as the bottom-up file.
    const auto topDown = wzDecodeBmpFile(bmptest::StandardBmp(5, 2, 24, rgb, {}, true));
    ASSERT_TRUE(topDown);
    EXPECT_EQ(topDown->pixels, rgb);
}

TEST(BmpReaderTest, ResourcesHoldEitherTheInformationHeaderOrAWholeFile) {
    const std::vector<uint32_t> rgb = {0xFF00FF, 0x123456};
    // Without the file header the bytes open on the 40-byte information header, and the 24-bit
    // pixels follow straight after it with no colour table.
    const auto dib = wzDecodeBitmapResource(bmptest::StandardBmp(2, 1, 24, rgb, {}, false, false));
    ASSERT_TRUE(dib);
    EXPECT_EQ(dib->pixels, rgb);
    // The same call also takes a whole file that starts with the 'BM' signature.
    const auto file = wzDecodeBitmapResource(bmptest::StandardBmp(2, 1, 24, rgb));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->pixels, rgb);
}

TEST(BmpReaderTest, DamagedBitmapsAreRefused) {
    // Every index is 1 in a two-colour table. The offsets changed below are file offsets: 10 pixel
    // offset, 14 header size, 18 width, 22 height, 28 bits, 30 compression, 46 colour count.
    // Asserting first shows that each refusal comes from its one change.
    const auto good = bmptest::StandardBmp(4, 4, 8, std::vector<uint32_t>(16, 1), {0, 0xFFFFFF});
    ASSERT_TRUE(wzDecodeBmpFile(good));
    // Each case copies the good bytes before changing them, so changes never pile up across cases.
    auto with = [&](auto change) {
        auto b = good;
        change(b);
        return b;
    };
    const struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"no signature", with([](auto& b) { b[0] = 'X'; })},
        {"cut in the header", std::vector<uint8_t>(good.begin(), good.begin() + 30)},
        {"short pixel data", std::vector<uint8_t>(good.begin(), good.end() - 1)},
        {"16 bits", with([](auto& b) { PutU16(b, 28, 16); })},
        {"1 bit", with([](auto& b) { PutU16(b, 28, 1); })},
        {"compressed", with([](auto& b) { PutU32(b, 30, 1); })},
        {"core header", with([](auto& b) { PutU32(b, 14, 12); })},
        {"header larger than the file", with([](auto& b) { PutU32(b, 14, 100000); })},
        {"too many colours", with([](auto& b) { PutU32(b, 46, 300); })},
        {"zero width", with([](auto& b) { PutU32(b, 18, 0); })},
        {"zero height", with([](auto& b) { PutU32(b, 22, 0); })},
        {"absurd width", with([](auto& b) { PutU32(b, 18, 0x40000000); })},
        {"absurd negative height", with([](auto& b) { PutU32(b, 22, 0x80000000u); })},
        {"pixels past the end", with([](auto& b) { PutU32(b, 10, 0xFFFFFFF0u); })},
        {"pixels inside the file header", with([](auto& b) { PutU32(b, 10, 4); })},
    };
    // The case name is streamed so that a failure names the field that was accepted.
    for (const Case& c : cases) EXPECT_FALSE(wzDecodeBmpFile(c.bytes)) << c.what;
}

TEST(BmpReaderTest, IndicesPastTheColourTableReadAsBlack) {
    // The table holds two colours, so index 2 and index 200 both lie past it and decode to 0.
    const auto b = wzDecodeBmpFile(bmptest::StandardBmp(4, 1, 8, {0, 1, 2, 200}, {0x111111, 0x222222}));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->pixels, (std::vector<uint32_t>{0x111111, 0x222222, 0, 0}));
}

TEST(PackBmpTest, ParsesTheFixedLayoutOnly) {
    bmptest::Palette p{};
    // index(x, y) = x + 4y writes the indices 0 to 7. The pack layout puts them at byte 1078, in
    // rows of exactly 4 bytes, bottom row first.
    const auto good = bmptest::PackBmp(4, 2, p, [](int x, int y) { return x + 4 * y; });
    const auto parsed = wzParsePackBmp(good);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->width, 4);
    // The parsed indices point into the given bytes, not into a copy, so those bytes must outlive
    // the result.
    EXPECT_EQ(parsed->indices, good.data() + kWzPackBmpPixelOffset);
    // The first stored row is picture row y = 1, and its x = 0 entry is 0 + 4 * 1 = 4.
    EXPECT_EQ(parsed->indices[0], 4) << "bottom row first";
    auto wrongBits = good;
    PutU16(wrongBits, 28, 24);
    EXPECT_FALSE(wzParsePackBmp(wrongBits));
    // The good image is 1078 + 8 = 1086 bytes long. One byte short is refused, and so is a cut at
    // 1000, which falls inside the colour table.
    EXPECT_FALSE(wzParsePackBmp(std::span(good).first(good.size() - 1)));
    EXPECT_FALSE(wzParsePackBmp(std::span(good).first(1000)));
}

}  // namespace
