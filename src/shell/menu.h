// The main menu and the hero roster.
#pragma once

namespace shell {

// Shows the main menu panel over the menu picture.
void ShowMainMenu();

// Lists the saved heroes of the save folder in the roster.
void ScanRoster();

}  // namespace shell
