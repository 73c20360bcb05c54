// The lane-runner's round task: reset, the wait for a start, READY and GO,
// and the lose sequence up to the score hand-over. Play is its own file.
#include "games/lanerunner/lane_draw.h"
#include "games/lanerunner/lane_tasks.h"
#include "games/lanerunner/lane_world.h"
#include "platform/key_state.h"
#include "runtime/game_interfaces.h"
#include "runtime/game_kit.h"
#include "runtime/random.h"
#include "runtime/sound_table.h"

namespace lanerunner {

// Maps each round state index to its step function: 0 Reset, 1 WaitStart, 2 Countdown, 3 Play, 6
// Crash, 7 Hold and 8 Submit, with the last entry deleting the task. Steps move on with
// ++*wzCurrentState, so Reset, WaitStart, Countdown and Play must stay in adjacent slots, and so
// must Crash, Hold and Submit. Submit jumps straight back to Reset instead.
const WzStateFunc kLaneRoundTable[kLaneRoundStates] = {
    LaneStepReset, LaneStepWaitStart, LaneStepCountdown, LaneStepPlay, LaneStepIdle,
    LaneStepIdle,  LaneStepCrash,     LaneStepHold,      LaneStepSubmit, LaneStepIdle,
    LaneStepIdle,  LaneStepIdle,      LaneStepIdle,      LaneStepIdle, LaneStepIdle,
    LaneStepIdle,  LaneStepIdle,      LaneStepIdle,      LaneStepIdle, LaneStepIdle,
    LaneStepIdle,  wzTaskDeleteCurrent,
};

namespace {

// Four scenery columns set symmetrically about x = 0, 70 apart.
constexpr float kSceneryX[4] = {-105.0f, -35.0f, 35.0f, 105.0f};
constexpr float kSceneryHeight = -5.0f;

// The work block of the task now running; it is only valid inside a round step.
LaneRoundWork* Work() { return static_cast<LaneRoundWork*>(wzCurrentWork); }

// Spawns one prop in each column at the given depth, all at the same height.
void SpawnSceneryRow(int kind, float depth) {
    for (float x : kSceneryX) LanePropSpawn(kind, x, kSceneryHeight, depth);
}

const char kCredits[] =
    "Penmo no Catch\n"
    "graphics: the Penmo series art team\n"
    "program, sound and music: the Penmo series team\n";

}  // namespace

// Grows the banner about the centre (200, 150). For example, c = 10 gives w = 363 and h = 77, so
// the box runs from (18, 111) to (381, 188), the same spot the countdown places the full banner
// at. With c = 0 the box has no size.
void LaneBannerStretch(int c) {
    const float w = static_cast<float>(c) * 36.3f;
    const float h = static_cast<float>(c) * 7.7f;
    const int left = wzTrunc(200.0f - w * 0.5f);
    const int top = wzTrunc(150.0f - h * 0.5f);
    wzSpriteStretch(laneWorld.bannerSprite, left, top, wzTrunc(left + w), wzTrunc(top + h));
}

// Returns true after sending the task back to Reset once the host is Idle, so the caller must end
// its step at once.
bool LaneRoundIdleCheck() {
    if (wzGetHost()->GetGameState() != Idle) return false;
    wzSoundStop(laneWorld.sounds.bgm);
    wzTaskGoTo(LaneRoundState::Reset);
    return true;
}

// Returns the world to its title state and moves on to WaitStart.
void LaneStepReset() {
    LaneWorld& w = laneWorld;
    w.speed = 0.7f;
    w.score = 0;
    w.combo = 0;
    w.ammo = 0;
    Work()->holdSteps = 0;

    w.titleSprite->visible = 1;
    w.bannerSprite->visible = 0;
    // While sweep is true, the scoreboard, sky and toss tasks delete their sprites and end on
    // their next step.
    w.sweep = true;
    w.oneButtonMode = 0;
    w.nextItemSlot = 0;

    for (int i = 0; i < kLaneItemSlots; ++i) {
        w.items[i] = LaneItem{};
        w.itemSprites[i]->visible = 0;
        w.markerSprites[i]->visible = 0;
    }

    w.riderX = 0;
    w.laneTarget = 0;
    w.verticalSpeed = 0;
    w.crashed = 0;
    w.losePose = 0;
    w.height = kLaneGround;
    LaneSetCamera(0.0f, kLaneGround);
    ++*wzCurrentState;
}

// Does nothing until the host reports Playing.
void LaneStepWaitStart() {
    LaneWorld& w = laneWorld;
    if (wzGetHost()->GetGameState() != Playing) return;

    w.titleSprite->visible = 0;
    // Must be cleared before the scoreboard and sky tasks are created, or their first step would
    // delete them.
    w.sweep = false;
    wzSoundPlay(w.sounds.ready, 0);

    wzPrintCreditsOnTheDay(kCredits);

    LaneRoundWork* work = Work();
    work->holdSteps = 0;
    work->bannerSteps = 0;
    work->distance = 0;

    // Holding the one-button key at the start raises the speed from 0.7 to 1.0. Submit then hands
    // over the score with false.
    if (platform::IsKeyDown(kLaneOneButtonKey)) {
        wzSoundPlay(w.sounds.bonus, 0);
        w.oneButtonMode = 1;
        w.speed = 1.0f;
    }

    // Lays rows at depths 100, 80, 60, 40 and 20.
    for (float depth = 100.0f; depth >= 20.0f; depth -= 20.0f) SpawnSceneryRow(0, depth);

    LaneSetCamera(w.riderX, w.height);
    LaneScoreboardCreate();
    LaneRiderCreate();
    LaneSkyCreate();
    ++*wzCurrentState;
}

// The banner grows for c = 0 to 10 and then stays at full size. Once bannerSteps passes 90 it
// switches to source row 77, starts the looping music, leaves bannerSteps at 30 and moves on to
// Play.
void LaneStepCountdown() {
    if (LaneRoundIdleCheck()) return;
    LaneWorld& w = laneWorld;
    LaneRoundWork* work = Work();
    WzSprite* banner = w.bannerSprite;

    wzSpriteMoveSource(banner, 0, 0);
    const int c = work->bannerSteps;
    if (c > 10) {
        wzSpritePlace(banner, 18, 111);
    } else {
        LaneBannerStretch(c);
    }
    banner->visible = 1;

    work->bannerSteps += 1;
    if (work->bannerSteps > 90) {
        work->bannerSteps = 30;
        work->holdSteps = 0;
        wzSpriteMoveSource(banner, 0, 77);
        wzSoundPlay(w.sounds.go, 0);
        wzSoundPlay(w.sounds.bgm, 1);
        ++*wzCurrentState;
    }

    // Keeping the remainder holds rows 20 apart on average. At speed 0.7 a row is added every 29
    // steps, because 29 × 0.7 = 20.3 > 20.
    work->distance += w.speed;
    if (work->distance > 20.0f) {
        work->distance -= 20.0f;
        SpawnSceneryRow(0, 100.0f);
    }

    LaneSpawnParticles();
}

// Items in state 1 take the cell for their kind (56-wide columns) and mark (107-high rows). Items
// in state 0 are hidden, and any other state is left as is.
void LaneStepCrash() {
    if (LaneRoundIdleCheck()) return;
    LaneWorld& w = laneWorld;
    for (int i = 0; i < kLaneItemSlots; ++i) {
        const LaneItem& item = w.items[i];
        if (item.state == 1) {
            wzSpriteMoveSource(w.itemSprites[i], 56 * item.kind, 107 * item.mark);
        } else if (item.state == 0) {
            w.itemSprites[i]->visible = 0;
        }
    }
    LaneRoundWork* work = Work();
    work->holdSteps += 1;
    // Moves on after 121 steps, with the lose pose set.
    if (work->holdSteps > 120) {
        wzSoundPlay(w.sounds.puu, 0);
        w.losePose = 1;
        work->holdSteps = 0;
        ++*wzCurrentState;
    }
}

// Waits another 121 steps before Submit.
void LaneStepHold() {
    if (LaneRoundIdleCheck()) return;
    LaneRoundWork* work = Work();
    work->holdSteps += 1;
    if (work->holdSteps > 120) {
        work->holdSteps = 0;
        ++*wzCurrentState;
    }
}

void LaneStepSubmit() {
    if (LaneRoundIdleCheck()) return;
    const LaneWorld& w = laneWorld;
    // The second argument is true only when one-button mode is off.
    wzHandOverScore(w.score, w.oneButtonMode == 0);
    wzTaskGoTo(LaneRoundState::Reset);
}

// Unused states only watch for the host going Idle.
void LaneStepIdle() { LaneRoundIdleCheck(); }

}  // namespace lanerunner
