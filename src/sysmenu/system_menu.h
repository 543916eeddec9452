// The system menu (Psys1): the eight option check boxes and the commands to go on, save, read
// the help and leave; it pauses the game while open.
#pragma once
#include <map>
#include <string>

#include "ui/controls.h"

namespace sysmenu {

struct SystemMenuPanel {
  bool visible = false;
};

extern SystemMenuPanel Psys1;

// Opens the menu and pauses, or closes it and resumes (always closes for a dead hero); clicks
// with "按键2" when sounds are on. The panel button and the key P call this.
void ToggleSystemMenu();

// Ticks or clears option `index` (0..7, file order) as its check box does: the flag, its side
// effect, the click (after the change) and the rewritten options file.
void SetOption(int index, bool on);

// Draws the menu when visible (the interface pass).
void DrawSystemMenu();

// Runs an action of the menu's controls; false when it is not the menu's.
bool RunSystemMenuAction(const ui::UiAction& action);

// Adds the menu to the dump's maps.
void AddSystemMenuToDump(std::map<std::string, bool>& panels,
                         std::map<std::string, ui::ControlText>& labels);

// The menu closed (start-up, tests).
void ResetSystemMenuState();

}  // namespace sysmenu
