// The death panel.
#include "sim/death.h"

#include <imgui.h>

#include <algorithm>

#include "audio/sound.h"
#include "shell/shutdown.h"
#include "sim/hero_panel.h"
#include "sim/life.h"
#include "sim/player.h"
#include "state/game_state.h"
#include "sysmenu/system_menu.h"
#include "world/transitions.h"

namespace sim {

DeathPanel PDead;

namespace {

using state::Hero;

// The panel sits in the middle of the game view.
constexpr float kPanelW = 300, kPanelH = 110;
// The game view is 15 × 48 by 14 × 32 pixels, so the panel lands at x = (720 − 300) / 2 = 210 and
// y = (448 − 110) / 2 = 169.
constexpr float kPanelX = (15 * 48 - kPanelW) / 2, kPanelY = (14 * 32 - kPanelH) / 2;

// Takes the loss and stands the hero up where he lies.
void Revive(bool inPlace) {
  PDead.visible = false;
  RevivalLoss loss = RevivalLossFor(inPlace, state::ExpertMode);
  // The loss is a share of Level² × 8 points. For example, a level 10 hero revived in place in
  // ordinary mode loses 100 × 8 × 0.15 = 120 experience, and the result is clamped at 0.
  Hero.Ex -= static_cast<int>(Hero.Level * Hero.Level * 8 * loss.ex);
  if (Hero.Ex < 0) Hero.Ex = 0;
  // The share of gold is truncated toward zero, so 1000 gold with a share of 0.1 leaves 900.
  Hero.Money -= static_cast<int>(Hero.Money * loss.money);
  // Clearing the action counters and setting frame 1 makes the hero start again from a fresh
  // standing pose.
  ActionTick = 0;
  ActionStep = 0;
  state::HeroFrame = 1;
  // A hero of 1, 2 or 3 HpMax would come back with 0 HP and die again at once.
  Hero.HP = std::max(1, static_cast<int>(Hero.HpMax * 0.3));
  // Leaving "死亡" matters because CheckHeroDeath does nothing while the state is "死亡", so a later
  // death would go unnoticed without this.
  state::HeroState = "停";
}

// Clicking a caption only queues an action under the control's name; the revival itself happens
// later in RunDeathPanelAction.
void DrawLabel(const char* control, const std::string& caption) {
  ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(1, 0.85f, 0.3f, 1));
  if (ImGui::Selectable(caption.c_str())) ui::QueueUiAction({control, ""});
  ImGui::PopStyleColor();
  ui::NoteLastDrawnControl(control);
}

}  // namespace

void UseExpertRevivalTexts() {
  PDead.Label17 = "回到城镇（损失 10%经验、5%金钱）";
  PDead.Label11 = "原地复活（损失25%经验、20%金钱）";
}

void OpenDeathPanel() {
  sysmenu::Psys1.visible = false;
  CloseHeroPanel();
  PDead.visible = true;
  // The threshold is Level² × 8 × 0.25 = 2 × Level²; at level 10 the hero needs more than 200
  // experience to be offered revival in place.
  PDead.label11Shown = Hero.Ex > static_cast<int>(Hero.Level * Hero.Level * 8 * 0.25);
}

RevivalLoss RevivalLossFor(bool inPlace, bool expert) {
  // The shares are experience and gold: in place costs 0.15/0.1 (expert 0.25/0.2), and the town
  // costs 0.03/0.01 (expert 0.1/0.05).
  if (inPlace) return expert ? RevivalLoss{0.25, 0.2} : RevivalLoss{0.15, 0.1};
  return expert ? RevivalLoss{0.1, 0.05} : RevivalLoss{0.03, 0.01};
}

void ReviveInPlace() {
  Revive(true);
  HeroPoison = 0;
}

void ReviveInTown() {
  Revive(false);
  world::GoToReturnPoint();
  if (state::Options.SoundOn) audio::PlayEffect("Sound\\传送.wav");
}

void DrawDeathPanel() {
  if (!PDead.visible) return;
  if (ui::BeginPanel("PDead", kPanelX, kPanelY, kPanelW, kPanelH)) {
    ImGui::Spacing();
    if (PDead.label11Shown) DrawLabel("Label11", PDead.Label11);
    DrawLabel("Label17", PDead.Label17);
    DrawLabel("Label18", PDead.Label18);
  }
  ImGui::End();
}

bool RunDeathPanelAction(const ui::UiAction& action) {
  const std::string& c = action.control;
  // The three labels are claimed even while the panel is hidden, so a stale queued click is
  // swallowed here and does nothing.
  if (c != "Label11" && c != "Label17" && c != "Label18") return false;
  if (!PDead.visible) return true;
  if (c == "Label11") {
    // The shown flag is checked again because a queued Label11 click can arrive for a hero who is
    // not offered it.
    if (PDead.label11Shown) ReviveInPlace();
  } else if (c == "Label17") {
    ReviveInTown();
  } else {
    shell::Shutdown(shell::kExitNormal);
  }
  return true;
}

void AddDeathPanelToDump(std::map<std::string, bool>& panels,
                         std::map<std::string, ui::ControlText>& labels) {
  panels["PDead"] = PDead.visible;
  // Label11 counts as shown only while the panel itself is visible.
  panels["Label11"] = PDead.visible && PDead.label11Shown;
  labels["Label11"] = {false, {PDead.Label11}};
  labels["Label17"] = {false, {PDead.Label17}};
  labels["Label18"] = {false, {PDead.Label18}};
}

void ResetDeathState() { PDead = DeathPanel{}; }

}  // namespace sim
