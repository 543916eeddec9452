// The game's one millisecond clock: real in play, virtual in demo recording and playback.
#pragma once
#include <cstdint>

namespace platform {

enum class ClockMode { Real, Virtual };

// Milliseconds since the clock started (0 at start in virtual mode).
int64_t TickCount();

// Switches the clock; the virtual clock restarts at `startMs`.
void SetClockMode(ClockMode mode, int64_t startMs = 0);
ClockMode GetClockMode();

// Virtual mode only: moves the clock forward (never backward).
void AdvanceVirtualClock(int64_t ms);
void SetVirtualClock(int64_t ms);

// Real milliseconds since the clock mode was last set, whatever the mode (used to pace a
// recording so that virtual time never runs ahead of real time, and by --timedemo).
int64_t RealElapsedMs();

// Blocks the thread for the given real milliseconds (never in virtual-only playback).
void SleepMs(int64_t ms);

// Calendar date and time for saves and screenshot names; fixed at 2000-01-01 00:00:00 when the
// wall clock is frozen (demo playback), so replays write the same files.
struct WallTime {
  int year, month, day, hour, minute, second;
};
WallTime WallClockNow();
void FreezeWallClock(bool frozen);

}  // namespace platform
