// Start-up of the program: the device, the opening pictures, the resident pictures and the menu.
#pragma once
#include <optional>
#include <string>

namespace shell {

struct StartSettings {
  bool fullScreen = false;  // fsclient
  bool headless = false;
  std::optional<int> scale;  // --scale: the window's scale, kept as the player's choice
  bool catchLeaveSignals = false;  // the program (not a test): SIGTERM/SIGINT end the game
};

// The caption of the window (and the backdrop's label in full screen): the title and the mode.
std::string WindowCaption(bool fullScreen);

// Runs the start-up in order and leaves the program at the main menu. Ends through Shutdown on
// bad data; throws std::runtime_error when the platform cannot open a window.
void StartProgram(const StartSettings& settings);

// Shows one opening picture of the game pack: fade in from black, wait for Enter, Space or a
// mouse button, fade out.
void ShowOpeningPicture(int entry, int x, int y);

// Waits until Enter, Space or a mouse button is down, letting events run meanwhile.
void WaitForContinueKey();

// Draws the menu screen and reads every picture kept for the whole game.
void ShowMenuScreen();

// The version line shown under the menu.
inline constexpr const char* kVersionText = "游戏版本：3.0.00";

}  // namespace shell
