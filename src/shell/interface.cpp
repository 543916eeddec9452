// The interface pass and the registry of named controls.
#include "shell/interface.h"

#include <imgui.h>

#include <deque>

#include "platform/clock.h"
#include "platform/ui.h"
#include "shell/dialogs.h"
#include "shell/hero_panel.h"
#include "shell/main_menu.h"
#include "shell/minimap.h"
#include "shell/system_menu.h"
#include "shell/world_entry.h"

namespace shell {

namespace {

std::map<std::string, ControlRect, std::less<>> gShownNow;   // filled while drawing
std::map<std::string, ControlRect, std::less<>> gShownLast;  // the last finished frame
std::map<std::string, std::string, std::less<>> gChoices;
std::deque<UiAction> gActions;

}  // namespace

void DrawInterfacePass() {
  if (!platform::UiIsOpen()) return;
  gShownNow.clear();
  platform::BeginUiFrame(platform::TickCount());
  DrawMinimap();
  DrawMainMenu();
  DrawDifficultyPanel();
  DrawHeroPanel();
  DrawSystemMenu();
  DrawOpenBox();
  platform::EndUiFrame();
  gShownLast.swap(gShownNow);
}

bool BeginPanel(const char* name, float x, float y, float width, float height) {
  ImGui::SetNextWindowPos(ImVec2(x, y));
  ImGui::SetNextWindowSize(ImVec2(width, height));
  constexpr ImGuiWindowFlags kFixed =
      ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
      ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings |
      ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse;
  return ImGui::Begin(name, nullptr, kFixed);
}

void NoteControl(std::string_view name, const ControlRect& rect) {
  gShownNow.insert_or_assign(std::string(name), rect);
}

void NoteLastDrawnControl(const char* name) {
  ImVec2 min = ImGui::GetItemRectMin();
  ImVec2 size = ImGui::GetItemRectSize();
  NoteControl(name, {static_cast<int>(min.x), static_cast<int>(min.y), static_cast<int>(size.x),
                     static_cast<int>(size.y)});
}

std::optional<ControlRect> FindControl(std::string_view name) {
  auto found = gShownLast.find(name);
  if (found == gShownLast.end()) return std::nullopt;
  return found->second;
}

void RequestChoice(std::string_view control, std::string_view item) {
  gChoices.insert_or_assign(std::string(control), std::string(item));
}

std::optional<std::string> TakeRequestedChoice(std::string_view control) {
  auto found = gChoices.find(control);
  if (found == gChoices.end()) return std::nullopt;
  std::string item = std::move(found->second);
  gChoices.erase(found);
  return item;
}

void QueueUiAction(UiAction action) { gActions.push_back(std::move(action)); }

bool RunUiActions() {
  bool ran = !gActions.empty();
  while (!gActions.empty()) {
    UiAction action = std::move(gActions.front());
    gActions.pop_front();
    // Each panel runs the actions of its own controls.
    RunMainMenuAction(action) || RunDifficultyAction(action) || RunHeroPanelAction(action) ||
        RunSystemMenuAction(action);
  }
  return ran;
}

namespace {

// Every panel's visibility and every control's text, as the panels report them.
void CollectPanels(std::map<std::string, bool>& panels,
                   std::map<std::string, ControlText>& labels) {
  AddMainMenuToDump(panels, labels);
  AddDifficultyPanelToDump(panels, labels);
  AddHeroPanelToDump(panels, labels);
  AddSystemMenuToDump(panels, labels);
}

}  // namespace

std::map<std::string, bool> PanelVisibility() {
  std::map<std::string, bool> panels;
  std::map<std::string, ControlText> labels;
  CollectPanels(panels, labels);
  return panels;
}

std::map<std::string, ControlText> ControlTexts() {
  std::map<std::string, bool> panels;
  std::map<std::string, ControlText> labels;
  CollectPanels(panels, labels);
  return labels;
}

}  // namespace shell
