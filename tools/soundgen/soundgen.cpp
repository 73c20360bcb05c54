// soundgen RECIPE OUT.wav: synthesises one sound and reports its numbers
// (length, peak level, end samples) so they can be checked without a speaker.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tools/soundgen/score.h"
#include "tools/soundgen/synth.h"
#include "tools/soundgen/wave_writer.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: soundgen RECIPE OUT.wav\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "soundgen: cannot read %s\n", argv[1]);
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    soundgen::Score score;
    std::string error;
    // Parse errors come out as "FILE: line N: what".
    if (!soundgen::ParseRecipe(text.str(), &score, &error)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
        return 1;
    }
    // The samples are already normalised to the recipe's peak level.
    const std::vector<int16_t> samples = soundgen::Render(score);
    const std::vector<uint8_t> wave = soundgen::EncodeWave(samples, score.rate);
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(wave.data()), std::streamsize(wave.size()));
    // Checking after a flush catches a write that failed while still buffered.
    if (!out.flush()) {
        std::fprintf(stderr, "soundgen: cannot write %s\n", argv[2]);
        return 1;
    }
    // Render clamps to plus or minus 32767, so the absolute value fits an int. The peak is
    // reported against full scale 32767, with -200 dBFS standing for an all-zero sound.
    int peak = 0;
    for (int16_t s : samples) peak = std::max(peak, std::abs(int(s)));
    // Render always returns at least one sample, so front and back exist.
    std::printf("%s: %.3f s at %d Hz, peak %.2f dBFS, first %d, last %d\n", argv[2],
                double(samples.size()) / score.rate, score.rate,
                peak > 0 ? 20 * std::log10(peak / 32767.0) : -200.0, samples.front(), samples.back());
    return 0;
}
