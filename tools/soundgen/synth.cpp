/*
 * Synthesises a Score into 16-bit samples. Render sizes a double-precision mix buffer from the
 * score's length or the latest note end, then has RenderNote add each note into it. Each note
 * starts its own phase, low-pass filter and noise register fresh. Envelope and Pitch are functions
 * of time since the note's start. At the end the mix is scaled so its loudest sample meets the
 * score's peak level, then rounded and clamped.
 */
#include "tools/soundgen/synth.h"

#include <algorithm>
#include <cmath>

namespace soundgen {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kMinAttack = 0.002;
constexpr double kMinRelease = 0.005;

// Rises from 0 to 1 with zero slope at both ends.
double Smooth(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return 0.5 - 0.5 * std::cos(kPi * t);
}

double Envelope(const Note& n, double t) {
    // The minimums keep the divisions by attack and release finite when either is zero.
    const double attack = std::max(n.attack, kMinAttack);
    const double release = std::max(n.release, kMinRelease);
    double level;
    if (t < attack) {
        level = Smooth(t / attack);
    } else if (n.decay > 0 && t < attack + n.decay) {
        level = 1.0 + (n.sustain - 1.0) * Smooth((t - attack) / n.decay);
    } else {
        level = n.decay > 0 ? n.sustain : 1.0;
    }
    // Ringing fades exponentially from the end of the attack onward, on top of the other stages.
    if (n.ring > 0) level *= std::exp(-std::max(t - attack, 0.0) / n.ring);
    // The release starts from wherever the note was at its end.
    if (t > n.duration) level *= 1.0 - Smooth((t - n.duration) / release);
    return level;
}

double Pitch(const Note& n, double t) {
    double f = n.pitch;
    if (n.pitchTo > 0) {
        // The glide is exponential in frequency: 440 to 880 Hz over 1 s gives 440 * 2^0.5, about
        // 622 Hz, at 0.5 s. The 1e-6 floor avoids dividing by a zero duration.
        const double glide = n.glide > 0 ? n.glide : std::max(n.duration, 1e-6);
        f = n.pitch * std::pow(n.pitchTo / n.pitch, std::min(t / glide, 1.0));
    }
    // Vibrato depth is in semitones, so a depth of 0.5 swings half a semitone each way.
    if (n.vibratoDepth > 0) f *= std::pow(2.0, n.vibratoDepth / 12.0 * std::sin(2 * kPi * n.vibratoRate * t));
    return f;
}

double NoteEnd(const Note& n) { return n.start + n.duration + std::max(n.release, kMinRelease); }

void RenderNote(const Note& n, int rate, std::vector<double>& mix, bool loop) {
    const size_t total = mix.size();
    const size_t first = static_cast<size_t>(std::llround(n.start * rate));
    // The count covers the duration and release, ending where NoteEnd says.
    const size_t count = static_cast<size_t>(std::ceil((NoteEnd(n) - n.start) * rate));
    double phase = 0, filtered = 0;
    uint16_t lfsr = 0x7FFF;
    double noise = 1;
    // This is a one-pole low-pass coefficient; 1.0 lets the signal through unchanged.
    const double lowPass = n.lowPass > 0 ? 1.0 - std::exp(-2 * kPi * n.lowPass / rate) : 1.0;
    for (size_t i = 0; i < count; ++i) {
        const double t = double(i) / rate;
        const double step = Pitch(n, t) / rate;
        double s = 0;
        switch (n.wave) {
            case Wave::Square: s = phase < 0.5 ? 1 : -1; break;
            case Wave::Pulse25: s = phase < 0.25 ? 1 : -1; break;
            case Wave::Pulse12: s = phase < 0.125 ? 1 : -1; break;
            case Wave::Triangle: s = phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase; break;
            case Wave::Sine: s = std::sin(2 * kPi * phase); break;
            case Wave::Noise: s = noise; break;
        }
        phase += step;
        // Phase is counted in cycles within [0, 1). The noise register advances once per wrap, so
        // a noise note's pitch is its clock rate.
        while (phase >= 1) {
            phase -= 1;
            // 15-bit shift register, clocked at the note's pitch.
            const uint16_t bit = (lfsr ^ (lfsr >> 1)) & 1;
            lfsr = static_cast<uint16_t>((lfsr >> 1) | (bit << 14));
            noise = (lfsr & 1) ? 1 : -1;
        }
        filtered += lowPass * (s - filtered);
        size_t at = first + i;
        // Past the buffer end a note stops, or with loop it wraps modulo the buffer length and is
        // added onto the start.
        if (at >= total) {
            if (!loop) break;
            at %= total;
        }
        mix[at] += filtered * n.volume * Envelope(n, t);
    }
}

}  // namespace

std::vector<int16_t> Render(const Score& score) {
    double end = score.length;
    if (end <= 0)
        for (const Note& n : score.notes) end = std::max(end, NoteEnd(n));
    // There is at least one sample, even for a zero length.
    const size_t total = std::max<size_t>(1, static_cast<size_t>(std::llround(end * score.rate)));
    std::vector<double> mix(total, 0.0);
    for (const Note& n : score.notes) RenderNote(n, score.rate, mix, score.loop);

    double peak = 0;
    for (double s : mix) peak = std::max(peak, std::abs(s));
    // The default -3 dB gives a target of about 23197. An all-silent mix gets gain 0 instead of a
    // division by zero.
    const double target = 32767.0 * std::pow(10.0, score.peakDb / 20.0);
    const double gain = peak > 0 ? target / peak : 0;
    std::vector<int16_t> out(total);
    for (size_t i = 0; i < total; ++i)
        out[i] = static_cast<int16_t>(std::clamp(std::lround(mix[i] * gain), -32767l, 32767l));
    return out;
}

}  // namespace soundgen
