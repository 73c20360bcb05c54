// The grain-catch game's heaviest play steps: one 20 ms step of the real
// game with its draw and its present into a headless view, the bowl kept
// under the grains so that the round never ends, the pour never resting, a
// passer-by always on a catwalk, the hose and the risen pile in view, and
// the items swaying. At a high speed the pile covers the lower scene; at
// the start speed the most grains are in the air.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/game_session.h"
#include "games/graincatch/grain_game.h"
#include "games/graincatch/grain_tasks.h"

using namespace graincatch;

namespace {

constexpr long kIntroSteps = 170;
constexpr long kReadySteps = 91;

// The game with a round past its GO banner.
struct Session : bench::GameSession {
    Session() : GameSession(2024, 6, 10, {200, 150}, kIntroSteps) {
        host->StartCommand();
        Steps(kReadySteps + 40);
    }
};

using bench::CountTasks;

// The bowl under the lowest falling item, a pour without rests, a passer-by
// on the upper catwalk, the given speed.
void KeepTheRoundFull(float speed) {
    GrainGame& g = grainGame;
    const GrainItem* lowest = nullptr;
    for (WzTask* t = wzTaskHead.next; t != &wzTaskTail; t = t->next) {
        if (t->table[0] != GrainItemFall || t->state != 0) continue;
        const auto* item = static_cast<const GrainItem*>(t->work);
        if (!lowest || item->y > lowest->y) lowest = item;
    }
    if (lowest) g.playerX = std::clamp(lowest->x - 3, 0.0f, 350.0f);
    g.speed = speed;
    g.swayMode = 1;
    g.nextRestAt = static_cast<float>(g.grainCount + 1000);
    if (CountTasks(PasserByMove) == 0) SpawnPasserBy(0);
}

void PlayAt(benchmark::State& state, float speed) {
    // One game per process: the benchmarks share it, and the round plays on.
    static Session session;
    if (!session.ok) {
        state.SkipWithError("the game did not start");
        return;
    }
    for (int i = 0; i < 200; ++i) {
        KeepTheRoundFull(speed);
        session.Step();
    }
    for (auto _ : state) {
        KeepTheRoundFull(speed);
        session.Step();
    }
    if (grainGame.missed) state.SkipWithError("the round ended");
    state.counters["items"] = CountTasks(GrainItemFall);
    state.counters["passers"] = CountTasks(PasserByMove);
    state.counters["hose"] = CountTasks(HoseUpdate);
    int sprites = 0;
    for (const WzSprite* sp = wzSpriteHead->next; sp; sp = sp->next) ++sprites;
    state.counters["sprites"] = sprites;
}

void BM_GrainCatchPlayStepHighSpeed(benchmark::State& state) { PlayAt(state, 6.0f); }
void BM_GrainCatchPlayStepStartSpeed(benchmark::State& state) { PlayAt(state, 0.5f); }

// Slow first: grains poured fast would skip the narrow window of a slow
// round.
BENCHMARK(BM_GrainCatchPlayStepStartSpeed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GrainCatchPlayStepHighSpeed)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
