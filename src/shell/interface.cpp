// The interface pass: every panel drawn, its actions run and its texts collected.
#include "shell/interface.h"

#include <imgui.h>

#include "cheat/cheat.h"
#include "items/town_panels.h"
#include "magic/skill_page.h"
#include "menu/difficulty.h"
#include "menu/main_menu.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/ui.h"
#include "script/dialogue.h"
#include "shell/dialogs.h"
#include "shell/startup.h"
#include "shell/world_entry.h"
#include "sim/death.h"
#include "sim/hero_panel.h"
#include "state/program_kind.h"
#include "sysmenu/system_menu.h"
#include "trade/trade_window.h"
#include "world/minimap.h"

namespace shell {

void FollowTradeWindow() {
  auto open = trade::TakeTradeScreenChange();
  if (!open) return;
  if (*open)
    menu::HideMainMenu();
  else
    menu::ShowMainMenu();
  platform::SetCaption(*open ? std::string(trade::kTradeCaption)
                             : WindowCaption(state::IsFullScreenProgram()));
}

void DrawInterfacePass() {
  if (!platform::UiIsOpen()) return;
  FollowTradeWindow();
  ui::BeginControlFrame();
  platform::BeginUiFrame(platform::TickCount());
  world::DrawMinimap();
  menu::DrawMainMenu();
  trade::DrawTradePanels();
  menu::DrawDifficultyPanel();
  sim::DrawHeroPanel();
  magic::DrawSelectedSkill();
  script::DrawDialoguePanel();
  items::DrawTownPanels();
  cheat::DrawCheatPanel();
  sysmenu::DrawSystemMenu();
  sim::DrawDeathPanel();
  DrawOpenBox();
  platform::EndUiFrame();
  ui::EndControlFrame();
}

bool RunUiActions() {
  bool ran = false;
  // One at a time: an action that opens a box lets the box's own event pump run the next ones.
  while (std::optional<ui::UiAction> action = ui::TakeNextUiAction()) {
    ran = true;
    // Each panel runs the actions of its own controls.
    trade::RunTradeAction(*action) || menu::RunMainMenuAction(*action) ||
        menu::RunDifficultyAction(*action) || sim::RunHeroPanelAction(*action) ||
        script::RunDialoguePanelAction(*action) || items::RunTownPanelAction(*action) ||
        sysmenu::RunSystemMenuAction(*action) || sim::RunDeathPanelAction(*action) ||
        world::RunMinimapAction(*action) || cheat::RunCheatPanelAction(*action);
    // A chosen difficulty enters the world from here, above the panel that asked for it.
    if (menu::TakeWorldEntryRequest()) EnterWorld();
    FollowTradeWindow();
  }
  return ran;
}

namespace {

// Every panel's visibility and every control's text, as the panels report them.
void CollectPanels(std::map<std::string, bool>& panels,
                   std::map<std::string, ui::ControlText>& labels) {
  menu::AddMainMenuToDump(panels, labels);
  menu::AddDifficultyPanelToDump(panels, labels);
  sim::AddHeroPanelToDump(panels, labels);
  script::AddDialoguePanelToDump(panels, labels);
  items::AddTownPanelsToDump(panels, labels);
  sysmenu::AddSystemMenuToDump(panels, labels);
  sim::AddDeathPanelToDump(panels, labels);
  cheat::AddCheatPanelToDump(panels, labels);
  // Last: the trade window's description labels share their names with the hero panel's.
  trade::AddTradePanelsToDump(panels, labels);
}

}  // namespace

std::map<std::string, bool> PanelVisibility() {
  std::map<std::string, bool> panels;
  std::map<std::string, ui::ControlText> labels;
  CollectPanels(panels, labels);
  return panels;
}

std::map<std::string, ui::ControlText> ControlTexts() {
  std::map<std::string, bool> panels;
  std::map<std::string, ui::ControlText> labels;
  CollectPanels(panels, labels);
  return labels;
}

}  // namespace shell
