// The thrown objects: the kind of each throw, the rise out of the top of
// the field, the fall onto the floor with the hit test against the robot,
// the bounce, and the effects of the special kinds.
#include <algorithm>
#include <cmath>

#include "games/throwdodge/dodge_game.h"
#include "games/throwdodge/dodge_tasks.h"
#include "runtime/random.h"
#include "runtime/sound_table.h"

namespace throwdodge {

// One entry per kind, indexed by kind: where its first frame sits in the parts bitmap, its size,
// and how many frames its cycle has, as read by Animate and SpawnThrownObject.
const ThrownObjectKind kThrownObjectKinds[kThrownKindCount] = {
    {138, 112, 43, 43, 4}, {292, 205, 62, 55, 2}, {104, 205, 39, 50, 2}, {0, 258, 58, 57, 4},
    {0, 316, 56, 58, 4},   {0, 375, 68, 68, 3},   {138, 156, 45, 45, 4}, {371, 112, 79, 49, 1},
    {184, 205, 35, 42, 3}, {0, 205, 51, 52, 2},   {322, 112, 48, 49, 1},
};

namespace {

constexpr float kFloor = 350;
constexpr float kTopOut = -150;
constexpr int kRobotCentre = 82;
constexpr int kRobotBodyY = 227;
constexpr float kEffectSteps = 180;
constexpr float kFlashSteps = 60;
constexpr double kPi = 3.141592653589793;

// Indices into kThrownTable: Free releases the sprite, and Kill deletes the task.
enum class ThrownState : int16_t { Rise = 0, Fall = 1, Bounce = 2, Free = 3, Kill = 4 };
const WzStateFunc kThrownTable[] = {ThrownObjectRise, ThrownObjectFall, ThrownObjectBounce,
                                    ThrownObjectFree, wzTaskDeleteCurrent};

ThrownObject* Work() { return static_cast<ThrownObject*>(wzCurrentWork); }

bool Halted() { return dodgeGame.hit || dodgeGame.freezeTimer > 0; }

// The next frame of the kind's cycle, at the game's speed.
void Animate(ThrownObject* o) {
    const ThrownObjectKind& k = kThrownObjectKinds[o->kind];
    o->framePhase += 0.1f * dodgeGame.speed;
    while (o->framePhase >= k.frames) o->framePhase -= k.frames;
    wzSpriteMoveSource(o->sprite, k.sourceX + wzTrunc(o->framePhase) * (o->width + 1), k.sourceY);
}

void PlaceFull(ThrownObject* o) { wzSpritePlace(o->sprite, wzTrunc(o->x), wzTrunc(o->y)); }

// During the rise the sprite is drawn at half size, stretched from (x, y) to half its width and
// height further on.
void PlaceHalf(ThrownObject* o) {
    const int x = wzTrunc(o->x);
    const int y = wzTrunc(o->y);
    wzSpriteStretch(o->sprite, x, y, x + o->width / 2, y + o->height / 2);
}

bool HitsRobot(const ThrownObject* o) {
    const DodgeGame& g = dodgeGame;
    const float dx = static_cast<float>(g.robotX + kRobotCentre) - (o->x + o->width / 2);
    const float dy = kRobotBodyY - (o->y + o->height / 2);
    // The centres must be less than three quarters of the object's width apart across, and within
    // 5 × speed + 26 pixels vertically, which is 31 at speed 1.
    return std::fabs(dx) < 0.75f * o->width && std::fabs(dy) < 5.0f * g.speed + 26.0f;
}

void Catch(ThrownObject* o) {
    DodgeGame& g = dodgeGame;
    const DodgeSounds& sounds = dodgeAssets.sounds;
    // Oil, freeze and flash start their timers and send the object to Free; any other kind sets
    // hit, which halts the thrower and every thrown object through Halted.
    switch (o->kind) {
    case kThrownOil:
        wzSoundPlay(sounds.oil, 0);
        g.oilTimer = kEffectSteps;
        wzTaskGoTo(ThrownState::Free);
        break;
    case kThrownFreeze:
        // Everything stands still; the round task restarts the music.
        g.freezeTimer = kEffectSteps;
        wzSoundStop(sounds.bgm);
        wzTaskGoTo(ThrownState::Free);
        break;
    case kThrownFlash:
        g.flashTimer = kFlashSteps;
        wzSoundPlay(sounds.bonus, 0);
        wzTaskGoTo(ThrownState::Free);
        break;
    default:
        // The object stays where it hit until the reset.
        wzSoundPlay(sounds.gon, 0);
        g.hit = 1;
        break;
    }
}

}  // namespace

int ThrownObjectPickKind(float score) {
    // In double, as the constant of single precision lies below 0.04: a
    // score of exactly 25 still allows kind 0 only.
    const int unlocked = std::min(wzTrunc(static_cast<double>(score) * 0.04f), 5);
    // unlocked grows by one every 25 points, up to 5: a score of 60 gives 2.
    int kind = wzRandom(0, unlocked);
    // The rare kinds are tested after the random pick and one after another, so a later success
    // overrides an earlier one.
    if (wzChance(1000)) kind = kThrownFlash;
    if (wzChance(200)) kind = kThrownFreeze;
    if (wzChance(5000)) kind = 7;
    if (wzChance(2500)) kind = 6;
    return kind;
}

void SpawnThrownObject(int throwerX, int facing) {
    DodgeGame& g = dodgeGame;
    int kind = ThrownObjectPickKind(g.score);
    g.score += 1;
    // Every 25th point brings oil.
    if (g.score > 0 && wzTrunc(g.score) % 25 == 0) kind = kThrownOil;

    auto* o = static_cast<ThrownObject*>(
        wzTaskCreate(kThrownTable, kWzGameTaskPriority, 1, sizeof(ThrownObject)));
    // When no task can be made, nothing is thrown, but the point has already been counted.
    if (!o) return;
    const ThrownObjectKind& k = kThrownObjectKinds[kind];
    o->kind = kind;
    o->bouncePhase = 0;
    o->framePhase = 0;
    o->throwerX = static_cast<float>(throwerX);
    o->x = static_cast<float>(throwerX + 100 + (facing ? 30 : 0));
    // The object starts on the thrower's path line, at the sprite's x, or 30 pixels right of it
    // when facing 1.
    o->y = static_cast<float>((224 - o->x) * 0.07589285714285714 + 50);
    o->width = k.width;
    o->height = k.height;
    // The horizontal move per rising step is one 75th of the gap to the landing column at 2 ×
    // throwerX; for example, throwerX 100 facing 0 starts at x 200 and gets no drift.
    o->drift = (2.0f * o->throwerX - o->x) * 0.013333334f;

    o->sprite = wzSpriteCreate(kDodgeKeyThrown);
    o->sprite->object = dodgeAssets.bitmaps[kDodgeParts];
    wzSpriteSetSource(o->sprite, k.sourceX, k.sourceY, k.sourceX + k.width,
                      k.sourceY + k.height);
    PlaceHalf(o);
    o->sprite->visible = 1;
    wzSoundPlay(dodgeAssets.sounds.poi, 0);
}

void ThrownObjectRise() {
    ThrownObject* o = Work();
    if (!dodgeGame.started) {
        wzTaskGoTo(ThrownState::Free);
        return;
    }
    if (Halted()) return;
    PlaceHalf(o);
    Animate(o);
    o->x += o->drift;
    o->y -= 4.0f * dodgeGame.speed;
    if (o->y < kTopOut) {
        // The landing column; behind the objects already falling.
        o->x = 2.0f * o->throwerX;
        wzSpriteSetOrder(o->sprite, kDodgeKeyThrown);
        ++*wzCurrentState;
    }
}

void ThrownObjectFall() {
    ThrownObject* o = Work();
    if (!dodgeGame.started) {
        wzTaskGoTo(ThrownState::Free);
        return;
    }
    if (Halted()) return;
    PlaceFull(o);
    Animate(o);
    o->y += 5.0f * dodgeGame.speed;
    // On reaching the floor the object is clamped to it and moves to Bounce, and the hit test
    // below still runs on this step.
    if (o->y > kFloor) {
        o->y = kFloor;
        o->bouncePhase = 0;
        ++*wzCurrentState;
    }
    if (HitsRobot(o)) Catch(o);
}

void ThrownObjectBounce() {
    ThrownObject* o = Work();
    if (!dodgeGame.started) {
        wzTaskGoTo(ThrownState::Free);
        return;
    }
    if (Halted()) return;
    PlaceFull(o);
    Animate(o);
    o->bouncePhase += 0.1f * dodgeGame.speed;
    const double p = o->bouncePhase;
    // One arc as bouncePhase runs from 0 to π: at π/2, y is about 323, and the arc ends near 375,
    // below the floor it started from.
    o->y = static_cast<float>(kFloor - 40 * std::sin(p) + 8 * p);
    if (p >= kPi) {
        o->bouncePhase = 0;
        ++*wzCurrentState;
    }
}

void ThrownObjectFree() {
    // Reached after a special kind is caught, after a bounce ends, or once the round is no longer
    // started.
    wzSpriteDelete(Work()->sprite);
    ++*wzCurrentState;
}

}  // namespace throwdodge
