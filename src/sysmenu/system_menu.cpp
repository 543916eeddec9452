// The system menu.
#include "sysmenu/system_menu.h"

#include <imgui.h>

#include "audio/sound.h"
#include "magic/effects.h"
#include "shell/shutdown.h"
#include "sim/hero_save.h"
#include "state/game_state.h"
#include "state/loop_state.h"
#include "sysmenu/help_page.h"
#include "sysmenu/options.h"
#include "ui/controls.h"
#include "world/minimap.h"

namespace sysmenu {

// The menu's only state, its visible flag, is read by drawing, the dump and the toggle;
// ResetSystemMenuState restores it closed.
SystemMenuPanel Psys1;

namespace {

struct Command {
  const char* control;
  const char* caption;
};

// The commands are drawn in this order below the check boxes; RunSystemMenuAction matches the same
// four control names to continue, save, help and quit.
constexpr Command kCommands[] = {
    {"Label2", "继续游戏"}, {"Label4", "游戏存档"}, {"Label3", "游戏帮助"}, {"Label1", "放弃退出"}};

void ClickIfSoundOn(const char* file) {
  if (state::Options.SoundOn) audio::PlayClick(file);
}

void CloseMenuAndResume() {
  Psys1.visible = false;
  state::Resume();
}

}  // namespace

void ToggleSystemMenu() {
  // A hero with HP 0 or less never opens the menu: the toggle then only closes it and resumes,
  // even when it is already closed.
  if (Psys1.visible || state::Hero.HP <= 0) {
    CloseMenuAndResume();
  } else {
    Psys1.visible = true;
    state::Pause();
  }
  ClickIfSoundOn("Sound\\按键2.wav");
}

void SetOption(int index, bool on) {
  if (index < 0 || index >= kOptionCount) return;
  const OptionItem& item = OptionItems[static_cast<size_t>(index)];
  state::Options.*item.Flag = on;
  // Switching the magic lock off also drops the locked target; switching it on leaves LockedTarget
  // as it is.
  if (item.Flag == &state::OptionFlags::MagicLock && !on) magic::LockedTarget = 0;
  // The minimap is placed again after its flag changes either way.
  if (item.Flag == &state::OptionFlags::ShowMinimap) world::PlaceMinimap();
  // Clicked after the change: switching sound on clicks, switching it off does not.
  ClickIfSoundOn("Sound\\按键1.wav");
  // The result is not checked, so the flag stays changed in memory even when the file keeps its
  // old line.
  WriteOptions();
}

void DrawSystemMenu() {
  if (!Psys1.visible) return;
  if (ui::BeginPanel("Psys1", 231, 80, 260, 270)) {
    for (size_t i = 0; i < OptionItems.size(); ++i) {
      bool on = state::Options.*OptionItems[i].Flag;
      if (ImGui::Checkbox(OptionItems[i].Caption, &on))
        ui::QueueUiAction({OptionItems[i].Control, on ? "1" : "0"});
      ui::NoteLastDrawnControl(OptionItems[i].Control);
    }
    ImGui::Separator();
    for (const Command& c : kCommands) {
      if (ImGui::Selectable(c.caption)) ui::QueueUiAction({c.control, ""});
      ui::NoteLastDrawnControl(c.control);
    }
  }
  ImGui::End();
}

bool RunSystemMenuAction(const ui::UiAction& action) {
  for (size_t i = 0; i < OptionItems.size(); ++i) {
    if (action.control != OptionItems[i].Control) continue;
    // Any value other than "1" clears the option.
    SetOption(static_cast<int>(i), action.value == "1");
    return true;
  }
  const std::string& c = action.control;
  if (c == "SysB1") {  // the side bar's button of this menu; it clicks itself
    ToggleSystemMenu();
    return true;
  }
  // Only the four command labels click here; SysB1 clicks through ToggleSystemMenu with its own
  // sound.
  if (c != "Label1" && c != "Label2" && c != "Label3" && c != "Label4") return false;
  ClickIfSoundOn("Sound\\按键1.wav");
  if (c == "Label2") {
    CloseMenuAndResume();
  } else if (c == "Label4") {
    // For a save, the panel hides before SaveHero runs and the game resumes after it.
    Psys1.visible = false;
    sim::SaveHero();
    state::Resume();
  } else if (c == "Label3") {
    ShowHelpPage();
  } else {
    // Label1 is the one case left: it ends the program with the normal exit code.
    shell::Shutdown(shell::kExitNormal);
  }
  return true;
}

void AddSystemMenuToDump(std::map<std::string, bool>& panels,
                         std::map<std::string, ui::ControlText>& labels) {
  panels["Psys1"] = Psys1.visible;
  for (const OptionItem& item : OptionItems)
    labels[item.Control] = {false, {state::Options.*item.Flag ? "1" : "0"}};
}

void ResetSystemMenuState() { Psys1 = SystemMenuPanel{}; }

}  // namespace sysmenu
