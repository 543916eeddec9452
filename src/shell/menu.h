// The main menu and the hero roster.
#pragma once

namespace shell {

// Shows the main menu panel over the menu picture.
void ShowMainMenu();

// Hides the main menu panel (a hero was chosen).
void HideMainMenu();

// Shows the difficulty choice for the loaded hero.
void ShowDifficultyPanel();

}  // namespace shell
