/*
 * Sets the field camera and the banner's size as it grows.
 */
#include "games/combinefield/orchard_draw.h"

#include <cmath>

#include "runtime/projector.h"

namespace combinefield {

void OrchardSetCamera(float x) { ProjSetCamera(x, -10.0f, 20.0f, 90.0f, -16.0f, 0.0f, 300.0f); }

// The banner is centred on (200, 150). It narrows from 997 to 497 wide and grows from 0 to 82 high
// as n goes from 0 to 10.
void OrchardBannerStretch(WzSprite* banner, int n) {
    const float w = static_cast<float>((10 - n) * 50 + 497);
    const float h = static_cast<float>(n) * 8.2f;
    const int x = wzTrunc(200.0f - w / 2.0f);
    const int y = wzTrunc(150.0f - h / 2.0f);
    wzSpriteStretch(banner, x, y, wzTrunc(x + w), wzTrunc(y + h));
}

}  // namespace combinefield
