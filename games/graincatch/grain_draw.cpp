#include <cmath>

#include "games/graincatch/grain_game.h"

namespace {

constexpr double kTruncBound = 1 << 30;

}  // namespace

int GrainTrunc(double v) {
    if (std::isnan(v)) return 0;
    if (v > kTruncBound) return static_cast<int>(kTruncBound);
    if (v < -kTruncBound) return -static_cast<int>(kTruncBound);
    return static_cast<int>(v);
}

WzSprite* GrainMakeSprite(uint32_t key, int object, int left, int top, int right, int bottom,
                          int x, int y, bool visible) {
    WzSprite* s = wzSpriteCreate(key);
    s->object = object;
    wzSpriteSetSource(s, left, top, right, bottom);
    wzSpritePlace(s, x, y);
    s->visible = visible ? 1 : 0;
    return s;
}
