// The timed game loop; its flags are in state/loop_state.
#pragma once
#include <cstdint>

namespace shell {

// Runs ticks until the program ends; called once, at the end of world entry. Never returns.
[[noreturn]] void GameLoop();

// One pass of the loop: a tick if one is due and the game is not paused, then the pending events
// and a wait for the next due moment. Returns whether a tick ran.
bool RunLoopPass();

// True when more than TickInterval ms have passed since LastTick at `nowMs`.
bool TickIsDue(int64_t nowMs);

// One tick: spirit, monsters, player, message ageing, frame composition.
void RunTick();

}  // namespace shell
