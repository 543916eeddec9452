// The difficulty choice and the steps of world entry before the map.
#include "shell/world_entry.h"

#include <gtest/gtest.h>

#include "magic/skill_page.h"
#include "magic/skills.h"
#include "menu/difficulty.h"
#include "platform/paths.h"
#include "shell/interface.h"
#include "sim/hero_panel.h"
#include "sim/stats.h"
#include "state/game_state.h"
#include "support/test_support.h"
#include "sysmenu/system_menu.h"
#include "world/minimap.h"

namespace {

// The fixture points the app directory at the test world and forgets any cached path lookups, so
// files resolve again inside that world. It also resets the game state and both panels.
class WorldEntry : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetAppDir(testing_support::TestWorld());
    platform::ForgetResolvedPaths();
    state::ResetGameState();
    menu::PLevel = menu::DifficultyPanel{};
    sim::Psys2 = sim::HeroPanelWindow{};
    sim::HeroPanel = sim::HeroPanelRecord{};
    for (int n = 1; n <= 15; ++n) state::Hero.M[n] = "??0";
  }
  // Returns the first text line stored for a button. For the difficulty buttons this line is the
  // picture path the button shows.
  static std::string ShownPicture(const char* button) {
    return shell::ControlTexts()[button].lines.at(0);
  }
};

TEST_F(WorldEntry, FinishedStoriesUnlockTheHarderLevels) {
  struct Case {
    int et20;
    bool hard, veryHard;
  };
  // Et[20] counts finished stories. At 0 only normal is open, 1 adds hard and 2 adds very hard. A
  // locked button shows the picture whose name ends in an extra 0 (level20, level30).
  for (const Case& c : {Case{0, false, false}, Case{1, true, false}, Case{2, true, true}}) {
    state::Hero.Et[20] = c.et20;
    menu::UnlockDifficultyButtons();
    EXPECT_TRUE(menu::DifficultyUnlocked(1));
    EXPECT_EQ(menu::DifficultyUnlocked(2), c.hard) << c.et20;
    EXPECT_EQ(menu::DifficultyUnlocked(3), c.veryHard) << c.et20;
    EXPECT_EQ(ShownPicture("I_Hd"),
              c.hard ? "\\date\\button\\level2.dat" : "\\date\\button\\level20.dat");
    EXPECT_EQ(ShownPicture("I_vHd"),
              c.veryHard ? "\\date\\button\\level3.dat" : "\\date\\button\\level30.dat");
  }
}

TEST_F(WorldEntry, ALockedButtonNeitherPressesNorStarts) {
  // No story has been finished here, so the hard button (2) is locked.
  menu::ShowDifficultyPanel();
  // Pressing a locked button leaves pressed at 0 and keeps the locked picture. Releasing it
  // neither closes the panel nor sets GameLevel.
  menu::PressDifficultyButton(2);
  EXPECT_EQ(menu::PLevel.pressed, 0);
  EXPECT_EQ(ShownPicture("I_Hd"), "\\date\\button\\level20.dat");
  menu::ReleaseDifficultyButton(2);
  EXPECT_TRUE(menu::PLevel.visible);
  EXPECT_EQ(state::GameLevel, 0);
  menu::PressDifficultyButton(1);
  // An unlocked button does take the press and switches to its pressed picture, level12.
  EXPECT_EQ(ShownPicture("I_Nm"), "\\date\\button\\level12.dat");
}

TEST_F(WorldEntry, RegenerationFollowsTheLevelOfNaturesPower) {
  // The intervals are in milliseconds and shrink with level: 8000, 6000, 5000, then 3500 from
  // level 3 up.
  EXPECT_EQ(magic::RegenIntervalForLevel(0), 8000);
  EXPECT_EQ(magic::RegenIntervalForLevel(1), 6000);
  EXPECT_EQ(magic::RegenIntervalForLevel(2), 5000);
  EXPECT_EQ(magic::RegenIntervalForLevel(3), 3500);
  EXPECT_EQ(magic::RegenIntervalForLevel(5), 3500);  // a skill item's extra level is no slower
}

TEST_F(WorldEntry, EntryReadsTheLevelsMonstersAndPreparesThePanels) {
  state::Hero.ZhiYe = "法师";
  state::Hero.X = 26;
  state::Hero.Y = 30;
  state::Hero.NowMc = 11;
  state::Hero.M[6] = "??2";
  state::Hero.M[11] = "F11";
  state::Hero.Level = 1;
  state::GameLevel = 2;
  state::ExpertMode = true;
  // With expert mode at GameLevel 2, the monster kinds read at entry get raised HP: 15 and 45. The
  // normal run below leaves kind 1 at the table's 5.
  shell::PrepareWorldEntry();
  ASSERT_GE(state::MonsterKindCount, 2);
  EXPECT_EQ(state::MonsterKinds[1].Hp, 15);  // 10 + Int(5)
  EXPECT_EQ(state::MonsterKinds[2].Hp, 45);  // 30 + Int(15)
  // 5000 is the interval the regeneration test gives for level 2, the same digit written into slot
  // 6 above.
  EXPECT_EQ(state::RegenInterval, 5000);
  // The camera starts 7 cells up and left of the hero: 26 − 7 = 19 and 30 − 7 = 23.
  EXPECT_EQ(state::CamX, 19);
  EXPECT_EQ(state::CamY, 23);
  EXPECT_EQ(magic::QmcPicture, "\\date\\mgc\\ico\\11.bmp");
  EXPECT_EQ(sim::HeroPanel.McI[11], "\\date\\mgc\\ico\\11.bmp");
  // Entry fills the hero panel's skill pages. Page 12 is shown, page 2 is not.
  EXPECT_TRUE(sim::Psys2.skillShown[12]);
  EXPECT_FALSE(sim::Psys2.skillShown[2]);
  EXPECT_EQ(world::MinimapX, state::Options.ShowMinimap ? 614 : 699);

  state::ExpertMode = false;  // a normal hero meets the table as it is
  state::GameLevel = 1;
  state::Hero.NowMc = 0;
  shell::PrepareWorldEntry();
  EXPECT_EQ(state::MonsterKinds[1].Hp, 5);
  // With NowMc 0 no skill is current, so the quick-cast picture stays empty.
  EXPECT_EQ(magic::QmcPicture, "");
}

TEST_F(WorldEntry, FinishingTheStoryUnlocksOneLevelAtATime) {
  struct Case {
    int et20, level, after;
  };
  // Each ending raises the unlock count by at most one. From 0, any level gives 1. From 1, only
  // level 2 gives 2. The count never falls.
  for (const Case& c : {Case{0, 1, 1}, Case{0, 3, 1}, Case{1, 1, 1}, Case{1, 2, 2}, Case{1, 3, 1},
                        Case{2, 3, 2}, Case{2, 2, 2}})
    EXPECT_EQ(menu::UnlockAfterEnding(c.et20, c.level), c.after) << c.et20 << " " << c.level;
}

}  // namespace
