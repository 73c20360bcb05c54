// The combine-field's heaviest play step: one 20 ms step of the real game
// with its draw and its present into a headless view. The arch pattern (20
// obstacles an event, the most of any pattern) is kept in force at 2.55,
// the speed at which it first comes in a round: an event on every third
// crop row. The rare look adds a third chaff particle a step (90 alive).
#include <benchmark/benchmark.h>

#include <algorithm>
#include "bench/game_session.h"
#include "games/combinefield/orchard_tasks.h"
#include "games/combinefield/orchard_world.h"

using namespace combinefield;

namespace {

constexpr long kIntroSteps = 170;
constexpr long kReadySteps = 91;
constexpr float kDenseSpeed = 2.55f;

// The game brought into a round whose field has filled with the densest
// pattern.
struct Session : bench::GameSession {
    Session() : GameSession(2024, 6, 10, {200, 150}, kIntroSteps) {
        host->StartCommand();
        DenseSteps(1);
        orchardWorld.rareLook = 1;
        DenseSteps(kReadySteps + 200);
    }

    // The arch stays in force at the dense speed, and no collision ends
    // the round.
    void DenseStep() {
        orchardWorld.pattern = 10;
        orchardWorld.speed = kDenseSpeed;
        orchardWorld.crashed = 0;
        Step();
    }
    void DenseSteps(long n) {
        for (long i = 0; i < n; ++i) DenseStep();
    }
};

void BM_CombineFieldPlayStepArch(benchmark::State& state) {
    // One game per process: the benchmark calls this function more than
    // once, and the round simply plays on.
    static Session session;
    if (!session.ok) {
        state.SkipWithError("the game did not start");
        return;
    }
    for (auto _ : state) session.DenseStep();
    state.counters["objects"] = bench::CountTasks(OrchardObjectStep);
    state.counters["chaff"] = bench::CountTasks(OrchardChaffStep);
    state.counters["sprites"] = bench::CountSprites();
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
