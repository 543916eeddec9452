// The system menu: pausing, the option check boxes and their file, the minimap's places.
#include "shell/system_menu.h"

#include <gtest/gtest.h>

#include "magic/effects.h"
#include "platform/paths.h"
#include "shell/game_loop.h"
#include "shell/game_state.h"
#include "shell/interface.h"
#include "shell/options.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;

class SystemMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testing_support::MakeTempDir();
    platform::SetAppDir(dir_);
    shell::ResetGameState();
    shell::ResetLoopState();
    shell::Psys1 = shell::SystemMenuPanel{};
    shell::Hero.HP = 10;
  }
  // Reads the whole of Config.cfg from the test's own directory. The expected text is one line of
  // eight comma-separated 0/1 flags ending in CR LF.
  std::string ConfigLine() { return testing_support::ReadFile(dir_ / "Config.cfg"); }
  fs::path dir_;
};

// Each test gets a fresh temporary app directory, so the config file that SetOption rewrites lands
// there and not in a shared place.
TEST_F(SystemMenu, OpeningPausesAndClosingResumes) {
  shell::ToggleSystemMenu();
  EXPECT_TRUE(shell::Psys1.visible);
  EXPECT_TRUE(shell::Paused);
  shell::ToggleSystemMenu();
  EXPECT_FALSE(shell::Psys1.visible);
  EXPECT_FALSE(shell::Paused);
  // Only HP changes here. A menu that is already closed stays closed and the game is not paused,
  // so the toggle does not open the menu for a hero at 0 HP.
  shell::Hero.HP = 0;  // a dead hero's menu button only closes the menu
  shell::ToggleSystemMenu();
  EXPECT_FALSE(shell::Psys1.visible);
  EXPECT_FALSE(shell::Paused);
}

TEST_F(SystemMenu, TickingAnOptionRewritesTheFile) {
  shell::Options = shell::DefaultOptions();
  shell::SetOption(6, true);  // 小地图显示
  EXPECT_TRUE(shell::Options.ShowMinimap);
  // A shown minimap sits at (614, 8). Hidden, it moves to (699, -77), which is 85 pixels further
  // along each axis.
  EXPECT_EQ(shell::MinimapX, 614);
  EXPECT_EQ(shell::MinimapY, 8);
  // The default options set fields 1 and 5. Option 6 is the seventh field, so option numbers count
  // from zero across the fields.
  EXPECT_EQ(ConfigLine(), "1,0,0,0,1,0,1,0\r\n");
  shell::SetOption(6, false);
  EXPECT_EQ(shell::MinimapX, 699);
  EXPECT_EQ(shell::MinimapY, -77);
  magic::LockedTarget = 12;
  shell::SetOption(5, true);
  // Switching magic lock on keeps a target already chosen. Only switching it off clears
  // LockedTarget to 0.
  EXPECT_EQ(magic::LockedTarget, 12);
  shell::SetOption(5, false);  // magic lock off forgets the target
  EXPECT_EQ(magic::LockedTarget, 0);
  EXPECT_EQ(ConfigLine(), "1,0,0,0,1,0,0,0\r\n");
}

TEST_F(SystemMenu, CommandsAndCheckBoxesRunAsActions) {
  shell::Options = shell::DefaultOptions();
  shell::ToggleSystemMenu();
  // A check box action carries its new state as the text "1". A true return means the menu handled
  // the action.
  EXPECT_TRUE(shell::RunSystemMenuAction({"LFullHP", "1"}));
  EXPECT_TRUE(shell::Options.ShowMonsterHp);
  EXPECT_TRUE(shell::RunSystemMenuAction({"Label2", ""}));  // 继续游戏
  EXPECT_FALSE(shell::Psys1.visible);
  EXPECT_FALSE(shell::Paused);
  // "Command1" is not one of the menu's actions, so the call returns false and the caller may pass
  // it on.
  EXPECT_FALSE(shell::RunSystemMenuAction({"Command1", ""}));
  auto panels = shell::PanelVisibility();
  EXPECT_EQ(panels["Psys1"], false);
  // The text store reports the check box's state as a single line, the same "1" the action
  // carried.
  EXPECT_EQ(shell::ControlTexts()["LFullHP"].lines, std::vector<std::string>{"1"});
}

}  // namespace
