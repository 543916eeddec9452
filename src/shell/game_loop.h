// The timed game loop and its state.
#pragma once
#include <cstdint>

namespace shell {

extern bool Running;      // set by start-up, never cleared: the program ends through Shutdown
extern bool Paused;       // no ticks while set; input and timers keep running
extern int TickInterval;  // minimum milliseconds between two ticks (25 at start)
extern int64_t LastTick;  // clock at the start of the last tick
extern int FrameCount;    // ticks since the last frame-rate timer
extern int Fps;           // ticks counted in the last second

// Runs ticks until the program ends; called once, at the end of world entry. Never returns.
[[noreturn]] void GameLoop();

// One pass of the loop: a tick if one is due and the game is not paused, then the pending events
// and a wait for the next due moment. Returns whether a tick ran.
bool RunLoopPass();

// True when more than TickInterval ms have passed since LastTick at `nowMs`.
bool TickIsDue(int64_t nowMs);

// One tick: spirit, monsters, player, message ageing, frame composition.
void RunTick();

void Pause();
void Resume();

// Follows the frame rate (the player step calls it on the first tick the hero stands): slower
// ticks while more than 34 run per second, back to 25 ms after a slow second.
void AdaptTickInterval();

// Resets the loop state to its start values (start-up and tests).
void ResetLoopState();

}  // namespace shell
