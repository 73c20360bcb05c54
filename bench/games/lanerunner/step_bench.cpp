// The lane-runner's heaviest play step: one 20 ms step of the real game with
// its draw and its present into a headless view, in winter (15 snowflakes a
// step, about 465 alive), with all 100 item slots on the road besides the
// props, pads and balloons of the rows.
#include <benchmark/benchmark.h>

#include "bench/game_session.h"
#include "games/lanerunner/lane_tasks.h"
#include "games/lanerunner/lane_world.h"

using namespace lanerunner;

namespace {

constexpr long kIntroSteps = 170;
constexpr long kReadySteps = 91;

// The game brought into a winter round that has been playing long enough
// for the particles to reach their steady number.
struct Session : bench::GameSession {
    Session() : GameSession(2024, 12, 24, {200, 150}, kIntroSteps) {
        host->StartCommand();
        // Steering in the air keeps the lane with the mouse at the centre.
        wzInput.mouseX = 200;
        wzInput.mouseY = 150;
        Steps(kReadySteps + 40);
    }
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

void BM_LaneRunnerPlayStepWinter(benchmark::State& state) {
    // One game per process: the benchmark calls this function more than
    // once, and the round simply plays on.
    static Session session;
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
    state.counters["snowflakes"] = bench::CountTasks(LaneSnowStep);
    state.counters["props"] = bench::CountTasks(LanePropStep);
    state.counters["items"] = onRoad;
    state.counters["sprites"] = bench::CountSprites();
}

BENCHMARK(BM_LaneRunnerPlayStepWinter)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
