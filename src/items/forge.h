// The smith's forge: a weapon's forging level 0..9 rises for gold and iron ore, or the weapon is
// destroyed; every attempt saves the game.
#pragma once

namespace items {

// What the forge says while no weapon is picked.
inline constexpr const char* kForgePrompt = "请先选择您要升级的武器";

// What one attempt at a forging level costs, and its chance in percent.
struct ForgeCharge {
  int gold, ore, chance;
};

// The charge of an attempt on a weapon of forging level 0..8; nothing above.
const ForgeCharge* FindForgeCharge(int dzlevel);

// Writes the forge's text LwUP for the held item: its level with the material and the cost the
// smith names, "这件武器不能再锻造了" at level 9, "请选择一件武器" for anything but a weapon. What
// the smith names for levels 3..7 is not what he charges (the charge table wins).
void ShowForgeInfo();

// "武器升级": one attempt on the held weapon. Takes the ore and the gold before the outcome;
// success raises the weapon's level and attack and magic ranges (from level 3 with a bonus
// roll), failure destroys it. A worn weapon's change reaches the hero's totals at once. Saves
// after every attempt; too little gold or ore takes nothing and says "升级条件不足！".
void ForgeWeapon();

}  // namespace items
