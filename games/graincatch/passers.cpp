// The rare passers-by that cross a catwalk; they never touch the play.
#include "games/graincatch/grain_game.h"
#include "games/graincatch/grain_tasks.h"
#include "runtime/random.h"

namespace graincatch {

namespace {

// Each passer-by is its own task that calls PasserByMove every cycle until that step moves the
// task on to the table's deleting entry. SpawnPasserBy puts the sprite on one of two rows at a
// field edge, and each move walks it across by its velocity times the shared game speed, then
// picks a walk frame from kLooks.
const WzStateFunc kPasserTable[] = {PasserByMove, wzTaskDeleteCurrent};

struct PasserLook {
    int width, step;
    int rightTop, leftTop;  // rows by the facing
    int height;
    int cycle;  // phase period in frames
};

const PasserLook kLooks[3] = {
    {54, 55, 0, 120, 119, 8},
    {62, 63, 240, 361, 120, 8},
    {80, 81, 597, 482, 114, 4},
};

PasserBy* Passer() { return static_cast<PasserBy*>(wzCurrentWork); }

void SetFrame(PasserBy* p, int top) {
    const PasserLook& look = kLooks[p->kind];
    const int period = look.cycle;
    // Folds the phase into a back-and-forth walk: with a cycle of 8, phases 0 to 7 give frames 0,
    // 1, 2, 3, 4, 3, 2, 1, and each frame sits step pixels further right on the sheet.
    int f = wzTrunc(p->phase) % period;
    // The C++ remainder keeps the sign of a negative phase, so this brings the frame back into
    // 0..period-1.
    if (f < 0) f += period;
    if (f > period / 2) f = period - f;
    const int left = look.step * f;
    wzSpriteSetSource(p->sprite, left, top, left + look.width, top + look.height);
}

}  // namespace

void SpawnPasserBy(int kind) {
    auto* p =
        static_cast<PasserBy*>(wzTaskCreate(kPasserTable, kWzGameTaskPriority, 1, sizeof(PasserBy)));
    if (!p) return;
    p->y = 17;
    if (wzRandom(0, 1) == 0) p->y = 149;
    p->x = 400;
    int direction = -1;
    if (wzRandom(0, 1) == 0) {
        p->x = -80;
        direction = 1;
    }
    const PasserLook& look = kLooks[kind];
    const int top = direction > 0 ? look.rightTop : look.leftTop;
    p->kind = kind;
    if (kind == 0) {
        // This one always walks in from the right.
        p->x = 400;
        p->velocity = -2;
    } else {
        p->velocity = (kind == 1 ? 4 : 32) * direction;
    }
    p->phase = 0;
    p->sprite = wzSpriteMake(kGrainKeyPasser, grainAssets.objects[kGrainSonota], 0, top, look.width,
                             top + look.height, wzTrunc(p->x), wzTrunc(p->y), true);
}

void PasserByMove() {
    const GrainGame& g = grainGame;
    PasserBy* p = Passer();
    // The sprite is removed once the round is back to waiting or the passer is past either spawn
    // edge, 400 or -80. The state then steps to the deleting entry.
    if (g.waiting || p->x > 400 || p->x < -80) {
        wzSpriteDelete(p->sprite);
        ++*wzCurrentState;
        return;
    }
    p->x += p->velocity * g.speed;
    wzSpritePlace(p->sprite, wzTrunc(p->x), wzTrunc(p->y));
    p->phase += g.speed;

    int top = p->sprite->srcTop;
    if (p->kind == 0) {
        // It turns toward the character on its own catwalk.
        const float other = p->y == 17 ? g.dropperX : g.playerX;
        top = p->x < other ? 0 : 120;
    }
    SetFrame(p, top);
}

}  // namespace graincatch
