// The thrower walking its slanted path in the background: it walks to a
// target, throws, and picks the next target, now and then one aimed at
// the robot.
#include <cmath>

#include "games/throwdodge/dodge_game.h"
#include "games/throwdodge/dodge_tasks.h"
#include "runtime/random.h"

namespace throwdodge {

namespace {

constexpr float kStartX = 112;
constexpr int kPathEnd = 224;
constexpr int kFrameStep = 47;
constexpr float kMaxThrowFactor = 6;

// Indices into kThrowerTable: Walk runs ThrowerWalk, Throw runs ThrowerThrow, and Kill deletes the
// task.
enum class ThrowerStep : int16_t { Walk = 0, Throw = 1, Kill = 2 };
const WzStateFunc kThrowerTable[] = {ThrowerWalk, ThrowerThrow, wzTaskDeleteCurrent};

// The path climbs 17 pixels from its left end (y 67) to its right end (y 50).
void PlaceOnPath(ThrowerState* t) {
    // The sprite sits 100 pixels right of the path position, so x 112 is placed at (212, 58),
    // since 112 × 0.0759 + 50 is about 58.5.
    wzSpritePlace(t->sprite, wzTrunc(t->x + 100.0f),
               wzTrunc((kPathEnd - t->x) * 0.07589285714285714 + 50));
}

bool Halted() { return dodgeGame.hit || dodgeGame.freezeTimer > 0; }

}  // namespace

void ThrowerCreate() {
    auto* t = static_cast<ThrowerState*>(
        wzTaskCreate(kThrowerTable, kWzGameTaskPriority, 1, sizeof(ThrowerState)));
    t->x = kStartX;
    t->phase = 0;
    t->facing = 0;
    t->sprite = wzSpriteCreate(kDodgeKeyThrower);
    t->sprite->object = dodgeAssets.bitmaps[kDodgeParts];
    wzSpriteSetSource(t->sprite, 0, 0, 46, 72);
    PlaceOnPath(t);
    t->sprite->visible = 1;
    t->target = wzRandom(0, kPathEnd);
}

void ThrowerWalk() {
    auto* t = static_cast<ThrowerState*>(wzCurrentWork);
    DodgeGame& g = dodgeGame;
    // Until a round starts, the thrower is put back at its start point, facing 0, in frame 0, on
    // every step.
    if (!g.started) {
        t->phase = 0;
        t->facing = 0;
        t->x = kStartX;
        wzSpriteMoveSource(t->sprite, 0, 0);
        PlaceOnPath(t);
        return;
    }
    if (Halted()) return;

    const float step = g.speed * g.throwFactor;
    // The thrower arrives when one step would reach or pass the target, and it throws from its
    // current x without snapping onto the target.
    if (step >= std::fabs(static_cast<float>(t->target) - t->x)) {
        t->phase = 0;
        SpawnThrownObject(wzTrunc(t->x), t->facing);
        g.speed += 0.002f;
        g.throwFactor += 0.1f;
        // Each throw adds 0.002 to the speed and 0.1 to throwFactor, which stops at 6, so the walk
        // step speed × throwFactor keeps growing.
        if (g.throwFactor > kMaxThrowFactor) g.throwFactor = kMaxThrowFactor;
        ++*wzCurrentState;
        return;
    }
    if (static_cast<float>(t->target) > t->x) {
        t->facing = 1;
        t->x += step;
    } else {
        t->facing = 0;
        t->x -= step;
    }
    t->phase += 0.2f;
    while (t->phase > 2) t->phase -= 2;
    const int f = wzTrunc(t->phase);
    // The frame is the whole part of phase, offset by four when facing 1, and frames lie 47 pixels
    // apart in the strip.
    wzSpriteMoveSource(t->sprite, kFrameStep * (t->facing ? f + 4 : f), 0);
    PlaceOnPath(t);
}

void ThrowerThrow() {
    auto* t = static_cast<ThrowerState*>(wzCurrentWork);
    const DodgeGame& g = dodgeGame;
    if (!g.started) {
        wzTaskGoTo(ThrowerStep::Walk);
        return;
    }
    if (Halted()) return;

    t->phase += 0.2f * g.speed;
    if (t->phase <= 2) {
        const int f = wzTrunc(t->phase);
        // The throw plays its frames backward as phase rises from 0 past 2: frames 3, 2, 1 when
        // facing 0, or 7, 6, 5 when facing 1.
        wzSpriteMoveSource(t->sprite, kFrameStep * (t->facing ? 7 - f : 3 - f), 0);
        PlaceOnPath(t);
        return;
    }
    t->target = wzRandom(0, kPathEnd);
    if (wzRandom(0, 5) == 0) {
        // Aimed: the object lands at twice the target, near the robot.
        const int aimed = wzTrunc(wzRandom(-10, 10) + g.robotX * 0.5 + 30);
        t->target = aimed < 0 ? 0 : (aimed > kPathEnd ? kPathEnd : aimed);
    }
    wzTaskGoTo(ThrowerStep::Walk);
}

}  // namespace throwdodge
