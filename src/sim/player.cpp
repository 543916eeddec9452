// The player's input handlers and the player step.
#include "sim/player.h"

#include <algorithm>
#include <filesystem>

#include "audio/sound.h"
#include "cheat/cheat.h"
#include "graphics/compose.h"
#include "graphics/messages.h"
#include "items/inventory.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/paths.h"
#include "platform/rnd.h"
#include "script/dialogue.h"
#include "shell/dialogs.h"
#include "shell/event_pump.h"
#include "shell/game_loop.h"
#include "shell/game_state.h"
#include "shell/hero_panel.h"
#include "shell/system_menu.h"
#include "shell/window_input.h"
#include "shell/world_entry.h"
#include "sim/combat.h"
#include "sim/life.h"
#include "sim/movement.h"
#include "sim/skills.h"
#include "world/map_load.h"

namespace sim {

int ActionTick = 0;
int ActionStep = 0;
int MoveHeld = 0;
int CastHeld = 0;
int64_t LastQuickUseTick = 0;
bool QiSlashOn = false;

namespace {

using graphics::MapCol;
using graphics::MapRow;

// The monster standing on screen cell (j, i), 0 for none.
int MonsterAt(int j, int i) {
  int code = shell::Occupancy.Get(MapCol(j), MapRow(i));
  return code > 0 ? code : 0;
}

bool MapLoaded() { return shell::SubMapWidth[1] > 0; }

void Say(const char* text) { graphics::AddMessage(text, 255, 255, 0); }

// The left button held on the game screen: walk or run toward the cursor, or attack what is
// under it when it is next to the hero.
void MoveOrAttack() {
  AimAtCursor();
  int c = graphics::CursorCol, r = graphics::CursorRow;
  if (c < 6 || c > 8 || r < 5 || r > 8) {
    if (ShiftHeld()) StartAttack();
    return;
  }
  int target = 0;
  if (r > 5 && MonsterAt(c, r) > 0) {
    target = MonsterAt(c, r);
  } else if (r < 8 && MonsterAt(c, r + 1) > 0) {
    // The cursor is on the monster's upper body: face the cell below it.
    target = MonsterAt(c, r + 1);
    if (c == 6 && r == 6) shell::Hero.Direction = 6;
    if (c == 6 && r == 7) shell::Hero.Direction = 5;
    if (c == 7 && r == 7) shell::Hero.Direction = 4;
    if (c == 8 && r == 6) shell::Hero.Direction = 2;
    if (c == 8 && r == 7) shell::Hero.Direction = 3;
  } else {
    if (ShiftHeld()) StartAttack();
    return;
  }
  graphics::TargetBar = {target, 100};
  if (shell::Monsters[target].Hp > 0) StartAttack();
}

// The handler of the hero's state for this tick.
void RunStateHandler() {
  const shell::StateText& s = shell::HeroState;
  if (s == "停") {
    StandingState();
  } else if (s == "走") {
    StepWalking();
  } else if (s == "跑") {
    StepRunning();
  } else if (s == "攻击") {
    AttackState();
  } else if (s == "魔法") {
    CastState();
  } else if (s == "被攻击") {
    BeingHitState();
  } else if (s == "死亡") {
    DyingState();
  }
}

}  // namespace

void ResetPlayerState() {
  ActionTick = ActionStep = 0;
  MoveHeld = CastHeld = 0;
  LastQuickUseTick = 0;
  QiSlashOn = false;
  HeroParalysis = HeroInvisible = 0;
}

void PlayerStep() {
  if (shell::Hero.HP > 0) RunRegeneration();
  RunPoison();
  if (HeroParalysis >= 1) {
    HeroParalysis -= 1;
    return;
  }
  SetHeroTint();
  if (shell::HeroState == "停") ReadStandingInput();
  RunStateHandler();
  if (!shell::HeroState.IsBlank()) {
    ActionTick += 1;
    CheckHeroDeath();
  }
}

void ReadStandingInput() {
  bool onHero = graphics::CursorCol == 7 && graphics::CursorRow == 7;
  if ((MoveHeld == 1 && onHero) || shell::Options.AutoPickup) items::PickUpAtHero();
  ReadMoveKeys();
  if (MoveHeld != 1 || CastHeld == 1) {
    TryStartCast();
  } else {
    MoveOrAttack();
  }
}

void StandingState() {
  int t = ActionTick, d = shell::Hero.Direction;
  if (t == 1) {
    ActionStep = 1;
    shell::HeroFrame = 4 * d + 1;
    shell::AdaptTickInterval();
  }
  if (t % 10 == 0) {
    ActionStep += 1;
    shell::HeroFrame = 4 * d + ActionStep;
  }
  if (t == 39) ActionTick = 0;  // the end of the step raises it to 1: the four frames repeat
}

void BeingHitState() {
  int t = ActionTick, d = shell::Hero.Direction;
  if (t == 1) {
    ActionStep = 1;
    shell::HeroFrame = 3 * d + 225;
    if (shell::Options.SoundOn) audio::PlayEffect("Sound\\被攻击.wav");
  }
  if (t % 4 == 0) {
    ActionStep += 1;
    shell::HeroFrame = 224 + 3 * d + ActionStep;
  }
  if (t > 8) {
    ActionTick = -1;
    ActionStep = 0;
    shell::HeroState = "停";
  }
}

void DyingState() {
  int t = ActionTick, d = shell::Hero.Direction;
  if (t == 1) {
    ActionStep = 1;
    shell::HeroFrame = 4 * d + 249;
    if (shell::Options.SoundOn) audio::PlayEffect("Sound\\死亡.wav");
    shell::Psys2.visible = false;
    graphics::ScrollX = graphics::ScrollY = 0;
  }
  if (t % 4 == 0) {
    ActionStep += 1;
    shell::HeroFrame = 248 + 4 * d + ActionStep;
  }
  if (t > 14) shell::HeroState = "";
}

// ---- input handlers ------------------------------------------------------------------------

void OnGameMouseDown(platform::MouseButton button, int x, int y) {
  OnGameMouseMove(x, y);
  bool left = button == platform::MouseButton::Left;
  if (left) {
    MoveHeld = 1;
  } else {
    CastHeld = 1;
  }
  if (!MapLoaded() || shell::Hero.HP <= 0 || !left || !(shell::HeroState == "停")) return;
  int col = MapCol(graphics::CursorCol), row = MapRow(graphics::CursorRow);
  std::string_view code = shell::CellText(shell::Hero.SubMap, col, row, 3);
  if (!code.starts_with("N")) code = shell::CellText(shell::Hero.SubMap, col, row + 1, 3);
  if (code.starts_with("N") && code.size() > 4) {
    script::OpenNpcDialogue(code.substr(0, code.size() - 4));
    shell::HeroState = "停";
    return;
  }
  if (items::HeldSlot > 10 && shell::Psys2.visible) {
    items::DropFromSlot(items::HeldSlot);
    MoveHeld = 0;
    shell::HeroState = "停";
  }
}

void OnGameMouseUp(platform::MouseButton, int, int) { MoveHeld = CastHeld = 0; }

void OnGameMouseMove(int x, int y) {
  graphics::CursorCol = std::clamp(x / 48, 0, 14);
  graphics::CursorRow = std::clamp(y / 32, 0, 13);
  if (!MapLoaded()) return;
  if (shell::Psys2.infoVisible) shell::HideInfoBox();
  int target = MonsterAt(graphics::CursorCol, graphics::CursorRow);
  if (target == 0) target = MonsterAt(graphics::CursorCol, graphics::CursorRow + 1);
  if (target > 0) graphics::TargetBar = {target, 100};
}

void OnGameKeyUp(platform::Key) {}

void OnGameKeyDown(platform::Key key) {
  using namespace platform;
  bool levelShown = shell::PLevel.visible;
  switch (key) {
    case KeyF12:
      shell::AskToQuit();  // Esc asks the same before it reaches here
      return;
    case KeyHome:
      cheat::OpenCheatPanel();
      return;
    case KeyI:
      if (!shell::Paused && !levelShown) shell::ClickPanelButton("SysB3");
      return;
    case KeyO:
      if (!shell::Paused && !levelShown) shell::ClickPanelButton("SysB3");
      if (shell::Psys2.skillPage) {
        shell::ClickPanelButton("Sys2b5");
      } else {
        shell::Psys2.skillPage = true;
      }
      return;
    case KeyP:
      if (shell::Hero.HP != 0 && !levelShown) {
        shell::Psys2.visible = false;
        shell::DoEvents();
        shell::ToggleSystemMenu();
      }
      return;
    case KeyR:
      MoveHeld = 1;
      return;
    case KeyU:
      if (!shell::Paused && !levelShown) shell::ClickPanelButton("SysB2");
      return;
    case KeyF9:
      TakeScreenshot();
      return;
    default:
      break;
  }
  if (key >= Key1 && key <= Key6) UseQuickBarSlot(10 + (key - Key0));
  if (key >= KeyF1 && key <= KeyF8) SelectSkillByKey(key - KeyF1 + 1);
}

void UseQuickBarSlot(int slot) {
  if (shell::HeroItems[slot].IsEmpty()) return;
  int64_t now = platform::TickCount();
  if (now - LastQuickUseTick <= 600) return;
  LastQuickUseTick = now;
  for (int bag = 21; bag <= 56; ++bag)
    if (shell::HeroItems[bag].Name == shell::HeroItems[slot].Name) {
      items::UseItem(bag);
      return;
    }
  items::UseItem(slot);
}

void SelectSkillByKey(int k) {
  std::string label = "F" + std::to_string(k);
  for (int i = 2; i <= 15; ++i) {
    if (shell::FirstChars(shell::Hero.M[i], 2) != label) continue;
    shell::Hero.NowMc = i;
    shell::QmcPicture = "\\date\\mgc\\ico\\" + std::to_string(i) + ".bmp";
    if (i == 4) {
      Say(QiSlashOn ? "震气斩关闭" : "震气斩开启");
      QiSlashOn = !QiSlashOn;
      return;
    }
    if (i == 9 && SkillLevel(9) > 0) {
      if (shell::Spirit.Level != 0) {
        shell::Spirit.Level = 0;
        Say("召唤停止");
      } else {
        shell::Spirit.Level = SkillLevel(9);
        Say("精灵召唤");
      }
      return;
    }
  }
}

std::string ScreenshotName() {
  platform::WallTime t = platform::WallClockNow();
  std::string name;
  for (int part : {t.year, t.month, t.day, t.hour, t.minute, t.second})
    name += std::to_string(part);
  return name + std::to_string(static_cast<int>(platform::Rnd() * 99)) + ".bmp";
}

void TakeScreenshot() {
  std::string name = ScreenshotName();
  std::filesystem::path folder = platform::AppDir() / "Pic";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec || !platform::SaveGameViewBmp(folder / name)) {
    // A screenshot that could not be written must not claim it was saved.
    shell::ShowMessageBox("截图保存失败！");
    return;
  }
  shell::ShowMessageBox("截图文件名：" + name + "\n\n" +
                        "截图已经被成功保存到游戏目录中的 Pic 文件夹！");
}

}  // namespace sim
