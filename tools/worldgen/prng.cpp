// prng: splitmix64 streams keyed by seed and topic name (no std distributions: their output
// differs between standard library versions, and the world must be the same bytes everywhere).
#include "prng.h"

Prng SeedPrng(uint64_t seed, const char* topic) {
  // FNV-1a of the topic name keeps each topic's stream apart.
  uint64_t hash = 1469598103934665603ull;
  for (const char* c = topic; *c != '\0'; ++c) {
    hash ^= static_cast<unsigned char>(*c);
    hash *= 1099511628211ull;
  }
  Prng prng{seed ^ hash};
  NextBits(prng);
  return prng;
}

uint64_t NextBits(Prng& prng) {
  prng.State += 0x9E3779B97F4A7C15ull;
  uint64_t z = prng.State;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

double NextUnit(Prng& prng) {
  // The top 53 bits fill a double's mantissa exactly.
  return static_cast<double>(NextBits(prng) >> 11) * (1.0 / 9007199254740992.0);
}

double NextRange(Prng& prng, double lo, double hi) { return lo + (hi - lo) * NextUnit(prng); }

int NextInt(Prng& prng, int lo, int hi) {
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
  return lo + static_cast<int>(NextBits(prng) % span);
}
