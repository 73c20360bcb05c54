// Falling grains and bonus items: each does its own catch and miss test
// against the bowl line at y 180, and a caught bonus item rides in the bowl.
#include <cmath>

#include "games/graincatch/grain_game.h"
#include "games/graincatch/grain_tasks.h"
#include "runtime/random.h"
#include "runtime/sound_table.h"

namespace graincatch {

namespace {

// The state values index kItemTable in the same order. Free moves straight on to Kill, which
// deletes the task.
enum class ItemState : int16_t { Fall = 0, Held = 1, Idle = 2, Free = 3, Kill = 4 };
const WzStateFunc kItemTable[] = {GrainItemFall, GrainItemHeld, wzTaskIdle, GrainItemFree,
                                  wzTaskDeleteCurrent};

// Returns the work area of the task that is running now.
GrainItem* Item() { return static_cast<GrainItem*>(wzCurrentWork); }

// Sway only acts when swayMode is set. The phase advances by 0.1 times speed each frame, and x
// moves by 4 times speed times the sine of the phase, so at speed 1 the item shifts at most 4
// pixels per frame.
void Sway(GrainItem* item) {
    const GrainGame& g = grainGame;
    if (!g.swayMode) return;
    item->swayPhase = static_cast<float>(item->swayPhase + 0.1 * g.speed);
    item->x = static_cast<float>(item->x + std::sin(static_cast<double>(item->swayPhase)) * g.speed * 4);
}

void StopMusic() {
    wzSoundStop(grainAssets.sounds.bgm);
    wzSoundStop(grainAssets.sounds.bgm2);
}

}  // namespace

// The kind selects the source cell. Kind 0 is a 32 by 32 grain at (0, 194). Kind 7 is a 31 by 72
// cell at x 192. Other kinds use 32-wide cells on row 227, so kind 3 takes x 64 to 95. Only kind 0
// adds to grainCount.
void SpawnGrainItem(float x, float y, int kind) {
    auto* item =
        static_cast<GrainItem*>(wzTaskCreate(kItemTable, kWzGameTaskPriority, 1, sizeof(GrainItem)));
    if (!item) return;
    int left = 0, top = 194, right = 32, bottom = 226;
    if (kind == 7) {
        left = 192, top = 227, right = 223, bottom = 299;
    } else if (kind > 0) {
        left = 32 * kind - 32, top = 227, right = 32 * kind - 1, bottom = 251;
    }
    item->sprite = wzSpriteMake(kGrainKeyItem, grainAssets.objects[kGrainHyouji], left, top, right, bottom,
                                wzTrunc(x), wzTrunc(y), true);
    item->x = x;
    item->y = y;
    item->velocity = 0;
    item->kind = kind;
    item->heldTime = 0;
    item->swayPhase = 0;
    if (kind == 0) grainGame.grainCount += 1;
}

void GrainItemFall() {
    GrainGame& g = grainGame;
    GrainItem* item = Item();
    if (g.waiting) {
        wzTaskGoTo(ItemState::Free);
        return;
    }
    // This test runs before the catch test, so an item below row 180 marks the round missed and
    // cannot be caught. Catches therefore happen only from 180 minus 8 times speed down to 180.
    if (item->y > 180) {
        StopMusic();
        g.missed = 1;
    }
    if (item->y > 300) {
        StopMusic();
        g.missed = 1;
        wzTaskGoTo(ItemState::Free);
        return;
    }
    if (!g.missed) {
        // The bowl's centre is at playerX + 3. The score gain falls off with distance, so d 6 adds
        // 0.8. The bowlPhase value wraps into the range 0 to 2.
        const float d = std::fabs(g.playerX + 3 - item->x);
        if (d < 30 && std::fabs(180 - item->y) <= 8 * g.speed) {
            g.score += 1 - d / 30;
            g.bowlPhase = static_cast<float>(g.bowlPhase + 0.3 * g.speed);
            while (g.bowlPhase >= 2) g.bowlPhase -= 2;
            // A plain grain ends when it is caught, while a bonus item goes on to ride in the
            // bowl.
            wzTaskGoTo(item->kind == 0 ? ItemState::Free : ItemState::Held);
            return;
        }
    }
    if (item->kind == 0) {
        // Grains accelerate by 0.06 times speed per frame. The jitter j is y/15, so at y 150 the
        // drawn position wobbles up to 10 pixels each way. The source frame is re-picked at random
        // every frame.
        item->velocity = static_cast<float>(item->velocity + 0.06 * g.speed);
        item->y += item->velocity;
        Sway(item);
        const int j = wzTrunc(item->y * 0.06666667);
        const int x = wzTrunc(item->x + wzRandom(-j, j));
        const int y = wzTrunc(item->y + wzRandom(-j, j));
        wzSpritePlace(item->sprite, x, y);
        wzSpriteMoveSource(item->sprite, 33 * wzRandom(0, 3), 194);
    } else {
        // Bonus items fall at a constant 4 times speed and are drawn 4 pixels lower than their y.
        item->y += 4 * g.speed;
        Sway(item);
        wzSpritePlace(item->sprite, wzTrunc(item->x), wzTrunc(item->y + 4));
    }
}

void GrainItemHeld() {
    const GrainGame& g = grainGame;
    GrainItem* item = Item();
    // The item is released once heldTime passes 15, which takes 16 frames at speed 1, or as soon
    // as the round is waiting.
    item->heldTime += g.speed;
    if (g.waiting || item->heldTime > 15) {
        wzTaskGoTo(ItemState::Free);
        return;
    }
    item->x = g.playerX + 7;
    // The item follows the player and sinks as heldTime grows. Kind 7 rides 12 pixels higher than
    // the other kinds.
    item->y = item->heldTime + (item->kind == 7 ? 148 : 160);
    item->y += 4 * g.speed;
    wzSpritePlace(item->sprite, wzTrunc(item->x), wzTrunc(item->y + 4));
}

void GrainItemFree() {
    wzSpriteDelete(Item()->sprite);
    // Advances from Free to Kill, so the task deletes itself on its next step.
    ++*wzCurrentState;
}

}  // namespace graincatch
