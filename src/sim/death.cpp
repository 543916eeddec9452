// The death panel.
#include "sim/death.h"

namespace sim {

DeathPanel PDead;

void UseExpertRevivalTexts() {
  PDead.Label17 = "回到城镇（损失 10%经验、5%金钱）";
  PDead.Label11 = "原地复活（损失25%经验、20%金钱）";
}

void ResetDeathState() { PDead = DeathPanel{}; }

}  // namespace sim
