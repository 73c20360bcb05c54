// The combine-field round task: reset, the wait for a start, READY and GO,
// and the lose sequence up to the score hand-over. Play is its own file.
#include "games/combinefield/orchard_draw.h"
#include "games/combinefield/orchard_tasks.h"
#include "games/combinefield/orchard_world.h"
#include "platform/key_state.h"
#include "runtime/game_interfaces.h"
#include "runtime/game_kit.h"
#include "runtime/random.h"
#include "runtime/sound_table.h"

namespace combinefield {

// Indexed by round state. Slots 0-3 are reset, wait, countdown and play, 6-8 are crash hold, lose
// hold and submit, and the last deletes the task. Every other slot only watches for the host going
// idle.
const WzStateFunc kOrchardRoundTable[kOrchardRoundStates] = {
    OrchardStepReset,  OrchardStepWaitStart, OrchardStepCountdown, OrchardStepPlay,
    IdleRoundState,    IdleRoundState,       OrchardStepCrashHold, OrchardStepLoseHold,
    OrchardStepSubmit, IdleRoundState,       IdleRoundState,       IdleRoundState,
    IdleRoundState,    IdleRoundState,       IdleRoundState,       IdleRoundState,
    IdleRoundState,    IdleRoundState,       IdleRoundState,       IdleRoundState,
    IdleRoundState,    wzTaskDeleteCurrent,
};

namespace {

OrchardRoundWork* Work() { return static_cast<OrchardRoundWork*>(wzCurrentWork); }

const char kCredits[] =
    "Penmo no Orchard, Penmo series No.11\n"
    "graphics: the Penmo series art team\n"
    "program, sound and music: the Penmo series team\n";

// Counts one step of a hold; true once it has lasted its full length.
bool HoldOver(OrchardRoundWork* work) {
    // The hold ends on the first step the count exceeds kOrchardLoseHold. The count is then
    // rezeroed, so the crash and lose holds each last that many steps plus one.
    work->holdSteps += 1;
    if (work->holdSteps <= kOrchardLoseHold) return false;
    work->holdSteps = 0;
    return true;
}

}  // namespace

bool OrchardRoundIdleCheck() {
    // A host back at Idle aborts any state: the music stops and the task restarts at Reset. The
    // true result tells the caller to skip the rest of its step.
    if (wzGetHost()->GetGameState() != Idle) return false;
    wzSoundStop(orchardWorld.sounds.bgm);
    wzTaskGoTo(OrchardRoundState::Reset);
    return true;
}

void OrchardStepReset() {
    OrchardWorld& w = orchardWorld;
    w.speed = 1.0f;
    w.score = 0;
    Work()->holdSteps = 0;
    w.titleSprite->visible = 1;
    w.pattern = 1;
    // A nonzero sweep also makes the scoreboard free its sprites and delete itself.
    w.sweep = 1.0f;
    w.hiddenMode = 0;
    w.tilt = 0;
    w.playerX = 0;
    w.crashed = 0;
    w.losePose = 0;
    w.rareLook = 0;
    w.bannerSprite->visible = 0;
    w.rarePicture->visible = 0;
    OrchardSetCamera(0.0f);
    wzTaskGoTo(OrchardRoundState::WaitStart);
}

void OrchardStepWaitStart() {
    OrchardWorld& w = orchardWorld;
    // Nothing happens until the host reports Playing.
    if (wzGetHost()->GetGameState() != Playing) return;

    // Cleared before anything is spawned below, or the new objects would end themselves.
    w.sweep = 0;
    w.titleSprite->visible = 0;
    wzSoundPlay(w.sounds.ready, 0);

    wzPrintCreditsOnTheDay(kCredits);

    *Work() = OrchardRoundWork{};

    // The work was zeroed just above, so the banner count, counters and safe lane start at 0. The
    // held key turns on fast mode at double speed, and Submit then keeps that score off the table.
    if (platform::IsKeyDown(kOrchardHiddenKey)) {
        wzSoundPlay(w.sounds.bonus, 0);
        w.hiddenMode = 1;
        w.speed = 2.0f;
    }
    if (wzChance(60)) w.rareLook = 1;

    // Ten rows at depths 100 down to 10 fill the field at the same 10-unit spacing the director
    // keeps.
    for (int d = 100; d >= 10; d -= 10) SpawnCropRow(static_cast<float>(d));

    OrchardSetCamera(w.playerX);
    OrchardScoreboardCreate();
    OrchardCombineCreate();
    wzTaskGoTo(OrchardRoundState::Countdown);
}

void OrchardStepCountdown() {
    if (OrchardRoundIdleCheck()) return;
    OrchardWorld& w = orchardWorld;
    OrchardRoundWork* work = Work();
    WzSprite* banner = w.bannerSprite;

    // The banner shows the 497 source row for 91 steps, stretched in over the first 11 and then
    // held at 8, 109.
    wzSpriteMoveSource(banner, 0, 497);
    const int n = work->bannerSteps;
    if (n <= 10) {
        OrchardBannerStretch(banner, n);
    } else {
        wzSpritePlace(banner, 8, 109);
    }
    banner->visible = 1;

    work->bannerSteps += 1;
    // Play starts with bannerSteps at 30, so StepBanner holds and shrinks the 580 row before
    // hiding it.
    if (work->bannerSteps > 90) {
        work->bannerSteps = 30;
        work->holdSteps = 0;
        wzSpriteMoveSource(banner, 0, 580);
        wzSoundPlay(w.sounds.go, 0);
        wzSoundPlay(w.sounds.bgm, 1);
        wzTaskGoTo(OrchardRoundState::Play);
    }

    // Crop rows keep coming during the countdown, but no events spawn.
    work->distance += w.speed;
    if (work->distance > 10.0f) {
        work->distance = 0;
        SpawnCropRow(100.0f);
    }
}

// After the crash: the field stands, the combine idles without chaff.
void OrchardStepCrashHold() {
    if (OrchardRoundIdleCheck()) return;
    if (!HoldOver(Work())) return;
    wzSoundPlay(orchardWorld.sounds.puu, 0);
    orchardWorld.losePose = 1;
    wzTaskGoTo(OrchardRoundState::LoseHold);
}

void OrchardStepLoseHold() {
    if (OrchardRoundIdleCheck()) return;
    if (HoldOver(Work())) wzTaskGoTo(OrchardRoundState::Submit);
}

// The whole part of the score goes to the high-score table, unless the
// round was played in the fast mode.
void OrchardStepSubmit() {
    if (OrchardRoundIdleCheck()) return;
    const OrchardWorld& w = orchardWorld;
    wzHandOverScore(w.score, w.hiddenMode == 0);
    // Reset shows the title again and waits for the next start.
    wzTaskGoTo(OrchardRoundState::Reset);
}

void IdleRoundState() { OrchardRoundIdleCheck(); }

}  // namespace combinefield
