#include "runtime/random.h"

#include "runtime/game_descriptor.h"

namespace {

thread_local uint32_t g_state = 1;

}  // namespace

void wzSeedRandom(uint32_t seed) { g_state = seed; }

int32_t wzRand() {
    g_state = g_state * 214013u + 2531011u;
    return static_cast<int32_t>((g_state >> 16) & 0x7FFF);
}

int32_t wzRandom(int32_t low, int32_t high) {
    const int64_t span = static_cast<int64_t>(high) - low + 1;
    // An empty range would divide by zero; it still draws, so the sequence
    // of the other calls stays the same.
    const int32_t r = wzRand();
    if (span <= 0) return low;
    return static_cast<int32_t>(low + r % span);
}

int32_t wzChance(int32_t n) {
    const int32_t drawn = wzRandom(0, n);
    const int32_t target =
        wzGame().chance == WzChanceForm::EqualsHalfN ? n / 2 : n;
    return drawn == target ? 1 : 0;
}
