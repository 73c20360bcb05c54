// The combine-field play state: the GO banner going, the field and its
// crop rows, the pattern director, steering and lean, score, camera, speed
// and the rare picture; a crash leaves for the lose sequence.
#include <cmath>

#include "games/combinefield/orchard_draw.h"
#include "games/combinefield/orchard_tasks.h"
#include "games/combinefield/orchard_world.h"
#include "runtime/game_interfaces.h"
#include "runtime/game_module.h"
#include "runtime/random.h"
#include "runtime/sound_table.h"

namespace combinefield {

namespace {

// Objects and crop rows enter the field at this depth.
constexpr float kEntryDepth = 100.0f;
// Lane(-2) and Lane(2) fall exactly on these edges, which are also the steering limits.
constexpr float kEdge = 30.0f;

OrchardRoundWork* Work() { return static_cast<OrchardRoundWork*>(wzCurrentWork); }

void Spawn(int kind, float x) { OrchardObjectSpawn(kind, x, 0.0f, kEntryDepth); }

// Lanes k = -2..2 map to x = -30, -15, 0, 15, 30.
float Lane(int k) { return 15.0f * static_cast<float>(k); }
float RandomLane() { return Lane(wzRandom(-2, 2)); }

// A kind from the range; a single kind draws no number.
int KindOf(int low, int high) { return low == high ? low : wzRandom(low, high); }

// Patterns 3, 6 and 8: every third event at the combine, else in a lane.
void AimedOrLane(OrchardRoundWork* work, int lowKind, int highKind) {
    // The counter runs 1, 2, 3; the third event resets it and aims at the combine's current x, so
    // every third drop is aimed.
    work->patternCountA += 1;
    if (work->patternCountA > 2) {
        work->patternCountA = 0;
        Spawn(KindOf(lowKind, highKind), orchardWorld.playerX);
    } else {
        const float x = RandomLane();
        Spawn(KindOf(lowKind, highKind), x);
    }
}

// Patterns 2 and 9: on every second event a wall with the safe lane open,
// the two kinds alternating and built from opposite sides.
void Wall(OrchardRoundWork* work, int firstKind, int secondKind) {
    work->patternCountB += 1;
    if (work->patternCountB <= 1) return;
    work->patternCountB = 0;
    // This is toggled before use and zeroed at each pattern change, so a pattern's first wall
    // always uses firstKind, built from the left.
    work->patternCountA = work->patternCountA == 0 ? 1.0f : 0.0f;
    const bool first = work->patternCountA != 0;
    for (int i = 0; i < 5; ++i) {
        // The first kind runs through lanes -2 to 2 and the other through 2 to -2; skipping the
        // safe lane leaves four objects per wall.
        const int k = first ? i - 2 : 2 - i;
        if (k != work->safeLane) Spawn(first ? firstKind : secondKind, Lane(k));
    }
    OrchardMoveSafeLane(work);
}

// Nineteen points from one field edge to the other, rising to height 25 in the middle; pattern 10
// spawns them all at once.
constexpr float kArch[19][2] = {
    {-30, 0},  {-29, 5},  {-28, 10}, {-26, 14}, {-23, 18}, {-20, 20}, {-15, 22},
    {-10, 24}, {-5, 25},  {0, 25},   {5, 25},   {10, 24},  {15, 22},  {20, 20},
    {23, 18},  {26, 14},  {28, 10},  {29, 5},   {30, 0},
};

// Play begins with bannerSteps at 30, so the banner holds for 19 steps, stretches from 10 down to
// 0, and hides at -1. A crash hides it at once, along with the rare picture.
void StepBanner(OrchardRoundWork* work) {
    OrchardWorld& w = orchardWorld;
    if (work->bannerSteps >= 0) work->bannerSteps -= 1;  // held at -1 over a long round
    if (work->bannerSteps < 0 || w.crashed) {
        w.bannerSprite->visible = 0;
        w.rarePicture->visible = 0;
    } else if (work->bannerSteps <= 10) {
        OrchardBannerStretch(w.bannerSprite, work->bannerSteps);
    }
}

// This runs its body once per crop row, that is, after more than 10 field units; at speed 1 that
// is every 11 steps.
void StepDirector(OrchardRoundWork* work) {
    OrchardWorld& w = orchardWorld;
    work->distance += w.speed;
    if (work->distance <= 10.0f) return;
    work->distance = 0;
    // The wall patterns move the safe lane themselves, after each wall.
    if (w.pattern != 2 && w.pattern != 9) OrchardMoveSafeLane(work);
    work->eventClock += 1;
    // Faster play puts more rows between events: at speed 1 an event comes every second row, at
    // 2.5 every third.
    if (work->eventClock > w.speed) {
        work->eventClock = 0;
        // Counts 0..59 each fire an event and counts 60..65 stay quiet, so each pattern gives 60
        // events and then a six-row gap.
        if (work->eventCount < 60) OrchardPatternEvent(work);
        work->eventCount += 1;
        if (work->eventCount > 65) {
            work->eventCount = 0;
            w.pattern += 1;
            // Entering pattern 6 cuts the speed by a quarter, e.g. from 1.4 to 1.05.
            if (w.pattern == 6) w.speed *= 0.75f;
            if (w.pattern > 10) w.pattern = 1;
            work->eventClock = 0;
            work->patternCountA = 0;
            work->patternCountB = 0;
        }
    }
    SpawnCropRow(kEntryDepth);
}

// Left wins when both keys are held. Moves are speed units per step, and tilt changes by 0.3 ×
// speed, both clamped.
void StepSteering() {
    OrchardWorld& w = orchardWorld;
    if (wzInput.leftHeld) {
        w.playerX -= w.speed;
        if (w.playerX < -kEdge) w.playerX = -kEdge;
        w.tilt -= 0.3f * w.speed;
        if (w.tilt < -1.0f) w.tilt = -1.0f;
    } else if (wzInput.rightHeld) {
        w.playerX += w.speed;
        if (w.playerX > kEdge) w.playerX = kEdge;
        w.tilt += 0.3f * w.speed;
        if (w.tilt > 1.0f) w.tilt = 1.0f;
    } else if (w.tilt > 0) {
        w.tilt -= 0.1f * w.speed;
        if (w.tilt <= 0) w.tilt = 0;
    } else if (w.tilt < 0) {
        w.tilt += 0.1f * w.speed;
        if (w.tilt >= 0) w.tilt = 0;
    }
}

// Once triggered, the picture shows for 30 steps and bounces between y 87 and 71. A new trigger
// needs the timer at 0 and both chance draws to pass.
void StepRarePicture(OrchardRoundWork* work) {
    WzSprite* picture = orchardWorld.rarePicture;
    if (work->rareTimer > 0) {
        work->rareTimer -= 1;
        wzSpritePlace(picture, 55, wzTrunc(87.0f - 16.0f * std::fabs(std::sin(work->rareTimer / 6.0f))));
        picture->visible = 1;
        return;
    }
    if (wzChance(60) && wzChance(25000)) work->rareTimer = 30;
    picture->visible = 0;
}

}  // namespace

// The safe lane takes a random one-lane step and bounces off the edges (2 goes to 3, which becomes
// 1), so it stays in -2..2.
void OrchardMoveSafeLane(OrchardRoundWork* work) {
    if (wzRandom(0, 1) == 1) {
        work->safeLane += 1;
        if (work->safeLane == 3) work->safeLane = 1;
    } else {
        work->safeLane -= 1;
        if (work->safeLane == -3) work->safeLane = -1;
    }
}

void OrchardPatternEvent(OrchardRoundWork* work) {
    const OrchardWorld& w = orchardWorld;
    switch (w.pattern) {
        case 1: {
            const int k = wzRandom(-2, 2);
            // When the drawn lane is the safe one, the event spawns nothing.
            if (k != work->safeLane) Spawn(wzRandom(5, 9), Lane(k));
            break;
        }
        case 2:
            Wall(work, 11, 10);
            break;
        case 3:
            AimedOrLane(work, 12, 13);
            break;
        case 4:
            // Kind 16 goes only in the centre or right lanes, kind 17 only in the centre or left.
            if (wzRandom(0, 1) == 1) {
                Spawn(16, Lane(wzRandom(0, 2)));
            } else {
                Spawn(17, Lane(wzRandom(-2, 0)));
            }
            break;
        case 5: {
            // A four-lane sweep: a runs 0..3, giving lanes -2..1 from the left. Then B flips, and
            // the sweep runs lanes 2..-1 from the right with the other kinds.
            if (work->patternCountA > 3) {
                work->patternCountA = 0;
                work->patternCountB = work->patternCountB == 0 ? 1.0f : 0.0f;
            }
            const int a = static_cast<int>(work->patternCountA);
            if (work->patternCountB == 0) {
                Spawn(wzRandom(21, 23), Lane(a - 2));
            } else {
                Spawn(wzRandom(18, 20), Lane(2 - a));
            }
            work->patternCountA += 1;
            break;
        }
        case 6:
            AimedOrLane(work, 14, 15);
            break;
        case 7:
            if (wzChance(100)) {
                Spawn(25, RandomLane());
            } else if (wzRandom(0, 1) == 1) {
                // Kinds 27 and 28 take any whole x on their half of the field, not a lane.
                Spawn(27, static_cast<float>(wzRandom(0, 30)));
            } else {
                Spawn(28, static_cast<float>(wzRandom(-30, 0)));
            }
            break;
        case 8:
            AimedOrLane(work, 24, 24);
            break;
        case 9:
            Wall(work, 15, 14);
            break;
        case 10:
            // The arch plus one kind-24 object at x -15, 0 or 15.
            for (const auto& p : kArch) OrchardObjectSpawn(26, p[0], p[1], kEntryDepth);
            Spawn(24, Lane(wzRandom(-1, 1)));
            break;
        default:
            break;
    }
}

void OrchardStepPlay() {
    if (OrchardRoundIdleCheck()) return;
    OrchardWorld& w = orchardWorld;
    OrchardRoundWork* work = Work();

    StepBanner(work);
    // The crash is handled after StepBanner and before any field work, so the crashing step adds
    // no score or speed.
    if (w.crashed) {
        wzSoundStop(w.sounds.bgm);
        wzSoundPlay(w.sounds.hit, 0);
        work->holdSteps = 0;
        wzTaskGoTo(OrchardRoundState::CrashHold);
        return;
    }

    StepDirector(work);
    // At speed 1 this gives one point every 20 steps.
    w.score += w.speed * 0.05f;
    StepSteering();
    OrchardSetCamera(w.playerX);
    // The fast mode ramps speed up four times as quickly.
    w.speed += w.hiddenMode ? 0.001f : 0.00025f;
    StepRarePicture(work);
}

}  // namespace combinefield
