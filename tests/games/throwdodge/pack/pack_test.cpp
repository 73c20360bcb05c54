// The throw-dodge pack as the build made it, read back through the
// runtime's own pack, BMP and wave readers: every picture at the size the
// game's source rectangles need with a drawing in each cell it shows, and
// sounds that start and end cleanly at the series' level.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "runtime/bmp_reader.h"
#include "runtime/wave_reader.h"
#include "tests/support/pack_fixture.h"

namespace {

class ThrowDodgePack : public testsupport::BuiltPackTest {
protected:
    ThrowDodgePack() : BuiltPackTest(PENMO_BINARY_DIR "/packs/throwdodge.pack") {}
};

struct Rect {
    int left, top, width, height;
};

// Opaque pixels of a rectangle of a bottom-up palette picture.
template <typename Picture>
int Opaque(const Picture& p, Rect r) {
    int n = 0;
    for (int y = r.top; y < r.top + r.height; ++y)
        for (int x = r.left; x < r.left + r.width; ++x) n += p.indices[(p.height - 1 - y) * p.width + x] != 0;
    return n;
}

TEST_F(ThrowDodgePack, FullFieldPicturesAreOpaqueAtFieldSize) {
    for (const char* name : {"title.bmp", "bg.bmp", "palologo.bmp", "hubologo.bmp"}) {
        SCOPED_TRACE(name);
        const std::vector<uint8_t> file = Entry(name);
        const auto picture = wzParsePackBmp(file);
        ASSERT_TRUE(picture);
        ASSERT_EQ(picture->width, 500);
        ASSERT_EQ(picture->height, 375);
        // The intro and the flash cover the whole field: no hole may show
        // what lies beneath.
        EXPECT_EQ(Opaque(*picture, {0, 0, 500, 375}), 500 * 375);
    }
}

TEST_F(ThrowDodgePack, EveryRobotLookFillsEachCellItsCyclesShow) {
    // Walk cycles, standing places and poses, as (column, row).
    const int cells[][2] = {{2, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}, {1, 3}, {2, 3}, {0, 4},
                            {0, 3}, {2, 2}, {1, 2}, {0, 5}, {2, 1}, {0, 2}, {1, 4}, {2, 4}};
    for (const char* name : {"ROBO1.bmp", "ROBO2.bmp", "ROBO3.bmp", "ROBO4.bmp", "ROBO5.bmp", "ROBO6.bmp"}) {
        SCOPED_TRACE(name);
        const std::vector<uint8_t> file = Entry(name);
        const auto sheet = wzParsePackBmp(file);
        ASSERT_TRUE(sheet);
        ASSERT_GE(sheet->width, 3 * 166 - 1);
        ASSERT_GE(sheet->height, 5 * 195 + 194);
        for (const auto& cell : cells) {
            SCOPED_TRACE(::testing::Message() << "cell " << cell[0] << "," << cell[1]);
            const Rect shown{166 * cell[0], 195 * cell[1], 165, 194};
            EXPECT_GT(Opaque(*sheet, shown), 165 * 194 / 5);
            // The feet stand on the bottom row the sprite shows.
            EXPECT_GT(Opaque(*sheet, {shown.left, shown.top + 190, 165, 3}), 30);
        }
    }
}

TEST_F(ThrowDodgePack, PartsSheetHasADrawingInEveryRectangleTheGameShows) {
    const std::vector<uint8_t> file = Entry("Parts_all.bmp");
    const auto sheet = wzParsePackBmp(file);
    ASSERT_TRUE(sheet);
    std::vector<Rect> shown = {{0, 505, 364, 56}, {0, 562, 364, 56},  // READY, GO
                               {0, 73, 249, 38},                      // fixed strip
                               {0, 112, 68, 92}, {69, 112, 68, 92},   // indicator
                               {365, 505, 16, 16}};                   // cursor
    for (int f = 0; f < 8; ++f) shown.push_back({47 * f, 0, 46, 72});
    for (int d = 0; d < 10; ++d) shown.push_back({42 * d, 444, 41, 60});
    struct Kind {
        int x, y, w, h, frames;
    };
    const Kind kinds[11] = {{138, 112, 43, 43, 4}, {292, 205, 62, 55, 2}, {104, 205, 39, 50, 2},
                            {0, 258, 58, 57, 4},   {0, 316, 56, 58, 4},   {0, 375, 68, 68, 3},
                            {138, 156, 45, 45, 4}, {371, 112, 79, 49, 1}, {184, 205, 35, 42, 3},
                            {0, 205, 51, 52, 2},   {322, 112, 48, 49, 1}};
    for (const Kind& k : kinds)
        for (int f = 0; f < k.frames; ++f) shown.push_back({k.x + f * (k.w + 1), k.y, k.w, k.h});
    for (const Rect& r : shown) {
        SCOPED_TRACE(::testing::Message() << "at " << r.left << "," << r.top);
        ASSERT_LE(r.left + r.width, sheet->width);
        ASSERT_LE(r.top + r.height, sheet->height);
        EXPECT_GT(Opaque(*sheet, r), r.width * r.height / 8);
    }
}

struct Wave {
    uint32_t rate = 0;
    std::vector<int16_t> samples;
};

std::optional<Wave> ReadWave(const std::vector<uint8_t>& file) {
    uint32_t size = 0;
    std::vector<uint8_t> format, data;
    if (wzParseWave(file, &size, &format, &data) != 0 || format.size() < 16) return std::nullopt;
    if (format[14] != 16 || format[2] != 1) return std::nullopt;  // 16-bit mono
    Wave w;
    w.rate = format[4] | (format[5] << 8) | (format[6] << 16);
    for (size_t i = 0; i + 1 < data.size(); i += 2) w.samples.push_back(int16_t(data[i] | (data[i + 1] << 8)));
    return w;
}

double PeakDb(const Wave& w) {
    int peak = 0;
    for (int16_t s : w.samples) peak = std::max(peak, std::abs(int(s)));
    return 20 * std::log10(std::max(peak, 1) / 32767.0);
}

TEST_F(ThrowDodgePack, EffectsAreShortCleanAndAtPeakLevel) {
    for (const char* name : {"ready.wav", "go.wav", "puu.wav", "poi.wav", "gon.wav", "oil.wav", "bonus.wav"}) {
        SCOPED_TRACE(name);
        const auto wave = ReadWave(Entry(name));
        ASSERT_TRUE(wave);
        const double seconds = double(wave->samples.size()) / wave->rate;
        EXPECT_GE(seconds, 0.04);
        EXPECT_LE(seconds, 0.4);
        EXPECT_NEAR(PeakDb(*wave), -3.0, 0.1);
        EXPECT_EQ(wave->samples.front(), 0);
        int tail = 0;  // last 5 ms
        for (size_t i = wave->samples.size() - wave->rate / 200; i < wave->samples.size(); ++i)
            tail = std::max(tail, std::abs(int(wave->samples[i])));
        EXPECT_LT(tail, 100);
    }
}

TEST_F(ThrowDodgePack, MusicLoopsWithoutASeam) {
    const auto wave = ReadWave(Entry("bgm.wav"));
    ASSERT_TRUE(wave);
    const double seconds = double(wave->samples.size()) / wave->rate;
    EXPECT_GE(seconds, 20);
    EXPECT_LE(seconds, 40);
    EXPECT_NEAR(PeakDb(*wave), -3.0, 0.1);
    // Played as a loop the last sample runs into the first: no step there
    // larger than the music's own steps between neighbours.
    int largestStep = 0;
    for (size_t i = 1; i < wave->samples.size(); ++i)
        largestStep = std::max(largestStep, std::abs(wave->samples[i] - wave->samples[i - 1]));
    EXPECT_LE(std::abs(wave->samples.front() - wave->samples.back()), largestStep);
    EXPECT_LT(std::abs(wave->samples.front() - wave->samples.back()), 2000);
}

}  // namespace
