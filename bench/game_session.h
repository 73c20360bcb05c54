// A game started for a step bench as the headless runner starts it: the
// linked game's module on a headless view with a manual clock, no sound
// device and a fixed date and wall clock, played through its intro.
#pragma once
#include <memory>
#include <optional>

#include "platform/calendar.h"
#include "platform/clock.h"
#include "platform/headless_view.h"
#include "platform/sound_device.h"
#include "runtime/display.h"
#include "runtime/game_descriptor.h"
#include "runtime/game_interfaces.h"
#include "runtime/game_module.h"
#include "runtime/sprite_list.h"
#include "runtime/task_list.h"
#include "tools/headless/headless_host.h"

namespace bench {

struct GameSession {
    platform::ManualClock clock{1000};
    std::unique_ptr<platform::HeadlessView> view;
    std::unique_ptr<CMgGameBase> game;
    std::unique_ptr<headless::HeadlessHost> host;
    bool ok = false;

    GameSession(int year, int month, int day, platform::Point pointer, long introSteps) {
        platform::LocalDateTime date;
        date.year = year;
        date.month = month;
        date.day = day;
        date.hour = 12;
        platform::SetLocalTimeOverride(date);
        platform::SetUnixTimeOverride(1000);
        platform::SetSoundDeviceOpener([] { return std::unique_ptr<platform::SoundDevice>(); });
        platform::SetManualClock(&clock);
        const MgGameInfo& info = wzGame().info;
        view = std::make_unique<platform::HeadlessView>(info.width, info.height);
        view->SetPointerPosition(pointer);
        wzSetViewTarget(view.get());
        game.reset(wzCreateGame());
        host = std::make_unique<headless::HeadlessHost>(*view, *game);
        ok = game->Init() == 0;
        Steps(introSteps);
    }
    ~GameSession() {
        host.reset();
        game->Exit();
        wzSetViewTarget(nullptr);
        platform::SetManualClock(nullptr);
        platform::SetSoundDeviceOpener({});
        platform::SetLocalTimeOverride(std::nullopt);
        platform::SetUnixTimeOverride(std::nullopt);
    }
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // One step with its draw and present; the frame is dropped.
    void Step() {
        game->Tick(1);
        view->ClearFrames();
        clock.Advance(20);
    }
    void Steps(long n) {
        for (long i = 0; i < n; ++i) Step();
    }
};

// Live tasks whose first state is the given one, and sprites in the list.
inline int CountTasks(WzStateFunc first) {
    int n = 0;
    for (WzTask* t = wzTaskHead.next; t != &wzTaskTail; t = t->next)
        if (t->table[0] == first && t->table[t->state] != wzTaskDeleteCurrent) ++n;
    return n;
}
inline int CountSprites() {
    int n = 0;
    for (const WzSprite* s = wzSpriteHead->next; s; s = s->next) ++n;
    return n;
}

}  // namespace bench
