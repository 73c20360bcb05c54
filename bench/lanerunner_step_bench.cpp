// The lane-runner's heaviest play step: one 20 ms step of the real game with
// its draw and its present into a headless view, in winter (15 snowflakes a
// step, about 465 alive), with all 100 item slots on the road besides the
// props, pads and balloons of the rows.
#include <benchmark/benchmark.h>

#include <memory>

#include "games/lanerunner/lane_tasks.h"
#include "games/lanerunner/lane_world.h"
#include "platform/calendar.h"
#include "platform/clock.h"
#include "platform/headless_view.h"
#include "runtime/game_descriptor.h"
#include "platform/sound_device.h"
#include "runtime/display.h"
#include "runtime/game_interfaces.h"
#include "runtime/game_module.h"
#include "runtime/sprite_list.h"
#include "runtime/task_list.h"
#include "tools/headless/headless_host.h"

namespace {

constexpr long kIntroSteps = 170;
constexpr long kReadySteps = 91;

// The game started once, as the headless runner starts it, and brought
// into a round that has been playing long enough for the particles to
// reach their steady number.
struct Session {
    platform::ManualClock clock{1000};
    std::unique_ptr<platform::HeadlessView> view;
    std::unique_ptr<CMgGameBase> game;
    std::unique_ptr<headless::HeadlessHost> host;

    explicit Session(int month) {
        platform::LocalDateTime date;
        date.year = 2024;
        date.month = month;
        date.day = 24;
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
        // Steering in the air keeps the lane with the mouse at the centre.
        wzInput.mouseX = 200;
        wzInput.mouseY = 150;
        Steps(kReadySteps + 40);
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

    void Step() {
        game->Tick(1);
        view->ClearFrames();
        clock.Advance(20);
    }
    void Steps(long n) {
        for (long i = 0; i < n; ++i) Step();
    }

    bool ok = false;
};

// Every free slot of the ring gets an item again, spread over the road, and
// items are kept out of the rider's middle lane so that the round never
// ends.
void KeepItemsOnTheRoad() {
    for (int i = 0; i < kLaneItemSlots; ++i) {
        LaneItem& item = laneWorld.items[i];
        if (item.state == 0) {
            item = LaneItem{1, i % 2 ? 10.0f : -10.0f, 0.0f, 100.0f - (i % 95), i % 6, 0};
        } else if (item.x == 0.0f) {
            item.x = 10.0f;
        }
    }
}

int CountTasks(WzStateFunc first) {
    int n = 0;
    for (WzTask* t = wzTaskHead.next; t != &wzTaskTail; t = t->next)
        if (t->table[0] == first) ++n;
    return n;
}

void BM_LaneRunnerPlayStepWinter(benchmark::State& state) {
    // One game per process: the benchmark calls this function more than
    // once, and the round simply plays on.
    static Session session(12);
    if (!session.ok) {
        state.SkipWithError("the game did not start");
        return;
    }
    KeepItemsOnTheRoad();
    session.Steps(40);
    for (auto _ : state) {
        KeepItemsOnTheRoad();
        session.Step();
    }
    int onRoad = 0;
    for (const LaneItem& item : laneWorld.items) onRoad += item.state;
    if (laneWorld.crashed) state.SkipWithError("the round ended");
    state.counters["snowflakes"] = CountTasks(LaneSnowStep);
    state.counters["props"] = CountTasks(LanePropStep);
    state.counters["items"] = onRoad;
    int sprites = 0;
    for (const WzSprite* sp = wzSpriteHead->next; sp; sp = sp->next) ++sprites;
    state.counters["sprites"] = sprites;
}

BENCHMARK(BM_LaneRunnerPlayStepWinter)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
