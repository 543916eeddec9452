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
#include "state/loop_state.h"

namespace shell {

bool TickIsDue(int64_t nowMs) { return nowMs - state::LastTick > state::TickInterval; }

void RunTick() {
  state::LastTick = platform::TickCount();
  state::FrameCount += 1;
  sim::SpiritStep();
  sim::MonsterStep();
  sim::PlayerStep();
  graphics::AgeMessages();
  graphics::ComposeFrame();
}

bool RunLoopPass() {
  bool ticked = false;
  if (!state::Paused && TickIsDue(platform::TickCount())) {
    RunTick();
    ticked = true;
  }
  // Wait for the next due tick instead of spinning; while paused only events and timers wake us.
  int64_t nextTick = state::Paused ? kNoDeadline : state::LastTick + state::TickInterval + 1;
  WaitForEvents(nextTick);
  return ticked;
}

void GameLoop() {
  CurrentScreen = Screen::World;
  while (state::Running) RunLoopPass();
  Shutdown();
}

}  // namespace shell
