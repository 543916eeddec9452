// The cheat panel (Pzb), opened with the Home key over the game screen: items made by name,
// the hero's values set, journeys to every town and cave, monsters summoned, HP and MP filled
// or locked, invisibility and skill swings on every blow. Opening it marks the hero as a cheat
// for good.
#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ui/controls.h"

namespace cheat {

struct CheatPanel {
  bool visible = false;
  std::string Citem;             // the item to make, chosen or typed
  std::string Cchange = "血量";  // the value to set, chosen or typed
  std::string Tcc = "0";         // what to set it to
  std::string Cmap = "无名村";   // the journey, chosen or typed
  int MobChoice = -1;            // the selected monster kind (index into MonsterKinds), -1 none
  bool Lys = false, LhpLck = false, Lddzk = false, LmpLck = false, Lddhl = false;
};

extern CheatPanel Pzb;
extern bool YsMode;  // keep the hero invisible

// The Home key: the first time, warns that the hero will be marked and marks him; then shows
// or hides the panel.
void OpenCheatPanel();

// Called each second: keeps the hero invisible while the cheat invisibility is on.
void KeepCheatInvisibility();

// The panel's buttons and boxes.
void GiveChosenItem();         // "得到"
void ChangeChosenValue();      // "确认"
void MoveToChosenPlace();      // "移动"
void FillHpAndMp();            // "生命魔法加满"
void SummonChosenMonster();    // "召唤"
void SetCheckBox(std::string_view control, bool checked);

// The journeys this program lists: all of them in the window, the first fourteen full screen.
std::vector<std::string_view> JourneyPlaces();

// The item table's names and the monster kinds' names, in table order, for the two lists.
std::vector<std::string> ItemChoices();
std::vector<std::string> MonsterChoices();

void DrawCheatPanel();
bool RunCheatPanelAction(const ui::UiAction& action);
void AddCheatPanelToDump(std::map<std::string, bool>& panels,
                         std::map<std::string, ui::ControlText>& labels);

// The panel hidden with its first texts, every toggle off (start-up, tests).
void ResetCheatState();

}  // namespace cheat
