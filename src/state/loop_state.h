// The game loop's flags that every subsystem reads: whether the loop runs or is paused, the
// tick interval and the frame rate. The loop itself (shell/game_loop) drives them.
#pragma once
#include <cstdint>

namespace state {

extern bool Running;      // set by start-up, never cleared: the program ends through Shutdown
extern bool Paused;       // no ticks while set; input and timers keep running
extern int TickInterval;  // minimum milliseconds between two ticks (25 at start)
extern int64_t LastTick;  // clock at the start of the last tick
extern int FrameCount;    // ticks since the last frame-rate timer
extern int Fps;           // ticks counted in the last second

void Pause();
void Resume();

// Follows the frame rate (the player step calls it on the first tick the hero stands): slower
// ticks while more than 34 run per second, back to 25 ms after a slow second.
void AdaptTickInterval();

// Resets the loop state to its start values (start-up and tests).
void ResetLoopState();

}  // namespace state
