// The combine-field's heaviest play step: one 20 ms step of the real game
// with its draw and its present into a headless view. The arch pattern (20
// obstacles an event, the most of any pattern) is kept in force at 2.55,
// the speed at which it first comes in a round: an event on every third
// crop row. The rare look adds a third chaff particle a step (90 alive).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "games/combinefield/orchard_tasks.h"
#include "games/combinefield/orchard_world.h"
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

namespace {

constexpr long kIntroSteps = 170;
constexpr long kReadySteps = 91;
constexpr float kDenseSpeed = 2.55f;

// The game started once, as the headless runner starts it, and brought into
// a round whose field has filled with the densest pattern.
struct Session {
    platform::ManualClock clock{1000};
    std::unique_ptr<platform::HeadlessView> view;
    std::unique_ptr<CMgGameBase> game;
    std::unique_ptr<headless::HeadlessHost> host;

    Session() {
        platform::LocalDateTime date;
        date.year = 2024;
        date.month = 6;
        date.day = 10;
        date.hour = 12;
        platform::SetLocalTimeOverride(date);
        platform::SetUnixTimeOverride(1000);
        platform::SetSoundDeviceOpener([] { return std::unique_ptr<platform::SoundDevice>(); });
        platform::SetManualClock(&clock);
        const MgGameInfo& info = wzGame().info;
        view = std::make_unique<platform::HeadlessView>(info.width, info.height);
        view->SetPointerPosition({200, 150});
        wzSetViewTarget(view.get());
        game.reset(wzCreateGame());
        host = std::make_unique<headless::HeadlessHost>(*view, *game);
        ok = game->Init() == 0;
        Steps(kIntroSteps);
        host->StartCommand();
        Steps(1);
        orchardWorld.rareLook = 1;
        Steps(kReadySteps);
        Steps(200);
    }
    ~Session() {
        host.reset();
        game->Exit();
        wzSetViewTarget(nullptr);
        platform::SetManualClock(nullptr);
        platform::SetSoundDeviceOpener({});
        platform::SetLocalTimeOverride(std::nullopt);
        platform::SetUnixTimeOverride(std::nullopt);
    }

    // The arch stays in force at the dense speed, and no collision ends
    // the round.
    void Step() {
        orchardWorld.pattern = 10;
        orchardWorld.speed = kDenseSpeed;
        orchardWorld.crashed = 0;
        game->Tick(1);
        view->ClearFrames();
        clock.Advance(20);
    }
    void Steps(long n) {
        for (long i = 0; i < n; ++i) Step();
    }

    bool ok = false;
};

int CountTasks(WzStateFunc first) {
    int n = 0;
    for (WzTask* t = wzTaskHead.next; t != &wzTaskTail; t = t->next)
        if (t->table[0] == first && t->table[t->state] != wzTaskDeleteCurrent) ++n;
    return n;
}

void BM_CombineFieldPlayStepArch(benchmark::State& state) {
    // One game per process: the benchmark calls this function more than
    // once, and the round simply plays on.
    static Session session;
    if (!session.ok) {
        state.SkipWithError("the game did not start");
        return;
    }
    for (auto _ : state) session.Step();
    state.counters["objects"] = CountTasks(OrchardObjectStep);
    state.counters["chaff"] = CountTasks(OrchardChaffStep);
    int sprites = 0;
    for (const WzSprite* sp = wzSpriteHead->next; sp; sp = sp->next) ++sprites;
    state.counters["sprites"] = sprites;
    // Pixels drawn in the last step, which is what the step's time goes on.
    double scenery = 0, field = 0, combine = 0;
    for (const WzSprite* sp = wzSpriteHead->next; sp; sp = sp->next) {
        if (!sp->visible) continue;
        const int w = sp->stretch ? sp->x2 - sp->x : sp->srcRight - sp->srcLeft;
        const int h = sp->stretch ? sp->y2 - sp->y : sp->srcBottom - sp->srcTop;
        const int cw = std::min(sp->x + w, 400) - std::max(sp->x, 0);
        const int ch = std::min(sp->y + h, 300) - std::max(sp->y, 0);
        if (cw <= 0 || ch <= 0) continue;
        const double area = static_cast<double>(cw) * ch;
        if (sp->key < 100) {
            scenery += area;
        } else if (sp->key <= 6000) {
            field += area;
        } else if (sp->key < 9000) {
            combine += area;
        }
    }
    state.counters["scenery_px"] = scenery;
    state.counters["field_px"] = field;
    state.counters["combine_px"] = combine;
}

BENCHMARK(BM_CombineFieldPlayStepArch)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
