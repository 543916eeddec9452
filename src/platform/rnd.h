// The game's one random source: Rnd() is uniform in [0, 1), seeded at start or fed by tests.
#pragma once
#include <cstdint>
#include <vector>

namespace platform {

// A fresh uniform real in [0, 1).
double Rnd();

// Int(Rnd() × n), the game's usual roll: 0..n−1 for n > 0, 0 for n = 0 (one draw either way).
int RndBelow(int n);

// Restarts the generator from `seed`; the same seed gives the same sequence on every machine.
void SeedRnd(uint64_t seed);

// The seed last given to SeedRnd (written into recorded demos).
uint64_t RndSeed();

// Tests: Rnd() returns these values in order (each clamped into [0, 1)), then resumes the
// seeded generator. An empty list ends the override.
void FeedRndSequence(std::vector<double> values);

// A seed taken from the real clock, for play without --seed.
uint64_t SeedFromClock();

}  // namespace platform
