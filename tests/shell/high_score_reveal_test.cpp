// The reveal's rows frame by frame, and what the table's tooltips say.
#include "shell/high_score_reveal.h"

#include <gtest/gtest.h>

#include <vector>

#include "shell/high_score_tip.h"
#include "shell/string_table.h"

namespace {

constexpr int kW = kMgRevealWidth;
constexpr int kH = kMgRevealHeight;

// Each source pixel encodes its row and column and is never zero. A zero in the zero-filled work
// buffer therefore marks a pixel no frame has written.
class Reveal : public testing::Test {
protected:
    Reveal() : source_(kW * kH), work_(kW * kH, 0) {
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) source_[y * kW + x] = 0x01000000u | (y << 12) | (x + 1);
    }
    // Runs one frame and returns the rows it reported, in the order the callback saw them.
    std::vector<int> Frame(int f) {
        std::vector<int> rows;
        MgRevealFrame(source_.data(), work_.data(), f, [&rows](int y) { rows.push_back(y); });
        return rows;
    }
    uint32_t Work(int x, int y) const { return work_[y * kW + x]; }
    uint32_t Source(int x, int y) const { return source_[y * kW + x]; }

    std::vector<uint32_t> source_, work_;
};

// Frame 0 writes band 0, the rows with y % 13 == 0. Even rows are copied shifted 11 pixels left
// and odd rows 11 right, and the 11 columns the shift leaves uncovered keep their zeros.
TEST_F(Reveal, FirstFrameCopiesBandZeroElevenPixelsApart) {
    const std::vector<int> rows = Frame(0);
    std::vector<int> expected;
    for (int y = 0; y < kH; y += 13) expected.push_back(y);
    EXPECT_EQ(rows, expected);
    // Even rows move left, odd rows right; the gap keeps what work had.
    EXPECT_EQ(Work(0, 0), Source(11, 0));
    EXPECT_EQ(Work(338, 0), Source(349, 0));
    EXPECT_EQ(Work(339, 0), 0u);
    EXPECT_EQ(Work(10, 13), 0u);
    EXPECT_EQ(Work(11, 13), Source(0, 13));
    EXPECT_EQ(Work(349, 13), Source(338, 13));
    EXPECT_EQ(Work(0, 1), 0u);
}

// Frame 1 repeats band 0 (18 rows, the last being 13 * 17 = 221) and then adds band 1 from row 1,
// with the shift cut to 10.
TEST_F(Reveal, LaterFramesRepeatEarlierBandsInOrderWithLessJitter) {
    Frame(0);
    const std::vector<int> rows = Frame(1);
    ASSERT_EQ(rows.size(), 18u + 18u);
    EXPECT_EQ(rows[17], 221);
    EXPECT_EQ(rows[18], 1);
    EXPECT_EQ(Work(0, 0), Source(10, 0));
    EXPECT_EQ(Work(339, 0), Source(349, 0));
    EXPECT_EQ(Work(10, 1), Source(0, 1));
}

// After every frame, all bands but band 12 match the source with no shift, and band 12 is never
// written. Frames 12 and -1 report no row and leave the work buffer unchanged.
TEST_F(Reveal, AllFramesSettleEveryRowButBandTwelve) {
    for (int f = 0; f < kMgRevealFrames; ++f) Frame(f);
    for (int y = 0; y < kH; ++y) {
        const bool band12 = y % 13 == 12;
        for (int x : {0, 1, 200, 349}) {
            ASSERT_EQ(Work(x, y), band12 ? 0u : Source(x, y)) << "x " << x << " y " << y;
        }
    }
    // Out-of-range frames change nothing.
    const std::vector<uint32_t> before = work_;
    EXPECT_TRUE(Frame(12).empty());
    EXPECT_TRUE(Frame(-1).empty());
    EXPECT_EQ(work_, before);
}

// Ids 0, 1 and 1016 have no tip text. String 1101 is compared only when the string table holds it;
// otherwise the test is skipped.
TEST(HighScoreTip, OnlyControlsWithAStringHaveATip) {
    EXPECT_EQ(MgControlTipText(0), "");
    EXPECT_EQ(MgControlTipText(1), "");
    EXPECT_EQ(MgControlTipText(1016), "");
    if (MgLoadString(1101).empty()) GTEST_SKIP() << "string 1101 is missing from the string table";
    EXPECT_EQ(MgControlTipText(1101), "インターネットランキングに送信する");
}

}  // namespace
