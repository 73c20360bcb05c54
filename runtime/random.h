// Random integers and one-in-n chances on the project's own generator,
// which reproduces the classic run-time library sequence on every platform.
#pragma once
#include <cstdint>

// Seeds the calling thread's generator, like srand.
void wzSeedRandom(uint32_t seed);
// Next value 0..32767, like rand.
int32_t wzRand();

int32_t wzRandom(int32_t low, int32_t high);
int32_t wzChance(int32_t n);
