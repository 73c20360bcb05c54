// Row loops of the software surfaces, one set per pixel size, picked once
// when a surface is created.
#pragma once
#include <cstddef>
#include <cstdint>

namespace platform {

// start + floor(i * from / to) for i = 0, 1, ... without a division per step.
struct Stepper {
    Stepper(int32_t start, int32_t from, int32_t to)
        : value(start), whole(from / to), part(from % to), to(to) {}
    void Next() {
        value += whole;
        rest += part;
        if (rest >= to) {
            rest -= to;
            ++value;
        }
    }
    int32_t value;
    int32_t whole;
    int32_t part;
    int32_t to;
    int32_t rest = 0;
};

// A stretched blit: dh rows of dw pixels at dst, each pixel i of row j
// taken from column columns[i] of source row rowStepper(j), rows counted
// from src. scratch holds dw pixels.
struct StretchJob {
    uint8_t* dst;
    ptrdiff_t dstPitch;
    int32_t dw, dh;
    const uint8_t* src;  // column 0 of the source rectangle's top row
    ptrdiff_t srcPitch;
    int32_t sh;
    const int32_t* columns;
    uint8_t* scratch;
    bool keyed;
    uint32_t key;
};

struct BlitLoops {
    int bytesPerPixel;
    // h rows of w pixels; with keyed, pixels equal to key leave dst as it was.
    void (*copyRect)(uint8_t* dst, ptrdiff_t dstPitch, const uint8_t* src, ptrdiff_t srcPitch,
                     int32_t w, int32_t h, bool keyed, uint32_t key);
    void (*stretchRect)(const StretchJob& job);
    // Sets n pixels to value.
    void (*fillRow)(uint8_t* dst, int32_t n, uint32_t value);
    // Writes n pixels as 0x00RRGGBB (5-6-5 at 16 bits, 8-8-8 otherwise).
    void (*toRgb32Row)(uint32_t* dst, const uint8_t* src, int32_t n);
};

// The loops for 2, 3 or 4 bytes per pixel; null for any other size.
const BlitLoops* BlitLoopsFor(int bytesPerPixel);

}  // namespace platform
