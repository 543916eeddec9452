// The fifteen skills: their table (names, costs, tool-tip texts) and the hero's level of each.
#pragma once
#include <array>

namespace magic {

struct SkillInfo {
  const char* PanelName = "";    // as the tool tip names it, "（被动）" for the passive ones
  const char* LearnName = "";    // as the learning question names it
  int BaseCost = 0;              // the next level costs BaseCost + the current level
  int Needs = 0;                 // the skill that must reach level 2 first, 0 none
  const char* MpText = "";       // the tool tip's cost text, "" for a passive skill
  const char* Description = "";  // the tool tip's second line
};

// Skills 1..15; index 0 is empty.
extern const std::array<SkillInfo, 16> Skills;

// The level digit of the hero's skill n (the last character of Hero.M(n)), 0 when it has none.
int SkillLevel(int n);

// A mouse press on skill icon n: learning (left) or key binding (right).
void PressSkillIcon(int n, bool rightButton);

}  // namespace magic
