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

void GrainSetSource(WzSprite* s, int left, int top, int right, int bottom) {
    s->srcLeft = left;
    s->srcTop = top;
    s->srcRight = right;
    s->srcBottom = bottom;
}

void GrainMoveSource(WzSprite* s, int left, int top) {
    const int w = s->srcRight - s->srcLeft;
    const int h = s->srcBottom - s->srcTop;
    GrainSetSource(s, left, top, left + w, top + h);
}

void GrainPlace(WzSprite* s, int x, int y) {
    s->stretch = 0;
    s->x = x;
    s->y = y;
}

void GrainStretch(WzSprite* s, int left, int top, int right, int bottom) {
    s->stretch = 1;
    s->x = left;
    s->y = top;
    s->x2 = right;
    s->y2 = bottom;
}

WzSprite* GrainMakeSprite(uint32_t key, int object, int left, int top, int right, int bottom,
                          int x, int y, bool visible) {
    WzSprite* s = wzSpriteCreate(key);
    s->object = object;
    GrainSetSource(s, left, top, right, bottom);
    GrainPlace(s, x, y);
    s->visible = visible ? 1 : 0;
    return s;
}
