// The game loop: ticks at TickInterval, with the window's events run between them.
#include "shell/game_loop.h"

#include "graphics/compose.h"
#include "graphics/messages.h"
#include "platform/clock.h"
#include "shell/event_pump.h"
#include "shell/shutdown.h"
#include "shell/window_input.h"
#include "sim/monsters.h"
#include "sim/player.h"
#include "sim/spirit.h"

namespace shell {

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

bool TickIsDue(int64_t nowMs) { return nowMs - LastTick > TickInterval; }

void RunTick() {
  LastTick = platform::TickCount();
  FrameCount += 1;
  sim::SpiritStep();
  sim::MonsterStep();
  sim::PlayerStep();
  graphics::AgeMessages();
  graphics::ComposeFrame();
}

bool RunLoopPass() {
  bool ticked = false;
  if (!Paused && TickIsDue(platform::TickCount())) {
    RunTick();
    ticked = true;
  }
  // Wait for the next due tick instead of spinning; while paused only events and timers wake us.
  int64_t nextTick = Paused ? kNoDeadline : LastTick + TickInterval + 1;
  WaitForEvents(nextTick);
  return ticked;
}

void GameLoop() {
  CurrentScreen = Screen::World;
  while (Running) RunLoopPass();
  Shutdown();
}

void Pause() { Paused = true; }
void Resume() { Paused = false; }

void AdaptTickInterval() {
  if (Fps > 34) TickInterval += 2;
  if (Fps < 25 && TickInterval > 0) TickInterval = 25;
}

}  // namespace shell
