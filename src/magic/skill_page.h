// The skill page (Pmc) of the hero panel: the fifteen skill icons with their key labels, the
// lines of the skill tree, the tool tips, the learning question (Psplyn), the key strip (Pf),
// and the selected skill's icon (Qmc).
#pragma once
#include <array>
#include <map>
#include <string>

#include "ui/controls.h"

namespace magic {

// Qmc: the icon of the selected skill (NowMc), "" for none.
extern std::string QmcPicture;

// Shows every skill icon, key label and tree line, as the panel starts.
void ShowWholeSkillPage();

// The cheat panel's "解锁全部技能": every icon and key label, and the warrior's and the
// wizard's tree lines (the Taoist's stay as they are). Learning checks no class, so every
// shown skill can then be learnt.
void ShowAllSkills();

// Hides the icons, key labels and lines of the skills the hero's class cannot learn.
void CutSkillPageToClass(const std::string& zhiYe);

// The two tool-tip lines of skill n (1..15) for the hero's current level of it.
std::array<std::string, 2> SkillTipLines(int n);

// The tool tip of skill icon n: its two lines in the info box 280 pixels from the top.
void ShowSkillTip(int n);

// Qmc, the selected skill's icon beside the side bar: shown with the side bar, except while
// the hero panel lies over it.
bool SelectedSkillShown();
void DrawSelectedSkill();

// Draws the page over the bag, inside the hero panel's window (the hero panel calls it).
void DrawSkillPage();

// Runs an action of the page's icons; false when it is not theirs.
bool RunSkillPageAction(const ui::UiAction& action);

// Adds the icons, key labels and tree lines to the dump's maps.
void AddSkillPageToDump(std::map<std::string, bool>& panels,
                        std::map<std::string, ui::ControlText>& labels);

// Forgets the selected skill's icon, the question, the key strip and the last cast
// (start-up, tests).
void ResetSkillPageState();

}  // namespace magic
