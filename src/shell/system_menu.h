// The system menu (Psys1): the eight option check boxes and the commands to go on, save, read
// the help and leave; it pauses the game while open. Also the minimap's two places.
#pragma once
#include <map>
#include <string>

#include "shell/interface.h"

namespace shell {

struct SystemMenuPanel {
  bool visible = false;
};

extern SystemMenuPanel Psys1;
extern int MinimapX, MinimapY;  // the minimap box in the main window
extern bool MinimapShown;       // hidden while a story or loading picture fills the screen

// Opens the menu and pauses, or closes it and resumes (always closes for a dead hero); clicks
// with "按键2" when sounds are on. The panel button and the key P call this.
void ToggleSystemMenu();

// Puts the minimap at its shown place (614, 8) or its hidden place (699, −77), by the option.
void PlaceMinimap();

// Ticks or clears option `index` (0..7, file order) as its check box does: the flag, its side
// effect, the click (after the change) and the rewritten options file.
void SetOption(int index, bool on);

// Draws the menu when visible (the interface pass).
void DrawSystemMenu();

// Runs an action of the menu's controls; false when it is not the menu's.
bool RunSystemMenuAction(const UiAction& action);

// Adds the menu to the dump's maps.
void AddSystemMenuToDump(std::map<std::string, bool>& panels,
                         std::map<std::string, ControlText>& labels);

}  // namespace shell
