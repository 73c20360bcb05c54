// Sparks and snowflakes: short-lived points that stream past the rider.
#include <cmath>

#include "games/lanerunner/lane_draw.h"
#include "games/lanerunner/lane_tasks.h"
#include "games/lanerunner/lane_world.h"
#include "runtime/random.h"

namespace lanerunner {

namespace {

// Work area of one particle task; phase is an angle in radians that sets the direction of its
// drift.
struct LaneParticle {
    WzSprite* sprite;
    float x, height, depth;
    float age;
    float phase;
};

const WzStateFunc kSparkTable[] = {LaneSparkStep, wzTaskDeleteCurrent};
// Advance moves the state from the step entry to wzTaskDeleteCurrent, which ends the task.
const WzStateFunc kSnowTable[] = {LaneSnowStep, wzTaskDeleteCurrent};

void Spawn(const WzStateFunc* table, int srcLeft, int srcTop, float x, float height,
           float depth) {
    auto* p = static_cast<LaneParticle*>(
        wzTaskCreate(table, kWzGameTaskPriority, 1, sizeof(LaneParticle)));
    p->x = x;
    p->height = height;
    p->depth = depth;
    p->age = 0;
    // Gives 0..6.38 in hundredths, a little over one full turn of 6.28.
    p->phase = static_cast<float>(wzRandom(0, 638)) * 0.01f;
    p->sprite = wzSpriteMake(kLaneKeyRoad, laneWorld.objects[kLanePartsSheet], srcLeft, srcTop,
                             srcLeft + 13, srcTop + 13, 0, 0, true);
}

// The shared tail of both steps: approach, key, drawing and ageing. A spark
// picks a new cell of its 3 x 4 block every step it is seen.
void Advance(LaneParticle* p, bool newCell) {
    const LaneWorld& w = laneWorld;
    // Once the rider has crashed, particles stop moving in depth but still age.
    if (!w.crashed) p->depth -= w.speed;
    p->phase += 0.001f;
    wzSpriteSetOrder(p->sprite, LaneDepthKey(p->depth));

    float px0 = 0, py0 = 0, L = 0;
    if (LaneProjectScaled(p->x, p->height, p->depth, 1.0f, &px0, &py0, &L)) {
        if (newCell) {
            // With a in 0..2 and b in 0..3, the cells sit at x 0, 13 and 26 and at y 70, 83, 96
            // and 109.
            const int a = wzRandom(0, 2);
            const int b = wzRandom(0, 3);
            wzSpriteMoveSource(p->sprite, 13 * a, 70 + 13 * b);
        }
        // Capping L at 1 keeps a particle at 13 pixels or less; L 0.5 gives a 6.5-pixel square
        // centred on the projected point.
        if (L > 1.0f) L = 1.0f;
        const float s = 13.0f * L;
        const int left = wzTrunc(px0 - s * 0.5f);
        const int top = wzTrunc(py0 - s * 0.5f);
        wzSpriteStretch(p->sprite, left, top, wzTrunc(left + s), wzTrunc(top + s));
        p->sprite->visible = 1;
    } else {
        p->sprite->visible = 0;
    }

    p->age += 1;
    // A particle lives 31 steps, or ends at once when a sweep clears the road.
    if (p->age > 30 || w.sweep) {
        wzSpriteDelete(p->sprite);
        ++*wzCurrentState;
    }
}

}  // namespace

void LaneSparkSpawn(float x, float height, float depth) {
    Spawn(kSparkTable, 0, 70, x, height, depth);
}

void LaneSnowSpawn(float x, float height, float depth) {
    Spawn(kSnowTable, 26, 190, x, height, depth);
}

void LaneSparkStep() {
    auto* p = static_cast<LaneParticle*>(wzCurrentWork);
    // The phase changes by only 0.001 per step, so a spark travels a nearly straight line of about
    // 0.05 units per step, in the direction its phase picked.
    p->x += std::sin(p->phase) * 0.05f;
    p->height += std::cos(p->phase) * 0.05f;
    Advance(p, true);
}

void LaneSnowStep() {
    auto* p = static_cast<LaneParticle*>(wzCurrentWork);
    p->x += std::sin(p->phase) * 0.1f;
    // Snow sinks 0.1 per step and sways sideways by up to 0.1.
    p->height -= 0.1f;
    Advance(p, false);
}

void LaneSpawnParticles() {
    const LaneWorld& w = laneWorld;
    const int count = w.winter ? 15 : 10;
    for (int i = 0; i < count; ++i) {
        const float depth = static_cast<float>(wzRandom(0, 100));
        // Height is relative to the rider: on the ground (13) the range is 0..40, and at height
        // 113 it is 100..140.
        const float height = static_cast<float>(wzRandom(0, 40)) + w.height - kLaneGround;
        const float x = static_cast<float>(wzRandom(-40, 40));
        if (w.winter) {
            LaneSnowSpawn(x, height, depth);
        } else {
            LaneSparkSpawn(x, height, depth);
        }
    }
}

}  // namespace lanerunner
