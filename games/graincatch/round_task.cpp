// The grain-catch round task: reset, the wait for a start with its hidden
// keys, READY and GO, and the lose sequence up to the score hand-over.
// Play is its own file.
#include "games/graincatch/grain_game.h"
#include "games/graincatch/grain_tasks.h"
#include "platform/key_state.h"
#include "runtime/game_interfaces.h"
#include "runtime/game_kit.h"
#include "runtime/random.h"
#include "runtime/sound_table.h"

namespace graincatch {

// Runs one round as a state table whose order must match GrainRoundState. Init resets grainGame
// and the scene. WaitStart waits for the host's Playing state, reads the hidden keys and makes the
// hose. Ready shows READY, then GO, and starts the music. After a miss, AfterMiss, LoseWait and
// LoseHold pose the player and wait, and HandOver posts the score. Slot 5 and slots 9..20 idle,
// and slot 21 deletes the task. Every state from Ready on checks for Idle first.
const WzStateFunc kGrainRoundTable[kGrainRoundStates] = {
    GrainRoundInit,     GrainRoundWaitStart, GrainRoundReady,    GrainRoundPlay,
    GrainRoundAfterMiss, IdleRoundState,     GrainRoundLoseWait, GrainRoundLoseHold,
    GrainRoundHandOver, IdleRoundState,      IdleRoundState,     IdleRoundState,
    IdleRoundState,     IdleRoundState,      IdleRoundState,     IdleRoundState,
    IdleRoundState,     IdleRoundState,      IdleRoundState,     IdleRoundState,
    IdleRoundState,     wzTaskDeleteCurrent,
};

namespace {

GrainRoundWork* Work() { return static_cast<GrainRoundWork*>(wzCurrentWork); }

void StopMusic() {
    wzSoundStop(grainAssets.sounds.bgm);
    wzSoundStop(grainAssets.sounds.bgm2);
}

}  // namespace

// This jumps the task to Reset, so a caller that gets true must return at once without touching
// its state further.
bool GrainIdleTest() {
    if (wzGetHost()->GetGameState() != Idle) return false;
    StopMusic();
    wzTaskGoTo(GrainRoundState::Reset);
    return true;
}

void GrainBannerBox(int c) {
    // Ten tenths give exactly the banner's own 361 x 72.
    const float w = static_cast<float>(c * 36.1);
    const float h = static_cast<float>(c * 7.2);
    // The box is centred on 200,150. For c = 5, w is 180.5 and h is 36, giving the box 109,132 to
    // 289,168. For c = 0 the box is empty.
    const int left = wzTrunc(200.0f - w / 2);
    const int top = wzTrunc(150.0f - h / 2);
    wzSpriteStretch(grainScene.banner, left, top, wzTrunc(left + w), wzTrunc(top + h));
}

void GrainRoundInit() {
    GrainGame& g = grainGame;
    GrainScene& s = grainScene;
    g.speed = 0.5f;
    Work()->loseTimer = 0;
    g.score = 0;

    wzSpriteMoveSource(s.title, 0, 0);
    s.title->visible = 1;
    s.banner->visible = 0;

    g.playerX = 162;
    g.walkPhase = 0;
    g.bowlPhase = 0;
    g.playerLook = 0;
    // Rarely, the player gets look row 1 or 2 instead of 0. The dropper and the scene are chosen
    // the same way below.
    if (wzChance(100) == 1) g.playerLook = wzRandom(1, 2);
    wzSpriteMoveSource(s.playerBody, 0, 121 * g.playerLook);
    wzSpritePlace(s.playerBody, wzTrunc(g.playerX + 31), 149);
    wzSpriteMoveSource(s.bowl, 212, 121 * g.playerLook);
    wzSpritePlace(s.bowl, wzTrunc(g.playerX), 186);

    g.dropperX = 149;
    g.dropperMoving = 0;
    g.pourFrame = 0;
    g.dropperLook = 0;
    if (wzChance(100) == 1) g.dropperLook = wzRandom(1, 2);
    wzSpriteMoveSource(s.dropperBody, 0, 118 * g.dropperLook);
    wzSpritePlace(s.dropperBody, wzTrunc(g.dropperX + 29), 17);
    wzSpriteMoveSource(s.dropperPartA, 272, 118 * g.dropperLook + 20);
    wzSpritePlace(s.dropperPartA, wzTrunc(g.dropperX + 21), 58);
    wzSpriteMoveSource(s.dropperPartB, 272, 118 * g.dropperLook);
    wzSpritePlace(s.dropperPartB, wzTrunc(g.dropperX + 34), 55);

    g.missed = 0;
    // Both the hose and the passers delete their sprites and themselves while waiting is set.
    g.waiting = 1;
    g.swayMode = 0;
    g.fastMode = 0;

    g.scene = wzChance(100) == 1 ? wzRandom(1, 2) : 0;
    static const GrainObject kBackgrounds[3] = {kGrainBg1, kGrainBg2, kGrainBg3};
    s.background->object = grainAssets.objects[kBackgrounds[g.scene]];
    wzSpriteMoveSource(s.upperCatwalk, 0, 120 * g.scene);
    wzSpriteMoveSource(s.lowerCatwalk, 0, 120 * g.scene + 60);
    wzSpriteMoveSource(s.label, 112 * g.scene, 180);

    g.restLeft = 0;
    g.nextRestAt = 1000;
    for (int32_t& shown : g.passerShown) shown = 0;
    g.eggFalling = 0;
    wzSpritePlace(s.egg, 235, -86);
    s.egg->visible = 0;
    g.grainCount = 0;
    ++*wzCurrentState;
}

void GrainRoundWaitStart() {
    GrainGame& g = grainGame;
    const int32_t state = wzGetHost()->GetGameState();
    wzRandom(0, 1);
    if (state != Playing) return;

    g.waiting = 0;
    g.speed = 0.5f;
    wzSoundKeepAlive();
    grainScene.title->visible = 0;
    wzSoundPlay(grainAssets.sounds.ready, 0);
    GrainRoundWork* work = Work();
    work->bannerCounter = 0;
    work->spare[0] = work->spare[1] = 0;

    // The hidden keys are read only at this moment of starting. Fast mode also starts the speed at
    // 1.25 instead of 0.5.
    if (platform::IsKeyDown(kGrainFastKey)) {
        wzSoundPlay(grainAssets.sounds.bonus, 0);
        g.fastMode = 1;
        g.speed = 1.25f;
    }
    if (platform::IsKeyDown(kGrainSwayKey)) {
        wzSoundPlay(grainAssets.sounds.bonus, 0);
        g.swayMode = 1;
    }
    g.score = 0;
    // The hose is made only after waiting is cleared, since HoseUpdate tears itself down while
    // waiting is set.
    HoseCreate();
    ++*wzCurrentState;
}

void GrainRoundReady() {
    if (GrainIdleTest()) return;
    GrainGame& g = grainGame;
    WzSprite* banner = grainScene.banner;
    GrainRoundWork* work = Work();

    wzSpriteMoveSource(banner, 0, 0);
    const int c = work->bannerCounter;
    // For counts 0..10, READY grows from nothing to full size. It then sits at 19,114 until the
    // count passes 90.
    if (c <= 10) {
        GrainBannerBox(c);
    } else {
        wzSpritePlace(banner, 19, 114);
    }
    banner->visible = 1;
    work->bannerCounter += 1;
    if (work->bannerCounter <= 90) return;

    // GO starts at 30, which gives Play twenty cycles of full-size GO. Either hidden mode plays
    // the second track, and the main track's rate is reset to 22050 at each start.
    work->bannerCounter = 30;
    work->spare[0] = work->spare[1] = 0;
    wzSpriteMoveSource(banner, 0, 73);
    wzSoundPlay(grainAssets.sounds.go, 0);
    const bool hidden = g.swayMode || g.fastMode;
    wzSoundPlay(hidden ? grainAssets.sounds.bgm2 : grainAssets.sounds.bgm, 1);
    wzSoundSetFrequency(grainAssets.sounds.bgm, 22050);
    g.score = 0;
    ++*wzCurrentState;
}

void GrainRoundAfterMiss() {
    if (GrainIdleTest()) return;
    Work()->loseTimer = 0;
    wzTaskGoTo(GrainRoundState::LoseWait);
}

void GrainRoundLoseWait() {
    if (GrainIdleTest()) return;
    GrainGame& g = grainGame;
    GrainRoundWork* work = Work();
    work->loseTimer += 1;
    // The timer must pass 120, so this state and LoseHold each last 121 cycles before moving on.
    if (work->loseTimer <= 120) return;
    wzSoundPlay(grainAssets.sounds.puu, 0);
    work->loseTimer = 0;
    // The lose pose: both pictures stretched to twice their width.
    const int bodyX = wzTrunc(g.playerX + 5);
    wzSpriteStretch(grainScene.playerBody, bodyX, 149, bodyX + 104, 149 + 120);
    const int bowlX = wzTrunc(g.playerX - 58);
    wzSpriteStretch(grainScene.bowl, bowlX, 186, bowlX + 116, 186 + 58);
    ++*wzCurrentState;
}

void GrainRoundLoseHold() {
    if (GrainIdleTest()) return;
    GrainRoundWork* work = Work();
    work->loseTimer += 1;
    if (work->loseTimer <= 120) return;
    work->loseTimer = 0;
    ++*wzCurrentState;
}

void GrainRoundHandOver() {
    const GrainGame& g = grainGame;
    // Unlike the other states, this one does not call GrainIdleTest. If the host is already Idle,
    // the score is not handed over, and only the music stops. The second argument is true only
    // when neither hidden mode was on.
    if (wzGetHost()->GetGameState() == Idle) {
        StopMusic();
    } else {
        // The table holds tenths of the points, padded to five places.
        wzHandOverScore(g.score * 0.1, !g.fastMode && !g.swayMode, "%5d");
    }
    wzTaskGoTo(GrainRoundState::Reset);
}

// This fills the unused table slots. It waits for the host to go Idle, stops only the main music
// and sends the round back to Reset.
void IdleRoundState() {
    if (wzGetHost()->GetGameState() != Idle) return;
    wzSoundStop(grainAssets.sounds.bgm);
    wzTaskGoTo(GrainRoundState::Reset);
}

}  // namespace graincatch
