/*
 * Parses a sound recipe line by line into a Score. Each line is cut at '#', split on whitespace
 * and dispatched on its first word by ParseLine. ParseLine either sets a score-wide value or
 * appends notes through ParseNoteLine and ParseSeqLine. The beat length is state shared across
 * lines, so a tempo line changes the "b" times only of the lines after it. After the last line,
 * the whole recipe is checked for at least one note and a bounded total length.
 */
#include "tools/soundgen/score.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace soundgen {
namespace {

// This is the upper limit in seconds on the end of the sound, counting releases.
constexpr double kLongestSound = 600;

// strtod must consume the whole word and give a finite value, so "3x", "inf" and "nan" are all
// rejected.
bool ParseNumber(const std::string& s, double* out) {
    if (s.empty()) return false;
    char* end = nullptr;
    *out = std::strtod(s.c_str(), &end);
    return end == s.c_str() + s.size() && std::isfinite(*out);
}

// A trailing 'b' counts beats: with the default 0.5 s beat, "3b" gives 1.5 s. Negative times fail
// either way.
bool ParseTime(const std::string& s, double beat, double* out) {
    if (!s.empty() && s.back() == 'b') {
        double beats;
        if (!ParseNumber(s.substr(0, s.size() - 1), &beats)) return false;
        *out = beats * beat;
        return *out >= 0;
    }
    return ParseNumber(s, out) && *out >= 0;
}

// A note name is tried first, and anything NoteFrequency rejects is read as Hz. "440" fails as a
// name because '4' is not a letter A to G, then parses as 440 Hz; zero and negative pitches fail.
bool ParsePitch(const std::string& s, double* out) {
    *out = NoteFrequency(s);
    if (*out > 0) return true;
    return ParseNumber(s, out) && *out > 0;
}

bool ParseWave(const std::string& s, Wave* out) {
    static const struct {
        const char* name;
        Wave wave;
    } names[] = {{"square", Wave::Square},     {"pulse25", Wave::Pulse25}, {"pulse12", Wave::Pulse12},
                 {"triangle", Wave::Triangle}, {"sine", Wave::Sine},       {"noise", Wave::Noise}};
    for (const auto& n : names)
        if (s == n.name) {
            *out = n.wave;
            return true;
        }
    return false;
}

// Applies one key=value to a note; the gate of seq lines comes back apart.
bool ApplyKey(const std::string& kv, double beat, Note* note, double* gate, std::string* what) {
    const size_t eq = kv.find('=');
    if (eq == std::string::npos) {
        *what = "expected key=value, got \"" + kv + "\"";
        return false;
    }
    const std::string key = kv.substr(0, eq), value = kv.substr(eq + 1);
    double v = 0;
    bool ok;
    // In each branch a chained conditional picks the field that receives v. gate is kept apart
    // because it is not a Note field; it only shapes seq notes.
    if (key == "to") {
        ok = ParsePitch(value, &note->pitchTo);
    } else if (key == "vol" || key == "s" || key == "gate") {
        ok = ParseNumber(value, &v) && v >= 0 && v <= 1;
        (key == "vol" ? note->volume : key == "s" ? note->sustain : *gate) = v;
    } else if (key == "glide" || key == "a" || key == "d" || key == "r" || key == "ring") {
        ok = ParseTime(value, beat, &v);
        (key == "glide" ? note->glide
         : key == "a"   ? note->attack
         : key == "d"   ? note->decay
         : key == "r"   ? note->release
                        : note->ring) = v;
    } else if (key == "vib" || key == "vibrate" || key == "lp") {
        ok = ParseNumber(value, &v) && v >= 0;
        (key == "vib" ? note->vibratoDepth : key == "vibrate" ? note->vibratoRate : note->lowPass) = v;
    } else {
        *what = "unknown key \"" + key + "\"";
        return false;
    }
    if (!ok) *what = "bad value in \"" + kv + "\"";
    return ok;
}

}  // namespace

// C#5 gives 0 + 1 = 1 semitone from C, then 1 + 12 * (5 - 4) - 9 = 4 semitones above A4, so 440 *
// 2^(4/12) is about 554.37 Hz. Bb3 gives 10 - 12 - 9 = -11, so about 233.08 Hz.
double NoteFrequency(std::string_view name) {
    static const int semitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return 0;
    int n = semitone[name[0] - 'A'];
    size_t i = 1;
    if (name[i] == '#') {
        ++n;
        ++i;
    } else if (name[i] == 'b') {
        --n;
        ++i;
    }
    // Exactly one octave digit from 0 to 8 must end the name. The size check above makes reading
    // name[1] valid.
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') return 0;
    const int octave = name[i] - '0';
    const int fromA4 = n + 12 * (octave - 4) - 9;
    return 440.0 * std::pow(2.0, fromA4 / 12.0);
}

namespace {

// "note START DUR WAVE PITCH [KEY=VALUE...]": one note.
bool ParseNoteLine(const std::vector<std::string>& w, double beat, Score* score, std::string* what) {
    Note note;
    double gate = 1;
    // The comma expression stores the message and returns false.
    if (w.size() < 5) return *what = "note needs START DUR WAVE PITCH", false;
    if (!ParseTime(w[1], beat, &note.start) || !ParseTime(w[2], beat, &note.duration) ||
        !ParseWave(w[3], &note.wave) || !ParsePitch(w[4], &note.pitch))
        return *what = "bad note", false;
    // Keys follow the four fixed words; a gate key is accepted here but has no effect on a single
    // note.
    for (size_t i = 5; i < w.size(); ++i)
        if (!ApplyKey(w[i], beat, &note, &gate, what)) return false;
    score->notes.push_back(note);
    return true;
}

// "seq START STEP WAVE [KEY=VALUE...] : TOKENS": one note per pitch token
// a step apart; "-" holds the last note a step longer, "." rests, "|" is
// a bar line.
bool ParseSeqLine(const std::vector<std::string>& w, double beat, Score* score, std::string* what) {
    Note proto;
    double start = 0, step = 0, gate = 0.9;
    if (w.size() < 5 || !ParseTime(w[1], beat, &start) || !ParseTime(w[2], beat, &step) || step <= 0 ||
        !ParseWave(w[3], &proto.wave))
        return *what = "seq needs START STEP WAVE ... : TOKENS", false;
    size_t i = 4;
    // Keys up to the ':' set the prototype note that every token copies.
    for (; i < w.size() && w[i] != ":"; ++i)
        if (!ApplyKey(w[i], beat, &proto, &gate, what)) return false;
    if (i == w.size()) return *what = "seq without ':'", false;
    // The previous note is held by its index plus one rather than a pointer, because push_back may
    // move the vector's storage.
    double t = start;
    size_t last = 0;  // 1 + index of the note a "-" holds, 0 for none
    // Take "seq 0 0.25 square : C4 - . E4" with gate 0.9. C4 starts at 0 lasting 0.225 s, and "-"
    // adds a full step to reach 0.475 s. "." rests through 0.5 s, and E4 starts at 0.75 s lasting
    // 0.225 s. "|" does not advance time, and a "-" after a rest or at the start only advances it.
    for (++i; i < w.size(); ++i) {
        const std::string& tok = w[i];
        if (tok == "|") continue;
        if (tok == "-") {
            if (last) score->notes[last - 1].duration += step;
        } else if (tok == ".") {
            last = 0;
        } else {
            Note note = proto;
            if (!ParsePitch(tok, &note.pitch)) return *what = "bad seq token \"" + tok + "\"", false;
            note.start = t;
            note.duration = step * gate;
            score->notes.push_back(note);
            last = score->notes.size();
        }
        t += step;
    }
    return true;
}

// One line's words; false with what set when the line is wrong.
bool ParseLine(const std::vector<std::string>& w, double* beat, Score* score, std::string* what) {
    const std::string& verb = w[0];
    double v = 0;
    // This is true only for exactly one numeric argument, which rate, peak and tempo all require.
    const bool one = w.size() == 2 && ParseNumber(w[1], &v);
    if (verb == "rate") {
        if (!one || v < 4000 || v > 96000) return *what = "bad rate", false;
        score->rate = static_cast<int>(v);
    } else if (verb == "peak") {
        if (!one || v > 0 || v < -60) return *what = "bad peak", false;
        score->peakDb = v;
    } else if (verb == "tempo") {
        // A beat lasts 60 / BPM seconds, so tempo 120 gives 0.5 s.
        if (!one || v <= 0) return *what = "bad tempo", false;
        *beat = 60.0 / v;
    } else if (verb == "length") {
        // The length is read with the beat in force at this line.
        if (w.size() != 2 || !ParseTime(w[1], *beat, &score->length) || score->length <= 0)
            return *what = "bad length", false;
    } else if (verb == "loop") {
        score->loop = true;
    } else if (verb == "note") {
        return ParseNoteLine(w, *beat, score, what);
    } else if (verb == "seq") {
        return ParseSeqLine(w, *beat, score, what);
    } else {
        return *what = "unknown line \"" + verb + "\"", false;
    }
    return true;
}

}  // namespace

bool ParseRecipe(std::string_view text, Score* score, std::string* error) {
    *score = Score{};
    // The default beat of 0.5 s matches 120 BPM.
    double beat = 0.5;
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    auto fail = [&](const std::string& what) {
        *error = "line " + std::to_string(number) + ": " + what;
        return false;
    };
    while (std::getline(lines, line)) {
        ++number;
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty()) continue;
        // ParseLine is only ever given at least one word, since blank and comment-only lines are
        // skipped first.
        if (std::string what; !ParseLine(w, &beat, score, &what)) return fail(what);
    }
    if (score->notes.empty()) return fail("no notes");
    // A slip of the pen must not ask for gigabytes of samples.
    double end = score->length;
    // The end counts each note's release as written, without the synthesiser's minimum release.
    for (const Note& n : score->notes) end = std::max(end, n.start + n.duration + n.release);
    if (end > kLongestSound) return fail("longer than " + std::to_string(int(kLongestSound)) + " s");
    return true;
}

}  // namespace soundgen
