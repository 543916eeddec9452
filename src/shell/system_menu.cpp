// The system menu and the minimap's places.
#include "shell/system_menu.h"

#include <imgui.h>

#include "audio/sound.h"
#include "data/hero_save.h"
#include "magic/effects.h"
#include "shell/game_loop.h"
#include "shell/game_state.h"
#include "shell/help_page.h"
#include "shell/options.h"
#include "shell/shutdown.h"

namespace shell {

SystemMenuPanel Psys1;
// These start values are the hidden place that PlaceMinimap sets when ShowMinimap is off.
int MinimapX = 699, MinimapY = -77;
bool MinimapShown = false;

namespace {

struct Command {
  const char* control;
  const char* caption;
};

constexpr Command kCommands[] = {
    {"Label2", "继续游戏"}, {"Label4", "游戏存档"}, {"Label3", "游戏帮助"}, {"Label1", "放弃退出"}};

// Every menu click goes through the sound option, so with SoundOn false the menu makes no sound.
void ClickIfSoundOn(const char* file) {
  if (Options.SoundOn) audio::PlayClick(file);
}

void CloseMenuAndResume() {
  Psys1.visible = false;
  Resume();
}

}  // namespace

void ToggleSystemMenu() {
  // With HP at 0 or below this toggle only closes the menu, so it cannot open the menu and pause
  // over a dead hero.
  if (Psys1.visible || Hero.HP <= 0) {
    CloseMenuAndResume();
  } else {
    Psys1.visible = true;
    Pause();
  }
  ClickIfSoundOn("Sound\\按键2.wav");
}

void PlaceMinimap() {
  MinimapX = Options.ShowMinimap ? 614 : 699;
  MinimapY = Options.ShowMinimap ? 8 : -77;
}

void SetOption(int index, bool on) {
  // An index outside 0..kOptionCount-1 is ignored, with no click and no write.
  if (index < 0 || index >= kOptionCount) return;
  const OptionItem& item = OptionItems[static_cast<size_t>(index)];
  // Flag is a member pointer, so one table entry names both the caption and the OptionFlags field
  // it sets.
  Options.*item.Flag = on;
  if (item.Flag == &OptionFlags::MagicLock && !on) magic::LockedTarget = 0;
  if (item.Flag == &OptionFlags::ShowMinimap) PlaceMinimap();
  // Clicked after the change: switching sound on clicks, switching it off does not.
  ClickIfSoundOn("Sound\\按键1.wav");
  WriteOptions();
}

void DrawSystemMenu() {
  if (!Psys1.visible) return;
  if (BeginPanel("Psys1", 231, 80, 260, 270)) {
    for (size_t i = 0; i < OptionItems.size(); ++i) {
      bool on = Options.*OptionItems[i].Flag;
      // The check box only queues an action, and the flag changes later in RunSystemMenuAction.
      if (ImGui::Checkbox(OptionItems[i].Caption, &on))
        QueueUiAction({OptionItems[i].Control, on ? "1" : "0"});
      NoteLastDrawnControl(OptionItems[i].Control);
    }
    ImGui::Separator();
    for (const Command& c : kCommands) {
      if (ImGui::Selectable(c.caption)) QueueUiAction({c.control, ""});
      NoteLastDrawnControl(c.control);
    }
  }
  ImGui::End();
}

// Option controls are matched first and carry "1" or "0"; the four labels follow, and each one
// clicks before its effect.
bool RunSystemMenuAction(const UiAction& action) {
  for (size_t i = 0; i < OptionItems.size(); ++i) {
    if (action.control != OptionItems[i].Control) continue;
    SetOption(static_cast<int>(i), action.value == "1");
    return true;
  }
  const std::string& c = action.control;
  if (c != "Label1" && c != "Label2" && c != "Label3" && c != "Label4") return false;
  ClickIfSoundOn("Sound\\按键1.wav");
  if (c == "Label2") {
    CloseMenuAndResume();
  } else if (c == "Label4") {
    Psys1.visible = false;
    data::SaveHero();
    Resume();
  } else if (c == "Label3") {
    ShowHelpPage();
  } else {
    // Label1 ends the game without saving and without the question that AskToQuit asks.
    Shutdown(kExitNormal);
  }
  return true;
}

void AddSystemMenuToDump(std::map<std::string, bool>& panels,
                         std::map<std::string, ControlText>& labels) {
  panels["Psys1"] = Psys1.visible;
  for (const OptionItem& item : OptionItems)
    labels[item.Control] = {false, {Options.*item.Flag ? "1" : "0"}};
}

}  // namespace shell
