#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "runtime/game_descriptor.h"
#include "runtime/debug_print.h"
#include "runtime/random.h"
#include "runtime/trig_tables.h"
#include "tests/support/test_support.h"

namespace {

TEST(RandomTest, ReproducesTheClassicSequenceFromSeedOne) {
    // First values of the 214013 / 2531011 generator with the default seed.
    wzSeedRandom(1);
    const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358};
    for (int v : expected) EXPECT_EQ(wzRand(), v);
}

TEST(RandomTest, SeedingRestartsTheSequence) {
    wzSeedRandom(12345);
    const int a = wzRand(), b = wzRand();
    wzSeedRandom(12345);
    EXPECT_EQ(wzRand(), a);
    EXPECT_EQ(wzRand(), b);
}

TEST(RandomTest, RangeUsesTheSignedRemainder) {
    wzSeedRandom(1);
    EXPECT_EQ(wzRandom(-300, 300), -300 + 41 % 601);
    EXPECT_EQ(wzRandom(10, 10), 10);
    wzSeedRandom(7);
    int lo = 1000, hi = -1000;
    for (int i = 0; i < 20000; ++i) {
        const int v = wzRandom(-300, 300);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_EQ(lo, -300);
    EXPECT_EQ(hi, 300);
}

TEST(RandomTest, EmptyRangeReturnsLowInsteadOfDividingByZero) {
    wzSeedRandom(1);
    EXPECT_EQ(wzRandom(5, 4), 5);
    EXPECT_EQ(wzRand(), 18467);  // the call still drew once
}

TEST(RandomTest, ChanceFormsDifferInWhichDrawHits) {
    MgGameDescriptor game = MgGame();
    for (auto form : {WzChanceForm::EqualsN, WzChanceForm::EqualsHalfN}) {
        game.chance = form;
        wzSetGame(&game);
        EXPECT_EQ(wzChance(0), 1);
        // Seed 1 draws 41 first: 41 % 83 = 41 hits only the half form of
        // wzChance(82) (82 / 2 = 41) and only the plain form of wzChance(41).
        wzSeedRandom(1);
        const int halfHit = wzChance(82);
        wzSeedRandom(1);
        const int plainHit = wzChance(41);
        const bool half = form == WzChanceForm::EqualsHalfN;
        EXPECT_EQ(halfHit, half ? 1 : 0);
        EXPECT_EQ(plainHit, half ? 0 : 1);
    }
    wzSetGame(nullptr);
}

// The half form halves with integer division truncating toward zero. Odd
// arguments tell it from rounding up, and negative odd ones from rounding
// down (a shift): wzRandom(0, n) of a negative n draws 0.
TEST(RandomTest, HalfFormTruncatesOddArgumentsTowardZero) {
    MgGameDescriptor game = MgGame();
    game.chance = WzChanceForm::EqualsHalfN;
    wzSetGame(&game);
    const struct {
        uint32_t seed;
        int32_t n;
        int32_t hit;
    } cases[] = {
        {1, 83, 1},   // draws 41 of 0..83: 83 / 2
        {27, 83, 0},  // draws 42: rounded up, it would hit
        {9, 5, 1},    // draws 2 of 0..5
        {2, 5, 0},    // draws 3
        {1, 1, 0},    // draws 1 of 0..1: rounded up, it would hit
        {1, -1, 1},   // -1 / 2 is 0, the draw
        {1, -3, 0},   // -3 / 2 is -1
    };
    for (const auto& c : cases) {
        wzSeedRandom(c.seed);
        EXPECT_EQ(wzChance(c.n), c.hit) << "seed " << c.seed << ", n " << c.n;
    }
    wzSetGame(nullptr);
}

TEST(TrigTablesTest, EntriesAreSineAndCosineOfHundredths) {
    wzInitTrigTables();
    EXPECT_FLOAT_EQ(wzSinTableF[0], 0.0f);
    EXPECT_FLOAT_EQ(wzCosTableF[0], 1.0f);
    EXPECT_FLOAT_EQ(wzSinTableF[157], static_cast<float>(std::sin(1.57L)));
    EXPECT_LT(wzSinTableF[157], 1.0f);
    EXPECT_FLOAT_EQ(wzSinTableF[627], static_cast<float>(std::sin(6.27L)));
    EXPECT_FLOAT_EQ(wzCosTableF[314], static_cast<float>(std::cos(3.14L)));
}

TEST(DebugPrintTest, FormatsToTheSinkAndReturnsTheLength) {
    testsupport::DebugCapture capture;
    EXPECT_EQ(wzDebugPrint("Stop%d\n", 1), 6);
    EXPECT_EQ(capture.Text(), "Stop1\n");
}

TEST(DebugPrintTest, OverlongTextIsCutInsideTheBuffer) {
    testsupport::DebugCapture capture;
    const std::string big(5000, 'x');
    EXPECT_EQ(wzDebugPrint("%s", big.c_str()), kWzDebugBufferSize - 1);
    EXPECT_EQ(capture.Text(), big.substr(0, kWzDebugBufferSize - 1));
}

}  // namespace
