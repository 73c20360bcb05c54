// A sound as a list of notes, read from a short recipe text.
//
// Recipe lines ('#' starts a comment):
//   rate HZ                 sample rate (default 22050)
//   peak DB                 level of the loudest sample in dBFS (default -3)
//   tempo BPM               length of a beat for times written "2b"
//   length TIME             total length (default: the end of the last note)
//   loop                    notes running past the end wrap to the start
//   note START DUR WAVE PITCH [key=value ...]
//   seq START STEP WAVE [key=value ...] : TOKENS
// WAVE is square, pulse25, pulse12, triangle, sine or noise; PITCH is in Hz
// or a note name (A4 = 440 Hz, C#5, Bb3); for noise it is the clock rate.
// Keys: vol (0-1), to (end pitch of a glide), glide (its time, default the
// whole note), a, d, s, r (envelope: attack, decay, sustain level, release
// after DUR), ring (time constant of an exponential fade), vib (depth in
// semitones), vibrate (Hz), lp (low-pass corner in Hz), gate (share of a
// seq step that sounds, default 0.9).
// seq TOKENS: a note name starts a note of one STEP, "-" holds the previous
// note one more step, "." rests a step, "|" is only a bar line.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace soundgen {

enum class Wave { Square, Pulse25, Pulse12, Triangle, Sine, Noise };

struct Note {
    double start = 0, duration = 0;  // seconds; the release follows the duration
    Wave wave = Wave::Square;
    double pitch = 440, pitchTo = 0, glide = 0;  // pitchTo 0: no glide
    double volume = 1;
    double attack = 0.004, decay = 0, sustain = 1, release = 0.03, ring = 0;
    double vibratoDepth = 0, vibratoRate = 5;
    double lowPass = 0;
};

struct Score {
    int rate = 22050;
    double peakDb = -3;
    double length = 0;  // 0: up to the end of the last release
    bool loop = false;
    std::vector<Note> notes;
};

// Parses a recipe; on a mistake returns false with "line N: what" in error.
bool ParseRecipe(std::string_view text, Score* score, std::string* error);

// Frequency of a note name such as "A4" or "C#5"; 0 when it is not one.
double NoteFrequency(std::string_view name);

}  // namespace soundgen
