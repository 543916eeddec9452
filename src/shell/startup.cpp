// Start-up: device, opening pictures, resident pictures, the menu screen and the roster.
#include "shell/startup.h"

#include "audio/sound.h"
#include "graphics/device.h"
#include "graphics/texture_store.h"
#include "magic/snowflakes.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "shell/event_pump.h"
#include "shell/game_loop.h"
#include "shell/game_state.h"
#include "shell/menu.h"
#include "shell/timers.h"
#include "shell/window_input.h"

namespace shell {

namespace {

constexpr int kFadeStepMs = 16;  // one grey level every 16 ms: about four seconds a fade

void DrawFadeLevel(platform::Texture* picture, int x, int y, int level) {
  auto grey = static_cast<uint8_t>(level);
  graphics::Clear({grey, grey, grey, 255});
  platform::DrawSprite(picture, nullptr, x, y, {grey, grey, grey, 255});
  graphics::Present();
  PaceFrameOutsideLoop(kFadeStepMs);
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
  for (int level = 0; level <= 255; ++level) DrawFadeLevel(picture, x, y, level);
  WaitForContinueKey();
  for (int level = 255; level >= 0; --level) DrawFadeLevel(picture, x, y, level);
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
  PaceFrameOutsideLoop(0);

  graphics::LoadResidentTextures();
  magic::PlaceSnowflakes();

  graphics::Clear({0, 0, 0, 255});
  graphics::DrawText(kVersionText, {255, 255, 255, 255}, {20, 420, 20, 420});
  graphics::Present();
  PaceFrameOutsideLoop(0);

  CurrentScreen = Screen::Menu;
  ShowMainMenu();
  DoEvents();
}

void StartProgram(const StartSettings& settings) {
  CurrentScreen = Screen::Starting;
  ResetGameState();
  graphics::SetUpDevice({settings.fullScreen, settings.headless, WindowCaption(settings.fullScreen)});
  ResetLoopState();
  audio::SoundChannels = 8;
  graphics::HeroTint = {255, 255, 255, 255};
  Spirit = SpiritRecord{};
  StartWindowTimers(platform::TickCount());

  ShowOpeningPicture(5, 180, 170);
  ShowOpeningPicture(6, 150, 120);
  ShowMenuScreen();
  ScanRoster();
}

}  // namespace shell
