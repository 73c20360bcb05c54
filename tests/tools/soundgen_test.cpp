/*
 * Tests the soundgen recipe parser and renderer. RenderText parses a recipe into a Score and
 * renders it to 16-bit samples. The tests check a note's length, peak level and edge levels, a
 * looping score's wrap of its tail, seq timing at a tempo, and note-name frequencies. They also
 * check the line-numbered messages for bad recipes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "tools/soundgen/score.h"
#include "tools/soundgen/synth.h"

namespace {

std::vector<int16_t> RenderText(const char* text) {
    soundgen::Score score;
    std::string error;
    // EXPECT rather than ASSERT, so a failed parse still renders whatever the score holds and the
    // calling test reports its own failures too.
    EXPECT_TRUE(soundgen::ParseRecipe(text, &score, &error)) << error;
    return soundgen::Render(score);
}

int Peak(const std::vector<int16_t>& s) {
    int p = 0;
    for (int16_t v : s) p = std::max(p, std::abs(int(v)));
    return p;
}

TEST(Soundgen, NotesStartAndEndSilentAtThePeakLevel) {
    // A hard square wave is where a missing ramp would click.
    const std::vector<int16_t> s = RenderText("rate 22050\nnote 0 0.1 square 440 a=0 r=0\n");
    // The note lasts 0.1 s plus 5 ms: 0.105 × 22050 = 2315.25, which rounds to 2315 samples.
    EXPECT_EQ(s.size(), size_t(std::lround((0.1 + 0.005) * 22050)));
    // -3 dB of full scale is 32767 × 10^(-0.15) ≈ 23197.
    EXPECT_EQ(Peak(s), int(std::lround(32767 * std::pow(10.0, -3.0 / 20))));
    // The first and last millisecond stay well below full level.
    for (size_t i = 0; i < 22; ++i) {
        EXPECT_LT(std::abs(s[i]), 12000) << i;
        EXPECT_LT(std::abs(s[s.size() - 1 - i]), 12000) << i;
    }
    EXPECT_EQ(s.front(), 0);
    EXPECT_LT(std::abs(s.back()), 200);
}

TEST(Soundgen, LoopWrapsTheTailToTheStart) {
    const std::vector<int16_t> s =
        RenderText("rate 8000\nlength 0.5\nloop\nnote 0.45 0.1 triangle 200 r=0.01\n");
    // length 0.5 at 8000 per second gives exactly 4000 samples, even though the note runs on to
    // 0.55 s.
    ASSERT_EQ(s.size(), 4000u);
    int early = 0;
    // The first 400 samples are 0.05 s, the length of note that lies past the 0.5 s end.
    for (size_t i = 0; i < 400; ++i) early = std::max(early, std::abs(int(s[i])));
    EXPECT_GT(early, 1000);  // the part past the end sounds at the start
}

TEST(Soundgen, SeqHoldsAndRests) {
    soundgen::Score score;
    std::string error;
    ASSERT_TRUE(soundgen::ParseRecipe("tempo 120\nseq 1b 0.5b square gate=1 : C4 - . | E4\n", &score, &error))
        << error;
    ASSERT_EQ(score.notes.size(), 2u);
    // At tempo 120 a beat is 0.5 s, so 1b starts at 0.5 and each 0.5b slot is 0.25 s. C4 is held
    // over "-" for 0.5 s, "." rests at 1.0, and "|" takes no time, so E4 starts at 1.25.
    EXPECT_DOUBLE_EQ(score.notes[0].start, 0.5);
    EXPECT_DOUBLE_EQ(score.notes[0].duration, 0.5);
    EXPECT_DOUBLE_EQ(score.notes[1].start, 1.25);
    EXPECT_NEAR(score.notes[1].pitch, 329.63, 0.01);
}

TEST(Soundgen, NoteNames) {
    EXPECT_DOUBLE_EQ(soundgen::NoteFrequency("A4"), 440.0);
    EXPECT_NEAR(soundgen::NoteFrequency("C#5"), 554.37, 0.01);
    EXPECT_NEAR(soundgen::NoteFrequency("Bb3"), 233.08, 0.01);
    // Each of these gives 0: an empty name, an unknown letter, a missing octave, octave 9, an
    // accidental with no octave, and a two-digit octave.
    for (const char* bad : {"", "H4", "A", "A9", "A#", "A44"}) EXPECT_EQ(soundgen::NoteFrequency(bad), 0) << bad;
}

TEST(Soundgen, RecipeMistakesNameTheirLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Each case breaks one rule, and the expected text starts with the number of the line that
    // holds the mistake.
    const Case cases[] = {
        {"rate 22050\nnote 0 1 saw 440\n", "line 2: bad note"},
        {"note 0 1 square 440 vol=2\n", "line 1: bad value in \"vol=2\""},
        {"note 0 1 square 440 wobble=1\n", "line 1: unknown key \"wobble\""},
        {"# nothing\n", "line 1: no notes"},
        {"seq 0 0.1 square vol=1\n", "line 1: seq without ':'"},
        {"seq 0 0.1 square C4 E4\n", "line 1: expected key=value"},
        {"seq 0 0.1 square : C4 Q4\n", "line 1: bad seq token \"Q4\""},
        {"peak 3\n", "line 1: bad peak"},
        {"length 1e9\nnote 0 1 square 440\n", "line 2: longer than 600 s"},
    };
    for (const Case& c : cases) {
        soundgen::Score score;
        std::string error;
        EXPECT_FALSE(soundgen::ParseRecipe(c.text, &score, &error)) << c.text;
        // rfind with position 0 only checks that the error begins with the expected text, so
        // further detail may follow.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << " -> " << error;
    }
}

}  // namespace
