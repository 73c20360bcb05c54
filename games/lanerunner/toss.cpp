// Thrown objects: each flies from the rider toward its item, closing in by
// a growing share of the remaining way, and scores when it arrives.
#include <cmath>

#include "games/lanerunner/lane_draw.h"
#include "games/lanerunner/lane_tasks.h"
#include "games/lanerunner/lane_world.h"
#include "runtime/random.h"
#include "runtime/sound_table.h"

namespace lanerunner {

namespace {

// A thrown object's world position, the item slot it flies to, and the divisor: each step it
// covers 1/divisor of the remaining way.
struct LaneToss {
    WzSprite* sprite;
    float x, height, depth;
    int32_t itemSlot;
    float divisor;
};

const WzStateFunc kTossTable[] = {LaneTossStep, wzTaskDeleteCurrent};

// Each hit adds combo + 1 to the score and then raises the combo. For example, combo 4 adds 5 and
// becomes 5. The score is capped at 99999 and the combo at 99. Three sparks are scattered by
// wzRandom(-1, 1)/3 on each axis, 2 higher.
void Arrive(LaneToss* t, LaneItem& item) {
    LaneWorld& w = laneWorld;
    item.mark = 2;
    if (wzChance(100)) item.mark = 3;
    w.score += w.combo + 1.0f;
    if (w.score > 99999.0f) w.score = 99999.0f;
    w.combo += 1.0f;
    if (w.combo > 99.0f) w.combo = 99.0f;
    wzSoundPlay(w.sounds.ok, 0);
    for (int i = 0; i < 3; ++i) {
        const float depth = t->depth + static_cast<float>(wzRandom(-1, 1)) / 3.0f;
        const float height = t->height + static_cast<float>(wzRandom(-1, 1)) / 3.0f + 2.0f;
        const float x = t->x + static_cast<float>(wzRandom(-1, 1)) / 3.0f;
        LaneSparkSpawn(x, height, depth);
    }
}

}  // namespace

// Starts at the rider's x, 10 below the rider's height and at depth 0, with divisor 8. The sprite
// stays hidden until it is first projected.
void LaneTossSpawn(int itemSlot) {
    const LaneWorld& w = laneWorld;
    auto* t = static_cast<LaneToss*>(
        wzTaskCreate(kTossTable, kWzGameTaskPriority, 1, sizeof(LaneToss)));
    t->x = w.riderX;
    t->height = w.height - 10.0f;
    t->depth = 0;
    t->itemSlot = itemSlot;
    t->divisor = 8.0f;
    t->sprite = wzSpriteMake(kLaneKeyToss, w.objects[kLanePartsSheet], 0, 148, 51, 176, 0, 0, false);
}

void LaneTossStep() {
    LaneWorld& w = laneWorld;
    auto* t = static_cast<LaneToss*>(wzCurrentWork);
    LaneItem& item = w.items[t->itemSlot];

    // The divisor falls by speed × 0.1 per step, down to 1, where a step lands on the target. At
    // speed 0.7 that takes about 100 steps. The target is read again each step, so the throw
    // follows a moving item.
    t->divisor -= w.speed * 0.1f;
    if (t->divisor < 1.0f) t->divisor = 1.0f;
    const float tx = item.x;
    const float th = item.height + 8.0f;
    const float td = item.depth;
    t->x += (tx - t->x) / t->divisor;
    t->height += (th - t->height) / t->divisor;
    t->depth += (td - t->depth) / t->divisor;
    const float dx = tx - t->x;
    const float dh = th - t->height;
    const float dd = td - t->depth;
    // Counts as arrived within 3 units of a point 8 above the item.
    const bool arrived = std::sqrt(dx * dx + dh * dh + dd * dd) <= 3.0f;
    if (arrived) Arrive(t, item);

    wzSpriteSetOrder(t->sprite, LaneDepthKey(t->depth));
    float px0 = 0, py0 = 0, L = 0;
    // The 51 × 35 cell is scaled by L and anchored at its bottom centre. The sprite is hidden when
    // projection fails.
    if (LaneProjectScaled(t->x, t->height, t->depth, 1.0f, &px0, &py0, &L)) {
        const int left = wzTrunc(px0 - 25.5f * L);
        const int top = wzTrunc(py0 - 35.0f * L);
        wzSpriteStretch(t->sprite, left, top, wzTrunc(left + 51.0f * L), wzTrunc(top + 35.0f * L));
        t->sprite->visible = 1;
    } else {
        t->sprite->visible = 0;
    }

    // The sprite is deleted in the same step it arrives, so the sparks mark the hit.
    if (arrived || w.sweep) {
        wzSpriteDelete(t->sprite);
        ++*wzCurrentState;
    }
}

}  // namespace lanerunner
