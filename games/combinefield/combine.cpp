// The combine: nine sprites in the lower middle of the field that lean,
// roll, bob and jitter, show the crash and the lose pose, and throw chaff.
#include <cmath>

#include "games/combinefield/orchard_draw.h"
#include "games/combinefield/orchard_tasks.h"
#include "games/combinefield/orchard_world.h"
#include "runtime/random.h"

namespace combinefield {

namespace {

constexpr int kPartCount = kOrchardCombineParts;

// One sprite of the combine: its source rectangle on the combine sheet, its rest position, `lean`,
// the pixels it shifts per unit of tilt, and `bob`, how far it rises at the top of a bounce.
struct CombinePart {
    int left, top, right, bottom;
    int x, y;
    float lean, bob;
};

// Entry i becomes the sprite keyed kOrchardKeyCombine + i. Entries 4 to 6 share one rest position.
constexpr CombinePart kParts[kPartCount] = {
    {0, 0, 175, 104, 108, 173, 4, 1},      {0, 105, 175, 206, 108, 254, 0, 0},
    {0, 207, 175, 315, 108, 231, 2, 4},    {0, 316, 175, 430, 108, 189, 4, 4},
    {176, 0, 268, 96, 154, 136, 4, 8},     {269, 0, 361, 96, 154, 136, 4, 8},
    {176, 485, 268, 581, 154, 136, 4, 8},  {0, 431, 175, 504, 108, 229, 4, 4},
    {0, 653, 175, 700, 108, 214, 4, 4},
};

constexpr int kCab = 5;     // the part with the changing picture
constexpr int kTracks = 7;  // the part with the rolling picture

const WzStateFunc kCombineTable[] = {OrchardCombineStep, wzTaskDeleteCurrent};

const WzStateFunc kChaffTable[] = {OrchardChaffStep, wzTaskDeleteCurrent};

// With no tilt the cab shows the picture at (269, 0) and the clock is set to 10. The first tilted
// step then pushes the clock past 10 and switches the picture at once. While tilting, the picture
// is re-picked whenever the clock passes 10: column 176 for a left tilt and 269 for a right one,
// row 97 or 194 at random. At speed 2 that happens every sixth step.
void StepLean(OrchardCombine* c, const OrchardWorld& w) {
    WzSprite* cab = c->parts[kCab];
    if (w.tilt == 0) {
        wzSpriteMoveSource(cab, 269, 0);
        c->leanClock = 10;
        return;
    }
    c->leanClock += w.speed;
    if (c->leanClock > 10) {
        c->leanClock = 0;
        const int top = 97 * (1 + wzRandom(0, 1));
        wzSpriteMoveSource(cab, w.tilt < 0 ? 176 : 269, top);
    }
}

}  // namespace

// One task holds all nine sprites. They are made at their rest positions from the combine sheet,
// and the three phases start at zero.
void OrchardCombineCreate() {
    auto* c = static_cast<OrchardCombine*>(
        wzTaskCreate(kCombineTable, kWzGameTaskPriority, 1, sizeof(OrchardCombine)));
    for (int i = 0; i < kPartCount; ++i) {
        const CombinePart& p = kParts[i];
        c->parts[i] = wzSpriteMake(kOrchardKeyCombine + i,
                                   orchardWorld.images[kOrchardCombineSheet], p.left, p.top,
                                   p.right, p.bottom, p.x, p.y, true);
    }
    c->trackPhase = 0;
    c->bobPhase = 0;
    c->leanClock = 0;
}

void OrchardCombineStep() {
    const OrchardWorld& w = orchardWorld;
    auto* c = static_cast<OrchardCombine*>(wzCurrentWork);
    // The sweep check comes first, so on a sweep step nothing is placed or spawned before the
    // sprites are deleted and the task is killed.
    if (w.sweep != 0) {
        for (WzSprite* s : c->parts) wzSpriteDelete(s);
        wzTaskGoTo(WzOneStepState::Kill);
        return;
    }

    // During the rare look the tracks are hidden. Unless crashed, one front chaff a step is thrown
    // from near (240, 245) with a small sideways speed and no vertical speed.
    if (w.rareLook) {
        c->parts[kTracks]->visible = 0;
        if (!w.crashed) {
            const float vx = static_cast<float>(wzRandom(-10, 10)) * 0.1f;
            const int y = 245 + wzRandom(0, 10);
            const int x = 240 + wzRandom(-10, 10);
            OrchardChaffSpawn(x, y, vx, 0.0f, 1);
        }
    } else {
        c->parts[kTracks]->visible = 1;
    }

    StepLean(c, w);
    // This runs after StepLean, so the crash picture overrides whatever lean picture was chosen.
    if (w.crashed) wzSpriteMoveSource(c->parts[kCab], 269, 388);

    // The phase runs 0 to 4 in steps of 0.25 x speed. Frame 3 is folded to 1, so the tracks cycle
    // through rows 431, 505, 579, 505. At speed 1 each frame lasts 4 steps.
    c->trackPhase += 0.25f * w.speed;
    while (c->trackPhase >= 4.0f) c->trackPhase -= 4.0f;
    int frame = wzTrunc(c->trackPhase);
    if (frame == 3) frame = 1;
    wzSpriteMoveSource(c->parts[kTracks], 0, 431 + 74 * frame);

    // The phase is never wrapped; |sin| gives a bounce from 0 to 1 that repeats every π of phase,
    // about 12.6 steps at speed 1.
    c->bobPhase += 0.25f * w.speed;
    const float s = std::fabs(std::sin(c->bobPhase));
    const float t = w.tilt;
    // Each part gets 0 or 1 px of jitter on each axis, a sideways shift of tilt x lean and a lift
    // of s x bob. Part 0 at tilt 1 and s 0.5 lands at x 112 or 113 and y 172 or 173.
    for (int i = 0; i < kPartCount; ++i) {
        const CombinePart& p = kParts[i];
        const int rx = wzRandom(0, 1);
        const int ry = wzRandom(0, 1);
        wzSpritePlace(c->parts[i], wzTrunc(p.x + rx + t * p.lean),
                     wzTrunc(p.y + ry - s * p.bob));
    }

    // The lose pose stretches the 92-wide cab picture to 184 x 96. It starts 46 to the left, half
    // of 92, so the doubled picture stays centred on the cab. The return skips the chaff.
    if (w.losePose) {
        const CombinePart& p = kParts[kCab];
        const int rx = wzRandom(0, 1);
        const int ry = wzRandom(0, 1);
        const int left = wzTrunc(p.x + rx + t * p.lean - 46);
        const int top = wzTrunc(p.y + ry - s * p.bob);
        wzSpriteStretch(c->parts[kCab], left, top, left + 184, top + 96);
        return;
    }

    if (w.crashed) return;
    // While running normally, two chaff a step are thrown up behind the combine from x 200 with vx
    // from -10 to 10 and vy -10.
    for (int i = 0; i < 2; ++i) {
        const float vx = static_cast<float>(wzRandom(-100, 100)) * 0.1f;
        const int y = 200 + wzRandom(0, 50);
        OrchardChaffSpawn(200, y, vx, -10.0f, 0);
    }
}

// Each particle is its own task with a 3 x 3 picture from the parts sheet. `front` picks the key
// that sits in front of or behind the combine parts.
void OrchardChaffSpawn(int x, int y, float vx, float vy, int front) {
    auto* p = static_cast<ChaffParticle*>(
        wzTaskCreate(kChaffTable, kWzGameTaskPriority, 1, sizeof(ChaffParticle)));
    p->x = static_cast<float>(x);
    p->y = static_cast<float>(y);
    p->vx = vx;
    p->vy = vy;
    p->sprite = wzSpriteMake(front ? kOrchardKeyChaffFront : kOrchardKeyChaffBehind,
                             orchardWorld.images[kOrchardParts], 37, 232, 40, 235, x, y, true);
    p->age = 0;
}

void OrchardChaffStep() {
    auto* p = static_cast<ChaffParticle*>(wzCurrentWork);
    p->x += p->vx;
    p->y += p->vy;
    // Gravity adds 1 a step: a particle thrown at vy -10 rises for 10 steps, then falls. Age past
    // 30 removes it, after 31 steps.
    p->vy += 1.0f;
    wzSpritePlace(p->sprite, wzTrunc(p->x), wzTrunc(p->y));
    p->age += 1;
    if (p->age > 30 || orchardWorld.sweep != 0) {
        wzSpriteDelete(p->sprite);
        wzTaskGoTo(WzOneStepState::Kill);
    }
}

}  // namespace combinefield
