// The throw-dodge's heaviest play step: one 20 ms step of the real game with
// its draw and its present into a headless view, during the oil effect (the
// robot walks and takes a random look every step), with more objects in
// the air than the thrower alone keeps up: 24 at a time, rising, falling
// and bouncing. A second case adds the flash, the title over the field.
#include <benchmark/benchmark.h>

#include "bench/game_session.h"
#include "games/throwdodge/dodge_game.h"
#include "games/throwdodge/dodge_tasks.h"
#include "runtime/random.h"

using namespace throwdodge;

namespace {

constexpr long kIntroSteps = 250;
constexpr long kReadySteps = 92;
constexpr int kInTheAir = 24;

// The game with a round just past READY.
struct Session : bench::GameSession {
    Session() : GameSession(2024, 6, 10, {250, 180}, kIntroSteps) {
        host->StartCommand();
        Steps(kReadySteps);
        ok = ok && dodgeGame.started;
    }
};

int CountInTheAir() {
    int n = 0;
    for (WzTask* t = wzTaskHead.next; t != &wzTaskTail; t = t->next)
        n += (t->table[0] == ThrownObjectRise && t->state < 3) ? 1 : 0;
    return n;
}

// Keeps the round in play under oil with the air full: no hit ends it and
// no freeze stops it; the robot walks back and forth across the field.
void KeepTheRoundHeavy(bool flash, long step) {
    DodgeGame& g = dodgeGame;
    g.hit = 0;
    g.freezeTimer = 0;
    g.oilTimer = 180;
    g.flashTimer = flash ? 60.0f : 0.0f;
    g.speed = 1.5f;
    const bool right = (step / 40) % 2 == 0;
    wzInput.rightHeld = right ? 1 : 0;
    wzInput.leftHeld = right ? 0 : 1;
    for (int n = CountInTheAir(); n < kInTheAir; ++n) SpawnThrownObject(wzRandom(0, 224), n % 2);
}

void RunHeavy(benchmark::State& state, bool flash) {
    // One game per process: the benchmark calls this function more than
    // once, and the round simply plays on.
    static Session session;
    if (!session.ok) {
        state.SkipWithError("the game did not start");
        return;
    }
    static long step = 0;
    for (int i = 0; i < 200; ++i, ++step) {
        KeepTheRoundHeavy(flash, step);
        session.Step();
    }
    for (auto _ : state) {
        KeepTheRoundHeavy(flash, step++);
        session.Step();
    }
    state.counters["in_the_air"] = CountInTheAir();
    state.counters["sprites"] = bench::CountSprites();
}

void BM_ThrowDodgePlayStepOil(benchmark::State& state) { RunHeavy(state, false); }
void BM_ThrowDodgePlayStepOilFlash(benchmark::State& state) { RunHeavy(state, true); }

BENCHMARK(BM_ThrowDodgePlayStepOil)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ThrowDodgePlayStepOilFlash)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
