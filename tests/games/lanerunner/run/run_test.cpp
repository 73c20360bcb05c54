// Lane-runner rounds played by the headless runner from scripts, checked
// through its trace and frames. Every run is fixed by its calendar time
// (the seed) and its date; the steps at which a script acts were found by
// playing that seed: with the rider in the middle lane the first item
// reaches it at step 478; from the right lane it meets a jump pad at 423,
// balloons at 478, 507 and 724, and after the landing the items that the
// wheel throws at from 900 on. The game must seed its generator from the
// calendar time that --time sets.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/headless_run.h"

namespace {

const char kSummer[] = "2024-06-10";
const char kWinter[] = "2024-12-24";

using Image = testsupport::PngImage;
using testsupport::PixelHash;
using testsupport::ReadPng;
using testsupport::ResetThenStartTrace;
using testsupport::RunOptions;
using testsupport::RunRecord;
using testsupport::Steps;

RunRecord Play(const std::string& script, const RunOptions& o) {
    return testsupport::PlayRunner(PENMO_RUNNER, "lanerunner", script, o);
}

// The scripted round: start, mouse to the field centre (steering in the air
// then keeps the lane), over to the right lane at 380, so that the pad
// launches the rider at 423; the wheel throws every 30 steps from 900.
std::string RoundScript(int wheels) {
    std::string s = "170 start\n171 move 200 150\n380 rdown\n381 rup\n";
    for (int i = 0; i < wheels; ++i) s += std::to_string(900 + 30 * i) + " wheel\n";
    return s;
}

constexpr long kJumpStep = 423;

// ---- lane change and easing ----

TEST(LaneRunnerLaneChange, NextClickCountsOnceTheRiderIsWithinTwoOfItsLane) {
    // Easing by 0.2 of the remaining way leaves 10 x 0.8^n after n steps:
    // 2.10 after 7 steps (a click is lost), 1.68 after 8.
    const struct {
        int after;
        bool counts;
    } cases[] = {{7, false}, {8, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after);
        const long second = 300 + c.after;
        const RunRecord run = Play("170 start\n300 rdown\n301 rup\n" + std::to_string(second) + " ldown\n",
                             Steps(320));
        ASSERT_EQ(run.status, 0);
        const std::vector<long> expected =
            c.counts ? std::vector<long>{300, second} : std::vector<long>{300};
        EXPECT_EQ(run.StepsOf("sound cow.wav once"), expected);
    }
}

// Horizontal centre of the lowest jump pad above the rider: the pad's red
// rim, within 12 rows of its lowest row.
double PadCentre(const Image& image) {
    constexpr uint32_t kRim = 0xEC545C;
    int lowest = -1;
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.At(x, y) == kRim) lowest = y;
    if (lowest < 0) return -1;
    int left = image.width, right = -1;
    for (int y = lowest - 12; y <= lowest; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.At(x, y) == kRim) left = std::min(left, x), right = std::max(right, x);
    return (left + right) / 2.0;
}

TEST(LaneRunnerLaneChange, WorldSlidesAsTheRiderEasesIntoTheLane) {
    // The camera follows the rider. The pad of the right lane (x 10) is drawn
    // at 200 + f x (10 - riderX) at its depth, so against the same step of a
    // run that stays in the middle, riderX = 10 x (1 - (a - 200) / (b - 200)).
    const std::string base = "170 start\n171 move 200 150\n";
    const RunRecord moved = Play(base + "380 rdown\n381 rup\n", Steps(390).Frames(2));
    const RunRecord stayed = Play(base, Steps(390).Frames(2));
    ASSERT_EQ(moved.status, 0);
    ASSERT_EQ(stayed.status, 0);
    double remaining = 10.0;
    for (long step = 380; step <= 390; step += 2) {
        SCOPED_TRACE(step);
        remaining *= step == 380 ? 0.8 : 0.64;
        const double a = PadCentre(moved.Frame(step));
        const double b = PadCentre(stayed.Frame(step));
        ASSERT_GT(b, 220.0);  // the pad is seen right of the middle lane
        EXPECT_NEAR(10.0 * (1.0 - (a - 200.0) / (b - 200.0)), 10.0 - remaining, 0.5);
    }
}

// ---- the scripted round ----

class LaneRunnerRound : public ::testing::Test {
protected:
    static void SetUpTestSuite() { round_ = new RunRecord(Play(RoundScript(2), Steps(1400))); }
    static void TearDownTestSuite() { delete round_; }
    // Each test runs on its own too: each sees how the run ended.
    void SetUp() override { ASSERT_EQ(round_->status, 0); }
    static RunRecord* round_;
};
RunRecord* LaneRunnerRound::round_ = nullptr;

TEST_F(LaneRunnerRound, PadLaunchesAndTheLandingBouncesThreeTimesAudibly) {
    EXPECT_EQ(round_->StepsOf("sound jump.wav once"), std::vector<long>{kJumpStep});
    // Bounces of about 8.9, 4.3 and 2.0 play the sound; the smaller ones and
    // level ground do not. The fourth is the collision.
    const std::vector<long> hits = round_->StepsOf("sound hit.wav once");
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_GT(hits[0], kJumpStep + 300);
    EXPECT_LT(hits[2], hits[0] + 100);
}

TEST_F(LaneRunnerRound, BalloonsAreCaughtAtTheTopOfTheJump) {
    // The rider is above 460 (a balloon's reach, 3 below its height) from 47
    // steps after the launch until a few steps into the fall after hovering:
    // 478 and 507 are hover steps, 724 is the fourth step of the fall.
    EXPECT_EQ(round_->StepsOf("sound get.wav once"), (std::vector<long>{478, 507, 724}));
}

TEST_F(LaneRunnerRound, CollisionPlaysPuuInThe121stStepAndHandsOverInThe243rd) {
    const std::vector<long> stops = round_->StepsOf("sound bgm.wav stop");
    ASSERT_EQ(stops.size(), 1u);
    const long c = stops[0];
    const std::vector<std::string> expected = {
        std::to_string(c) + " sound bgm.wav stop",
        std::to_string(c) + " sound hit.wav once",
        std::to_string(c + 121) + " sound puu.wav once",
        std::to_string(c + 243) + " score 3 3",
        std::to_string(c + 243) + " state 0",
    };
    EXPECT_EQ(round_->From(c), expected);
}

TEST(LaneRunnerThrows, EachHitScoresTheComboPlusOne) {
    // Three balloons give three throws. The first hit scores 1, the second
    // 2; the last throw clears the combo as it leaves, so the third scores 1
    // again; a fourth wheel finds no ammunition.
    const struct {
        int wheels;
        int throws;
        const char* score;
    } cases[] = {{1, 1, "1 1"}, {2, 2, "3 3"}, {3, 3, "4 4"}, {4, 3, "4 4"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wheels);
        const RunRecord run = Play(RoundScript(c.wheels), Steps(1500));
        ASSERT_EQ(run.status, 0);
        std::vector<long> thrown, arrived;
        for (int i = 0; i < c.throws; ++i) {
            thrown.push_back(900 + 30 * i);
            arrived.push_back(914 + 30 * i);  // from the rider to an item 15 to 20 ahead
        }
        EXPECT_EQ(run.StepsOf("sound poi.wav once"), thrown);
        EXPECT_EQ(run.StepsOf("sound ok.wav once"), arrived);
        EXPECT_EQ(run.StepsOf(std::string("score ") + c.score).size(), 1u);
    }
}

TEST(LaneRunnerHover, IndicatorShowsTheHoverCellWhileTheAllowanceLasts) {
    // The rider rises for 51 steps after the launch, meets a falling speed in
    // the 52nd and hovers from the 53rd; the allowance of 180 counted down
    // by a speed of about 0.73 lasts 246 steps.
    const RunRecord run = Play(RoundScript(0), Steps(730).Frames(1));
    ASSERT_EQ(run.status, 0);
    const Image ground = run.Frame(kJumpStep);
    long first = 0, last = 0, lit = 0;
    for (long step = kJumpStep; step <= 730; ++step) {
        // Inside the indicator's rounded ends, where the sky cannot show.
        if (run.Frame(step).SameRegion(ground, 308, 286, 393, 295)) continue;
        if (!first) first = step;
        last = step;
        ++lit;
    }
    EXPECT_EQ(first, kJumpStep + 53);
    EXPECT_EQ(lit, 246);
    EXPECT_EQ(last - first + 1, lit);  // one stretch
}

// ---- the collision ----

TEST(LaneRunnerCollision, WindowIsTwoStepsDeepAndUnderFourUnitsWide) {
    // The middle lane's item is in the window at steps 478 and 479. The rider
    // eases out of the lane (2.0, 3.6, 4.88, ... after the click) or back
    // into it from the right lane (8.0, 6.4, 5.12, 4.10, 3.28).
    const struct {
        const char* clicks;
        long hit;  // 0: the item passes
    } cases[] = {
        {"", 478},
        {"477 rdown\n", 478},             // 3.6 away at 478
        {"476 rdown\n", 0},               // 4.88 at 478, 5.90 at 479
        {"430 rdown\n474 ldown\n", 478},  // 3.28 at 478
        {"430 rdown\n475 ldown\n", 479},  // 4.10 at 478, 3.28 at 479
        {"430 rdown\n476 ldown\n", 0},    // 4.10 at 479, and at 480 the item is gone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clicks);
        const RunRecord run = Play(std::string("170 start\n") + c.clicks, Steps(484));
        ASSERT_EQ(run.status, 0);
        const std::vector<long> expected = c.hit ? std::vector<long>{c.hit} : std::vector<long>{};
        EXPECT_EQ(run.StepsOf("sound hit.wav once"), expected);
        EXPECT_EQ(run.StepsOf("sound bgm.wav stop"), expected);
    }
}

// ---- Reset ----

TEST(LaneRunnerReset, ResetInEachStateShowsTheTitleInTheNextStep) {
    // Without input the rider meets the middle lane's item at 478: READY
    // until 260, play until 478, crash until 598, hold until 720.
    const struct {
        const char* state;
        long at;
        bool musicPlaying;
    } cases[] = {{"READY", 200, false}, {"play", 302, true}, {"crash", 500, false},
                 {"hold", 650, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        const std::string at = std::to_string(c.at), again = std::to_string(c.at + 3);
        const RunRecord run = Play("170 start\n" + at + " reset\n" + again + " start\n",
                             Steps(c.at + 3).Frames(3));
        ASSERT_EQ(run.status, 0);
        EXPECT_EQ(run.From(c.at), ResetThenStartTrace(c.at, c.at + 3, c.musicPlaying));
        // Every third frame: 168 is the Idle title, and every reset step
        // is one before a multiple of 3.
        const uint32_t title = PixelHash(run.Frame(168));
        EXPECT_NE(PixelHash(run.Frame(c.at - 2)), title);
        EXPECT_EQ(PixelHash(run.Frame(c.at + 1)), title);
    }
}

TEST(LaneRunnerReset, ResetWhileHoldingHandsNoScoreOver) {
    const RunRecord run = Play(RoundScript(2) + "1300 reset\n", Steps(1400));
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.StepsOf("sound puu.wav once"), std::vector<long>{1262});
    EXPECT_EQ(run.From(1263), std::vector<std::string>{"1300 state 0"});
}

// ---- the one-button mode ----

TEST(LaneRunnerOneButton, LetterOHeldWhenTheRoundStartsSelectsIt) {
    const struct {
        const char* keys;
        const char* extra;
        bool selected;
    } cases[] = {
        {"169 keydown O\n171 keyup O\n", "", true},
        {"", "--keys O", true},
        {"160 keydown O\n169 keyup O\n", "", false},
        {"171 keydown O\n", "", false},
        {"169 keydown P\n", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.keys) + c.extra);
        const RunRecord run = Play(std::string(c.keys) + "170 start\n", Steps(175).Extra(c.extra));
        ASSERT_EQ(run.status, 0);
        const std::vector<long> expected = c.selected ? std::vector<long>{170} : std::vector<long>{};
        EXPECT_EQ(run.StepsOf("sound bonus.wav once"), expected);
    }
}

TEST(LaneRunnerOneButton, OnlyClicksIntoTheLaneBoxesChangeLanes) {
    // Boxes strictly inside x 132..192 (left) and 205..265 (right), y 155..255.
    const struct {
        long step;
        int x, y;
        bool inBox;
    } clicks[] = {
        {300, 150, 200, true},  {312, 100, 100, false}, {324, 230, 200, true},
        {336, 192, 200, false}, {348, 265, 200, false}, {360, 133, 156, true},
    };
    std::string script = "170 start\n";
    std::vector<long> all, boxed;
    for (const auto& c : clicks) {
        script += std::to_string(c.step) + " click " + std::to_string(c.x) + " " +
                  std::to_string(c.y) + "\n";
        all.push_back(c.step);
        if (c.inBox) boxed.push_back(c.step);
    }
    const RunRecord normal = Play(script, Steps(362));
    const RunRecord oneButton = Play(script, Steps(362).Extra("--keys O"));
    ASSERT_EQ(normal.status, 0);
    ASSERT_EQ(oneButton.status, 0);
    EXPECT_EQ(normal.StepsOf("sound cow.wav once"), all);
    EXPECT_EQ(oneButton.StepsOf("sound cow.wav once"), boxed);
}

TEST(LaneRunnerOneButton, HeldButtonThrowsAtAnItemButNoScoreIsHandedOver) {
    // At speed 1.0 the middle lane's pad launches the rider at 367; after
    // the landing the button is held with the mouse where the middle lane's
    // items pass some 20 ahead.
    const RunRecord run = Play("169 keydown O\n170 start\n171 keyup O\n320 move 200 150\n"
                         "730 move 200 100\n731 ldown\n",
                         Steps(1060));
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.StepsOf("sound poi.wav once"), std::vector<long>{783});
    EXPECT_EQ(run.StepsOf("sound ok.wav once"), std::vector<long>{793});
    const std::vector<long> stops = run.StepsOf("sound bgm.wav stop");
    ASSERT_EQ(stops.size(), 1u);
    const long c = stops[0];
    EXPECT_EQ(run.From(c + 1), (std::vector<std::string>{std::to_string(c + 121) + " sound puu.wav once",
                                                         std::to_string(c + 243) + " state 0"}));
}

// ---- the calendar ----

TEST(LaneRunnerCalendar, SnowFallsFromDecemberToMarch) {
    // The date changes nothing else, so a frame of READY equals either the
    // summer's or the winter's.
    auto readyFrame = [](const std::string& date) {
        const RunRecord run = Play("170 start\n", Steps(250).Date(date).Frames(250));
        EXPECT_EQ(run.status, 0) << date;
        return PixelHash(run.Frame(250));
    };
    const uint32_t summer = readyFrame(kSummer);
    const uint32_t winter = readyFrame(kWinter);
    ASSERT_NE(summer, winter);
    const struct {
        const char* date;
        bool winter;
    } cases[] = {{"2024-03-31", true}, {"2024-04-01", false}, {"2024-11-30", false},
                 {"2024-12-01", true}, {"2025-01-15", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(readyFrame(c.date), c.winter ? winter : summer);
    }
}

TEST(LaneRunnerCalendar, CreditsAreWrittenAtEachRoundStartOnTheSixteenthOfOctober) {
    for (const char* date : {"2024-10-16", "2024-10-15"}) {
        SCOPED_TRACE(date);
        const RunRecord run =
            Play("170 start\n200 reset\n210 start\n", Steps(212).Date(date));
        ASSERT_EQ(run.status, 0);
        const bool credits = std::string(date) == "2024-10-16";
        EXPECT_EQ(run.CreditSteps(),
                  credits ? (std::vector<long>{170, 170, 210, 210}) : std::vector<long>{});
    }
}

// ---- golden frames ----

TEST(LaneRunnerGolden, FramesOfTheScriptedRoundKeepTheirLook) {
    // After a deliberate change to the art or the drawing, run this test and
    // take the new values from its failure messages, having looked at the
    // frames (headless-run with the round's script and --frames).
    const struct {
        long step;
        uint32_t hash;
    } golden[] = {
        {270, 0x55d49ebfu},   // GO over the opening scenery
        {390, 0x216805f7u},   // easing into the right lane
        {480, 0x3397b734u},   // hovering at the top, sparks of the first balloon
        {920, 0x8d2339cbu},   // after the first hit, combo 1
        {1150, 0xa31e70b1u},  // crash pose
        {1270, 0x4e0ceab9u},  // lose pose
    };
    const RunRecord run = Play(RoundScript(2), Steps(1270).Frames(10));
    ASSERT_EQ(run.status, 0);
    for (const auto& g : golden) {
        const Image frame = run.Frame(g.step);
        ASSERT_EQ(frame.width, 400) << g.step;
        EXPECT_EQ(PixelHash(frame), g.hash) << "frame " << g.step << ": 0x" << std::hex
                                             << PixelHash(frame) << "u";
    }
}

}  // namespace
