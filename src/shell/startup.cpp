// Start-up: device, opening pictures, resident pictures, the menu screen and the roster.
#include "shell/startup.h"

#include <cstdio>

#include "audio/sound.h"
#include "data/user_settings.h"
#include "graphics/device.h"
#include "graphics/texture_store.h"
#include "magic/snowflakes.h"
#include "menu/main_menu.h"
#include "menu/roster.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/leave_signal.h"
#include "platform/paths.h"
#include "shell/dialogs.h"
#include "shell/display_settings.h"
#include "shell/event_pump.h"
#include "shell/game_loop.h"
#include "shell/reset.h"
#include "shell/shutdown.h"
#include "shell/timers.h"
#include "shell/window_input.h"
#include "state/game_state.h"

namespace shell {

namespace {

constexpr int kFadeStepMs = 16;  // one grey level every 16 ms: about four seconds a fade

// One fade: the picture tinted by each grey level in turn over a clear of the same grey.
void Fade(platform::Texture* picture, int x, int y, int fromLevel, int toLevel) {
  int step = fromLevel <= toLevel ? 1 : -1;
  int64_t start = platform::RealElapsedMs();
  for (int level = fromLevel, frame = 1;; level += step, ++frame) {
    auto grey = static_cast<uint8_t>(level);
    graphics::Clear({grey, grey, grey, 255});
    platform::DrawSprite(picture, nullptr, x, y, {grey, grey, grey, 255});
    graphics::Present();
    PaceFrameOutsideLoop(start + int64_t{kFadeStepMs} * frame);
    if (level == toLevel) break;
  }
}

bool ContinueKeyDown() {
  using platform::IsKeyDown;
  using platform::IsMouseDown;
  return IsKeyDown(platform::KeyReturn) || IsKeyDown(platform::KeySpace) ||
         IsMouseDown(platform::MouseButton::Left) || IsMouseDown(platform::MouseButton::Right);
}

}  // namespace

std::string WindowCaption(bool fullScreen) {
  return std::string("侠影江湖 - ") + (fullScreen ? "全屏模式" : "窗口模式");
}

void WaitForContinueKey() {
  DoEvents();
  while (!ContinueKeyDown()) WaitForEvents(kNoDeadline);
}

void ShowOpeningPicture(int entry, int x, int y) {
  platform::Texture* picture = graphics::ReadPackTexture("\\date\\Game", entry);
  // A key pressed during the fade-in does not cut it short: the wait begins after it.
  Fade(picture, x, y, 0, 255);
  WaitForContinueKey();
  Fade(picture, x, y, 255, 0);
  platform::DestroyTexture(picture);
}

void ShowMenuScreen() {
  using graphics::EmblemSurface;
  using graphics::TitleSurface;
  TitleSurface = platform::CreateSurface(180, 40);
  EmblemSurface = platform::CreateSurface(190, 190);
  if (!TitleSurface || !graphics::ReadPackSurface(TitleSurface, "\\date\\game", 8))
    graphics::FailTextureLoad("menu title (game pack entry 8)");
  if (!EmblemSurface || !graphics::ReadPackSurface(EmblemSurface, "\\date\\game", 7))
    graphics::FailTextureLoad("menu emblem (game pack entry 7)");

  graphics::Clear({0, 0, 0, 255});
  platform::Texture* back = platform::BackBuffer();
  platform::CopySurface(TitleSurface, {0, 0, 180, 40}, 500, 400, back);
  platform::CopySurface(EmblemSurface, {0, 0, 190, 190}, 260, 120, back);
  graphics::Present();
  DoEvents();

  graphics::LoadResidentTextures();
  magic::PlaceSnowflakes();

  graphics::Clear({0, 0, 0, 255});
  graphics::DrawText(kVersionText, {255, 255, 255, 255}, {20, 420, 20, 420});
  graphics::Present();
  DoEvents();

  CurrentScreen = Screen::Menu;
  menu::ShowMainMenu();
  graphics::RepaintWindow();
  DoEvents();
}

void StartProgram(const StartSettings& settings) {
  ResetAllState();
  // Caught only once the reset has cleared the flag, so that no signal is forgotten; one that
  // comes earlier still ends the process, the system's way.
  if (settings.catchLeaveSignals) platform::CatchLeaveSignals();
  data::LoadUserSettings();
  const DisplaySettings kept = ReadDisplaySettings();
  graphics::SetUpDevice({settings.fullScreen, settings.headless, WindowCaption(settings.fullScreen),
                         settings.scale.value_or(kept.scale.value_or(0))});
  if (std::string problem = platform::PrepareWritableRoot(); !problem.empty()) {
    // Nothing is written anywhere else instead: the player learns where and why, and the game
    // ends before any save could be begun.
    std::fprintf(stderr, "cannot make the player's folder %s\n", problem.c_str());
    ShowMessageBox("无法建立玩家的存档目录：\n" + problem);
    Shutdown(kExitFatal);
  }
  // A scale named on the command line is the player's new choice; a file of rubbish is
  // rewritten with the scale now used. Without either the window follows the desktop.
  if (!settings.fullScreen && (settings.scale || kept.unreadable))
    WriteDisplayScale(platform::WindowScale());
  data::RewriteUserSettingsIfRubbish();
  audio::OpenSound();
  StartWindowTimers(platform::TickCount());

  ShowOpeningPicture(5, 180, 170);
  ShowOpeningPicture(6, 150, 120);
  ShowMenuScreen();
  menu::ScanRoster();
  graphics::RepaintWindow();  // the list of heroes found
}

}  // namespace shell
