// The hero panel (Psys2) with its stats page (Psx), the info box (PItemInf), and the side bar's
// panel buttons that open and close it. Its skill page lives with the skills
// (magic/skill_page), its equipment places and bag with the items (items/bag_page).
#pragma once
#include <array>
#include <map>
#include <string>

#include "ui/controls.h"

namespace sim {

// What the panels show; the values themselves are sim::HeroPanel and sim::ItemIcons.
struct HeroPanelWindow {
  bool visible = false;                   // Psys2: equipment places and bag
  bool statsPage = false;                 // Psx, over the equipment places
  bool skillPage = false;                 // Pmc, over the bag
  bool infoVisible = false;               // PItemInf
  int infoTop = 280;                      // pixels from the top of the window
  std::array<std::string, 3> infoLines;   // ItemInf(1), ItemInf(2); index 0 unused
  int tipSkill = 0;                       // the skill icon the tool tip is about, 0 none
  int tipItem = 0;                        // the item place the mouse is over, 0 none
  std::array<bool, 16> skillShown{};      // McI(n) and Lsp(n), n 1..15
  std::map<std::string, bool> lineShown;  // Line11..Line34
};

extern HeroPanelWindow Psys2;

// The panel's size and the places its pages share (pixels inside the panel).
constexpr float kHeroPanelW = 302, kHeroPanelH = 414;
constexpr float kHeroPanelLowerY = 208;  // top of the bag, or of the skill page over it
constexpr float kHeroPanelSlot = 30;     // an item place or a skill icon

// The panel buttons (SysB2..SysB4 on the side bar, Sys2b1..Sys2b5 on the panel), by name;
// clicks with "按键2" when sounds are on. False for another name (SysB1 is the system menu's).
bool ClickPanelButton(const std::string& control);

// Closes the hero panel with its pages and info box (Sys2b5).
void CloseHeroPanel();

void HideInfoBox();

// Spends one attribute point on the "+" label (LDcAdd, LMcAdd, LDfAdd, LMfAdd); nothing while
// transformed or without points.
void SpendAttributePoint(const std::string& label);

// Draws the side bar, the hero panel with its pages and the info box (the interface pass).
void DrawHeroPanel();

// Runs an action of these controls, its pages' included; false when it is not theirs.
bool RunHeroPanelAction(const ui::UiAction& action);

void AddHeroPanelToDump(std::map<std::string, bool>& panels,
                        std::map<std::string, ui::ControlText>& labels);

// Closes the panel and forgets its pages' state (start-up, tests).
void ResetHeroPanelState();

}  // namespace sim
