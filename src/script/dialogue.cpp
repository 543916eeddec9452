// NPC dialogues and story texts.
#include "script/dialogue.h"

#include <imgui.h>

#include <string>

#include "audio/sound.h"
#include "data/game_tables.h"
#include "data/table_store.h"
#include "items/inventory.h"
#include "items/town_panels.h"
#include "platform/gfx.h"
#include "script/interpreter.h"
#include "sim/hero_panel.h"
#include "state/game_state.h"
#include "state/loop_state.h"
#include "ui/controls.h"

namespace script {

// The single panel record that drawing, action handling and the dump all read; ResetDialogueState
// restores its defaults.
DialoguePanel Pspt;

namespace {

constexpr float kPanelW = 460, kPanelH = 230;
// The panel is centred across the window's width: its x is (kWindowWidth − 460) / 2.
constexpr float kPanelX = (platform::kWindowWidth - kPanelW) / 2, kPanelY = 90;

// For example, 3 gives "Lb(3)". The same text serves as the ImGui ID, the queued action's control
// name and the dump label, so RunDialoguePanelAction can match a click back to k.
std::string LinkName(int k) { return "Lb(" + std::to_string(k) + ")"; }

}  // namespace

void OpenNpcDialogue(std::string_view npcCode) {
  std::string text;
  try {
    text = data::LookUpNpcScript(npcCode, state::SubMapNames[state::Hero.SubMap]);
  } catch (const data::StoreError&) {
    text.clear();  // an unreadable table leaves the NPC silent rather than ending the game
  }
  // The upper-cased script is kept in the interpreter so that later link jumps work on the same
  // text.
  Interpreter.NpcScript = UpperCaseScript(text);
  RunScript(Interpreter.NpcScript, 1);
}

void ClickDialogueLink(int k) {
  // Any k outside 1..6 does nothing, not even the click sound.
  if (k < 1 || k > 6) return;
  audio::PlayClick("Sound\\按键1.wav");
  items::PickPanels.Lbuy.clear();
  items::PickPanels.Ibuy.clear();
  JumpToLabel(Interpreter.LinkTargets[static_cast<size_t>(k)]);
}

void ShowStoryText(std::string_view text) {
  // Pausing here pairs with the Resume in CloseNpcPanels.
  state::Pause();
  Pspt.LSay = text;
  Pspt.visible = true;
}

void CloseNpcPanels() {
  audio::PlayClick("Sound\\按键1.wav");
  Pspt.visible = false;
  items::HideTownPanels(true);
  items::HideShopPanel();
  items::PickPanelsRecord& p = items::PickPanels;
  p.bankShown = p.sellShown = p.forgeShown = false;
  p.Ibuy.clear();
  p.Isell.clear();
  p.IwUP.clear();
  p.Ibank.clear();
  p.Lbuy.clear();
  p.Lsell.clear();
  sim::Psys2.infoVisible = false;
  items::DeselectItem();
  // The game resumes on every close, after an NPC dialogue as well as after a story.
  state::Resume();
}

namespace {

// The links under the text: underlined yellow, 1..3 on the left, 4..6 on the right.
void DrawLinks() {
  const ImU32 yellow = IM_COL32(255, 255, 0, 255);
  for (int k = 1; k <= 6; ++k) {
    const std::string& text = Pspt.Lb[static_cast<size_t>(k)];
    if (text.empty()) continue;
    // For k = 5: the right column, x = 230 + 8 = 238; the row is (5 − 1) % 3 = 1, so y = 230 − 86
    // + 24 = 168.
    const float x = k <= 3 ? 24 : kPanelW / 2 + 8, y = kPanelH - 86 + 24 * ((k - 1) % 3);
    ImGui::SetCursorPos(ImVec2(x, y));
    const std::string name = LinkName(k);
    // Scoping the ID by the link name keeps two links with the same text apart.
    ImGui::PushID(name.c_str());
    ImGui::PushStyleColor(ImGuiCol_Text, yellow);
    const ImVec2 size = ImGui::CalcTextSize(text.c_str());
    // The underline follows the text itself: the selectable's box reaches past it on each side.
    const ImVec2 at = ImGui::GetCursorScreenPos();
    // The click is only queued here; RunDialoguePanelAction acts on it later under the name
    // "Lb(k)".
    if (ImGui::Selectable(text.c_str(), false, 0, size)) ui::QueueUiAction({name, ""});
    ImGui::PopStyleColor();
    ImGui::PopID();
    const float under = at.y + size.y;
    ImGui::GetWindowDrawList()->AddLine(ImVec2(at.x, under), ImVec2(at.x + size.x, under), yellow);
    ui::NoteLastDrawnControl(name.c_str());
  }
}

}  // namespace

void DrawDialoguePanel() {
  if (!Pspt.visible) return;
  if (ui::BeginPanel("Pspt", kPanelX, kPanelY, kPanelW, kPanelH)) {
    ImGui::SetCursorPos(ImVec2(kPanelW - 44, 8));
    if (ImGui::Selectable("关闭", false, 0, ImGui::CalcTextSize("关闭"))) {
      ui::QueueUiAction({"Lquit", ""});
    }
    ui::NoteLastDrawnControl("Lquit");
    ImGui::SetCursorPos(ImVec2(16, 32));
    ImGui::PushTextWrapPos(kPanelW - 16);
    ImGui::TextUnformatted(Pspt.LSay.c_str());
    ImGui::PopTextWrapPos();
    DrawLinks();
  }
  ImGui::End();
}

// Returns false when the control is not one of this panel's, so that other panels can try the
// action.
bool RunDialoguePanelAction(const ui::UiAction& action) {
  if (action.control == "Lquit") {
    CloseNpcPanels();
    return true;
  }
  for (int k = 1; k <= 6; ++k) {
    if (action.control != LinkName(k)) continue;
    ClickDialogueLink(k);
    return true;
  }
  return false;
}

void AddDialoguePanelToDump(std::map<std::string, bool>& panels,
                            std::map<std::string, ui::ControlText>& labels) {
  panels["Pspt"] = Pspt.visible;
  labels["LSay"] = {false, {Pspt.LSay}};
  // All six links get a label, empty ones included, so the dump always lists Lb(1)..Lb(6).
  for (int k = 1; k <= 6; ++k) labels[LinkName(k)] = {false, {Pspt.Lb[static_cast<size_t>(k)]}};
}

void ResetDialogueState() { Pspt = DialoguePanel{}; }

}  // namespace script
