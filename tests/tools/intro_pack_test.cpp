// The intro pack as the build made it, read back through the runtime's own
// pack, BMP and wave readers.
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/bmp_reader.h"
#include "runtime/wave_reader.h"
#include "tests/support/pack_fixture.h"

namespace {

class IntroPack : public testsupport::BuiltPackTest {
protected:
    // PENMO_BINARY_DIR is fixed at compile time, so the test reads the pack the build left there.
    IntroPack() : BuiltPackTest(PENMO_BINARY_DIR "/packs/intro.pack") {}
};

TEST_F(IntroPack, LogoStripHasTheIntroLayout) {
    const std::vector<uint8_t> file = Entry("palologo.bmp");
    const auto logo = wzParsePackBmp(file);
    ASSERT_TRUE(logo);
    ASSERT_EQ(logo->width, 400);
    ASSERT_EQ(logo->height, 80);
    // BMP rows are stored bottom-up, so picture row y is stored row 79 - y; index 0 is the
    // transparent entry.
    auto index = [&](int x, int y) { return logo->indices[(79 - y) * 400 + x]; };
    EXPECT_NE(index(6, 38), 0) << "the bars' colour pixel is transparent";
    // The gaps between the three parts are never shown and stay empty.
    for (int y = 0; y < 80; ++y)
        for (int x : {127, 128, 180, 181, 182}) ASSERT_EQ(index(x, y), 0) << x << "," << y;
    // Each part holds a drawing.
    struct Part {
        int left, right;
    };
    // Right ends are exclusive: the parts span x 0–126, 129–179 and 183–399, which skips the gap
    // columns checked above.
    for (const Part p : {Part{0, 127}, Part{129, 180}, Part{183, 400}}) {
        int opaque = 0;
        for (int y = 0; y < 80; ++y)
            for (int x = p.left; x < p.right; ++x) opaque += index(x, y) != 0;
        // At least a fifth of each part must be opaque; for the first part that is 127 × 80 / 5 =
        // 2032 pixels.
        EXPECT_GT(opaque, (p.right - p.left) * 80 / 5) << p.left;
    }
}

TEST_F(IntroPack, ChimesAreShortCleanAndAtPeakLevel) {
    for (const char* name : {"logo1.wav", "LOGO2.WAV"}) {
        SCOPED_TRACE(name);
        uint32_t size = 0;
        std::vector<uint8_t> format, data;
        ASSERT_EQ(wzParseWave(Entry(name), &size, &format, &data), 0);
        // The sample rate is read from bytes 4 to 6 of the format block in little-endian order,
        // with its top byte left out.
        const uint32_t rate = format[4] | (format[5] << 8) | (format[6] << 16);
        EXPECT_EQ(format[14], 16);  // bits per sample
        EXPECT_EQ(format[2], 1);    // mono
        const size_t n = data.size() / 2;
        auto sample = [&](size_t i) { return int16_t(data[2 * i] | (data[2 * i + 1] << 8)); };
        // For example, 6615 samples at 22050 per second last 0.3 s, which lies inside the allowed
        // 0.1–0.6 s.
        const double seconds = double(n) / rate;
        EXPECT_GT(seconds, 0.1);
        EXPECT_LT(seconds, 0.6);
        int peak = 0;
        for (size_t i = 0; i < n; ++i) peak = std::max(peak, std::abs(int(sample(i))));
        // A peak of -3 dB is about 32767 × 10^(-0.15) ≈ 23197, allowed within 0.1 dB.
        EXPECT_NEAR(20 * std::log10(peak / 32767.0), -3.0, 0.1);
        // The first sample must be exactly zero, so the chime starts without a step.
        EXPECT_EQ(sample(0), 0);
        int tail = 0;  // last 5 ms
        // rate / 200 samples is 5 ms, for example 110 samples at 22050 per second.
        for (size_t i = n - rate / 200; i < n; ++i) tail = std::max(tail, std::abs(int(sample(i))));
        EXPECT_LT(tail, 100);
    }
}

}  // namespace
