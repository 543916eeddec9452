// The window's whole-number scale: the choice for a desktop, and the mouse mapped back to the
// 722 × 448 canvas at every scale, down to a click on a menu button.
#include <SDL.h>
#include <gtest/gtest.h>

#include "graphics/device.h"
#include "menu/main_menu.h"
#include "platform/gfx.h"
#include "platform/gfx_internal.h"
#include "platform/window_events.h"
#include "shell/event_pump.h"
#include "shell/reset.h"
#include "shell/shutdown.h"
#include "support/test_support.h"
#include "ui/controls.h"

namespace {

TEST(WindowScale, TheLargestWholeScaleThatFitsTheDesktop) {
  struct Case {
    int width, height, scale;
  } cases[] = {
      {3840, 2160, 4},                                   // 5 × 448 is higher than the screen
      {2560, 1440, 3}, {1920, 1080, 2}, {1444, 936, 2},  // 896 high with its frame: just fits
      {1444, 935, 1},  {1443, 2000, 1}, {1366, 768, 1},
      {800, 600, 1},   {640, 480, 1},  // smaller than the view: never below 1
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::LargestScaleThatFits(c.width, c.height, 722, 448), c.scale)
        << c.width << " x " << c.height;
  // The full-screen canvas: 800 × 600 on a 2560 × 1440 screen is 2 (3 × 600 is too high).
  EXPECT_EQ(platform::LargestScaleThatFits(2560, 1440 + 40, 800, 600), 2);
}

// A real mouse event at a window pixel, as the desktop sends it.
void PushMouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  Uint32 window = SDL_GetWindowID(platform::Window());
  if (type == SDL_MOUSEMOTION) {
    e.motion.windowID = window;
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.windowID = window;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
  }
  SDL_PushEvent(&e);
}

// The next input record. SDL ends each poll round at a marker of its own, which a pushed event
// may sit behind: a second round reaches it.
std::optional<platform::InputEvent> NextInput() {
  auto in = platform::PollWindowEvent();
  return in ? in : platform::PollWindowEvent();
}

class ScaledWindow : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    testing_support::CloseHeadlessDevice();
    shell::ResetAllState();
    testing_support::OpenHeadlessDevice(testing_support::TestWorld(), GetParam());
    platform::DiscardWindowEvents();
  }
  void TearDown() override {
    shell::StartLiveInput();
    testing_support::CloseHeadlessDevice();
  }
};

TEST_P(ScaledWindow, OpensAtItsScaleAndMapsTheMouseBackExactly) {
  const int s = GetParam();
  EXPECT_EQ(platform::WindowScale(), s);
  // Every window pixel of a canvas pixel's block maps to that canvas pixel, the corners too.
  struct Point {
    int x, y;
  } points[] = {{0, 0}, {361, 224}, {721, 447}, {100, 300}};
  for (Point p : points) {
    for (int dx : {0, s - 1}) {
      PushMouse(SDL_MOUSEBUTTONDOWN, p.x * s + dx, p.y * s + dx);
      auto in = NextInput();
      ASSERT_TRUE(in);
      EXPECT_EQ(in->kind, platform::InputKind::MouseDown);
      EXPECT_EQ(in->x, p.x) << "scale " << s;
      EXPECT_EQ(in->y, p.y) << "scale " << s;
      PushMouse(SDL_MOUSEMOTION, p.x * s + dx, p.y * s + dx);
      in = NextInput();
      ASSERT_TRUE(in);
      EXPECT_EQ(in->x, p.x);
      EXPECT_EQ(in->y, p.y);
    }
  }
}

TEST_P(ScaledWindow, AClickOnAMenuButtonHitsThatButton) {
  const int s = GetParam();
  shell::StartLiveInput();
  menu::ShowMainMenu();
  graphics::RepaintWindow();
  graphics::RepaintWindow();
  auto button = ui::FindControl("Command16");  // 暂隐江湖: the exit question, answered OK
  ASSERT_TRUE(button);
  const int x = button->x + button->width / 2, y = button->y + button->height / 2;
  if (s > 1) {
    // The same pixel unscaled is elsewhere on a scaled window: no exit there.
    PushMouse(SDL_MOUSEMOTION, x, y);
    PushMouse(SDL_MOUSEBUTTONDOWN, x, y);
    PushMouse(SDL_MOUSEBUTTONUP, x, y);
    for (int i = 0; i < 3; ++i) EXPECT_NO_THROW(shell::DoEvents());
  }
  PushMouse(SDL_MOUSEMOTION, x * s, y * s);
  PushMouse(SDL_MOUSEBUTTONDOWN, x * s, y * s);
  PushMouse(SDL_MOUSEBUTTONUP, x * s, y * s);
  EXPECT_THROW(
      {
        for (int i = 0; i < 3; ++i) shell::DoEvents();
      },
      shell::ProgramEnded);
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledWindow, ::testing::Values(1, 2, 3));

}  // namespace
