// Frame composition's rules that do not need pictures: NPC codes, the view window of a step and
// the equipment-set aura.
#include "graphics/compose.h"

#include <gtest/gtest.h>

#include "shell/game_state.h"

namespace {

TEST(Compose, NpcCodesGiveNameFirstFrameAndSheet) {
  graphics::NpcCode npc;
  ASSERT_TRUE(graphics::ParseNpcCode("N老村长1003", npc));
  EXPECT_EQ(npc.name, "老村长");
  EXPECT_EQ(npc.firstFrame, 1);
  EXPECT_EQ(npc.sheet, 3);
  ASSERT_TRUE(graphics::ParseNpcCode("N5012", npc));  // a nameless NPC
  EXPECT_EQ(npc.name, "");
  EXPECT_EQ(npc.sheet, 12);
  for (const char* bad : {"", "N", "N12", "M0001", "N名字x003", "N名字1abc", "N名字1000"})
    EXPECT_FALSE(graphics::ParseNpcCode(bad, npc)) << bad;
}

TEST(Compose, AStepWidensTheViewOnTheSideThePictureComesFrom) {
  struct Case {
    int direction, col0, col1, row0, row1;
  };
  for (const Case& c : {Case{-1, 0, 14, 0, 13}, Case{0, 0, 14, 0, 14}, Case{1, -1, 14, 0, 14},
                        Case{3, -1, 14, -1, 13}, Case{5, 0, 15, -1, 13}, Case{7, 0, 15, 0, 14}}) {
    graphics::SetViewForStep(c.direction);
    EXPECT_EQ(graphics::ViewCol0, c.col0) << c.direction;
    EXPECT_EQ(graphics::ViewCol1, c.col1) << c.direction;
    EXPECT_EQ(graphics::ViewRow0, c.row0) << c.direction;
    EXPECT_EQ(graphics::ViewRow1, c.row1) << c.direction;
  }
}

TEST(Compose, TheSetAuraNeedsMatchingHelmetNecklaceAndTwoRingsOrBracelets) {
  struct Case {
    std::vector<std::pair<int, const char*>> worn;
    int aura, r, g, b;
  };
  const Case cases[] = {
      {{{2, "魔血头盔"}, {4, "魔血项链"}, {6, "魔血手镯"}, {9, "魔血戒指"}}, 5, 255, 0, 0},
      {{{2, "法神头盔"}, {4, "法神项链"}, {7, "法神手镯"}, {8, "法神戒指"}}, 5, 100, 100, 255},
      {{{2, "无名头盔"}, {4, "无名项链"}, {6, "无名手镯"}, {8, "无名戒指"}}, 5, 255, 255, 255},
      // Only a matching helmet and necklace: off, but the colour still follows the helmet.
      {{{2, "剧毒头盔"}, {4, "剧毒项链"}, {6, "魔血手镯"}}, 0, 0, 255, 0},
  };
  for (const Case& c : cases) {
    shell::ResetGameState();
    graphics::AuraR = graphics::AuraG = graphics::AuraB = 7;
    for (auto [slot, name] : c.worn) shell::HeroItems[slot].Name = name;
    graphics::UpdateSetAura();
    EXPECT_EQ(graphics::SetAura, c.aura) << c.worn[0].second;
    EXPECT_EQ(graphics::AuraR, c.r) << c.worn[0].second;
    EXPECT_EQ(graphics::AuraG, c.g) << c.worn[0].second;
    EXPECT_EQ(graphics::AuraB, c.b) << c.worn[0].second;
  }
  shell::ResetGameState();  // helmet and necklace differ: the colour is left alone
  shell::HeroItems[2].Name = "魔血头盔";
  graphics::UpdateSetAura();
  EXPECT_EQ(graphics::SetAura, 0);
  EXPECT_EQ(graphics::AuraG, 255);
}

}  // namespace
