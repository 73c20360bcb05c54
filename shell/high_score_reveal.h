// The high-score table's reveal as pixel rows: over 12 frames the rows of
// the finished canvas fall into place band after band (every 13th row
// from band b) while their sideways jitter shrinks from 11 pixels to 0.
#pragma once
#include <cstdint>
#include <functional>

inline constexpr int kMgRevealWidth = 350;
inline constexpr int kMgRevealHeight = 232;
inline constexpr int kMgRevealFrames = 12;
inline constexpr int kMgRevealBandStep = 13;
// Before the first frame and at least between frame starts.
inline constexpr int kMgRevealDelayMs = 150;
inline constexpr int kMgRevealFrameMs = 20;

// Frame f (0..11) of the reveal: for bands 0..f, each of their rows of
// source is copied into work shifted by 11 - f pixels, right on odd rows
// and left on even ones (work keeps what it had where the shifted row
// leaves a gap), and rowDone(y) is called after each row in copy order.
// Both images are 350 x 232 pixels, rows from the top.
void MgRevealFrame(const uint32_t* source, uint32_t* work, int frame,
                   const std::function<void(int y)>& rowDone);
