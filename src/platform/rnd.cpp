// Random numbers from a splitmix64 generator: tiny, fast and identical across compilers,
// which keeps demos replayable on any machine (std distributions are not).
#include "platform/rnd.h"

#include <chrono>
#include <cmath>
#include <deque>

namespace platform {

namespace {
uint64_t gState = 0x9E3779B97F4A7C15ull;
uint64_t gSeed = 0;
std::deque<double> gFed;

uint64_t NextBits() {
  uint64_t z = (gState += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

double Rnd() {
  if (!gFed.empty()) {
    double v = gFed.front();
    gFed.pop_front();
    if (!(v >= 0.0)) v = 0.0;  // also catches NaN
    if (v >= 1.0) v = std::nextafter(1.0, 0.0);
    return v;
  }
  return static_cast<double>(NextBits() >> 11) * 0x1.0p-53;
}

int RndBelow(int n) { return static_cast<int>(std::floor(Rnd() * n)); }

void SeedRnd(uint64_t seed) {
  gSeed = seed;
  gState = seed;
  gFed.clear();
}

uint64_t RndSeed() { return gSeed; }

void FeedRndSequence(std::vector<double> values) { gFed.assign(values.begin(), values.end()); }

uint64_t SeedFromClock() {
  return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count() &
                               0x7FFFFFFF);
}

}  // namespace platform
