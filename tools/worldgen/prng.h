// prng: worldgen's own seeded random numbers, identical on every library version.
#pragma once
#include <cstdint>

// One random stream; State is the whole of it, so copying a Prng forks the stream.
struct Prng {
  uint64_t State;
};

// A stream for one topic of the world: the same (seed, topic) always gives the same numbers,
// and adding a topic never shifts the numbers another topic draws.
Prng SeedPrng(uint64_t seed, const char* topic);

// The next 64 random bits (splitmix64).
uint64_t NextBits(Prng& prng);

// A number in [0, 1).
double NextUnit(Prng& prng);

// A number in [lo, hi).
double NextRange(Prng& prng, double lo, double hi);

// An integer in [lo, hi]; needs lo <= hi.
int NextInt(Prng& prng, int lo, int hi);
