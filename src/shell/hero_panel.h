// The hero panel (Psys2) with its stats page (Psx) and skill page (Pmc), the info box
// (PItemInf), and the side bar's panel buttons that open and close them.
#pragma once
#include <array>
#include <map>
#include <string>

#include "shell/interface.h"

namespace shell {

// What the panels show; the values themselves are sim::HeroPanel and sim::ItemIcons.
struct HeroPanelWindow {
  bool visible = false;    // Psys2: equipment places and bag
  bool statsPage = false;  // Psx, over the equipment places
  bool skillPage = false;  // Pmc, over the bag
  bool infoVisible = false;                  // PItemInf
  int infoTop = 280;                         // pixels from the top of the window
  std::array<std::string, 3> infoLines;      // ItemInf(1), ItemInf(2); index 0 unused
  int tipSkill = 0;                          // the skill icon the tool tip is about, 0 none
  std::array<bool, 16> skillShown{};         // McI(n) and Lsp(n), n 1..15
  std::map<std::string, bool> lineShown;     // Line11..Line34
};

extern HeroPanelWindow Psys2;

// The border panels of the world screen (the side bar with the panel buttons); hidden while a
// story picture or the loading picture fills the screen.
extern bool BorderPanelsVisible;

// The border panels and the minimap box, hidden while a picture fills the screen (the loading
// picture, the story pictures) and shown again after it.
void HideBorderPanelsAndMinimap();
void ShowBorderPanelsAndMinimap();

// Qmc: the icon of the selected skill (NowMc), "" for none.
extern std::string QmcPicture;

// Shows every skill icon, key label and tree line, as the panel starts.
void ShowWholeSkillPage();

// Hides the icons, key labels and lines of the skills the hero's class cannot learn.
void CutSkillPageToClass(const std::string& zhiYe);

// The panel buttons (SysB1..SysB4 on the side bar, Sys2b1..Sys2b5 on the panel), by name;
// clicks with "按键2" when sounds are on. False for another name.
bool ClickPanelButton(const std::string& control);

// Closes the hero panel with its pages and info box (Sys2b5).
void CloseHeroPanel();

// The tool tip of skill icon n: its two lines in the info box 280 pixels from the top.
void ShowSkillTip(int n);
void HideInfoBox();

// The two tool-tip lines of skill n (1..15) for the hero's current level of it.
std::array<std::string, 2> SkillTipLines(int n);

// Spends one attribute point on the "+" label (LDcAdd, LMcAdd, LDfAdd, LMfAdd); nothing while
// transformed or without points.
void SpendAttributePoint(const std::string& label);

// Draws the side bar, the hero panel and the info box (the interface pass).
void DrawHeroPanel();

// Runs an action of these controls; false when it is not theirs.
bool RunHeroPanelAction(const UiAction& action);

void AddHeroPanelToDump(std::map<std::string, bool>& panels,
                        std::map<std::string, ControlText>& labels);

}  // namespace shell
