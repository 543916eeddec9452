// The game clock: SDL's millisecond counter in play, a counter moved by the event pump otherwise.
#include "platform/clock.h"

#include <SDL.h>

#include <chrono>
#include <ctime>
#include <thread>

namespace platform {

namespace {
ClockMode gMode = ClockMode::Real;
int64_t gVirtualNow = 0;
std::chrono::steady_clock::time_point gRealStart = std::chrono::steady_clock::now();
bool gWallFrozen = false;
}  // namespace

int64_t RealElapsedMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                               gRealStart)
      .count();
}

int64_t TickCount() { return gMode == ClockMode::Virtual ? gVirtualNow : RealElapsedMs(); }

// Both clocks restart here: after a switch to Real, TickCount begins again near 0 because
// gRealStart is reset, and the virtual clock jumps to startMs even if that is earlier than before.
void SetClockMode(ClockMode mode, int64_t startMs) {
  gMode = mode;
  gVirtualNow = startMs;
  gRealStart = std::chrono::steady_clock::now();
}

ClockMode GetClockMode() { return gMode; }

void AdvanceVirtualClock(int64_t ms) {
  // Zero or negative steps are ignored, so the virtual clock only moves forward.
  if (ms > 0) gVirtualNow += ms;
}

void SetVirtualClock(int64_t ms) {
  // An earlier time is ignored: with the clock at 500, SetVirtualClock(300) leaves it at 500.
  if (ms > gVirtualNow) gVirtualNow = ms;
}

void SleepMs(int64_t ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

WallTime WallClockNow() {
  if (gWallFrozen) return {2000, 1, 1, 0, 0, 0};
  std::time_t t = std::time(nullptr);
  std::tm local{};
  // tm_year counts from 1900 and tm_mon from 0, hence the +1900 and +1 below.
  localtime_r(&t, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     local.tm_sec};
}

void FreezeWallClock(bool frozen) { gWallFrozen = frozen; }

}  // namespace platform
