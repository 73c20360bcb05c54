// The rider: six parts of one sheet, posed by the rider's situation and
// bobbing with phases that advance with the speed.
#include <cmath>

#include "games/lanerunner/lane_draw.h"
#include "games/lanerunner/lane_tasks.h"
#include "games/lanerunner/lane_world.h"
#include "runtime/game_module.h"

namespace lanerunner {

namespace {

constexpr int kParts = 6;

// Work area: the six part sprites, the body phase, and the separate phases that bob parts 0 and 1.
struct LaneRider {
    WzSprite* parts[kParts];
    float bodyPhase, leftPhase, rightPhase;
};

// For each part: the draw key, the cell size, the base screen y, and the source origin for each
// pose.
struct PartLayout {
    uint32_t key;
    int width, height;
    int baseY;
    int ground[2], airLeft[2], airRight[2], crashed[2];
};

// Each part uses the same origin on the ground and after a crash, except part 4, whose crashed
// picture is one 184-pixel column to the right.
constexpr PartLayout kPartLayout[kParts] = {
    {8001, 184, 117, 154, {0, 117}, {0, 0}, {0, 234}, {0, 117}},
    {8001, 184, 117, 154, {184, 117}, {184, 0}, {184, 234}, {184, 117}},
    {8002, 184, 43, 223, {0, 394}, {0, 351}, {0, 437}, {0, 394}},
    {8003, 184, 47, 181, {184, 398}, {184, 351}, {184, 445}, {184, 398}},
    {8004, 184, 150, 154, {0, 642}, {0, 492}, {0, 792}, {184, 642}},
    {8005, 184, 56, 248, {0, 998}, {0, 942}, {0, 1054}, {0, 998}},
};

constexpr int kRiderX = 114;

const WzStateFunc kRiderTable[] = {LaneRiderStep, wzTaskDeleteCurrent};

using Origin = const int (&)[2];

// Only the source origin changes; each part keeps its cell size.
void Pose(LaneRider* r, Origin (*pick)(const PartLayout&)) {
    for (int i = 0; i < kParts; ++i) {
        Origin o = pick(kPartLayout[i]);
        wzSpriteMoveSource(r->parts[i], o[0], o[1]);
    }
}

// Parts 0 and 1 at their own heights, the lower parts moved against the
// body's bob.
void Place(LaneRider* r, int y0, int y1, float bob) {
    wzSpritePlace(r->parts[0], kRiderX, y0);
    wzSpritePlace(r->parts[1], kRiderX, y1);
    // Parts 2..5 sit at their base y minus the bob, so a bob of 0 places them at their layout's
    // baseY.
    wzSpritePlace(r->parts[2], kRiderX, wzTrunc(223.0f - bob));
    wzSpritePlace(r->parts[3], kRiderX, wzTrunc(181.0f - bob));
    wzSpritePlace(r->parts[4], kRiderX, wzTrunc(154.0f - bob));
    wzSpritePlace(r->parts[5], kRiderX, wzTrunc(248.0f - bob));
}

}  // namespace

void LaneRiderCreate() {
    auto* r = static_cast<LaneRider*>(
        wzTaskCreate(kRiderTable, kWzGameTaskPriority, 1, sizeof(LaneRider)));
    for (int i = 0; i < kParts; ++i) {
        const PartLayout& p = kPartLayout[i];
        r->parts[i] =
            wzSpriteMake(p.key, laneWorld.objects[kLaneRiderSheet], p.ground[0], p.ground[1],
                         p.ground[0] + p.width, p.ground[1] + p.height, kRiderX, p.baseY, true);
    }
    r->bodyPhase = 0;
    r->leftPhase = 0;
    r->rightPhase = 0;
}

void LaneRiderStep() {
    const LaneWorld& w = laneWorld;
    auto* r = static_cast<LaneRider*>(wzCurrentWork);
    if (w.sweep) {
        // A sweep deletes all six parts and ends the task.
        for (WzSprite* s : r->parts) wzSpriteDelete(s);
        ++*wzCurrentState;
        return;
    }

    if (w.crashed) {
        Pose(r, [](const PartLayout& p) -> Origin { return p.crashed; });
        // bodyPhase is not advanced in this branch, so the rider keeps the bob it had when it
        // crashed.
        const float s = -std::fabs(4.0f * std::sin(r->bodyPhase));
        const int y = wzTrunc(154.0f + s);
        Place(r, y, y, s);
        if (w.losePose) {
            WzSprite* body = r->parts[4];
            const int top = body->y;
            // The lose pose doubles the body's width to 368 pixels starting at x 22, keeping its
            // top and its 150-pixel height.
            wzSpriteStretch(body, 22, top, 22 + 368, top + 150);
        }
        return;
    }

    if (w.height > kLaneGround) {
        // In the air, the pose leans toward whichever half of the screen holds the mouse.
        if (wzInput.mouseX < 200) {
            Pose(r, [](const PartLayout& p) -> Origin { return p.airLeft; });
        } else {
            Pose(r, [](const PartLayout& p) -> Origin { return p.airRight; });
        }
        // The air bob is slower and smaller: 0.05 of the speed per step and 2 pixels, against 0.2
        // and 4 on the ground.
        r->bodyPhase += w.speed * 0.05f;
        const float b = 2.0f * std::sin(r->bodyPhase);
        const int y = wzTrunc(154.0f + b);
        // A positive b lowers parts 0 and 1 and raises the other parts by the same amount.
        Place(r, y, y, b);
        return;
    }

    Pose(r, [](const PartLayout& p) -> Origin { return p.ground; });
    const float step = w.speed * 0.2f;
    r->bodyPhase += step;
    r->leftPhase += step;
    r->rightPhase += step;
    // s runs from -4 to 0, so the lower parts drop by up to 4 pixels.
    const float s = -std::fabs(4.0f * std::sin(r->bodyPhase));
    const float d = w.laneTarget - w.riderX;
    int y0 = 0, y1 = 0;
    // Moving right, part 1's phase gains a second step and a 16-pixel swing; at speed 1 that is
    // 0.4 per step against 0.2.
    if (d >= 1.0f) {
        r->rightPhase += step;
        y0 = wzTrunc(154.0f - std::fabs(4.0f * std::sin(r->leftPhase)));
        y1 = wzTrunc(154.0f - std::fabs(16.0f * std::sin(r->rightPhase)));
    } else if (d <= -1.0f) {
        r->leftPhase += step;
        y0 = wzTrunc(154.0f - std::fabs(16.0f * std::sin(r->leftPhase)));
        y1 = wzTrunc(154.0f - std::fabs(4.0f * std::sin(r->rightPhase)));
    } else {
        // Running straight, part 1's phase is reset to part 0's, so both parts bob together.
        r->rightPhase = r->leftPhase;
        y0 = y1 = wzTrunc(154.0f - std::fabs(4.0f * std::sin(r->leftPhase)));
    }
    Place(r, y0, y1, s);
}

}  // namespace lanerunner
