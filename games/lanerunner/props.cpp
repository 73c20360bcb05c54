// Props of the road: scenery at both sides, jump pads and balloons in the
// lanes, all drawn from one kind table.
#include <cmath>

#include "games/lanerunner/lane_draw.h"
#include "games/lanerunner/lane_tasks.h"
#include "games/lanerunner/lane_world.h"
#include "runtime/random.h"
#include "runtime/sound_table.h"

namespace lanerunner {

namespace {

// One row of the kind table: the source rectangle on its bitmap and the world width over which the
// scale is measured.
struct LanePropKind {
    int32_t bitmap;  // position in LaneWorld::objects
    int32_t left, top, width, height;
    int32_t unit;  // world units over which the scale is measured
};

// Kinds 0..8 form a 3 x 3 grid of 106 x 147 cells. Their unit of 3 measures the scale over 3 world
// units, so scenery draws about three times as large as a unit-1 prop at the same depth.
constexpr LanePropKind kLanePropTable[16] = {
    {kLanePropSheet, 0, 0, 106, 147, 3},
    {kLanePropSheet, 0, 147, 106, 147, 3},
    {kLanePropSheet, 0, 294, 106, 147, 3},
    {kLanePropSheet, 106, 0, 106, 147, 3},
    {kLanePropSheet, 106, 147, 106, 147, 3},
    {kLanePropSheet, 106, 294, 106, 147, 3},
    {kLanePropSheet, 212, 0, 106, 147, 3},
    {kLanePropSheet, 212, 147, 106, 147, 3},
    {kLanePropSheet, 212, 294, 106, 147, 3},
    {kLanePartsSheet, 293, 0, 102, 113, 1},
    {kLanePartsSheet, 133, 70, 65, 149, 1},
    {kLanePartsSheet, 198, 70, 65, 149, 1},
    {kLaneRareBalloonSheet, 0, 0, 65, 149, 1},
    {kLaneRareBalloonSheet, 65, 0, 65, 149, 1},
    {kLaneRareBalloonSheet, 130, 0, 65, 149, 1},
    {kLaneRareBalloonSheet, 195, 0, 65, 149, 1},
};

constexpr int kJumpPad = 9;
constexpr int kFirstBalloon = 10;

struct LaneProp {
    WzSprite* sprite;
    float x, height, depth;
    int32_t kind;
};

const WzStateFunc kPropTable[] = {LanePropStep, wzTaskDeleteCurrent};

// Deletes the sprite and moves the state to wzTaskDeleteCurrent; callers return at once
// afterwards.
void End(LaneProp* p) {
    wzSpriteDelete(p->sprite);
    ++*wzCurrentState;
}

void CollectBalloon(LaneProp* p) {
    LaneWorld& w = laneWorld;
    wzSoundPlay(w.sounds.get, 0);
    w.ammo += 1;
    // Ammo is capped at 50.
    if (w.ammo > 50) w.ammo = 50;
    // Makes 30 sparks at depth 0..10 and within 1 unit of the balloon sideways.
    for (int i = 0; i < 30; ++i) {
        const float depth = static_cast<float>(wzRandom(-5, 5) + 5);
        const float height = p->height + static_cast<float>(wzRandom(0, 10));
        const float x = p->x + static_cast<float>(wzRandom(-5, 5)) * 0.2f;
        LaneSparkSpawn(x, height, depth);
    }
}

}  // namespace

void LanePropSpawn(int kind, float x, float height, float depth) {
    // kind must be 0..15, since it indexes the table directly.
    const LanePropKind& row = kLanePropTable[kind];
    auto* p = static_cast<LaneProp*>(
        wzTaskCreate(kPropTable, kWzGameTaskPriority, 1, sizeof(LaneProp)));
    p->x = x;
    p->height = height;
    p->depth = depth;
    p->kind = kind;
    // The sprite stays hidden until its first step has projected it.
    p->sprite = wzSpriteMake(kLaneKeyProp, laneWorld.objects[row.bitmap], row.left, row.top,
                             row.left + row.width, row.top + row.height, 0, 0, false);
}

void LanePropStep() {
    LaneWorld& w = laneWorld;
    auto* p = static_cast<LaneProp*>(wzCurrentWork);
    const LanePropKind& row = kLanePropTable[p->kind];

    wzSpriteSetOrder(p->sprite, LaneDepthKey(p->depth));
    float px0 = 0, py0 = 0, L = 0;
    if (LaneProjectScaled(p->x, p->height, p->depth, static_cast<float>(row.unit), &px0, &py0,
                          &L)) {
        const float W = static_cast<float>(row.width) * L;
        const float H = static_cast<float>(row.height) * L;
        // The prop is anchored at bottom centre on the projected point.
        const int left = wzTrunc(px0 - W * 0.5f);
        const int top = wzTrunc(py0 - H);
        wzSpriteStretch(p->sprite, left, top, wzTrunc(left + W), wzTrunc(top + H));
        p->sprite->visible = 1;
    } else {
        p->sprite->visible = 0;
    }

    // Props stand still after a crash, but a sweep still moves them and ends them.
    if (!w.crashed || w.sweep) {
        p->depth -= w.speed;
        if (p->depth < 0 || w.sweep) {
            End(p);
            return;
        }
    }

    // Only pads and balloons react, and only while within two steps' travel of the rider.
    if (p->kind < kJumpPad || std::fabs(p->depth) >= 2.0f * w.speed) return;
    if (p->kind == kJumpPad) {
        if (w.height <= 16.0f && std::fabs(p->x - w.riderX) < 8.0f) {
            wzSoundPlay(w.sounds.jump, 0);
            // From the ground, an upward speed of 18 under 0.35 gravity rises about 454 in 51
            // steps, taking the rider to near 467, above the 460 a balloon needs.
            w.verticalSpeed = 18.0f;
            w.combo = 0;
        }
    } else if (p->kind >= kFirstBalloon) {
        // Balloons spawn at 457 in a lane; the rider must be at 460 or higher and within 6 of the
        // balloon's x.
        if (w.height >= 460.0f && std::fabs(p->x - w.riderX) < 6.0f) {
            CollectBalloon(p);
            End(p);
        }
    }
}

}  // namespace lanerunner
