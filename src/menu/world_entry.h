// The difficulty choice (PLevel), the entry into the world and the end of the story.
#pragma once
#include <array>
#include <map>
#include <string>

#include "ui/controls.h"

namespace menu {

struct DifficultyPanel {
  bool visible = false;
  std::array<bool, 4> unlocked{false, true, false, false};  // levels 1..3
  int pressed = 0;  // the level whose button the mouse holds, 0 none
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
// releasing it there starts the game on that level. Locked levels do nothing.
void PressDifficultyButton(int level);
void ReleaseDifficultyButton(int level);

// Enters the world on GameLevel: monster table, options, panels cut to the class, camera and
// map, the opening story once, then the game loop. Never returns.
[[noreturn]] void EnterWorld();

// The start of world entry, up to the map: everything EnterWorld sets before loading it.
void PrepareWorldEntry();

// The last story event: unlocks the next difficulty, saves the hero back at the start, shows
// the three closing pictures and ends the program.
[[noreturn]] void EndGame();

// Event flag 20 after finishing the story on `level`: a first ending opens hard, an ending on
// hard opens very hard; nothing else changes it.
int UnlockAfterEnding(int et20, int level);

// The regeneration interval for skill 6's level digit.
int RegenIntervalFor(char level);

void DrawDifficultyPanel();
bool RunDifficultyAction(const ui::UiAction& action);
void AddDifficultyPanelToDump(std::map<std::string, bool>& panels,
                              std::map<std::string, ui::ControlText>& labels);

}  // namespace menu
