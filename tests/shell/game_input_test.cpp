// The game view's input handlers: what a click or a key does, what it must not do while a map
// loads or the hero is dead, and releases over a panel.
#include "shell/game_input.h"

#include <gtest/gtest.h>

#include <functional>

#include "graphics/compose.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "shell/dialogs.h"
#include "shell/event_pump.h"
#include "shell/shutdown.h"
#include "shell/window_input.h"
#include "sim/hero_panel.h"
#include "sim/player.h"
#include "state/game_state.h"
#include "state/loop_state.h"
#include "support/test_support.h"
#include "sysmenu/system_menu.h"
#include "world/map_load.h"
#include "world/minimap.h"

namespace {

using platform::MouseButton;
using state::Hero;

// A loaded 30 × 30 sub-map, the hero standing on (13, 13) with a skill on F3, a potion on the
// quick bar's third place and a monster one cell east of him.
class GameInput : public ::testing::Test {
 protected:
  void SetUp() override {
    shell::StartPlayback(shell::Demo{});  // the virtual clock, no input
    PrepareWorld();
  }
  void TearDown() override {
    world::MapLoading = false;
    shell::SetBoxesAnswerThemselves(false);
    platform::ReleaseAllInput();
    sysmenu::Psys1 = sysmenu::SystemMenuPanel{};
    sim::Psys2 = sim::HeroPanelWindow{};
    shell::StartLiveInput();
  }
  static void PrepareWorld() {
    state::ResetGameState();
    state::ResetLoopState();
    sim::ResetPlayerState();
    sysmenu::Psys1 = sysmenu::SystemMenuPanel{};
    sim::Psys2 = sim::HeroPanelWindow{};
    graphics::TargetBar = {};
    Hero.SubMap = 1;
    state::SubMapWidth[1] = 30;
    state::SubMapHeight[1] = 30;
    state::CamX = state::CamY = 5;
    Hero.HP = 10;
    state::HeroState = "停";
    for (int n = 1; n <= 15; ++n) Hero.M[n] = "??0";
    Hero.M[11] = "F31";
    state::HeroItems[13].Name = "金创药";
    sim::LastQuickUseTick = -1000;
    state::Occupancy.Set(14, 13, 1);
  }
  static void Press(platform::Key key) { shell::OnGameKeyDown(key); }
};

TEST_F(GameInput, NothingActsWhileAMapLoads) {
  struct Case {
    const char* input;
    std::function<void()> give;
    std::function<bool()> acted;
  };
  // Screen cell (8, 7) is the monster's; (7, 10) lies clear of the hero.
  const Case cases[] = {
      {"left button", [] { shell::OnGameMouseDown(MouseButton::Left, 7 * 48, 10 * 32); },
       [] { return sim::MoveHeld == 1; }},
      {"right button", [] { shell::OnGameMouseDown(MouseButton::Right, 7 * 48, 10 * 32); },
       [] { return sim::CastHeld == 1; }},
      {"pointing at a monster", [] { shell::OnGameMouseMove(8 * 48 + 5, 7 * 32 + 5); },
       [] { return graphics::TargetBar.Monster == 1; }},
      {"R", [] { Press(platform::KeyR); }, [] { return sim::MoveHeld == 1; }},
      {"P", [] { Press(platform::KeyP); }, [] { return sysmenu::Psys1.visible; }},
      {"U", [] { Press(platform::KeyU); }, [] { return sim::Psys2.visible; }},
      {"I", [] { Press(platform::KeyI); }, [] { return sim::Psys2.visible; }},
      {"F3", [] { Press(platform::KeyF3); }, [] { return Hero.NowMc == 11; }},
      {"3", [] { Press(platform::Key3); }, [] { return sim::LastQuickUseTick != -1000; }},
  };
  for (const Case& c : cases) {
    for (bool loading : {true, false}) {
      PrepareWorld();
      world::MapLoading = loading;
      c.give();
      EXPECT_EQ(c.acted(), !loading) << c.input << (loading ? " during a load" : "");
    }
  }
  // The cursor still follows the mouse, and a release lets go of what was held before.
  PrepareWorld();
  sim::MoveHeld = sim::CastHeld = 1;
  world::MapLoading = true;
  shell::OnGameMouseMove(3 * 48, 4 * 32);
  EXPECT_EQ(graphics::CursorCol, 3);
  EXPECT_EQ(graphics::CursorRow, 4);
  shell::OnGameMouseUp(MouseButton::Left, 3 * 48, 4 * 32);
  EXPECT_EQ(sim::MoveHeld, 0);
  EXPECT_EQ(sim::CastHeld, 0);
}

TEST_F(GameInput, F12StillAsksToQuitWhileAMapLoads) {
  world::MapLoading = true;
  shell::SetBoxesAnswerThemselves(true);  // the question is answered OK: the program ends
  EXPECT_THROW(Press(platform::KeyF12), shell::ProgramEnded);
}

TEST_F(GameInput, TheQuickBarDoesNothingForADeadHero) {
  for (int hp : {0, -3, 1}) {
    PrepareWorld();
    Hero.HP = hp;
    Press(platform::Key3);
    EXPECT_EQ(sim::LastQuickUseTick != -1000, hp > 0) << "HP " << hp;
  }
}

// A walk or a cast held from the view ends when its button comes up over a panel in front of
// the view, which takes the release for itself.
TEST(GameInputPanels, AReleaseOverAPanelEndsAHeldWalkOrCast) {
  testing_support::OpenHeadlessDevice(testing_support::TestWorld());
  shell::CurrentScreen = shell::Screen::World;
  struct Case {
    const char* panel;
    bool right;
    int x, y;
  };
  const Case cases[] = {{"minimap", false, 660, 50},
                        {"minimap", true, 660, 50},
                        {"hero panel", false, 560, 200},
                        {"hero panel", true, 560, 200}};
  for (const Case& c : cases) {
    state::ResetGameState();
    sim::ResetPlayerState();
    world::ShowBorderPanelsAndMinimap();
    world::MinimapX = 614;
    world::MinimapY = 8;
    sim::Psys2 = sim::HeroPanelWindow{};
    sim::Psys2.visible = true;
    shell::Demo demo;
    const char* button = c.right ? "right" : "left";
    std::string text = std::string("10 mousedown ") + button + " 100 200\n20 mouseup " + button +
                       " " + std::to_string(c.x) + " " + std::to_string(c.y) + "\n";
    shell::DemoError error;
    auto parsed = shell::ParseDemo(text, error);
    ASSERT_TRUE(parsed) << error.message;
    shell::StartPlayback(*parsed);
    int& held = c.right ? sim::CastHeld : sim::MoveHeld;
    shell::WaitForEvents(10);
    EXPECT_EQ(held, 1) << c.panel << " " << button;  // the press on the view took hold
    shell::WaitForEvents(20);
    EXPECT_EQ(held, 0) << c.panel << " " << button;
  }
  shell::StartLiveInput();
  shell::CurrentScreen = shell::Screen::Starting;
  sim::Psys2 = sim::HeroPanelWindow{};
  world::ResetMinimapState();
  testing_support::CloseHeadlessDevice();
}

}  // namespace
