// The fifteen skills: their table (names, costs, tool-tip texts), the hero's level of each,
// learning them through the question box and binding them to the hot keys F1..F8.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace magic {

struct SkillInfo {
  const char* PanelName = "";    // as the tool tip names it, "（被动）" for the passive ones
  const char* LearnName = "";    // as the learning question names it
  int BaseCost = 0;              // the next level costs BaseCost + the current level
  int Needs = 0;                 // the skill that must reach NeedsLevel first, 0 none
  const char* MpText = "";       // the tool tip's cost text, "" for a passive skill
  const char* Description = "";  // the tool tip's second line
  int NeedsLevel = 2;            // the level Needs must have reached
};

// Skills 1..15; index 0 is empty.
extern const std::array<SkillInfo, 16> Skills;

extern int AskedSkill;                  // the skill the question box (Psplyn) asks about, 0 none
extern bool QuestionShown;              // Psplyn is open: the icons do not react
extern std::string QuestionText;        // Lsplynm, the question asked
extern int BindingSkill;                // the skill waiting for a key in the key strip (Pf), 0 none
extern bool KeyStripShown;              // Pf is open
extern std::array<bool, 9> KeyPressed;  // F(k), k 1..8, shows its pressed picture
extern int64_t LastCastTick;            // ms of the last cast started (far in the past: none yet)

// The level digit of the hero's skill n (the last character of Hero.M(n)), 0 when it has none.
int SkillLevel(int n);

// The key label of skill n ("F1".."F8" or "??"): the first two characters of a three-character
// record; a shorter record has no key.
std::string SkillKeyLabel(int n);

// The hot key (1..8) skill n is bound to, 0 none.
int SkillKey(int n);

// Skills that act by themselves and take no hot key: 1, 2, 3 and 6.
bool IsPassiveSkill(int n);

// Skill points the next level of skill n costs.
int NextLevelCost(int n);

// Whether the hero may learn the next level of skill n now: below level 3, enough skill points,
// and the skill before it far enough.
bool CanLearnSkill(int n);

// Ms between the natural +1 HP and +1 MP for a level of skill 6.
int RegenIntervalForLevel(int level);

// The picture of hot-key plate k (1..8): released (1) or pressed (2).
std::string KeyPicture(int k, int pressed);

// A mouse press on skill icon n: learning (left) or key binding (right). Nothing while the
// hero is transformed or the question box is open.
void PressSkillIcon(int n, bool rightButton);

// "是" in the question box: learns the next level of AskedSkill, when it still may be learned
// and the hero is not transformed, with its extra effects; closes the box either way.
void LearnAskedSkill();

// "否" in the question box: closes it.
void CloseSkillQuestion();

// F(k) mouse down: its plate shows pressed.
void PressKeyPlate(int k);

// F(k) mouse up: binds key k to BindingSkill, taking it from any skill that held it.
void BindKeyToSkill(int k);

// No question, no key strip, no cast yet (start-up, tests).
void ResetSkillsState();

}  // namespace magic
