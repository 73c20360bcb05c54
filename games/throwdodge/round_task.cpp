// The throw-dodge round task: reset, the wait for a start, READY and GO,
// play with the banner, the button indicator and the effect timers, and
// the lose sequence up to the score hand-over.
#include "games/throwdodge/dodge_game.h"
#include "games/throwdodge/dodge_tasks.h"
#include "runtime/game_interfaces.h"
#include "runtime/game_kit.h"
#include "runtime/game_module.h"
#include "runtime/sound_table.h"

namespace throwdodge {

// Indices match DodgeRoundState. The unused slots only watch for the host going Idle, and slot 21
// deletes the task.
const WzStateFunc kDodgeRoundTable[kDodgeRoundStates] = {
    DodgeRoundInit,     DodgeRoundWaitStart, DodgeRoundReady,    DodgeRoundPlay,
    IdleRoundState,     IdleRoundState,      DodgeRoundLoseWait, DodgeRoundLoseHold,
    DodgeRoundHandOver, IdleRoundState,      IdleRoundState,     IdleRoundState,
    IdleRoundState,     IdleRoundState,      IdleRoundState,     IdleRoundState,
    IdleRoundState,     IdleRoundState,      IdleRoundState,     IdleRoundState,
    IdleRoundState,     wzTaskDeleteCurrent,
};

namespace {

constexpr int kReadyTop = 505;
constexpr int kGoTop = 562;
constexpr int kIndicatorTop = 112;
constexpr int kIndicatorFrameStep = 69;

const char kCredits[] =
    "graphics: the Penmo series art team\n"
    "program, sound and music: the Penmo series team\n";

DodgeRoundWork* Work() { return static_cast<DodgeRoundWork*>(wzCurrentWork); }

// Steps to the next table entry, relying on the order Init, WaitStart, Ready, Play and LoseWait,
// LoseHold, HandOver.
void NextState() { ++*wzCurrentState; }

// True (after stopping the music and sending the round back to its reset)
// when the host has gone back to Idle.
bool IdleTest() {
    if (wzGetHost()->GetGameState() != Idle) return false;
    wzSoundStop(dodgeAssets.sounds.bgm);
    wzTaskGoTo(DodgeRoundState::Reset);
    return true;
}

}  // namespace

// Counter n runs from 0 to 10. At n 0 the box is 864 wide and 0 tall, centred at y 187. At n 10 it
// is 364 x 56 at (68, 159), the banner's resting place.
void DodgeBannerSqueeze(int n) {
    const float w = static_cast<float>((10 - n) * 50 + 364);
    const float h = static_cast<float>(n) * 5.6f;
    const int left = wzTrunc((kDodgeFieldWidth - w) * 0.5f);
    const int top = wzTrunc((56.0f - h) * 0.5f + 159.0f);
    wzSpriteStretch(dodgeScene.banner, left, top, wzTrunc(left + w), wzTrunc(top + h));
}

// Puts the title back up and the banner back on its READY cell for the next round.
void DodgeRoundInit() {
    DodgeGame& g = dodgeGame;
    g.speed = 1.0f;
    g.throwFactor = 1.0f;
    g.score = 0;
    Work()->phase = 0;

    dodgeScene.title->visible = 1;
    dodgeScene.banner->visible = 0;
    wzSpriteMoveSource(dodgeScene.banner, 0, kReadyTop);
    wzSpriteMoveSource(dodgeScene.indicator, 0, kIndicatorTop);

    g.started = 0;
    g.hit = 0;
    g.losePose = 0;
    g.oilTimer = 0;
    g.freezeTimer = 0;
    g.flashTimer = 0;
    NextState();
}

void DodgeRoundWaitStart() {
    // This state needs no IdleTest because the round is already reset; it waits only for the host
    // to report Playing.
    if (wzGetHost()->GetGameState() != Playing) return;
    dodgeScene.title->visible = 0;

    wzPrintCreditsOnTheDay(kCredits);

    Work()->phase = 0;
    Work()->bannerCounter = 0;
    dodgeScene.banner->visible = 0;
    wzSoundPlay(dodgeAssets.sounds.ready, 0);
    NextState();
}

void DodgeRoundReady() {
    if (IdleTest()) return;
    DodgeRoundWork* work = Work();
    WzSprite* banner = dodgeScene.banner;

    // Counter values 0..10 grow READY into place. The banner then holds until the counter passes
    // 90, 91 frames in all.
    const int n = wzTrunc(work->bannerCounter);
    if (n <= 10) {
        DodgeBannerSqueeze(n);
    } else {
        wzSpritePlace(banner, 68, 159);
    }
    banner->visible = 1;
    work->bannerCounter += 1;
    if (work->bannerCounter <= 90) return;

    wzSoundPlay(dodgeAssets.sounds.go, 0);
    wzSoundPlay(dodgeAssets.sounds.bgm, 1);
    wzSpriteMoveSource(banner, 0, kGoTop);
    // The counter restarts at 40 for GO. It falls to 11 over 29 full-size frames, squeezes through
    // 10..0, and the banner hides at -1.
    work->bannerCounter = 40;
    work->phase = 0;
    dodgeGame.started = 1;
    NextState();
}

void DodgeRoundPlay() {
    if (IdleTest()) return;
    DodgeGame& g = dodgeGame;
    DodgeRoundWork* work = Work();

    work->bannerCounter -= 1;
    if (work->bannerCounter < 0) {
        dodgeScene.banner->visible = 0;
    } else if (work->bannerCounter <= 10) {
        DodgeBannerSqueeze(wzTrunc(work->bannerCounter));
    }

    // The button indicator alternates its two frames, 69 pixels apart, only while a button is held
    // and the game is not frozen.
    if ((wzInput.leftHeld || wzInput.rightHeld) && !(g.freezeTimer > 0)) {
        work->phase += 0.2f * g.speed;
        while (work->phase >= 2) work->phase -= 2;
        wzSpriteMoveSource(dodgeScene.indicator, kIndicatorFrameStep * wzTrunc(work->phase),
                        kIndicatorTop);
    } else {
        // Resting at 1 means the next press advances to 1.2 and shows the second frame at once.
        work->phase = 1.0f;
        wzSpriteMoveSource(dodgeScene.indicator, 0, kIndicatorTop);
    }

    if (g.freezeTimer > 0) {
        g.freezeTimer -= 1;
        // The freeze object stopped the music.
        if (g.freezeTimer <= 0) wzSoundPlay(dodgeAssets.sounds.bgm, 1);
    }

    // While the flash timer runs, the title picture is shown as the flash bonus.
    if (g.flashTimer > 0) {
        g.flashTimer -= 1;
        dodgeScene.title->visible = 1;
    } else {
        dodgeScene.title->visible = 0;
    }

    // A hit reuses phase as the lose timer. Starting at 7, LoseWait lasts 94 frames, until phase
    // passes 100.
    if (g.hit) {
        dodgeScene.title->visible = 0;
        wzSpriteMoveSource(dodgeScene.indicator, 0, kIndicatorTop);
        wzSoundStop(dodgeAssets.sounds.bgm);
        work->phase = 7;
        wzTaskGoTo(DodgeRoundState::LoseWait);
    }
}

void DodgeRoundLoseWait() {
    if (IdleTest()) return;
    DodgeRoundWork* work = Work();
    work->phase += 1;
    if (work->phase > 100) {
        work->phase = 0;
        // RobotUpdate reads losePose and stretches the robot into its lose pose.
        dodgeGame.losePose = 1;
        wzSoundPlay(dodgeAssets.sounds.puu, 0);
        NextState();
    }
}

void DodgeRoundLoseHold() {
    if (IdleTest()) return;
    DodgeRoundWork* work = Work();
    work->phase += 1;
    // The lose pose holds for 101 frames before the score is handed over.
    if (work->phase > 100) {
        work->phase = 0;
        NextState();
    }
}

void DodgeRoundHandOver() {
    if (IdleTest()) return;
    // Hands over the score and goes back to Reset, which leaves the round waiting for the next
    // start.
    wzHandOverScore(dodgeGame.score, true);
    wzTaskGoTo(DodgeRoundState::Reset);
}

void IdleRoundState() { IdleTest(); }

}  // namespace throwdodge
