// One step of play: the GO banner, the player's walk, the dropper's pour
// and rests, its walk, the speed growth and the rare events.
#include <algorithm>
#include <cmath>

#include "games/graincatch/grain_game.h"
#include "games/graincatch/grain_tasks.h"
#include "runtime/game_module.h"
#include "runtime/random.h"
#include "runtime/sound_table.h"

namespace graincatch {

namespace {

// Runs the round task's Play state once per cycle. It counts the GO banner down, moves the player
// from the held keys, keeps the dropper's three sprites on its position, pours grain or rests,
// walks the dropper, raises the speed and rolls the rare events. Every step reads and writes the
// shared grainGame and grainScene. Their common speed scales each movement, so the play quickens
// as the round goes on. While g.missed is set nothing is poured, and once the banner has shrunk
// the task goes to AfterMiss.
GrainRoundWork* Work() { return static_cast<GrainRoundWork*>(wzCurrentWork); }

void MovePlayer() {
    GrainGame& g = grainGame;
    const bool left = wzInput.leftHeld != 0;
    const bool right = wzInput.rightHeld != 0;
    // With both keys held, or neither, the player stays put and the walk phase does not advance.
    if (left == right) return;
    if (left) {
        g.playerX -= 2 * g.speed;
        if (g.playerX < 0) g.playerX = 0;
    } else {
        g.playerX += 2 * g.speed;
        if (g.playerX > 350) g.playerX = 350;
    }
    g.walkPhase += 0.5f * g.speed;
    while (g.walkPhase >= 4) g.walkPhase -= 4;
}

void Pour() {
    GrainGame& g = grainGame;
    // A rest begins every 1000 grains. nextRestAt moves on first so the rest starts only once, and
    // restLeft becomes 120 plus wzRandom(0, 360), counted down by the speed.
    if (g.grainCount >= g.nextRestAt) {
        g.nextRestAt += 1000;
        g.restLeft = static_cast<float>(wzRandom(0, 360) + 120);
    }
    if (g.restLeft > 0) {
        g.restLeft -= g.speed;
        g.pourFrame = 1;
        if (g.restLeft <= 0) {
            wzSoundPlay(grainAssets.sounds.ok1, 0);
            // When a rest ends, a bonus item drops, and its kind comes from the thousand count.
            // For example, nextRestAt 3000 gives 3 % 7 + 1 = 4, so the kinds cycle through 1..7.
            // The music rate is 22050 at speed 0.5 and reaches its cap of 44100 at speed 11.525.
            const int kind = wzTrunc(g.nextRestAt * 0.001) % 7 + 1;
            SpawnGrainItem(g.dropperX + 20, 57, kind);
            const int rate = std::min(wzTrunc((g.speed - 0.5) * 2000 + 22050), 44100);
            wzSoundSetFrequency(grainAssets.sounds.bgm, static_cast<uint32_t>(rate));
        }
        return;
    }
    g.pourFrame = 0;
    SpawnGrainItem(g.dropperX + 20, 57, 0);
}

void WalkDropper() {
    GrainGame& g = grainGame;
    // The larger a is, the less often a moving dropper is cut off for a new target. At speed 0.5,
    // a is 240. Each step covers the distance divided by 80/speed, clamped to plus or minus
    // 2*speed, and the move stops within 16*speed of the target.
    const int a = std::max(wzTrunc(120 / g.speed), 10);
    if (g.dropperMoving && wzRandom(0, a) != 0) {
        const float limit = 2 * g.speed;
        const float d = std::clamp((g.dropperTarget - g.dropperX) / (80 / g.speed), -limit, limit);
        g.dropperX += d;
        if (std::fabs(g.dropperTarget - g.dropperX) < 16 * g.speed) g.dropperMoving = 0;
        return;
    }
    int t = 0;
    // A new target always lies at least 60 pixels from the dropper. When wzRandom(0, 10) returns
    // 0, the target is instead the far side, 320 or 0.
    do {
        t = wzRandom(0, 320);
    } while (std::fabs(t - g.dropperX) < 60);
    g.dropperTarget = static_cast<float>(t);
    if (wzRandom(0, 10) == 0) g.dropperTarget = g.dropperX < 200 ? 320.0f : 0.0f;
    g.dropperMoving = 1;
}

void RareEvents() {
    GrainGame& g = grainGame;
    // Each passer kind can appear at most once per round, because passerShown stays set until
    // GrainRoundInit clears it. The egg can only start falling in scene 0.
    if (wzRandom(0, 100) != 0) return;
    static const int32_t kPasserOdds[3] = {1000, 3000, 12000};
    for (int kind = 0; kind < 3; ++kind) {
        if (wzChance(kPasserOdds[kind]) == 1 && !g.passerShown[kind]) {
            g.passerShown[kind] = 1;
            SpawnPasserBy(kind);
        }
    }
    if (wzChance(30000) == 1 && !g.eggFalling && g.scene == 0) g.eggFalling = 1;
}

}  // namespace

void GrainRoundPlay() {
    if (GrainIdleTest()) return;
    GrainGame& g = grainGame;
    GrainScene& s = grainScene;
    GrainRoundWork* work = Work();

    // Held at -1 once GO is gone, so that a very long round cannot run the
    // counter past the int range; every test below reads the same.
    if (work->bannerCounter > -1) work->bannerCounter -= 1;
    const int c = work->bannerCounter;
    // Ready leaves the counter at 30, so GO stays full size for 20 cycles, shrinks over 10..0 and
    // hides at -1. A miss hides it at once.
    if (c < 0 || g.missed) {
        s.banner->visible = 0;
    } else if (c <= 10) {
        GrainBannerBox(c);
    }
    // While GO is still at full size a miss waits for the shrinking.
    if (c <= 10 && g.missed) {
        wzTaskGoTo(GrainRoundState::AfterMiss);
        return;
    }

    wzSpritePlace(s.playerBody, wzTrunc(g.playerX + 31), 149);
    wzSpritePlace(s.bowl, wzTrunc(g.playerX), wzTrunc(g.bowlPhase + 186));
    if (wzInput.leftPressed || wzInput.rightPressed) wzSoundPlay(grainAssets.sounds.pemmo, 0);
    MovePlayer();

    // Walk phases 0, 1, 2, 3 map to sheet columns 0, 1, 2, 1, and the look picks the row in
    // 121-pixel steps.
    int f = wzTrunc(g.walkPhase);
    if (f == 3) f = 1;
    wzSpriteMoveSource(s.playerBody, 53 * f, 121 * g.playerLook);
    wzSpriteMoveSource(s.bowl, 212 + 59 * wzTrunc(g.bowlPhase), 121 * g.playerLook);

    wzSpriteMoveSource(s.dropperBody, wzTrunc(68 * g.pourFrame), 118 * g.dropperLook);
    wzSpritePlace(s.dropperBody, wzTrunc(g.dropperX + 29), 17);
    wzSpritePlace(s.dropperPartA, wzTrunc(g.dropperX + 21), 58);
    wzSpritePlace(s.dropperPartB, wzTrunc(g.dropperX + 34), 55);

    if (!g.missed) Pour();
    WalkDropper();

    // The speed grows by 0.0005 a cycle, or 0.0035 in fast mode. From 0.5, a normal round reaches
    // 1.0 after 1000 cycles.
    g.speed = static_cast<float>(g.speed + 0.0005);
    if (g.fastMode) g.speed = static_cast<float>(g.speed + 0.003);

    RareEvents();
    if (g.eggFalling) {
        wzSpritePlace(s.egg, s.egg->x, wzTrunc(s.egg->y + 2 * g.speed));
        s.egg->visible = 1;
    }
}

}  // namespace graincatch
