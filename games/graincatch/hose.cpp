// The hose from the top of the field to the dropper's nozzle, with the
// bulges that run down it, and the grain pile that rises with the speed.
#include <algorithm>

#include "games/graincatch/grain_game.h"
#include "games/graincatch/grain_tasks.h"
#include "runtime/random.h"

namespace graincatch {

namespace {


const WzStateFunc kHoseTable[] = {HoseUpdate, wzTaskDeleteCurrent};

Hose* Work() { return static_cast<Hose*>(wzCurrentWork); }

// Moves the hose one segment on: it follows the dropper with a delay of a
// cycle per segment, and the bulges run toward the nozzle.
void Shift(Hose* h) {
    const GrainGame& g = grainGame;
    for (int i = kHoseSegments - 1; i >= 1; --i) {
        WzSprite* s = h->segments[i];
        wzSpritePlace(s, h->segments[i - 1]->x, s->y);
        const int p = h->pulse[i];
        wzSpriteSetSource(s, 320 + 32 * p, 50, 351 + 32 * p, 81);
    }
    wzSpritePlace(h->segments[0], wzTrunc(g.dropperX + 20), h->segments[0]->y);
    h->pulse[kHoseSegments - 1] = 0;
    h->pulseAccumulator += g.speed;
    if (h->pulseAccumulator >= 20 && !g.missed) {
        h->pulseAccumulator -= 20;
        h->pulse[kHoseSegments - 1] = 1;
    }
    for (int k = 0; k < kHoseSegments - 1; ++k) h->pulse[k] = h->pulse[k + 1];
}

}  // namespace

void HoseCreate() {
    auto* h = static_cast<Hose*>(wzTaskCreate(kHoseTable, kWzGameTaskPriority, 1, sizeof(Hose)));
    if (!h) return;
    const GrainGame& g = grainGame;
    const int* o = grainAssets.objects;
    int row = 0;
    if (wzChance(50) == 1) row = wzRandom(1, 3);
    for (int i = 0; i < kPileTiles; ++i) {
        const int c = wzRandom(0, 3);
        h->tiles[i] = wzSpriteMake(kWzKeyBanner, o[kGrainKona], 100 * c, 100 * row, 100 * c + 100,
                                   100 * row + 100, 100 * i, 0, true);
    }
    const int x = wzTrunc(g.dropperX + 20);
    for (int i = 0; i < kHoseSegments; ++i) {
        h->segments[i] =
            wzSpriteMake(kGrainKeyHoseBead, o[kGrainPipe], 320, 50, 351, 81, x, 49 - i * i / 6, true);
        h->pulse[i] = 0;
    }
    h->nozzle1 = wzSpriteMake(kGrainKeyUpperCatwalk, o[kGrainPipe], 0, 0, 63, 49, x, 36, true);
    h->nozzle2 = wzSpriteMake(kGrainKeyNozzle, o[kGrainPipe], 64, 0, 127, 49, x, 36, true);
    h->pulsePhase = 0;
    h->pulseAccumulator = 0;
}

void HoseUpdate() {
    const GrainGame& g = grainGame;
    Hose* h = Work();
    if (g.waiting) {
        for (WzSprite* s : h->tiles) wzSpriteDelete(s);
        for (WzSprite* s : h->segments) wzSpriteDelete(s);
        wzSpriteDelete(h->nozzle1);
        wzSpriteDelete(h->nozzle2);
        ++*wzCurrentState;
        return;
    }

    int top = std::max(wzTrunc(300 - (g.speed - 0.5) * 20), 200);
    if (!g.missed) top += wzRandom(0, wzTrunc(g.speed));
    for (WzSprite* s : h->tiles) wzSpritePlace(s, s->x, top);

    h->pulsePhase += g.speed;
    if (h->pulsePhase >= 2) {
        h->pulsePhase -= 2;
        Shift(h);
    }

    const int nozzleX = wzTrunc(g.dropperX + 20 - 16);
    wzSpritePlace(h->nozzle1, nozzleX, h->nozzle1->y);
    wzSpritePlace(h->nozzle2, nozzleX, h->nozzle2->y);
}

}  // namespace graincatch
