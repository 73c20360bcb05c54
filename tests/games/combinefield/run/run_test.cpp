// Combine-field rounds played by the headless runner from scripts, checked
// through its trace and frames. Every run is fixed by its calendar time
// (the seed) and its date. With that seed and no input the combine meets
// its first obstacle in the middle lane and the crash is taken at step 698;
// held to the left from the first play step it is taken at 463.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/headless_run.h"

namespace {

using testsupport::PixelHash;
using testsupport::PngImage;
using testsupport::ResetThenStartTrace;
using testsupport::RunRecord;
using testsupport::Steps;

constexpr long kStart = 170;  // the first step in which Start is taken
constexpr long kGo = kStart + 91;
constexpr long kCrash = 698;
constexpr long kCrashLeft = 463;

RunRecord Play(const std::string& script, const testsupport::RunOptions& o) {
    return testsupport::PlayRunner(PENMO_RUNNER, "combinefield", script, o);
}

const std::string kRound = "170 start\n";

// True when the two frames agree below the score and outside the combine's
// columns, which jitter on their own while the field stands.
bool FieldAgrees(const PngImage& a, const PngImage& b) {
    return a.SameRegion(b, 0, 60, 100, 300) && a.SameRegion(b, 300, 60, 400, 280);
}

TEST(CombineFieldRound, ReadyGoCrashPoseAndHandOver) {
    const RunRecord run = Play(kRound, Steps(kCrash + 250));
    ASSERT_EQ(run.status, 0);
    const std::string c = std::to_string(kCrash);
    const std::vector<std::string> expected = {
        "170 state 1",
        "170 sound ready.wav once",
        std::to_string(kGo) + " sound go.wav once",
        std::to_string(kGo) + " sound bgm.wav loop",
        c + " sound bgm.wav stop",
        c + " sound hit.wav once",
        std::to_string(kCrash + 121) + " sound puu.wav once",
        std::to_string(kCrash + 243) + " score 22 22",
        std::to_string(kCrash + 243) + " state 0",
    };
    EXPECT_EQ(run.From(kStart), expected);
}

TEST(CombineFieldRound, FieldStandsAfterTheCrash) {
    // The last chaff particles fly out over the whole field for 30 steps;
    // then nothing outside the combine moves until the reset.
    const RunRecord run = Play(kRound, Steps(kCrash + 244).Frames(3));
    ASSERT_EQ(run.status, 0);
    static_assert((kCrash + 31) % 3 == 0);
    const PngImage still = run.Frame(kCrash + 31);
    for (long step : {kCrash + 61, kCrash + 121, kCrash + 241})
        EXPECT_TRUE(FieldAgrees(still, run.Frame(step))) << step;
    EXPECT_FALSE(FieldAgrees(still, run.Frame(kCrash + 244)));  // the title
}

TEST(CombineFieldSteering, BothButtonsSteerLeft) {
    const struct {
        const char* what;
        std::string script;
        long crash;
    } cases[] = {
        {"none", kRound, kCrash},
        {"left", kRound + "262 ldown\n", kCrashLeft},
        {"both", kRound + "262 ldown\n262 rdown\n", kCrashLeft},
        {"right after left", kRound + "262 ldown\n263 rdown\n", kCrashLeft},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RunRecord run = Play(c.script, Steps(kCrash + 1));
        ASSERT_EQ(run.status, 0);
        EXPECT_EQ(run.StepsOf("sound hit.wav once"), std::vector<long>{c.crash});
    }
}

TEST(CombineFieldReset, ResetDuringReadyOrPlayShowsTheTitleInTheNextStep) {
    const struct {
        const char* state;
        long at;
        bool musicPlaying;
    } cases[] = {{"READY", 200, false}, {"play", 302, true}, {"crash hold", 761, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        const std::string at = std::to_string(c.at), again = std::to_string(c.at + 3);
        const RunRecord run = Play(kRound + at + " reset\n" + again + " start\n",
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

TEST(CombineFieldFastMode, KeyHeldAtTheStartPlaysFasterAndHandsNothingOver) {
    const RunRecord run = Play(kRound, Steps(700).Extra("--keys K"));
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.StepsOf("sound bonus.wav once"), std::vector<long>{kStart});
    const std::vector<long> crash = run.StepsOf("sound hit.wav once");
    ASSERT_EQ(crash.size(), 1u);
    EXPECT_LT(crash[0], kCrash);
    EXPECT_EQ(run.StepsOf("sound puu.wav once"), std::vector<long>{crash[0] + 121});
    std::vector<std::string> end = {std::to_string(crash[0] + 243) + " state 0"};
    EXPECT_EQ(run.From(crash[0] + 122), end);
    for (const std::string& line : run.trace) EXPECT_EQ(line.find(" score "), std::string::npos);
}

TEST(CombineFieldCredits, TwoLinesAtTheRoundStartOnTheSixteenthOfOctober) {
    for (const char* date : {"2024-10-16", "2024-10-17"}) {
        SCOPED_TRACE(date);
        const RunRecord run = Play(kRound, Steps(kStart + 1).Date(date));
        ASSERT_EQ(run.status, 0);
        std::vector<std::string> credits;
        for (const std::string& line : run.debug)
            if (line.rfind("170 debug ", 0) == 0) credits.push_back(line);
        if (std::string(date) == "2024-10-16") {
            ASSERT_EQ(credits.size(), 2u);
            EXPECT_NE(credits[0].find("3.0"), std::string::npos);
            EXPECT_NE(credits[1].find("11"), std::string::npos);
        } else {
            EXPECT_TRUE(credits.empty());
        }
    }
}

TEST(CombineFieldGolden, FramesOfTheScriptedRoundKeepTheirLook) {
    // After a deliberate change to the art or the drawing, run this test and
    // take the new values from its failure messages, having looked at the
    // frames (headless-run with the round's script and --frames).
    const struct {
        long step;
        uint32_t hash;
    } golden[] = {
        {200, 0xc4d97a6au},  // READY at its full size, the field moving
        {270, 0x7bff04edu},  // GO
        {330, 0x16089a05u},  // steering left, leaning
        {590, 0x53c48ceau},  // crashed at the left edge
        {710, 0x25f63b44u},  // lose pose
    };
    const RunRecord run = Play(kRound + "300 ldown\n340 lup\n", Steps(710).Frames(10));
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.StepsOf("sound hit.wav once"), std::vector<long>{581});
    for (const auto& g : golden) {
        const PngImage frame = run.Frame(g.step);
        ASSERT_EQ(frame.width, 400) << g.step;
        EXPECT_EQ(PixelHash(frame), g.hash) << "frame " << g.step << ": 0x" << std::hex
                                             << PixelHash(frame) << "u";
    }
}

}  // namespace
