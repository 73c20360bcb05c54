// Field objects: crop tiles, border posts and obstacles, each a task that
// comes towards the combine, draws itself in perspective, moves by its
// kind and reports a collision.
#include <cmath>

#include "games/combinefield/orchard_draw.h"
#include "games/combinefield/orchard_tasks.h"
#include "games/combinefield/orchard_world.h"
#include "runtime/projector.h"
#include "runtime/random.h"

namespace combinefield {

namespace {

enum Motion : int32_t { kStill = 0, kDriftRight = 1, kDriftLeft = 2, kRise = 3, kFall = 4 };

// `width` and `height` are the source size and also set the object's size in the field through
// Draw's scale.
struct FieldObjectKind {
    int32_t image;  // position in OrchardWorld::images
    int32_t srcLeft, srcTop, width, height;
    int32_t motion;
};

// The index is the kind. Kinds 27 and 28 have a second picture 178 rows below `srcTop`, and the
// step flips between the two.
constexpr FieldObjectKind FieldKindTable[kOrchardKindCount] = {
    {kOrchardParts, 0, 209, 190, 100, kStill},
    {kOrchardParts, 191, 209, 190, 100, kStill},
    {kOrchardParts, 0, 310, 190, 100, kStill},
    {kOrchardParts, 191, 310, 190, 100, kStill},
    {kOrchardParts, 291, 663, 24, 125, kStill},
    {kOrchardRockSheet, 0, 0, 175, 140, kStill},
    {kOrchardRockSheet, 176, 0, 175, 140, kStill},
    {kOrchardRockSheet, 0, 141, 175, 140, kStill},
    {kOrchardRockSheet, 176, 141, 175, 140, kStill},
    {kOrchardRockSheet, 0, 282, 175, 140, kStill},
    {kOrchardBigSheet, 0, 0, 289, 177, kStill},
    {kOrchardBigSheet, 0, 178, 289, 177, kStill},
    {kOrchardBigSheet, 0, 356, 289, 177, kStill},
    {kOrchardBigSheet, 0, 712, 289, 177, kStill},
    {kOrchardBigSheet, 0, 534, 289, 177, kRise},
    {kOrchardBigSheet, 0, 890, 289, 177, kRise},
    {kOrchardBigSheet, 0, 1068, 289, 177, kDriftLeft},
    {kOrchardBigSheet, 0, 1246, 289, 177, kDriftRight},
    {kOrchardBigSheet, 0, 3026, 289, 177, kStill},
    {kOrchardBigSheet, 0, 3204, 289, 177, kStill},
    {kOrchardBigSheet, 0, 3382, 289, 177, kStill},
    {kOrchardBigSheet, 0, 3560, 289, 177, kStill},
    {kOrchardBigSheet, 0, 3738, 289, 177, kStill},
    {kOrchardBigSheet, 0, 3916, 289, 177, kStill},
    {kOrchardRockSheet, 176, 282, 175, 140, kFall},
    {kOrchardBigSheet, 0, 4094, 289, 177, kFall},
    {kOrchardRockSheet, 176, 282, 175, 140, kStill},
    {kOrchardBigSheet, 0, 2492, 289, 177, kDriftLeft},
    {kOrchardBigSheet, 0, 1424, 289, 177, kDriftRight},
    {kOrchardBigSheet, 0, 1424, 289, 177, kDriftRight},
    {kOrchardFigureSheet, 0, 0, 93, 204, kStill},
    {kOrchardFigureSheet, 188, 0, 93, 204, kStill},
    {kOrchardFigureSheet, 0, 205, 93, 204, kRise},
    {kOrchardFigureSheet, 188, 205, 93, 204, kRise},
    {kOrchardFigureSheet, 0, 410, 93, 204, kStill},
    {kOrchardFigureSheet, 188, 410, 93, 204, kStill},
    {kOrchardFigureSheet, 0, 615, 93, 204, kRise},
    {kOrchardFigureSheet, 94, 0, 93, 204, kStill},
    {kOrchardFigureSheet, 282, 0, 93, 204, kStill},
    {kOrchardFigureSheet, 94, 205, 93, 204, kRise},
    {kOrchardFigureSheet, 282, 205, 93, 204, kRise},
    {kOrchardFigureSheet, 94, 410, 93, 204, kStill},
    {kOrchardFigureSheet, 282, 410, 93, 204, kStill},
    {kOrchardFigureSheet, 282, 615, 93, 204, kRise},
};

// On spawn, kinds 5 to 23 may be swapped for a figure kind 30 to 43. Tiles, posts and kinds 24 to
// 29 are never swapped.
constexpr int kFirstObstacle = 5;
constexpr int kLastReplaceable = 23;
constexpr int kFirstFigure = 30;
constexpr int kLastFigure = 43;

const WzStateFunc kObjectTable[] = {OrchardObjectStep, wzTaskDeleteCurrent};

// Callers return right after End, since the task is dead.
void End(FieldObject* o) {
    wzSpriteDelete(o->sprite);
    wzTaskGoTo(WzOneStepState::Kill);
}

// The base point and the point one unit to its right are projected. Their pixel gap is the scale,
// and a tenth of it applies to each source pixel. If one unit spans 2 px, a 190 x 100 crop tile is
// drawn 38 x 20, bottom-centred on the projected base. If the base does not project, the sprite is
// hidden.
void Draw(FieldObject* o, const FieldObjectKind& row) {
    float px1 = 0, py1 = 0, px = 0, py = 0;
    ProjectPoint(o->x + 1.0f, o->height, o->depth, &px1, &py1);
    if (!ProjectPoint(o->x, o->height, o->depth, &px, &py)) {
        o->sprite->visible = 0;
        return;
    }
    const float L = std::fabs(px1 - px) * 0.1f;
    const float W = static_cast<float>(row.width) * L;
    const float H = static_cast<float>(row.height) * L;
    const int left = wzTrunc(px - W / 2.0f);
    const int top = wzTrunc(py - H);
    wzSpriteStretch(o->sprite, left, top, wzTrunc(left + W), wzTrunc(top + H));
    o->sprite->visible = 1;
}

// Drifters move 0.45 x speed a step and stop at ±30. A riser climbs by speed only once nearer than
// depth 90 and stops at ground height 0. A faller drops 2 x speed a step to 0.
void Move(FieldObject* o, const FieldObjectKind& row, float speed) {
    switch (row.motion) {
        case kDriftRight:
            o->x += 0.45f * speed;
            if (o->x > 30.0f) o->x = 30.0f;
            break;
        case kDriftLeft:
            o->x -= 0.45f * speed;
            if (o->x < -30.0f) o->x = -30.0f;
            break;
        case kRise:
            if (o->depth < 90.0f) {
                o->height += speed;
                if (o->height > 0) o->height = 0;
            }
            break;
        case kFall:
            o->height -= 2.0f * speed;
            if (o->height < 0) o->height = 0;
            break;
        default:
            break;
    }
}

}  // namespace

// A wzChance(10000) draw may swap an obstacle for a figure before the row is read, so the figure's
// picture and motion are used. Rising kinds start at height -30 and falling ones at 100, whatever
// height is passed. The sprite starts hidden until Draw shows it.
void OrchardObjectSpawn(int kind, float x, float height, float depth) {
    auto* o = static_cast<FieldObject*>(
        wzTaskCreate(kObjectTable, kWzGameTaskPriority, 1, sizeof(FieldObject)));
    if (kind >= kFirstObstacle && kind <= kLastReplaceable && wzChance(10000))
        kind = wzRandom(kFirstFigure, kLastFigure);
    o->x = x;
    o->height = height;
    o->depth = depth;
    const FieldObjectKind& row = FieldKindTable[kind];
    o->sprite = wzSpriteMake(kOrchardKeyObject, orchardWorld.images[row.image], row.srcLeft,
                             row.srcTop, row.srcLeft + row.width, row.srcTop + row.height, 0, 0,
                             false);
    o->phase = 0;
    o->kind = kind;
    if (row.motion == kRise) o->height = -30.0f;
    if (row.motion == kFall) o->height = 100.0f;
}

// Two border posts stand at x ±40. Thirteen tiles stand every 15 from -90 to 90, each a random
// crop kind 0 to 3.
void SpawnCropRow(float depth) {
    static constexpr float kTileX[13] = {0, -15, -30, 15, 30, 45, -45, 60, -60, 75, -75, 90, -90};
    OrchardObjectSpawn(4, -40.0f, 0.0f, depth);
    OrchardObjectSpawn(4, 40.0f, 0.0f, depth);
    for (float x : kTileX) OrchardObjectSpawn(wzRandom(0, 3), x, 0.0f, depth);
}

void OrchardObjectStep() {
    OrchardWorld& w = orchardWorld;
    auto* o = static_cast<FieldObject*>(wzCurrentWork);
    const FieldObjectKind& row = FieldKindTable[o->kind];

    // Nearer objects get larger order keys and draw in front: depth 300 gives 5400 and depth 0
    // gives 6000.
    wzSpriteSetOrder(o->sprite, static_cast<uint32_t>(wzTrunc(6000.0f - 2.0f * o->depth)));
    // Drawing comes before the removal checks, so the sprite is placed even on the step the object
    // ends.
    Draw(o, row);

    if (w.sweep != 0) {
        End(o);
        return;
    }
    // While crashed, objects stop coming nearer but still run their own motion.
    if (!w.crashed) {
        o->depth -= w.speed;
        if (o->depth < 0) {
            End(o);
            return;
        }
    }

    Move(o, row, w.speed);

    // The phase runs 0 to 2 in steps of 0.05 x speed and truncates to frame 0 or 1, so each
    // picture lasts 20 steps at speed 1.
    if (o->kind == 27 || o->kind == 28) {
        o->phase += 0.05f * w.speed;
        while (o->phase >= 2.0f) o->phase -= 2.0f;
        wzSpriteMoveSource(o->sprite, 0, row.srcTop + 178 * wzTrunc(o->phase));
    }

    // Tiles and posts never collide.
    if (o->kind < kFirstObstacle) return;
    const float halfWidth = o->kind >= kFirstFigure ? 5.0f : 10.0f;
    // The depth window is ±2 x speed around 10. It is wider than one step's move, so an object
    // can't pass depth 10 unchecked. Height under 5 lets risers that are still low collide, and
    // fallers only once they are down. Figures need to be within 5 sideways, others within 10. For
    // example, at speed 3 an obstacle at depth 14.5 is within 6 of 10.
    if (std::fabs(o->depth - 10.0f) < 2.0f * w.speed && o->height < 5.0f &&
        std::fabs(o->x - w.playerX) < halfWidth)
        w.crashed = 1;
}

}  // namespace combinefield
