// The difficulty choice.
#include "menu/difficulty.h"

#include <imgui.h>

#include <utility>

#include "graphics/texture_store.h"
#include "platform/gfx.h"
#include "platform/ui.h"
#include "state/game_state.h"
#include "ui/controls.h"

namespace menu {

// The one difficulty panel state shared by drawing, actions, the dump and ResetDifficultyState,
// which puts it back to its defaults.
DifficultyPanel PLevel;

namespace {

// Control names indexed by level: index 0 is an unused blank so that levels 1..3 index the array
// directly. RunDifficultyAction matches actions against these same names.
constexpr const char* kButtons[] = {"", "I_Nm", "I_Hd", "I_vHd"};
constexpr float kButtonW = 120, kButtonH = 36;
// Room for three buttons of 36 with 8 spacing each, plus 40 for the title: 3 * (36 + 8) + 40 =
// 172.
constexpr float kPanelW = 150, kPanelH = 3 * (kButtonH + 8) + 40;

std::string ButtonPicture(int level, const char* suffix) {
  // For example, level 2 with suffix "0" gives "\\date\\button\\level20.dat", and suffix "" gives
  // "level2.dat".
  return "\\date\\button\\level" + std::to_string(level) + suffix + ".dat";
}

// The picture a difficulty button shows now: pressed, unlocked, or the panel's own look (the
// normal button's plain picture, a locked button's dim one).
std::string ShownPicture(int level) {
  // The pressed look comes first, but PressDifficultyButton only sets pressed for an open level,
  // so a locked button never shows its "2" picture.
  if (PLevel.pressed == level) return ButtonPicture(level, "2");
  // Level 1 is always open and never reads the unlocked array.
  if (level == 1) return ButtonPicture(1, "");
  return ButtonPicture(level, PLevel.unlocked[static_cast<size_t>(level)] ? "" : "0");
}

}  // namespace

bool DifficultyUnlocked(int level) {
  if (level == 1) return true;
  // Hero event flag 20 counts unlock steps: 0 opens only normal, 1 adds hard, and 2 or more adds
  // very hard. Any level outside 1..3 gives false.
  if (level == 2) return state::Hero.Et[20] > 0;
  if (level == 3) return state::Hero.Et[20] > 1;
  return false;
}

void UnlockDifficultyButtons() {
  for (int level = 1; level <= 3; ++level)
    PLevel.unlocked[static_cast<size_t>(level)] = DifficultyUnlocked(level);
}

void ShowDifficultyPanel() {
  PLevel.visible = true;
  PLevel.pressed = 0;
}

void PressDifficultyButton(int level) {
  if (DifficultyUnlocked(level)) PLevel.pressed = level;
}

void ReleaseDifficultyButton(int level) {
  // Cleared before the lock check so the pressed picture goes away even when the release lands on
  // a locked level.
  PLevel.pressed = 0;
  if (!DifficultyUnlocked(level)) return;
  state::GameLevel = level;
  PLevel.visible = false;
  // The world is not entered here; the interface pass learns of the choice through
  // TakeWorldEntryRequest.
  PLevel.entryRequested = true;
}

// std::exchange returns the old flag and clears it, so each request is taken at most once.
bool TakeWorldEntryRequest() { return std::exchange(PLevel.entryRequested, false); }

// Worked cases: 0 on any level gives 1; 1 on level 2 gives 2; 1 on level 1 or 3 stays 1; 2 stays
// 2.
int UnlockAfterEnding(int et20, int level) {
  if (et20 == 0) return 1;
  if (et20 == 1 && level == 2) return 2;
  return et20;
}

void DrawDifficultyPanel() {
  if (!PLevel.visible) return;
  if (ui::BeginPanel("PLevel", (platform::kWindowWidth - kPanelW) / 2, 120, kPanelW, kPanelH)) {
    ImGui::TextUnformatted("请选择游戏难度");
    for (int level = 1; level <= 3; ++level) {
      ImGui::SetCursorPosX((kPanelW - kButtonW) / 2);
      auto events =
          platform::UiPictureButton(kButtons[level], graphics::PanelPicture(ShownPicture(level)),
                                    nullptr, kButtonW, kButtonH);
      // Clicks are only queued here and applied later by RunDifficultyAction, so drawing never
      // changes the panel state.
      if (events.pressed) ui::QueueUiAction({kButtons[level], "down"});
      if (events.released) ui::QueueUiAction({kButtons[level], "up"});
      ui::NoteLastDrawnControl(kButtons[level]);
    }
  }
  // ImGui::End runs whether or not BeginPanel returned true, keeping the Begin/End pairing ImGui
  // needs.
  ImGui::End();
}

bool RunDifficultyAction(const ui::UiAction& action) {
  for (int level = 1; level <= 3; ++level) {
    if (action.control != kButtons[level]) continue;
    if (action.value == "down") {
      PressDifficultyButton(level);
    } else {
      ReleaseDifficultyButton(level);
    }
    return true;
  }
  return false;
}

void AddDifficultyPanelToDump(std::map<std::string, bool>& panels,
                              std::map<std::string, ui::ControlText>& labels) {
  panels["PLevel"] = PLevel.visible;
  // Each button's dump label is the picture path it shows now.
  for (int level = 1; level <= 3; ++level) labels[kButtons[level]] = {false, {ShownPicture(level)}};
}

void ResetDifficultyState() { PLevel = DifficultyPanel{}; }

}  // namespace menu
