// The difficulty choice (PLevel): three picture buttons, the harder two unlocked by finished
// stories. Releasing an open one asks the program to enter the world on that level.
#pragma once
#include <array>
#include <map>
#include <string>

#include "ui/controls.h"

namespace menu {

struct DifficultyPanel {
  bool visible = false;
  std::array<bool, 4> unlocked{false, true, false, false};  // levels 1..3
  int pressed = 0;              // the level whose button the mouse holds, 0 none
  bool entryRequested = false;  // a level was chosen; the program enters the world next
};

extern DifficultyPanel PLevel;

// Whether the hero may start on this level: normal always, hard after one finished story,
// very hard after finishing it on hard.
bool DifficultyUnlocked(int level);

// Shows the unlocked pictures of the buttons the hero's event flag 20 opens (hero load).
void UnlockDifficultyButtons();

// Shows the difficulty choice for the loaded hero.
void ShowDifficultyPanel();

// The mouse on a difficulty button: pressing shows its pressed picture when the level is open;
// releasing it there sets GameLevel, hides the panel and asks for the world entry. Locked levels
// do nothing.
void PressDifficultyButton(int level);
void ReleaseDifficultyButton(int level);

// Whether a world entry was asked for since the last call; the interface pass enters the world.
bool TakeWorldEntryRequest();

// Event flag 20 after finishing the story on `level`: a first ending opens hard, an ending on
// hard opens very hard; nothing else changes it.
int UnlockAfterEnding(int et20, int level);

void DrawDifficultyPanel();
bool RunDifficultyAction(const ui::UiAction& action);
void AddDifficultyPanelToDump(std::map<std::string, bool>& panels,
                              std::map<std::string, ui::ControlText>& labels);

// The panel hidden, only normal open, no request (start-up, tests).
void ResetDifficultyState();

}  // namespace menu
