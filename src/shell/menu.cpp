// The main menu and the hero roster.
#include "shell/menu.h"

namespace shell {

// Not built yet: will show the menu panel with its roster, name box and buttons.
void ShowMainMenu() {}

// Not built yet: will hide the menu panel with its roster and buttons.
void HideMainMenu() {}

// Not built yet: will show the difficulty buttons, locked by the hero's unlock flag.
void ShowDifficultyPanel() {}

}  // namespace shell
