// The help page of the game, opened in the player's browser.
#pragma once

namespace sysmenu {

inline constexpr const char* kHelpPage = "\\Help\\help.htm";

// Clicks when sounds are on, then opens the help page in the browser without waiting.
// False when no browser could be started.
bool ShowHelpPage();

}  // namespace sysmenu
