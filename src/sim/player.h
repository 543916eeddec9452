// The player's input handlers and the player step of a tick.
#pragma once
#include "platform/input.h"

namespace sim {

// The player step of a tick: input state, movement, attacks, casting, regeneration, death.
void PlayerStep();

// Input handlers of the game view (between ticks; they only set input state or run short
// actions of the key map).
void OnGameKeyDown(platform::Key key);
void OnGameKeyUp(platform::Key key);
void OnGameMouseDown(platform::MouseButton button, int x, int y);
void OnGameMouseUp(platform::MouseButton button, int x, int y);
void OnGameMouseMove(int x, int y);

}  // namespace sim
