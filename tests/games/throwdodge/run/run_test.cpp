// Throw-dodge runs played by the headless runner from scripts, checked
// through its trace and frames. The game never seeds its generator, so a
// run is fixed by the second of the minute at its start: 0 with --date.
// Without input the intro ends in step 248, the game starts in 250, and a
// round started at 260 shows READY until 351, throws at 421, 504 and 565,
// and its third object hits the robot standing at its start place in 619.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/headless_run.h"

namespace {

using testsupport::PixelHash;
using testsupport::ResetThenStartTrace;
using testsupport::RunRecord;
using testsupport::Steps;

RunRecord Play(const std::string& script, const testsupport::RunOptions& o) {
    return testsupport::PlayRunner(PENMO_RUNNER, "throwdodge", script, o);
}

const char kRound[] = "260 start\n";
constexpr long kGameStart = 250;
constexpr long kHit = 619;

// ---- the intro ----

TEST(ThrowDodgeIntro, PartnerForTheFirst120StepsThenTheMakerUntilTheGameStarts) {
    const RunRecord run = Play("", Steps(kGameStart).Frames(1));
    ASSERT_EQ(run.status, 0);
    const uint32_t partner = PixelHash(run.Frame(1));
    const uint32_t maker = PixelHash(run.Frame(121));
    EXPECT_NE(partner, maker);
    EXPECT_EQ(PixelHash(run.Frame(120)), partner);
    // Loading and the hold of 2500 ms from its start (125 more steps of
    // 20 ms) change nothing on the field.
    EXPECT_EQ(PixelHash(run.Frame(122)), maker);
    EXPECT_EQ(PixelHash(run.Frame(247)), maker);
    EXPECT_NE(PixelHash(run.Frame(248)), maker);
    // The nine game pictures are loaded in step 122, after the two logos.
    int logos = 0, game = 0;
    for (const std::string& line : run.debug) {
        if (line.find("wzDrawBMPToDirectDrawSurface") == std::string::npos) continue;
        logos += std::stol(line) == 1;
        game += std::stol(line) == 122;
    }
    EXPECT_EQ(logos, 2);
    EXPECT_EQ(game, 9);
    // No sound at all, and the game goes Idle two steps after the intro.
    EXPECT_EQ(run.trace, std::vector<std::string>{"250 state 0"});
    EXPECT_NE(PixelHash(run.Frame(kGameStart)), maker);
}

// ---- the generator's warm-up ----

// A run with the runner's clock arguments only: --time sets the calendar
// too (in UTC here), the second of the minute taken from it.
RunRecord PlayWithClock(const std::string& clock, const std::string& script, long steps) {
    RunRecord run;
    const std::string& dir = run.dir->Path();
    std::ofstream(dir + "/input.txt") << script;
    std::ostringstream cmd;
    cmd << "TZ=UTC TMPDIR='" << dir << "' '" << PENMO_RUNNER << "' --program throwdodge --steps " << steps
        << " " << clock << " --input '" << dir << "/input.txt' --trace '" << dir << "/trace.txt'";
    run.status = std::system(cmd.str().c_str());
    std::ifstream in(dir + "/trace.txt");
    for (std::string line; std::getline(in, line);)
        (line.find(" debug ") == std::string::npos ? run.trace : run.debug).push_back(line);
    return run;
}

RunRecord PlayAtWallClock(long seconds, const std::string& script, long steps) {
    return PlayWithClock("--time " + std::to_string(seconds), script, steps);
}

TEST(ThrowDodgeWarmUp, TheSecondOfTheMinuteAloneChoosesTheRound) {
    const RunRecord at40 = PlayAtWallClock(1000, kRound, 800);
    const RunRecord nextMinute = PlayAtWallClock(1060, kRound, 800);
    const RunRecord at17 = PlayAtWallClock(1037, kRound, 800);
    ASSERT_EQ(at40.status, 0);
    ASSERT_EQ(nextMinute.status, 0);
    ASSERT_EQ(at17.status, 0);
    EXPECT_EQ(at40.trace, nextMinute.trace);
    // The first target is drawn before the warm-up: the first throw is the
    // same in every run, the next ones are not.
    const std::vector<long> a = at40.StepsOf("sound poi.wav once");
    const std::vector<long> b = at17.StepsOf("sound poi.wav once");
    ASSERT_GE(a.size(), 2u);
    ASSERT_GE(b.size(), 2u);
    EXPECT_EQ(a[0], 421);
    EXPECT_EQ(b[0], 421);
    EXPECT_NE(a[1], b[1]);
}

// The runner never reads the real clock: the same arguments a second apart
// (so with another second of the minute) play the same round, with --time
// alone and with no clock argument at all.
TEST(ThrowDodgeWarmUp, TheSameArgumentsASecondApartPlayTheSameRound) {
    for (const std::string& clock : {std::string("--time 1037"), std::string()}) {
        SCOPED_TRACE("clock: " + clock);
        const RunRecord first = PlayWithClock(clock, kRound, 800);
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        const RunRecord second = PlayWithClock(clock, kRound, 800);
        ASSERT_EQ(first.status, 0);
        ASSERT_EQ(second.status, 0);
        EXPECT_GE(first.StepsOf("sound poi.wav once").size(), 2u);
        EXPECT_EQ(first.trace, second.trace);
    }
}

// ---- a round ----

TEST(ThrowDodgeRound, HitStopsTheMusicPuuFollowsAfter94StepsAndTheScoreAfter101More) {
    const RunRecord run = Play(kRound, Steps(900));
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.StepsOf("sound ready.wav once"), std::vector<long>{260});
    EXPECT_EQ(run.StepsOf("sound go.wav once"), std::vector<long>{351});
    EXPECT_EQ(run.StepsOf("sound bgm.wav loop"), std::vector<long>{351});
    EXPECT_EQ(run.StepsOf("sound poi.wav once"), (std::vector<long>{421, 504, 565}));
    const std::vector<std::string> expected = {
        std::to_string(kHit) + " sound gon.wav once",
        std::to_string(kHit + 1) + " sound bgm.wav stop",
        std::to_string(kHit + 1 + 94) + " sound puu.wav once",
        std::to_string(kHit + 1 + 94 + 102) + " score 3 3",
        std::to_string(kHit + 1 + 94 + 102) + " state 0",
    };
    EXPECT_EQ(run.From(kHit), expected);
}

TEST(ThrowDodgeRound, PosingWithBothButtonsBringsTheThrowsSooner) {
    const RunRecord plain = Play(kRound, Steps(700));
    const RunRecord posing = Play(std::string(kRound) + "352 ldown\n352 rdown\n", Steps(700));
    ASSERT_EQ(plain.status, 0);
    ASSERT_EQ(posing.status, 0);
    const std::vector<long> a = plain.StepsOf("sound poi.wav once");
    const std::vector<long> b = posing.StepsOf("sound poi.wav once");
    ASSERT_EQ(a.size(), 3u);
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[0], a[0]);
    EXPECT_LT(b[1], a[1]);
    EXPECT_LT(b[2] - b[1], a[2] - a[1]);
}

TEST(ThrowDodgeRound, AimedThrowsFindTheRobotWhereverItStands) {
    // Thrown at random the objects land anywhere from 0 to 448; one in six
    // lands within some 20 pixels of the robot's centre.
    const struct {
        const char* name;
        const char* moves;
        long hit;
    } cases[] = {{"start place", "", kHit},
                 {"left end", "352 ldown\n392 lup\n", 556},
                 {"right end", "352 rdown\n392 rup\n", 703}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RunRecord run = Play(std::string(kRound) + c.moves, Steps(c.hit + 1));
        ASSERT_EQ(run.status, 0);
        EXPECT_EQ(run.StepsOf("sound gon.wav once"), std::vector<long>{c.hit});
    }
}

// ---- a long round ----

// A round that dodges for 65 s, found by a dodging player program against
// this unseeded game: each entry holds a button from one step until
// another. Of its 124 throws the five that bring the score to 25, 50, 75,
// 125 and 175 are oil (100 and 150 are passed by oil points between two
// throws); the ordinary kinds 1 to 5 first come at the scores 26, 54, 76,
// 109 and 158, a flash with the 168th point, and the robot walks under the
// first, the third and the fourth oil. Any change to the kinds, the chances
// or the oil rule sends the objects elsewhere and the round ends early.
struct Hold {
    long down, up;
    char button;  // 'l' or 'r'
};

template <size_t N>
std::string HoldScript(const Hold (&holds)[N]) {
    std::string script = kRound;
    for (const Hold& h : holds) {
        script += std::to_string(h.down) + " " + h.button + "down\n";
        script += std::to_string(h.up) + " " + h.button + "up\n";
    }
    return script;
}

std::string LongRoundScript() {
    const Hold holds[] = {
        {551, 556, 'l'},   {817, 820, 'l'},   {1012, 1019, 'l'}, {1272, 1278, 'r'},
        {1437, 1441, 'r'}, {1568, 1583, 'r'}, {1626, 1631, 'r'}, {1686, 1688, 'r'},
        {1726, 1732, 'l'}, {1837, 1838, 'r'}, {1963, 1976, 'l'}, {2073, 2081, 'l'},
        {2172, 2174, 'r'}, {2184, 2195, 'r'}, {2255, 2261, 'r'}, {2351, 2359, 'l'},
        {2410, 2417, 'r'}, {2481, 2484, 'r'}, {2603, 2604, 'r'}, {2614, 2617, 'r'},
        {2627, 2629, 'r'}, {2768, 2772, 'r'}, {2880, 2883, 'r'}, {2959, 2962, 'r'},
        {3026, 3029, 'r'}, {3143, 3146, 'l'}, {3209, 3211, 'l'}, {3262, 3266, 'l'},
        {3284, 3286, 'l'}, {3317, 3323, 'l'}, {3330, 3337, 'l'}, {3424, 3427, 'r'},
        {3453, 3459, 'r'}, {3518, 3530, 'r'}, {3559, 3567, 'r'},
    };
    return HoldScript(holds);
}

TEST(ThrowDodgeLongRound, DodgedRoundCatchesThreeOilsAndHandsOverThrowsPlusOilPoints) {
    const RunRecord run = Play(LongRoundScript(), Steps(3830));
    ASSERT_EQ(run.status, 0);
    const std::vector<long> throws = run.StepsOf("sound poi.wav once");
    ASSERT_EQ(throws.size(), 124u);
    // Each oil earns 0.1 a step for 180 steps: 124 + 3 x 18.
    std::vector<std::string> rest;
    for (const std::string& line : run.From(1000))
        if (line.find("poi.wav") == std::string::npos) rest.push_back(line);
    EXPECT_EQ(rest, (std::vector<std::string>{
                        "1651 sound oil.wav once", "2419 sound oil.wav once",
                        "3098 sound oil.wav once", "3632 sound gon.wav once",
                        "3633 sound bgm.wav stop", "3727 sound puu.wav once",
                        "3829 score 178 178", "3829 state 0"}));
}

// Another dodged round, which walks under a flash object in step 1788.
std::string FlashRoundScript() {
    const Hold holds[] = {
        {534, 539, 'l'},   {800, 803, 'l'},   {995, 1002, 'l'},  {1289, 1296, 'r'},
        {1421, 1424, 'r'}, {1568, 1583, 'r'}, {1609, 1615, 'r'}, {1669, 1670, 'r'},
        {1756, 1757, 'r'}, {1800, 1812, 'l'}, {1812, 1813, 'r'}, {1813, 1815, 'l'},
        {1815, 1817, 'r'}, {1887, 1894, 'l'}, {1929, 1936, 'r'}, {1950, 1951, 'r'},
        {1966, 1970, 'r'},
    };
    return HoldScript(holds);
}

TEST(ThrowDodgeLongRound, FlashShowsTheTitleOverTheFieldForSixtySteps) {
    const RunRecord run = Play(FlashRoundScript(), Steps(1850).Frames(10));
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.StepsOf("sound bonus.wav once"), std::vector<long>{1788});
    // From the next step on, 1789 to 1848, the title covers the field as
    // while Idle; the cursor above it stays where it was then.
    const uint32_t title = PixelHash(run.Frame(250));
    EXPECT_NE(PixelHash(run.Frame(1780)), title);
    for (long step = 1790; step <= 1840; step += 10)
        EXPECT_EQ(PixelHash(run.Frame(step)), title) << step;
    EXPECT_NE(PixelHash(run.Frame(1850)), title);
    EXPECT_EQ(run.StepsOf("sound bgm.wav stop"), std::vector<long>{});
}

// The first 65 s of a third dodged round, which walks under a freeze
// object in step 3251.
std::string FreezeRoundScript() {
    const Hold holds[] = {
        {545, 550, 'l'},   {811, 814, 'l'},   {1006, 1013, 'l'}, {1272, 1278, 'r'},
        {1432, 1436, 'r'}, {1568, 1583, 'r'}, {1620, 1625, 'r'}, {1680, 1682, 'r'},
        {1694, 1696, 'r'}, {1696, 1697, 'l'}, {1726, 1733, 'l'}, {1818, 1821, 'l'},
        {2002, 2010, 'l'}, {2106, 2108, 'r'}, {2115, 2125, 'r'}, {2183, 2191, 'r'},
        {2285, 2292, 'l'}, {2369, 2383, 'l'}, {2383, 2396, 'r'}, {2557, 2564, 'r'},
        {2570, 2571, 'r'}, {2653, 2654, 'r'}, {2671, 2675, 'l'}, {2740, 2747, 'r'},
        {2852, 2861, 'r'}, {3065, 3066, 'l'}, {3189, 3208, 'l'}, {3223, 3226, 'l'},
        {3234, 3235, 'l'},
    };
    return HoldScript(holds);
}

TEST(ThrowDodgeLongRound, FreezeStopsEverythingAndTheMusicGoesOnAfter180Steps) {
    const RunRecord run = Play(FreezeRoundScript(), Steps(3440).Frames(20));
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.StepsOf("sound bgm.wav stop"), std::vector<long>{3251});
    EXPECT_EQ(run.StepsOf("sound bgm.wav loop"), (std::vector<long>{351, 3431}));
    for (long step : run.StepsOf("sound poi.wav once")) {
        EXPECT_FALSE(step >= 3251 && step <= 3431) << step;
    }
    // Robot, thrower, objects, indicator and score stand still.
    const uint32_t frozen = PixelHash(run.Frame(3260));
    for (long step = 3280; step <= 3420; step += 20)
        EXPECT_EQ(PixelHash(run.Frame(step)), frozen) << step;
    EXPECT_NE(PixelHash(run.Frame(3440)), frozen);
}

// ---- the cursor ----

TEST(ThrowDodgeCursor, GameCursorShowsAnywhereOnTheWideFieldAndNotBeyondIt) {
    // The runtime hides the system cursor over the 500 x 375 field; the
    // game's cursor then follows the mouse there.
    const RunRecord run =
        Play("255 move 480 360\n257 move 520 360\n", Steps(258).Frames(2));
    ASSERT_EQ(run.status, 0);
    const auto corner = [](const testsupport::PngImage& a, const testsupport::PngImage& b) {
        return a.SameRegion(b, 480, 360, 496, 375);
    };
    EXPECT_FALSE(corner(run.Frame(256), run.Frame(254)));
    EXPECT_TRUE(corner(run.Frame(258), run.Frame(254)));
}

// ---- the calendar ----

TEST(ThrowDodgeCalendar, CreditsAreWrittenAtEachRoundStartOnTheSixteenthOfOctober) {
    for (const char* date : {"2024-10-16", "2024-10-15"}) {
        SCOPED_TRACE(date);
        const RunRecord run = Play("260 start\n300 reset\n310 start\n", Steps(312).Date(date));
        ASSERT_EQ(run.status, 0);
        const bool credits = std::string(date) == "2024-10-16";
        EXPECT_EQ(run.CreditSteps(),
                  credits ? (std::vector<long>{260, 260, 310, 310}) : std::vector<long>{});
    }
}

// ---- Reset ----

TEST(ThrowDodgeReset, ResetInEachStateShowsTheTitleInTheNextStep) {
    const struct {
        const char* state;
        long at;
        bool musicPlaying;
    } cases[] = {{"READY", 299, false}, {"play", 399, true}, {"lose wait", 649, false},
                 {"hold", 749, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        const std::string at = std::to_string(c.at), again = std::to_string(c.at + 3);
        const RunRecord run =
            Play(std::string(kRound) + at + " reset\n" + again + " start\n", Steps(c.at + 3).Frames(5));
        ASSERT_EQ(run.status, 0);
        EXPECT_EQ(run.From(c.at), ResetThenStartTrace(c.at, c.at + 3, c.musicPlaying));
        // Every fifth frame: 255 is the Idle title, and every reset step is
        // one before a multiple of 5.
        const uint32_t title = PixelHash(run.Frame(255));
        EXPECT_NE(PixelHash(run.Frame(c.at - 4)), title);
        EXPECT_EQ(PixelHash(run.Frame(c.at + 1)), title);
    }
}

TEST(ThrowDodgeReset, ResetWhileHoldingHandsNoScoreOver) {
    const RunRecord run = Play(std::string(kRound) + "800 reset\n", Steps(900));
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.From(kHit + 2), (std::vector<std::string>{"714 sound puu.wav once", "800 state 0"}));
}

// ---- golden frames ----

TEST(ThrowDodgeGolden, FramesOfTheScriptedRoundKeepTheirLook) {
    // After a deliberate change to the art or the drawing, run this test and
    // take the new values from its failure messages, having looked at the
    // frames (headless-run with the round's script and --frames).
    const struct {
        long step;
        uint32_t hash;
    } golden[] = {
        {10, 0x20aef949u},   // the partner's logo
        {130, 0x9b0c4782u},  // the maker's logo
        {255, 0xdd9e3e9bu},  // the title while Idle
        {300, 0xac9196bbu},  // READY
        {380, 0x25733159u},  // GO, the thrower on its way
        {560, 0x11925ff3u},  // objects in the air
        {760, 0xe318867au},  // the lose pose
    };
    const RunRecord run = Play(kRound, Steps(760).Frames(5));
    ASSERT_EQ(run.status, 0);
    for (const auto& g : golden) {
        const testsupport::PngImage frame = run.Frame(g.step);
        ASSERT_EQ(frame.width, 500) << g.step;
        ASSERT_EQ(frame.height, 375) << g.step;
        EXPECT_EQ(PixelHash(frame), g.hash) << "frame " << g.step << ": 0x" << std::hex
                                             << PixelHash(frame) << "u";
    }
}

}  // namespace
