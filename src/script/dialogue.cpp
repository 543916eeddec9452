// NPC dialogues and story texts.
#include "script/dialogue.h"

#include <imgui.h>

#include "audio/sound.h"
#include "items/inventory.h"
#include "items/town_panels.h"
#include "platform/gfx.h"
#include "sim/hero_panel.h"
#include "state/loop_state.h"
#include "ui/controls.h"

namespace script {

DialoguePanel Pspt;

namespace {

constexpr float kPanelW = 460, kPanelH = 230;
constexpr float kPanelX = (platform::kWindowWidth - kPanelW) / 2, kPanelY = 90;

}  // namespace

// Not built yet: will look up the NPC's script and run its first page in the dialogue panel.
void OpenNpcDialogue(std::string_view) {}

void ShowStoryText(std::string_view text) {
  state::Pause();
  Pspt.LSay = text;
  Pspt.visible = true;
}

void CloseNpcPanels() {
  audio::PlayClick("Sound\\按键1.wav");
  Pspt.visible = false;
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
  state::Resume();
}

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
  }
  ImGui::End();
}

bool RunDialoguePanelAction(const ui::UiAction& action) {
  if (action.control != "Lquit") return false;
  CloseNpcPanels();
  return true;
}

void AddDialoguePanelToDump(std::map<std::string, bool>& panels,
                            std::map<std::string, ui::ControlText>& labels) {
  panels["Pspt"] = Pspt.visible;
  labels["LSay"] = {false, {Pspt.LSay}};
}

void ResetDialogueState() { Pspt = DialoguePanel{}; }

}  // namespace script
