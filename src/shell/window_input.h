// Where input goes once the interface has had its look: the screen the program is on decides.
#pragma once
#include "platform/input.h"

namespace shell {

enum class Screen {
  Starting,  // opening pictures and loading: keys are only read as state
  Menu,      // the main menu and the difficulty choice
  World,     // the game loop runs
};

extern Screen CurrentScreen;

// Handles an input event the interface did not take: the window's close button and Esc ask
// whether to quit (over the trade window the close button ends the trade); in the world, keys and the mouse go to the game's handlers.
void DispatchWindowInput(const platform::InputEvent& event);

// Back on the starting screen (start-up, tests).
void ResetWindowInputState();

}  // namespace shell
