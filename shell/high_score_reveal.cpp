/*
 * Copies one frame of the reveal from the finished canvas into the work image, row by row, and
 * reports each copied row through the callback.
 */
#include "shell/high_score_reveal.h"

#include <algorithm>

void MgRevealFrame(const uint32_t* source, uint32_t* work, int frame,
                   const std::function<void(int y)>& rowDone) {
    if (frame < 0 || frame >= kMgRevealFrames) return;
    // The shift shrinks by one per frame: 11 at frame 0 and 0 at frame 11, when rows land
    // unshifted.
    const int n = kMgRevealFrames - 1 - frame;
    for (int band = 0; band <= frame; ++band) {
        // Bands already revealed are copied again each frame at the smaller shift; e.g. frame 2
        // copies rows 0, 13, 26 and on, then 1, 14 and on, then 2, 15 and on.
        for (int y = band; y < kMgRevealHeight; y += kMgRevealBandStep) {
            const uint32_t* from = source + y * kMgRevealWidth;
            uint32_t* to = work + y * kMgRevealWidth;
            if (y % 2 == 1) {
                // Odd rows take the source's left part moved right by n; even rows take its right
                // part moved left.
                std::copy(from, from + kMgRevealWidth - n, to + n);
            } else {
                std::copy(from + n, from + kMgRevealWidth, to);
            }
            if (rowDone) rowDone(y);
        }
    }
}
