// The cheat panel: the Home key with its warning and mark, the values it sets, the journeys,
// summoning, the check boxes and the mark that stays with the save.
#include "cheat/cheat.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cheat/journeys.h"
#include "data/save_file.h"
#include "data/table_store.h"
#include "graphics/messages.h"
#include "magic/skill_page.h"
#include "menu/main_menu.h"
#include "menu/roster.h"
#include "platform/paths.h"
#include "sim/combat.h"
#include "sim/hero_panel.h"
#include "sim/hero_save.h"
#include "sim/life.h"
#include "state/game_state.h"
#include "state/program_kind.h"
#include "support/test_support.h"
#include "ui/controls.h"

namespace {

namespace fs = std::filesystem;

class Cheat : public ::testing::Test {
 protected:
  // Every test starts from the test world, game level 1 and the mark "普通" in M[20], so a test can
  // see whether opening the panel wrote "作弊" there.
  void SetUp() override {
    platform::SetAppDir(testing_support::TestWorld());
    state::GameLevel = 1;
    state::Hero.Heavy = 100;
    state::Hero.M[20] = "普通";
  }
  static void Click(const char* control, const char* value = "") {
    // Sends a control's name and value to the panel's action handler, as the panel does on a
    // click.
    cheat::RunCheatPanelAction({control, value});
  }
  // What the boxes printed while `run` ran.
  template <typename F>
  static std::string Boxes(F run) {
    // Boxes print to stdout as "box: title | text", so capturing stdout shows which boxes came up.
    testing::internal::CaptureStdout();
    run();
    return testing::internal::GetCapturedStdout();
  }
};

TEST_F(Cheat, HomeWarnsOnceMarksTheHeroAndTogglesThePanel) {
  std::string first = Boxes(cheat::OpenCheatPanel);
  EXPECT_NE(first.find("box: 作弊开启 | 您将打开作弊模式"), std::string::npos) << first;
  EXPECT_TRUE(cheat::Pzb.visible);
  EXPECT_TRUE(state::CheatMode);
  EXPECT_EQ(state::Hero.M[20], "作弊");
  // The second Home press hides the panel and shows no box.
  EXPECT_EQ(Boxes(cheat::OpenCheatPanel), "");
  EXPECT_FALSE(cheat::Pzb.visible);
}

TEST_F(Cheat, AHeroLoadedWithTheMarkIsNotWarnedButMarkedAgain) {
  state::CheatMode = true;
  state::Hero.M[20] = "专家";  // the flag came from elsewhere: opening still writes the mark
  // With CheatMode already set the warning is skipped, yet M[20] is still overwritten.
  EXPECT_EQ(Boxes(cheat::OpenCheatPanel), "");
  EXPECT_EQ(state::Hero.M[20], "作弊");
}

TEST_F(Cheat, TheTwoSkillSwingsExcludeEachOther) {
  Click("Lddzk", "1");
  EXPECT_TRUE(sim::DdZk);
  // Turning one swing on turns the other off, both its flag and its check box. Turning Lddhl off
  // leaves neither on.
  Click("Lddhl", "1");
  EXPECT_TRUE(sim::DdHl);
  EXPECT_FALSE(sim::DdZk);
  EXPECT_FALSE(cheat::Pzb.Lddzk);
  Click("Lddhl", "0");
  EXPECT_FALSE(sim::DdHl);
  EXPECT_FALSE(sim::DdZk);
  Click("Lys", "1");
  Click("LhpLck", "1");
  Click("LmpLck", "1");
  EXPECT_TRUE(cheat::YsMode && sim::HpLock && sim::MpLock);
  // With Lys on, KeepCheatInvisibility holds HeroInvisible at 9999.
  cheat::KeepCheatInvisibility();
  EXPECT_EQ(sim::HeroInvisible, 9999);
}

TEST_F(Cheat, GettingAnItemMakesItUnforgeableAndAnUnknownNameDoesNothing) {
  state::CheatMode = true;
  cheat::Pzb.Citem = "木剑";
  // Command17 gets the item named in Citem; the test expects it in slot 21 with dzlevel 9.
  Click("Command17");
  EXPECT_EQ(state::HeroItems[21].Name, "木剑");
  EXPECT_EQ(state::HeroItems[21].dzlevel, 9);
  graphics::ClearMessages();
  cheat::Pzb.Citem = "无此物";
  Click("Command17");
  EXPECT_TRUE(state::HeroItems[22].IsEmpty());
  EXPECT_EQ(graphics::Messages[1].Life, 0);  // not even a name in red
}

TEST_F(Cheat, ConfirmSetsTheChosenValueAndRefusesWhatItCannotHold) {
  struct Case {
    const char* choice;
    const char* typed;
    // A pointer to the Hero field each case checks, read through `state::Hero.*c.field`.
    int state::PlayerRecord::*field;
    int expected;
  };
  // The expectations show rounding for money (99.5 → 100) but truncation for skill points (7.9 →
  // 7). Trailing letters, a negative, an overflowing or an empty value all leave HpMax at 10.
  const Case cases[] = {
      {"MP上限", "500", &state::PlayerRecord::MpMax, 500},
      {"攻击上限", "77", &state::PlayerRecord::DcMax, 77},  // typed: not in the list
      {"钱", "99.5", &state::PlayerRecord::Money, 100},
      {"技能点", "7.9", &state::PlayerRecord::SpPoint, 7},
      {"血量", "500", &state::PlayerRecord::HpMax, 10},      // the first text sets nothing
      {"HP上限", "12abc", &state::PlayerRecord::HpMax, 10},
      {"HP上限", "-5", &state::PlayerRecord::HpMax, 10},
      {"HP上限", "99999999999", &state::PlayerRecord::HpMax, 10},
      {"HP上限", "", &state::PlayerRecord::HpMax, 10},
  };
  for (const Case& c : cases) {
    // HpMax is reset each round so one case cannot feed the next.
    state::Hero.HpMax = 10;
    cheat::Pzb.Cchange = c.choice;
    cheat::Pzb.Tcc = c.typed;
    Click("Command18");
    EXPECT_EQ(state::Hero.*c.field, c.expected) << c.choice << " " << c.typed;
  }
}

TEST_F(Cheat, TheWindowListsEighteenJourneysAndFullScreenTheFirstFourteen) {
  EXPECT_EQ(cheat::JourneyPlaces().size(), 18u);
  EXPECT_EQ(cheat::JourneyPlaces().back(), "恶魔巢穴");
  state::SetProgram(state::Program::FullScreen);
  // Both values are taken while full screen is set, then Windowed is restored before the checks,
  // so later tests run windowed.
  const size_t fullScreen = cheat::JourneyPlaces().size();
  const std::string_view last = cheat::JourneyPlaces().back();
  state::SetProgram(state::Program::Windowed);
  EXPECT_EQ(fullScreen, 14u);
  EXPECT_EQ(last, "古墓");
  // A place the list does not hold goes nowhere.
  state::Hero.SubMap = 1;
  // A place not in the list leaves SubMap at 1.
  cheat::Pzb.Cmap = "桃花岛";
  Click("Command19");
  EXPECT_EQ(state::Hero.SubMap, 1);
}

TEST_F(Cheat, SummoningPlacesTheChosenKindSouthEastOfTheHeroOnce) {
  state::MonsterKinds.Clear();
  state::MonsterKind chicken;
  chicken.MonName = "鸡";
  chicken.Hp = 5;
  state::MonsterKinds.Add(chicken);
  state::MonsterKindCount = 1;
  // With the camera at (10, 10) the hero's cell is (18, 18), so the summoned chicken lands one
  // cell south-east at (19, 19).
  state::CamX = state::CamY = 10;
  Click("MobList", "0");
  Click("Command24");
  EXPECT_EQ(state::MonsterCount, 1);
  EXPECT_EQ(state::Monsters[1].X, 19);
  EXPECT_EQ(state::Monsters[1].Y, 19);
  Click("Command24");  // the cell is taken
  EXPECT_EQ(state::MonsterCount, 1);
}

TEST_F(Cheat, UnlockingShowsEveryIconButOnlyTheWarriorsAndWizardsLines) {
  magic::CutSkillPageToClass("道士");
  // All lines are hidden first, so every line shown afterwards was shown by Command22.
  for (auto& [line, shown] : sim::Psys2.lineShown) shown = false;
  Click("Command22");
  for (int n = 1; n <= 15; ++n) EXPECT_TRUE(sim::Psys2.skillShown[static_cast<size_t>(n)]) << n;
  for (const char* line : {"Line11", "Line12", "Line13", "Line31", "Line32", "Line33", "Line34"})
    EXPECT_TRUE(sim::Psys2.lineShown[line]) << line;
  for (const char* line : {"Line21", "Line22", "Line23", "Line24", "Line25"})
    EXPECT_FALSE(sim::Psys2.lineShown[line]) << line;
}

TEST_F(Cheat, FillingRestoresHpAndMp) {
  state::Hero.HP = 3;
  state::Hero.HpMax = 80;
  state::Hero.Mp = 0;
  state::Hero.MpMax = 40;
  Click("Command23");
  EXPECT_EQ(state::Hero.HP, 80);
  EXPECT_EQ(state::Hero.Mp, 40);
}

// An expert who opens the panel is saved as a cheat: loaded again he is a plain cheat, and the
// menu will not let him trade.
TEST_F(Cheat, TheMarkSurvivesASaveAndBarsTheTrade) {
  // A copy of the test world is used because creating and saving the hero write into it.
  fs::path world = testing_support::CopyOfTestWorld();
  platform::SetAppDir(world);
  // The third argument is true, and the check after loading finds ExpertMode set. CreateHero
  // returns nothing on success.
  ASSERT_FALSE(menu::CreateHero("侠客", "战士", true).has_value());
  menu::ScanRoster();
  ASSERT_EQ(menu::Roster.size(), 1u);
  menu::LoadHero(menu::Roster[0].line, menu::Roster[0].file);
  ASSERT_TRUE(state::ExpertMode);
  Boxes(cheat::OpenCheatPanel);
  EXPECT_TRUE(state::ExpertMode);  // the running game keeps it
  sim::SaveHero();

  // ResetGameState drops the running hero, so the checks below come from the saved file alone.
  state::ResetGameState();
  menu::ScanRoster();
  ASSERT_EQ(menu::Roster.size(), 1u);
  // "作弊" takes six bytes in UTF-8, so the last six bytes of the roster line hold the mark.
  EXPECT_EQ(menu::Roster[0].line.substr(menu::Roster[0].line.size() - 6), "作弊");
  menu::LoadHero(menu::Roster[0].line, menu::Roster[0].file);
  EXPECT_TRUE(state::CheatMode);
  EXPECT_FALSE(state::ExpertMode);
  EXPECT_EQ(state::Hero.M[20], "作弊");

  // The first roster entry is selected before Command4, the trade button, which must refuse a
  // cheat.
  menu::RunMainMenuAction({"IdList", "0"});
  std::string refusal = Boxes([] { menu::RunMainMenuAction({"Command4", ""}); });
  EXPECT_NE(refusal.find("box: 错误 | 作弊帐号和旧版本记录帐号不能交易！"), std::string::npos)
      << refusal;
}

}  // namespace
