// The game view's input handlers and its key map. They run between ticks and only set the input
// state the player step reads, or run short actions: open a panel, select a skill, use the quick
// bar, take a screenshot.
#pragma once
#include <string>

#include "platform/input.h"

namespace shell {

void OnGameKeyDown(platform::Key key);
void OnGameKeyUp(platform::Key key);
void OnGameMouseDown(platform::MouseButton button, int x, int y);
void OnGameMouseUp(platform::MouseButton button, int x, int y);
void OnGameMouseMove(int x, int y);

// F9: the game view into the data folder's "pic" folder (any case) under a name made of the
// date, time and a random number, with "_2", "_3" … added when that name is already taken.
std::string ScreenshotName();
void TakeScreenshot();

}  // namespace shell
