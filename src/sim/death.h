// The death panel (PDead): the two ways back to life, what each costs, and quitting.
#pragma once
#include <map>
#include <string>

#include "ui/controls.h"

namespace sim {

struct DeathPanel {
  bool visible = false;
  bool label11Shown = false;  // revive in place is offered only to heroes with experience to lose
  std::string Label11 = "原地复活（损失15%经验、10%金钱）";  // revive in place
  std::string Label17 = "回到城镇（损失 3%经验、1%金钱）";   // revive at the return point
  std::string Label18 = "放弃存档，退出游戏";                // quit without saving
};

extern DeathPanel PDead;

// Expert heroes pay more for coming back: the panel says so.
void UseExpertRevivalTexts();

// Hides the system menu and the hero panel and shows the death panel, offering revival in place
// only when Hero.Ex is above twice the level squared.
void OpenDeathPanel();

// What a revival costs: the share of Level² × 8 experience points and the share of the gold.
struct RevivalLoss {
  double ex = 0, money = 0;
};
RevivalLoss RevivalLossFor(bool inPlace, bool expert);

// Label11: hides the panel, takes the loss, stands the hero up with 30 % of his HP (at least 1)
// on his own cell and cures his poison.
void ReviveInPlace();

// Label17: the same with the smaller loss, then to the return point with "传送"; the poison
// stays.
void ReviveInTown();

// Draws the panel when visible (the interface pass).
void DrawDeathPanel();

// Runs a click on one of the panel's labels; only a shown label acts, so a second click queued
// before the panel closed costs nothing. False when the action is not the panel's. Label18
// ends the program without saving.
bool RunDeathPanelAction(const ui::UiAction& action);

// Adds the panel (and whether Label11 is offered) and its captions to the dump's maps.
void AddDeathPanelToDump(std::map<std::string, bool>& panels,
                         std::map<std::string, ui::ControlText>& labels);

// The death panel hidden, with the ordinary revival captions (start-up, tests).
void ResetDeathState();

}  // namespace sim
