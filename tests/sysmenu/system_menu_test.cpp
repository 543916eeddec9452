// The system menu: pausing, the option check boxes and their file, the minimap's places.
#include "sysmenu/system_menu.h"

#include <gtest/gtest.h>

#include "graphics/device.h"
#include "magic/effects.h"
#include "platform/gfx.h"
#include "platform/paths.h"
#include "shell/event_pump.h"
#include "shell/game_loop.h"
#include "shell/interface.h"
#include "state/game_state.h"
#include "state/loop_state.h"
#include "support/test_support.h"
#include "sysmenu/options.h"
#include "ui/controls.h"
#include "world/minimap.h"

namespace {

namespace fs = std::filesystem;

class SystemMenu : public ::testing::Test {
 protected:
  // HP 10 keeps the hero alive, since the menu does not open for a dead hero.
  void SetUp() override {
    dir_ = testing_support::MakeTempDir();
    platform::SetAppDir(dir_);
    state::ResetGameState();
    state::ResetLoopState();
    sysmenu::Psys1 = sysmenu::SystemMenuPanel{};
    state::Hero.HP = 10;
  }
  // Returns "" while Config.cfg does not exist.
  std::string ConfigLine() { return testing_support::ReadFile(dir_ / "Config.cfg"); }
  fs::path dir_;
};

TEST_F(SystemMenu, OpeningPausesAndClosingResumes) {
  sysmenu::ToggleSystemMenu();
  EXPECT_TRUE(sysmenu::Psys1.visible);
  EXPECT_TRUE(state::Paused);
  sysmenu::ToggleSystemMenu();
  EXPECT_FALSE(sysmenu::Psys1.visible);
  EXPECT_FALSE(state::Paused);
  state::Hero.HP = 0;  // a dead hero's menu button only closes the menu
  sysmenu::ToggleSystemMenu();
  EXPECT_FALSE(sysmenu::Psys1.visible);
  EXPECT_FALSE(state::Paused);
}

TEST_F(SystemMenu, TickingAnOptionRewritesTheFile) {
  state::Options = sysmenu::DefaultOptions();
  // Each SetOption writes Config.cfg at once, and the minimap option also moves the box: to (614,
  // 8) when shown, to (699, -77) when hidden.
  sysmenu::SetOption(6, true);  // 小地图显示
  EXPECT_TRUE(state::Options.ShowMinimap);
  EXPECT_EQ(world::MinimapX, 614);
  EXPECT_EQ(world::MinimapY, 8);
  EXPECT_EQ(ConfigLine(), "1,0,0,0,1,0,1,0\r\n");
  sysmenu::SetOption(6, false);
  EXPECT_EQ(world::MinimapX, 699);
  EXPECT_EQ(world::MinimapY, -77);
  magic::LockedTarget = 12;
  sysmenu::SetOption(5, true);
  EXPECT_EQ(magic::LockedTarget, 12);
  sysmenu::SetOption(5, false);  // magic lock off forgets the target
  EXPECT_EQ(magic::LockedTarget, 0);
  // With both options off again, the line is back to the defaults.
  EXPECT_EQ(ConfigLine(), "1,0,0,0,1,0,0,0\r\n");
}

TEST_F(SystemMenu, TheMinimapCornerButtonMovesTheBoxButNotTheOption) {
  // The clicks are played through the real window and controls, so the device must be open.
  testing_support::OpenHeadlessDevice(dir_);
  state::Options = sysmenu::DefaultOptions();  // 小地图显示 off: the box starts hidden
  world::PlaceMinimap();
  world::ShowBorderPanelsAndMinimap();
  graphics::RepaintWindow();
  auto button = ui::FindControl("Image1");  // in the window's top-right corner
  ASSERT_TRUE(button);
  EXPECT_GE(button->y, 0);
  EXPECT_LE(button->x + button->width, platform::kWindowWidth);
  shell::DemoError error;
  // Each line of the demo is a time followed by an action; both lines click the same corner
  // button.
  auto demo = shell::ParseDemo("10 click Image1\n20 click Image1\n", error);
  ASSERT_TRUE(demo) << error.message;
  shell::StartPlayback(*demo);
  shell::WaitForEvents(10);  // a click shows the box
  EXPECT_EQ(world::MinimapX, 614);
  EXPECT_EQ(world::MinimapY, 8);
  shell::WaitForEvents(20);  // and hides it again
  EXPECT_EQ(world::MinimapX, 699);
  EXPECT_EQ(world::MinimapY, -77);
  EXPECT_FALSE(state::Options.ShowMinimap);
  // Unlike SetOption, the corner button writes no file.
  EXPECT_FALSE(fs::exists(dir_ / "Config.cfg"));
  // Live input and the minimap state are restored, so later tests in this process do not inherit
  // the playback.
  shell::StartLiveInput();
  world::ResetMinimapState();
  testing_support::CloseHeadlessDevice();
}

TEST_F(SystemMenu, CommandsAndCheckBoxesRunAsActions) {
  state::Options = sysmenu::DefaultOptions();
  sysmenu::ToggleSystemMenu();
  // An action is a control name and a value; "1" ticks the check box.
  EXPECT_TRUE(sysmenu::RunSystemMenuAction({"LFullHP", "1"}));
  EXPECT_TRUE(state::Options.ShowMonsterHp);
  EXPECT_TRUE(sysmenu::RunSystemMenuAction({"Label2", ""}));  // 继续游戏
  EXPECT_FALSE(sysmenu::Psys1.visible);
  EXPECT_FALSE(state::Paused);
  // Command1 is not run as an action here, and the call returns false.
  EXPECT_FALSE(sysmenu::RunSystemMenuAction({"Command1", ""}));
  auto panels = shell::PanelVisibility();
  EXPECT_EQ(panels["Psys1"], false);
  // The ticked box shows in the control's text as "1".
  EXPECT_EQ(shell::ControlTexts()["LFullHP"].lines, std::vector<std::string>{"1"});
}

}  // namespace
