// The game loop's flags.
#include "state/loop_state.h"

namespace state {

// The loop starts stopped; ResetLoopState is what sets Running and puts every field back to its
// start value.
bool Running = false;
bool Paused = false;
int TickInterval = 25;
int64_t LastTick = 0;
int FrameCount = 0;
int Fps = 0;

void ResetLoopState() {
  Running = true;
  Paused = false;
  TickInterval = 25;
  LastTick = 0;
  FrameCount = 0;
  Fps = 0;
}

void Pause() { Paused = true; }
void Resume() { Paused = false; }

void AdaptTickInterval() {
  // Each call above 34 ticks per second adds 2 ms, so 25 becomes 27, then 29; a second below 25
  // returns it to 25.
  if (Fps > 34) TickInterval += 2;
  if (Fps < 25 && TickInterval > 0) TickInterval = 25;
}

}  // namespace state
