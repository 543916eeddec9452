// The window timers. They are due times checked by the event pump (never threads), so they run
// only between ticks, in the menu and inside modal boxes.
#pragma once
#include <cstdint>

namespace shell {

enum class TimerId { Fps, Npc, Spirit, Count };

// Enables the three timers of the main window from `nowMs` (start-up).
void StartWindowTimers(int64_t nowMs);

// The earliest due time of an enabled timer, the trade window's included (kNoDeadline when none).
int64_t NextTimerDue();

// Runs every timer that is due at `nowMs`, in timer order, then the trade window's.
void RunDueTimers(int64_t nowMs);

// Disables every timer (tests, shutdown).
void StopWindowTimers();

}  // namespace shell
