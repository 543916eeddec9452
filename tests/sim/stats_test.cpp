// Derived values of the hero and the hero panel's labels.
#include "sim/stats.h"

#include <gtest/gtest.h>

#include "state/game_state.h"

namespace {

class Stats : public ::testing::Test {
 protected:
  // The panel record is cleared as well as the game state, because RefreshHeroPanel leaves some
  // labels as they were, and a label left from an earlier test could pass a check it should fail.
  void SetUp() override {
    state::ResetGameState();
    sim::HeroPanel = sim::HeroPanelRecord{};
  }
  // A slot needs a name to count as carried, since an item without a name is empty; picture 7 is
  // the number the icon path is expected to hold.
  static void Carry(int slot, int weight) {
    state::HeroItems[slot].Name = "物" + std::to_string(slot);
    state::HeroItems[slot].Weight = weight;
    state::HeroItems[slot].Pic1 = 7;
  }
};

TEST_F(Stats, OnlyWornQuickBarAndBagItemsWeigh) {
  state::Hero.Heavy = 35;
  Carry(5, 3);    // worn
  Carry(11, 2);   // quick bar
  Carry(21, 4);   // bag
  Carry(18, 50);  // slots 17..20 do not count
  Carry(61, 90);  // nor the bank
  // Heavy 35 minus the weights of slots 5, 11 and 21 (3 + 2 + 4) gives 26; the 50 in slot 18 and
  // the 90 in slot 61 count for nothing.
  EXPECT_EQ(sim::FreeWeight(), 26);
  EXPECT_EQ(sim::FreeBagSlots(), 35);
  Carry(56, 40);
  // Slot 56 counts as a bag slot: 26 - 40 = -14, and nothing stops the total from going past the
  // limit.
  EXPECT_EQ(sim::FreeWeight(), -14);  // overloaded is allowed
  sim::RefreshHeroPanel();
  // Lfz shows carried weight over the limit: 3 + 2 + 4 + 40 = 49 against Heavy 35.
  EXPECT_EQ(sim::HeroPanel.Lfz, "49/35");
  sim::RefreshItemIcons();
  EXPECT_EQ(sim::ItemIcons[21], "\\Date\\Item\\7.bmp");
  EXPECT_EQ(sim::ItemIcons[22], "");
}

TEST_F(Stats, LabelsShowTheHerosValues) {
  state::PlayerRecord& h = state::Hero;
  h.Level = 10;
  h.Ex = 500;
  h.Dc = 1;
  h.DcMax = 3;
  h.Money = 50;
  sim::RefreshHeroPanel();
  // The next level needs Level² × 10 experience, so level 10 needs 1000, and 500 of it shows as
  // 50%.
  EXPECT_EQ(sim::HeroPanel.Lex, "50%");
  EXPECT_EQ(sim::HeroPanel.Ldc, "1-3");
  EXPECT_EQ(sim::HeroPanel.Lmoney, "50");
  h.Level = 99;
  // Twice the 98010 that level 99 needs, so the label reads 200%.
  h.Ex = 99 * 99 * 10 * 2;
  sim::RefreshHeroPanel();
  EXPECT_EQ(sim::HeroPanel.Lex, "200%");  // not capped
  h.Level = 0;
  sim::RefreshHeroPanel();
  // At level 0 the label reads 0% rather than dividing by a zero requirement.
  EXPECT_EQ(sim::HeroPanel.Lex, "0%");
}

TEST_F(Stats, EvasionAndAccuracyAreWords) {
  struct Case {
    int value;
    const char* nb;
    const char* acc;
  };
  // Each row gives one value for both Nb and Acc; the two words change at different values, so a
  // single loop checks both sets of thresholds.
  const Case cases[] = {{0, "低", "很低"}, {3, "低", "很低"}, {4, "中", "很低"},
                        {5, "中", "很低"}, {6, "高", "低"},   {8, "高", "一般"},
                        {11, "高", "好"},  {12, "高", "很好"}};
  for (const Case& c : cases) {
    state::Hero.Nb = c.value;
    state::Hero.Acc = c.value;
    sim::RefreshHeroPanel();
    EXPECT_EQ(sim::HeroPanel.Lnb, c.nb) << c.value;
    EXPECT_EQ(sim::HeroPanel.Lacc, c.acc) << c.value;
  }
  // -1 is below every row of the table, so no word is picked and the word from the value 12 above
  // is kept.
  state::Hero.Nb = -1;  // a negative value leaves the word as it was
  sim::RefreshHeroPanel();
  EXPECT_EQ(sim::HeroPanel.Lnb, "高");
}

TEST_F(Stats, SkillIconsAtLevelOneAndTreeLinesAtLevelTwo) {
  // Every skill slot starts at level 0, so only the slots changed below show an icon or colour a
  // line.
  for (int i = 1; i <= 15; ++i) state::Hero.M[i] = "??0";
  state::Hero.M[1] = "F11";
  state::Hero.M[11] = "F32";
  sim::RefreshHeroPanel();
  EXPECT_EQ(sim::HeroPanel.McI[1], "\\date\\mgc\\ico\\1.bmp");
  EXPECT_EQ(sim::HeroPanel.McI[2], "");
  // Lsp shows the record without its last character, which holds the level.
  EXPECT_EQ(sim::HeroPanel.Lsp[1], "F1");
  EXPECT_EQ(sim::HeroPanel.Lsp[2], "??");
  EXPECT_EQ(sim::HeroPanel.Line11, 0);  // level 1 does not colour the line yet
  // M[11] at level 2 already colours its line, while M[1] at level 1 does not.
  EXPECT_EQ(sim::HeroPanel.Line31, 3);
  state::Hero.M[1] = "F12";
  sim::RefreshHeroPanel();
  EXPECT_EQ(sim::HeroPanel.Line11, 1);
  EXPECT_EQ(sim::HeroPanel.Line21, 2);
  state::Hero.M[1] = "F10";
  sim::RefreshHeroPanel();
  EXPECT_EQ(sim::HeroPanel.Line11, 1);  // never set back to grey here
}

}  // namespace
