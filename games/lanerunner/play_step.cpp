// The lane-runner's play state: steering, gravity and hovering, the rows of
// scenery, balloons, pads and items, and the item ring with its throws and
// the collision.
#include <cmath>

#include "games/lanerunner/lane_draw.h"
#include "games/lanerunner/lane_tasks.h"
#include "games/lanerunner/lane_world.h"
#include "runtime/game_module.h"
#include "runtime/random.h"
#include "runtime/sound_table.h"

namespace lanerunner {

namespace {

constexpr float kSceneryX[4] = {-105.0f, -35.0f, 35.0f, 105.0f};
constexpr float kGravity = 0.35f;
// When the rider is falling above this height, it hovers for as long as hoverTimer lasts.
constexpr float kHoverHeight = 400.0f;
constexpr float kFreeSteerHeight = 100.0f;
// The hover budget in depth units: hoverTimer drops by the speed on each hover step and refills on
// landing.
constexpr float kHoverAllowance = 180.0f;
// LanePropStep collects a balloon only when the rider is at 460 or higher.
constexpr float kBalloonHeight = 457.0f;
constexpr float kSpawnDepth = 100.0f;
constexpr float kRowSpacing = 20.0f;

LaneRoundWork* Work() { return static_cast<LaneRoundWork*>(wzCurrentWork); }

// Returns -10, 0 or 10, one of the three lanes.
float RandomLane() { return static_cast<float>(wzRandom(-1, 1) * 10); }

void StepBanner(LaneRoundWork* work) {
    work->bannerSteps -= 1;
    // Counts down; from 10 to 0 the banner shrinks in tenths (5 gives half size), and below 0 it
    // is hidden.
    if (work->bannerSteps < 0) {
        laneWorld.bannerSprite->visible = 0;
    } else if (work->bannerSteps <= 10) {
        LaneBannerStretch(work->bannerSteps);
    }
}

bool InsideOpen(int x, int y, int left, int top, int right, int bottom) {
    return x > left && x < right && y > top && y < bottom;
}

void ChangeLane(float by) {
    LaneWorld& w = laneWorld;
    wzSoundPlay(w.sounds.cow, 0);
    w.laneTarget += by;
    if (w.laneTarget < -10.0f) w.laneTarget = -10.0f;
    // The target is clamped to the outer lanes, so a press toward the edge still plays the sound
    // but leaves the target where it was.
    if (w.laneTarget > 10.0f) w.laneTarget = 10.0f;
}

void StepSideways() {
    LaneWorld& w = laneWorld;
    if (w.height > kFreeSteerHeight) {
        // Above 100 the mouse steers freely: x 400 adds 1 per step and x 200 adds nothing.
        // Clearing the wheel keeps it from firing a throw.
        w.riderX += static_cast<float>(wzInput.mouseX - 200) * 0.005f;
        if (w.riderX < -10.0f) {
            w.riderX = -10.0f;
        } else if (w.riderX > 10.0f) {
            w.riderX = 10.0f;
        }
        wzInput.wheel = 0;
        // Because the target tracks riderX, StepVertical can snap it to the nearest lane on
        // landing.
        w.laneTarget = w.riderX;
        return;
    }
    // New lane input waits until the rider is within 2 of the target; from a gap of 10 the 0.8
    // easing needs 8 steps (10 x 0.8^8 = 1.68).
    if (std::fabs(w.riderX - w.laneTarget) <= 2.0f) {
        if (w.oneButtonMode == 0) {
            if (wzInput.leftPressed) {
                w.combo = 0;
                wzInput.leftHeld = 0;
                ChangeLane(-10.0f);
            } else if (wzInput.rightPressed) {
                w.combo = 0;
                wzInput.rightHeld = 0;
                ChangeLane(10.0f);
            }
        } else if (wzInput.leftPressed) {
            // One-button mode: a left click in the box left of centre or the box right of centre
            // changes lane; clearing leftHeld keeps the same press from throwing in StepItem later
            // in this step.
            if (InsideOpen(wzInput.mouseX, wzInput.mouseY, 132, 155, 192, 255)) {
                wzInput.leftHeld = 0;
                ChangeLane(-10.0f);
            } else if (InsideOpen(wzInput.mouseX, wzInput.mouseY, 205, 155, 265, 255)) {
                wzInput.leftHeld = 0;
                ChangeLane(10.0f);
            }
        }
    }
    w.riderX += (w.laneTarget - w.riderX) * 0.2f;
}

void StepVertical() {
    LaneWorld& w = laneWorld;
    // Hover: while the rider falls above 400, height and vertical speed are frozen as the timer
    // spends the speed, so the fall resumes at the same speed.
    if (w.verticalSpeed < 0 && w.height > kHoverHeight && w.hoverTimer > 0) {
        wzSpriteSetSource(w.indicatorSprite, 0, 135, 95, 148);
        w.hoverTimer -= w.speed;
        return;
    }
    wzSpriteSetSource(w.indicatorSprite, 0, 122, 95, 135);
    w.verticalSpeed -= kGravity;
    w.height += w.verticalSpeed;
    if (w.height < kLaneGround) {
        w.hoverTimer = kHoverAllowance;
        w.height = kLaneGround;
        // Bounces at half speed: hitting the ground at -8 rebounds at 4, and the hit sound needs
        // an impact faster than 2.
        w.verticalSpeed = -(w.verticalSpeed * 0.5f);
        if (std::fabs(w.verticalSpeed) > 1.0f) wzSoundPlay(w.sounds.hit, 0);
        // Snaps a freely steered target to the nearest lane: -6 goes to -10, while 3 or exactly 5
        // goes to 0.
        if (w.laneTarget < -5.0f) {
            w.laneTarget = -10.0f;
        } else if (w.laneTarget > 5.0f) {
            w.laneTarget = 10.0f;
        } else {
            w.laneTarget = 0.0f;
        }
    }
}

void SpawnRow() {
    LaneWorld& w = laneWorld;
    // The factor is the single-precision 0.02, multiplied without rounding
    // back: whole scores change rows at 51, 101, ...
    const int row = wzTrunc(static_cast<double>(w.score) * static_cast<double>(0.02f)) % 9;
    for (float x : kSceneryX) LanePropSpawn(row, x, -5.0f, kSpawnDepth);

    // On success a rare balloon is spawned, kind 12..15 from the rare sheet; otherwise kind 10 or
    // 11.
    if (wzChance(8000)) {
        const float x = RandomLane();
        LanePropSpawn(12 + wzRandom(0, 3), x, kBalloonHeight, kSpawnDepth);
    } else {
        const float x = RandomLane();
        LanePropSpawn(10 + wzRandom(0, 1), x, kBalloonHeight, kSpawnDepth);
    }

    // Pads and items appear only while the rider is low (at most 50) and not moving fast
    // vertically.
    if (w.height <= 50.0f && std::fabs(w.verticalSpeed) < 5.0f) {
        if (wzChance(wzTrunc(w.ammo + 5.0f))) {
            LanePropSpawn(9, RandomLane(), 0.0f, kSpawnDepth);
        } else {
            // The ring overwrites the slot that was filled 100 spawns earlier, whatever its state.
            LaneItem& item = w.items[w.nextItemSlot];
            item.state = 1;
            item.kind = wzRandom(0, 5);
            item.mark = 0;
            item.x = RandomLane();
            item.height = 0;
            item.depth = kSpawnDepth;
            w.nextItemSlot = (w.nextItemSlot + 1) % kLaneItemSlots;
        }
    }
}

void Throw(int slot) {
    LaneWorld& w = laneWorld;
    wzSoundPlay(w.sounds.poi, 0);
    w.ammo -= 1;
    if (w.ammo < 1) w.combo = 0;
    w.items[slot].mark = 1;
    LaneTossSpawn(slot);
}

// One slot of the ring; true when the rider ran into its item.
bool StepItem(int i) {
    LaneWorld& w = laneWorld;
    LaneItem& item = w.items[i];
    WzSprite* sprite = w.itemSprites[i];
    WzSprite* marker = w.markerSprites[i];
    if (item.state == 0) {
        sprite->visible = 0;
        marker->visible = 0;
        return false;
    }
    if (item.state != 1) return false;

    // The column comes from the kind and the row from the mark: kind 2 with mark 1 uses source
    // 112, 107.
    wzSpriteMoveSource(sprite, 56 * item.kind, 107 * item.mark);
    marker->visible = item.mark > 0 ? 1 : 0;

    item.depth -= w.speed;
    // Once past the rider the slot is freed, and the state-0 branch hides its sprites on the next
    // step.
    if (item.depth < 0) {
        item.state = 0;
        return false;
    }

    const uint32_t key = LaneDepthKey(item.depth);
    wzSpriteSetOrder(sprite, key);
    wzSpriteSetOrder(marker, key);

    float px0 = 0, py0 = 0, L = 0;
    if (!LaneProjectScaled(item.x, item.height, item.depth, 1.0f, &px0, &py0, &L)) {
        sprite->visible = 0;
        return false;
    }
    {
        // The item stands on its projected point, 56 x 107 scaled by L and centred horizontally.
        const int left = wzTrunc(px0 - 28.0f * L);
        const int top = wzTrunc(py0 - 107.0f * L);
        wzSpriteStretch(sprite, left, top, wzTrunc(left + 56.0f * L), wzTrunc(top + 107.0f * L));
        sprite->visible = 1;
    }
    {
        // The marker, 59 x 23 scaled by L, sits directly above the top of the item.
        const int left = wzTrunc(px0 - 29.5f * L);
        const int top = wzTrunc(py0 - 107.0f * L - 23.0f * L);
        wzSpriteStretch(marker, left, top, wzTrunc(left + 59.0f * L), wzTrunc(top + 23.0f * L));
    }

    if (item.mark == 0 && w.ammo > 0) {
        if (w.oneButtonMode == 0) {
            // With the wheel, the lowest-numbered eligible slot takes the throw; clearing the
            // wheel means one notch throws only once.
            if (wzInput.wheel) {
                wzInput.wheel = 0;
                Throw(i);
            }
        } else if (wzInput.leftHeld) {
            const float mx = wzInput.mouseX;
            const float my = wzInput.mouseY;
            if (px0 - 28.0f * L < mx && mx < px0 + 28.0f * L && py0 - 107.0f * L < my && my < py0) {
                Throw(i);
            }
        }
    }

    // A hit needs three things: the item is within two steps' travel of the rider (at speed 1,
    // |depth| < 2), the rider is within 3 of the ground, and the rider is within 4 sideways.
    if (std::fabs(item.depth) < 2.0f * w.speed && w.height <= 16.0f &&
        std::fabs(item.x - w.riderX) < 4.0f) {
        wzSoundStop(w.sounds.bgm);
        wzSoundPlay(w.sounds.hit, 0);
        w.crashed = 1;
        Work()->holdSteps = 0;
        wzTaskGoTo(LaneRoundState::Crash);
        // Returning true stops LaneStepPlay's loop, so later slots are not stepped this frame.
        return true;
    }
    return false;
}

}  // namespace

void LaneStepPlay() {
    if (LaneRoundIdleCheck()) return;
    LaneWorld& w = laneWorld;
    LaneRoundWork* work = Work();

    StepBanner(work);
    StepSideways();
    StepVertical();

    work->distance += w.speed;
    // The remainder carries over: at speed 1.5 the 14th step reaches 21, spawns a row and keeps 1.
    if (work->distance >= kRowSpacing) {
        work->distance -= kRowSpacing;
        SpawnRow();
    }

    LaneSpawnParticles();
    LaneSetCamera(w.riderX, w.height);
    // Every 10000 steps of play add 1 to the speed.
    w.speed += 0.0001f;

    for (int i = 0; i < kLaneItemSlots; ++i) {
        if (StepItem(i)) return;
    }
}

}  // namespace lanerunner
