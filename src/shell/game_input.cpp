// The game view's input handlers and key map.
#include "shell/game_input.h"

#include <algorithm>
#include <filesystem>

#include "cheat/cheat.h"
#include "graphics/compose.h"
#include "items/inventory.h"
#include "menu/difficulty.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/paths.h"
#include "platform/rnd.h"
#include "script/dialogue.h"
#include "shell/dialogs.h"
#include "shell/event_pump.h"
#include "shell/shutdown.h"
#include "sim/hero_panel.h"
#include "sim/player.h"
#include "state/game_state.h"
#include "state/loop_state.h"
#include "sysmenu/system_menu.h"
#include "world/map_load.h"

namespace shell {

namespace {

using graphics::MapCol;
using graphics::MapRow;
using sim::CastHeld;
using sim::MonsterAt;
using sim::MoveHeld;

bool MapLoaded() { return state::SubMapWidth[1] > 0; }

// The loader lets window events run between its sub-maps. Input arriving then takes no game
// action: a click or a key would talk to an NPC of a half-read map, open a panel over the
// loading picture or start a second move inside the first. Only the cursor follows the mouse,
// a release still lets go of a held button, and the exit question still asks.
bool MapIsLoading() { return world::MapLoading; }

}  // namespace

void OnGameMouseDown(platform::MouseButton button, int x, int y) {
  OnGameMouseMove(x, y);
  if (MapIsLoading()) return;
  bool left = button == platform::MouseButton::Left;
  if (left) {
    MoveHeld = 1;
  } else {
    CastHeld = 1;
  }
  if (!MapLoaded() || state::Hero.HP <= 0 || !left || !(state::HeroState == "停")) return;
  int col = MapCol(graphics::CursorCol), row = MapRow(graphics::CursorRow);
  std::string_view code = state::CellText(state::Hero.SubMap, col, row, 3);
  if (!code.starts_with("N")) code = state::CellText(state::Hero.SubMap, col, row + 1, 3);
  if (code.starts_with("N") && code.size() > 4) {
    script::OpenNpcDialogue(code.substr(0, code.size() - 4));
    state::HeroState = "停";
    return;
  }
  if (items::HeldSlot > 10 && sim::Psys2.visible) {
    items::DropFromSlot(items::HeldSlot);
    MoveHeld = 0;
    state::HeroState = "停";
  }
}

void OnGameMouseUp(platform::MouseButton, int, int) { MoveHeld = CastHeld = 0; }

void OnGameMouseMove(int x, int y) {
  graphics::CursorCol = std::clamp(x / 48, 0, 14);
  graphics::CursorRow = std::clamp(y / 32, 0, 13);
  if (!MapLoaded() || MapIsLoading()) return;
  if (sim::Psys2.infoVisible) sim::HideInfoBox();
  int target = MonsterAt(graphics::CursorCol, graphics::CursorRow);
  if (target == 0) target = MonsterAt(graphics::CursorCol, graphics::CursorRow + 1);
  if (target > 0) graphics::TargetBar = {target, 100};
}

void OnGameKeyUp(platform::Key) {}

void OnGameKeyDown(platform::Key key) {
  using namespace platform;
  if (MapIsLoading() && key != KeyF12) return;
  bool levelShown = menu::PLevel.visible;
  switch (key) {
    case KeyF12:
      shell::AskToQuit();  // Esc asks the same before it reaches here
      return;
    case KeyHome:
      cheat::OpenCheatPanel();
      return;
    case KeyI:
      if (!state::Paused && !levelShown) sim::ClickPanelButton("SysB3");
      return;
    case KeyO:
      if (!state::Paused && !levelShown) sim::ClickPanelButton("SysB3");
      if (sim::Psys2.skillPage) {
        sim::ClickPanelButton("Sys2b5");
      } else {
        sim::Psys2.skillPage = true;
      }
      return;
    case KeyP:
      if (state::Hero.HP != 0 && !levelShown) {
        sim::Psys2.visible = false;
        shell::DoEvents();
        sysmenu::ToggleSystemMenu();
      }
      return;
    case KeyR:
      MoveHeld = 1;
      return;
    case KeyU:
      if (!state::Paused && !levelShown) sim::ClickPanelButton("SysB2");
      return;
    case KeyF9:
      TakeScreenshot();
      return;
    default:
      break;
  }
  if (key >= Key1 && key <= Key6) sim::UseQuickBarSlot(10 + (key - Key0));
  if (key >= KeyF1 && key <= KeyF8) sim::SelectSkillByKey(key - KeyF1 + 1);
}

namespace {

// Screenshots share one folder of the writable root, found whatever case it was made in.
std::filesystem::path ScreenshotPath(const std::string& name) {
  return platform::ResolveWritablePath("\\pic\\" + name);
}

}  // namespace

std::string ScreenshotName() {
  platform::WallTime t = platform::WallClockNow();
  std::string stem;
  for (int part : {t.year, t.month, t.day, t.hour, t.minute, t.second})
    stem += std::to_string(part);
  stem += std::to_string(static_cast<int>(platform::Rnd() * 99));
  // Two shots in one second may draw the same number, and in demo playback the clock stands
  // still: a taken name gets a counted suffix, so no screenshot is ever written over.
  std::string name = stem + ".bmp";
  std::error_code ec;
  for (int n = 2; std::filesystem::exists(ScreenshotPath(name), ec); ++n)
    name = stem + "_" + std::to_string(n) + ".bmp";
  return name;
}

void TakeScreenshot() {
  std::string name = ScreenshotName();
  std::filesystem::path file = ScreenshotPath(name);
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  if (ec || !platform::SaveGameViewBmp(file)) {
    // A screenshot that could not be written must not claim it was saved.
    shell::ShowMessageBox("截图保存失败！");
    return;
  }
  shell::ShowMessageBox("截图文件名：" + name + "\n\n" +
                        "截图已经被成功保存到游戏目录中的 Pic 文件夹！");
}

}  // namespace shell
