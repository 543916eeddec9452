// The main menu panel (MainMeun): the hero roster, the name box, the class drop-down, expert
// mode and the five buttons, drawn over the menu screen.
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ui/controls.h"

namespace menu {

// The panel's state, set by the game and shown by the drawing pass.
struct MainMenuPanel {
  bool visible = false;
  std::string name;          // ID: the new hero's name, at most 4 characters
  std::string zhiYe;         // Cb: the class chosen, "" while it shows "选择"
  bool expert = false;       // Lzj
  int selected = -1;         // IdList: the chosen roster line, -1 for none
  bool helpVisible = false;  // Phelp
  std::string helpText;      // HelpText
};

extern MainMenuPanel MainMeun;

// Shows the menu panel (start-up, and back from the trade window).
void ShowMainMenu();

// Hides the menu panel (a hero was chosen).
void HideMainMenu();

// "故事继续": hides the menu, loads the hero of a roster line (its first four characters name
// him) from the save file the line was read from, and shows the difficulty choice with the
// levels his finished stories unlock. A save that cannot be read ends the program.
void LoadHero(std::string_view rosterLine, const std::filesystem::path& saveFile);

// The class descriptions shown in HelpText.
std::string ClassDescription(const std::string& zhiYe);

// Draws the panel when visible (the interface pass).
void DrawMainMenu();

// Runs an action of the panel's controls; false when the action is not the panel's.
bool RunMainMenuAction(const ui::UiAction& action);

// Adds the panel's visibility and texts to the dump's maps.
void AddMainMenuToDump(std::map<std::string, bool>& panels,
                       std::map<std::string, ui::ControlText>& labels);

// The panel hidden and empty (start-up, tests).
void ResetMainMenuState();

}  // namespace menu
