// Small drawing helpers of the combine-field tasks: sprite making and the
// one camera pose of the field.
#pragma once
#include <cstdint>

#include "runtime/sprite_list.h"
#include "runtime/truncation.h"

// A new sprite of the given bitmap, unstretched at (x, y).
WzSprite* OrchardSprite(uint32_t key, int image, int left, int top, int right, int bottom, int x,
                        int y, bool visible);

// The camera behind and above the combine at lateral position x.
void OrchardSetCamera(float x);

// The READY/GO banner at step n of its growth (n = 0 flat, 10 full height):
// wider than its picture while it grows, centred on the field.
void OrchardBannerStretch(WzSprite* banner, int n);
