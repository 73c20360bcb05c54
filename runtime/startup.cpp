/*
 * Boots the program on the task list. wzRootStart, the head's first state, makes the boot task and
 * starts the game's own intro, or else the maker-logo intro. The logo task moves one state per
 * tick through bars, a flash, a shrink, a slide and a shake, then holds the picture and deletes
 * its sprites. The boot task waits for wzLogoDone and then calls the game's start once. Both tasks
 * have priority 257 and the boot task is made first, so it runs before the logo task in every
 * tick.
 */
#include "runtime/startup.h"

#include "platform/clock.h"
#include "runtime/display.h"
#include "runtime/game_descriptor.h"
#include "runtime/game_interfaces.h"
#include "runtime/pack_reader.h"
#include "runtime/random.h"
#include "runtime/sound_table.h"
#include "runtime/sprite_list.h"
#include "runtime/task_list.h"

uint8_t wzLogoDone = 0;
WzLogoResources wzLogoResources{};

namespace {

struct LogoWork {
    int32_t counter;
    float scale;
    uint32_t startTime;
};
static_assert(sizeof(LogoWork) == 12);

// State 0 waits and state 1 starts the game. The task then steps to state 2, an idle state that
// does not step, and rests there.
const WzStateFunc kBootTable[] = {wzBootWaitLogo, wzBootStartGame, wzTaskIdle, wzTaskIdle,
                                  wzTaskIdle,     wzTaskIdle,      wzTaskIdle, wzTaskDeleteCurrent};

const WzStateFunc kLogoTable[] = {LogoStepPause,  LogoStepVerticalBars, LogoStepHorizontalBars,
                                  LogoStepFlash,  LogoStepShrink,       LogoStepSlide,
                                  LogoStepShake,  LogoStepFinish,       wzTaskDeleteCurrent};

constexpr int kFieldW = 400;
constexpr int kFieldH = 300;
constexpr int kEmblemW = 51;
constexpr int kEmblemH = 80;
constexpr uint32_t kLogoHoldMs = 1500;

struct LogoSprites {
    WzSprite* emblem;
    WzSprite* bar1;
    WzSprite* bar2;
    WzSprite* left;
    WzSprite* right;
} g_sprites{};

LogoWork& Work() { return *static_cast<LogoWork*>(wzCurrentWork); }

void NextState() { ++*wzCurrentState; }

WzSprite* MakeSprite(uint32_t key, int left, int top, int right, int bottom) {
    WzSprite* s = wzSpriteCreate(key);
    s->object = wzLogoResources.object;
    wzSpriteSetSource(s, left, top, right, bottom);
    return s;
}

void ShowBox(WzSprite* s, int x, int y, int x2, int y2) {
    s->visible = 1;
    wzSpriteStretch(s, x, y, x2, y2);
}

void HideBars() {
    g_sprites.bar1->visible = 0;
    g_sprites.bar2->visible = 0;
}

}  // namespace

void wzRootStart() {
    wzStartUp();
    NextState();
}

void wzStartUp() {
    wzTaskCreate(kBootTable, 257, 1, 1);
    if (wzGame().introStart)
        wzGame().introStart();
    else
        LogoStart();
}

void wzBootWaitLogo() {
    if (wzLogoDone) NextState();
}

void wzBootStartGame() {
    if (wzGame().start) wzGame().start();
    NextState();
}

void LogoStart() {
    // The work area comes uncleared. counter and scale are set below, and startTime is set before
    // LogoStepFinish reads it.
    auto* work = static_cast<LogoWork*>(wzTaskCreate(kLogoTable, 257, 1, sizeof(LogoWork)));
    wzSetPackName("DATAFILE");
    wzLogoResources.object = wzLoadObject("palologo.bmp");
    wzLogoResources.sound1 = wzSoundLoadObject("logo1.wav");
    wzLogoResources.sound2 = wzSoundLoadObject("logo2.wav");
    if (wzGame().soundControl) wzSoundKeepAlive();
    // Key 9001 draws the emblem over the bars and side pieces at 8001. Each sprite stays hidden
    // until its first ShowBox.
    g_sprites.emblem = MakeSprite(9001, 129, 0, 180, 80);
    g_sprites.bar1 = MakeSprite(8001, 6, 38, 7, 39);
    g_sprites.bar2 = MakeSprite(8001, 6, 38, 7, 39);
    g_sprites.left = MakeSprite(8001, 0, 0, 127, 80);
    g_sprites.right = MakeSprite(8001, 183, 0, 400, 80);
    work->counter = 0;
    work->scale = 0.0f;
}

void LogoStepPause() {
    LogoWork& w = Work();
    if (++w.counter > 15) {
        wzSoundPlay(wzLogoResources.sound1, 0);
        w.counter = 0;
        NextState();
    }
}

void LogoStepVerticalBars() {
    LogoWork& w = Work();
    // Takes eight ticks. At 150 the bars run at x 120 from y 0 to 150 and at x 280 from 150 to
    // 300. From 300 to 525 they shrink from their first end, and at 600 they hide.
    w.counter += 75;
    const int c = w.counter;
    if (c < 300) {
        ShowBox(g_sprites.bar1, 120, 0, 121, c);
        ShowBox(g_sprites.bar2, 280, kFieldH - c, 281, kFieldH);
    } else if (c < 600) {
        ShowBox(g_sprites.bar1, 120, c - 300, 121, kFieldH);
        ShowBox(g_sprites.bar2, 280, 0, 281, 600 - c);
    } else {
        HideBars();
        wzSoundPlay(wzLogoResources.sound1, 0);
        w.counter = 0;
        NextState();
    }
}

void LogoStepHorizontalBars() {
    LogoWork& w = Work();
    w.counter += 100;
    const int c = w.counter;
    if (c < 400) {
        ShowBox(g_sprites.bar1, 0, 50, c, 51);
        ShowBox(g_sprites.bar2, kFieldW - c, 250, kFieldW, 251);
    } else if (c < 800) {
        ShowBox(g_sprites.bar1, c - 400, 50, kFieldW, 51);
        ShowBox(g_sprites.bar2, 0, 250, 800 - c, 251);
    } else {
        HideBars();
        w.counter = 0;
        NextState();
    }
}

void LogoStepFlash() {
    LogoWork& w = Work();
    // Ticks 3 and 6 hide the emblem and call wzDrawClear. The others show it centred at 153 by
    // 240, three times its 51 by 80. Tick 6 shows it again at once, so the shrink starts from
    // scale 3.
    ++w.counter;
    if (w.counter % 3 == 0) {
        g_sprites.emblem->visible = 0;
        wzDrawClear(0xFFFFFFFFu);
    } else {
        ShowBox(g_sprites.emblem, 123, 30, 276, 270);
    }
    if (w.counter == 6) {
        ShowBox(g_sprites.emblem, 123, 30, 276, 270);
        w.counter = 0;
        w.scale = 3.0f;
        NextState();
    }
}

void LogoStepShrink() {
    LogoWork& w = Work();
    // Takes nine ticks from 3 down to 0.75. The second term moves the box left by 0 at scale 3,
    // rising to 33 at 0.75. There the box is 147,120 to 185,180, the place LogoStepShake jitters
    // around.
    w.scale -= 0.25f;
    if (w.scale < 0.75f) w.scale = 0.75f;
    const float s = w.scale;
    const int x = static_cast<int>((kFieldW - kEmblemW * s) / 2.0f -
                                   (1.0f - (s - 0.75f) * 0.44444445f) * 33.0f);
    const int y = static_cast<int>((kFieldH - kEmblemH * s) / 2.0f);
    ShowBox(g_sprites.emblem, x, y, static_cast<int>(x + kEmblemW * s),
            static_cast<int>(y + kEmblemH * s));
    if (s <= 0.75f) {
        w.counter = 0;
        NextState();
    }
}

void LogoStepSlide() {
    LogoWork& w = Work();
    w.counter += 10;
    if (w.counter > 100) w.counter = 100;
    // Takes ten ticks up to 100. At that point the left piece spans x 50 to 145 and the right 189
    // to 351, one either side of the emblem. Both are drawn at three quarters of their source
    // size.
    const int lx = static_cast<int>(static_cast<float>(w.counter) * 2.1f - 127.0f - 33.0f);
    const int rx = static_cast<int>(kFieldW - static_cast<float>(w.counter) * 1.78f - 33.0f);
    ShowBox(g_sprites.left, lx, 120, lx + 95, 180);
    ShowBox(g_sprites.right, rx, 120, rx + 162, 180);
    if (w.counter == 100) {
        wzSoundPlay(wzLogoResources.sound2, 0);
        w.counter = 0;
        NextState();
    }
}

void LogoStepShake() {
    LogoWork& w = Work();
    // The jitter range falls by one every two ticks: 10 at counter 0, 8 at 4 and 0 from 19 on, so
    // the emblem ends still.
    int a = static_cast<int>((20 - w.counter) * 0.5);
    if (a < 0) a = 0;
    const int x = 147 - a / 2 + wzRandom(0, a);
    const int y = 120 - a / 2 + wzRandom(0, a);
    ShowBox(g_sprites.emblem, x, y, static_cast<int>(x + 38.25), y + 60);
    // After 30 ticks the hold timer starts and the game's assets load.
    if (++w.counter == 30) {
        w.startTime = platform::TimeGetTime();
        if (wzGame().loadAssets) wzGame().loadAssets();
        NextState();
    }
}

void LogoStepFinish() {
    LogoWork& w = Work();
    // Holds the finished picture until more than kLogoHoldMs milliseconds have passed.
    if (platform::TimeGetTime() - w.startTime <= kLogoHoldMs) return;
    wzSpriteDelete(g_sprites.emblem);
    wzSpriteDelete(g_sprites.bar1);
    wzSpriteDelete(g_sprites.left);
    wzSpriteDelete(g_sprites.bar2);
    wzSpriteDelete(g_sprites.right);
    g_sprites = {};
    WzObjectEntry& logo = wzObjectTable[wzLogoResources.object];
    logo.name[0] = 0;
    logo.surface.reset();
    // The boot task runs earlier in each tick, so it sees this on the next tick and starts the
    // game.
    wzLogoDone = 1;
    if (platform::ViewTarget* view = wzGetViewTarget()) view->ShowCursor(false);
    NextState();
}
