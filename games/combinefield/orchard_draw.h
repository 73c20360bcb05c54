// Small drawing helpers of the combine-field tasks: the one camera pose of
// the field and the banner's growth.
#pragma once
#include <cstdint>

#include "runtime/sprite_list.h"
#include "runtime/truncation.h"

namespace combinefield {

// The camera behind and above the combine at lateral position x.
void OrchardSetCamera(float x);

// The READY/GO banner at step n of its growth (n = 0 flat, 10 full height):
// wider than its picture while it grows, centred on the field.
void OrchardBannerStretch(WzSprite* banner, int n);

}  // namespace combinefield
