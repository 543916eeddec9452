// The difficulty choice and the steps of world entry before the map.
#include "shell/world_entry.h"

#include <gtest/gtest.h>

#include "platform/paths.h"
#include "shell/game_state.h"
#include "shell/hero_panel.h"
#include "shell/interface.h"
#include "shell/system_menu.h"
#include "sim/stats.h"
#include "support/test_support.h"

namespace {

class WorldEntry : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetAppDir(testing_support::TestWorld());
    platform::ForgetResolvedPaths();
    shell::ResetGameState();
    shell::PLevel = shell::DifficultyPanel{};
    shell::Psys2 = shell::HeroPanelWindow{};
    sim::HeroPanel = sim::HeroPanelRecord{};
    for (int n = 1; n <= 15; ++n) shell::Hero.M[n] = "??0";
  }
  static std::string ShownPicture(const char* button) {
    return shell::ControlTexts()[button].lines.at(0);
  }
};

TEST_F(WorldEntry, FinishedStoriesUnlockTheHarderLevels) {
  struct Case {
    int et20;
    bool hard, veryHard;
  };
  for (const Case& c : {Case{0, false, false}, Case{1, true, false}, Case{2, true, true}}) {
    shell::Hero.Et[20] = c.et20;
    shell::UnlockDifficultyButtons();
    EXPECT_TRUE(shell::DifficultyUnlocked(1));
    EXPECT_EQ(shell::DifficultyUnlocked(2), c.hard) << c.et20;
    EXPECT_EQ(shell::DifficultyUnlocked(3), c.veryHard) << c.et20;
    EXPECT_EQ(ShownPicture("I_Hd"),
              c.hard ? "\\date\\button\\level2.dat" : "\\date\\button\\level20.dat");
    EXPECT_EQ(ShownPicture("I_vHd"),
              c.veryHard ? "\\date\\button\\level3.dat" : "\\date\\button\\level30.dat");
  }
}

TEST_F(WorldEntry, ALockedButtonNeitherPressesNorStarts) {
  shell::ShowDifficultyPanel();
  shell::PressDifficultyButton(2);
  EXPECT_EQ(shell::PLevel.pressed, 0);
  EXPECT_EQ(ShownPicture("I_Hd"), "\\date\\button\\level20.dat");
  shell::ReleaseDifficultyButton(2);
  EXPECT_TRUE(shell::PLevel.visible);
  EXPECT_EQ(shell::GameLevel, 0);
  shell::PressDifficultyButton(1);
  EXPECT_EQ(ShownPicture("I_Nm"), "\\date\\button\\level12.dat");
}

TEST_F(WorldEntry, RegenerationFollowsTheLevelOfNaturesPower) {
  EXPECT_EQ(shell::RegenIntervalFor('0'), 8000);
  EXPECT_EQ(shell::RegenIntervalFor('1'), 6000);
  EXPECT_EQ(shell::RegenIntervalFor('2'), 5000);
  EXPECT_EQ(shell::RegenIntervalFor('3'), 3500);
}

TEST_F(WorldEntry, EntryReadsTheLevelsMonstersAndPreparesThePanels) {
  shell::Hero.ZhiYe = "法师";
  shell::Hero.X = 26;
  shell::Hero.Y = 30;
  shell::Hero.NowMc = 11;
  shell::Hero.M[6] = "??2";
  shell::Hero.M[11] = "F11";
  shell::Hero.Level = 1;
  shell::GameLevel = 2;
  shell::ExpertMode = true;
  shell::PrepareWorldEntry();
  ASSERT_GE(shell::MonsterKindCount, 2);
  EXPECT_EQ(shell::MonsterKinds[1].Hp, 15);  // 10 + Int(5)
  EXPECT_EQ(shell::MonsterKinds[2].Hp, 45);  // 30 + Int(15)
  EXPECT_EQ(shell::RegenInterval, 5000);
  EXPECT_EQ(shell::CamX, 19);
  EXPECT_EQ(shell::CamY, 23);
  EXPECT_EQ(shell::QmcPicture, "\\date\\mgc\\ico\\11.bmp");
  EXPECT_EQ(sim::HeroPanel.McI[11], "\\date\\mgc\\ico\\11.bmp");
  EXPECT_TRUE(shell::Psys2.skillShown[12]);
  EXPECT_FALSE(shell::Psys2.skillShown[2]);
  EXPECT_EQ(shell::MinimapX, shell::Options.ShowMinimap ? 614 : 699);

  shell::ExpertMode = false;  // a normal hero meets the table as it is
  shell::GameLevel = 1;
  shell::Hero.NowMc = 0;
  shell::PrepareWorldEntry();
  EXPECT_EQ(shell::MonsterKinds[1].Hp, 5);
  EXPECT_EQ(shell::QmcPicture, "");
}

TEST_F(WorldEntry, FinishingTheStoryUnlocksOneLevelAtATime) {
  struct Case {
    int et20, level, after;
  };
  for (const Case& c : {Case{0, 1, 1}, Case{0, 3, 1}, Case{1, 1, 1}, Case{1, 2, 2},
                        Case{1, 3, 1}, Case{2, 3, 2}, Case{2, 2, 2}})
    EXPECT_EQ(shell::UnlockAfterEnding(c.et20, c.level), c.after) << c.et20 << " " << c.level;
}

}  // namespace
