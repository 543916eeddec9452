// The death panel (PDead): the two ways back to life and what each costs.
#pragma once
#include <string>

namespace sim {

struct DeathPanel {
  bool visible = false;
  std::string Label11 = "原地复活（损失15%经验、10%金钱）";  // revive in place
  std::string Label17 = "回到城镇（损失 3%经验、1%金钱）";   // revive at the return point
};

extern DeathPanel PDead;

// Expert heroes pay more for coming back: the panel says so.
void UseExpertRevivalTexts();

// The death panel hidden, with the ordinary revival captions (start-up, tests).
void ResetDeathState();

}  // namespace sim
