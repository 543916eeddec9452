// Carried items: descriptions, wearing and taking off with their bonuses, gifts, taking and
// counting by name, the held slot, and the clicks and hovering on the item places.
#include "items/inventory.h"

#include <gtest/gtest.h>

#include "audio/sound.h"
#include "graphics/messages.h"
#include "graphics/texture_store.h"
#include "items/equipment.h"
#include "magic/skill_page.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/paths.h"
#include "platform/rnd.h"
#include "platform/sound_device.h"
#include "sim/hero_panel.h"
#include "sim/player.h"
#include "sim/stats.h"
#include "state/game_state.h"
#include "support/test_support.h"

namespace {

using state::HeroItems;
using state::ItemRecord;

ItemRecord Item(const std::string& name, int type) {
  ItemRecord item;
  item.Name = name;
  item.Type = type;
  item.Pic1 = 9;
  return item;
}

// A ring (place 6 or 7) lending attack, defence and luck.
ItemRecord Ring(const std::string& name, int dc, int df, int luck) {
  ItemRecord item = Item(name, 13);
  item.Dc = dc;
  item.DcMax = dc + 1;
  item.Df = df;
  item.Luck = luck;
  item.Weight = 1;
  return item;
}

class Inventory : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetAppDir(testing_support::TestWorld());
    platform::SetClockMode(platform::ClockMode::Virtual, 10000);
    state::GameLevel = 1;
    state::PlayerRecord& h = state::Hero;
    h.HP = h.HpMax = 50;
    h.Level = 10;
    h.Dc = 1, h.DcMax = 5, h.Mc = 0, h.McMax = 5, h.Df = 2, h.DfMax = 4;
    h.Heavy = 40;
    for (int k = 1; k <= 15; ++k) h.M[k] = "??0";
  }
  void FillBag() {
    for (int slot = 21; slot <= 56; ++slot) HeroItems[slot] = Item("石" + std::to_string(slot), 0);
  }
};

// Each case pairs an item with its two description lines: the first line holds the name, any
// requirements inside 『 』, the weight and then any named extras, and the second holds ranges and
// bonuses. A field left at zero writes nothing, so the sword's second line is empty, while the
// armour's Df 2 and DfMax 3 give "防御 2-3 ".
TEST_F(Inventory, DescriptionsAreBuiltPieceByPiece) {
  struct Case {
    ItemRecord item;
    std::string one, two;
  };
  ItemRecord sword = Item("短剑", 20);
  sword.Weight = 5;
  sword.Ex = 4001;
  ItemRecord armour = Item("皮甲", 12);
  armour.Df = 2;
  armour.DfMax = 3;
  ItemRecord blade = Item("龙泉", 20);
  blade.NdLevel = 30, blade.NdDc = 5, blade.NdMc = 2, blade.Weight = 12, blade.SP = 3;
  blade.dzlevel = 2, blade.Ex = 1999, blade.DcMax = 9, blade.DcSpeed = 2;
  ItemRecord potion = Item("神仙水", 2);
  potion.Hp = 20, potion.Mp = 5, potion.Weight = 1, potion.SP = 5;  // skill 5 has no text
  ItemRecord charm = Item("符", 14);
  charm.Acc = 1, charm.Nb = 2, charm.Luck = 3, charm.XiHP = 4, charm.MaBi = 5, charm.zd = 6;
  charm.DcSpeed = 1, charm.Mc = 1, charm.McMax = 2, charm.MfMax = 7, charm.SP = 14;
  const Case cases[] = {
      {sword, "短剑『 』重量：5 Lv：2", ""},
      {armour, "皮甲『 』重量：0", "防御 2-3 "},
      {blade, "龙泉『 等级：30 攻：5 魔：2 』重量：12 火龙剑+1 锻造+2 Lv：0", "攻击 0-9 急攻 "},
      {potion, "神仙水『 』重量：1", "HP+20 MP+5 快速恢复 "},
      {charm, "符『 』重量：0 疾风奔驰+1",
       "魔法 1-2 魔防 0-7 准确+1 躲避+2 幸运+3 吸血+4 5%麻痹 6%中毒 快攻 "},
  };
  for (const Case& c : cases) {
    auto lines = items::DescribeItem(c.item);
    EXPECT_EQ(lines[0], c.one);
    EXPECT_EQ(lines[1], c.two);
  }
}

// Each case wears one item from bag slot 24 onto one place and checks the outcome. The hero's base
// values come from SetUp: level 10, DcMax 5 and McMax 5.
TEST_F(Inventory, WearingChecksThePlaceThenLevelAttackAndMagic) {
  struct Case {
    int type, place, ndLevel, ndDc, ndMc;
    std::string message;  // "" for none
    bool worn;
  };
  // The checks run as level, then attack, then magic, and a need equal to the hero's value passes.
  // In the type 13 case, level 10, attack 5 and magic 5 all match exactly, so the ring is worn.
  const Case cases[] = {
      {20, 1, 0, 0, 0, "", true},
      {20, 1, 11, 0, 0, "你的等级不够", false},  // hero level 10
      {20, 1, 11, 6, 6, "你的等级不够", false},  // the first failure speaks
      {20, 1, 0, 6, 6, "你的攻击不够", false},   // DcMax 5
      {20, 1, 0, 5, 6, "你的魔法不够", false},   // McMax 5
      {20, 2, 0, 0, 0, "", false},               // a weapon on the helmet place
      {13, 7, 10, 5, 5, "", true},
      {14, 10, 0, 0, 0, "", false},
      {15, 10, 0, 0, 0, "", true},
      {21, 3, 0, 0, 0, "", true},
  };
  for (const Case& c : cases) {
    // The hero and HeroItems are globals that the previous case changed, so each case rebuilds
    // them before it starts.
    SetUp();
    HeroItems = {};
    graphics::ClearMessages();
    ItemRecord item = Item("物", c.type);
    // DfMax 3 makes a worn item visible on the hero: his base DfMax 4 becomes 7, and a refused
    // item leaves it at 4.
    item.NdLevel = c.ndLevel, item.NdDc = c.ndDc, item.NdMc = c.ndMc, item.DfMax = 3;
    HeroItems[24] = item;
    items::HeldSlot = 24;
    items::MoveItem(24, c.place);
    // The trace key joins type and place, so type 20 on place 1 shows as 2001.
    SCOPED_TRACE(c.type * 100 + c.place);
    // The hold is dropped whether the item was worn or refused.
    EXPECT_EQ(items::HeldSlot, 0);
    EXPECT_EQ(HeroItems[c.place].IsEmpty(), !c.worn);
    EXPECT_EQ(HeroItems[24].IsEmpty(), c.worn);
    EXPECT_EQ(state::Hero.DfMax, c.worn ? 7 : 4);
    auto lines = graphics::LiveMessageTexts();
    if (c.message.empty()) {
      EXPECT_TRUE(lines.empty());
    } else {
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ(lines[0], c.message);
      // A refusal is written in red (255, 20, 20), and Messages[1] is the first live line.
      EXPECT_EQ(graphics::Messages[1].R, 255);
      EXPECT_EQ(graphics::Messages[1].G, 20);
      EXPECT_EQ(graphics::Messages[1].B, 20);
    }
  }
}

// The first ring lends 1/2 attack and 1 defence, so the hero goes from Dc 1-5 to Dc 2-7.
TEST_F(Inventory, ARingWornOverAnotherSwapsAndChangesTheHeroByTheDifference) {
  HeroItems[21] = Ring("铜戒", 1, 1, 0);
  items::MoveItem(21, 7);
  EXPECT_EQ(state::Hero.Dc, 2);
  EXPECT_EQ(state::Hero.DcMax, 7);
  HeroItems[30] = Ring("金戒", 3, 0, 2);
  // The swap removes the old ring's bonus and adds the new one's. Dc becomes 1+3=4, DcMax becomes
  // 5+4=9, Df falls back to its base 2 and Luck becomes 2; the panel shows the same 4-9.
  items::MoveItem(30, 7);
  EXPECT_EQ(HeroItems[7].Name, "金戒");
  EXPECT_EQ(HeroItems[30].Name, "铜戒");  // the old ring lands where the new one came from
  EXPECT_EQ(state::Hero.Dc, 4);
  EXPECT_EQ(state::Hero.DcMax, 9);
  EXPECT_EQ(state::Hero.Df, 2);
  EXPECT_EQ(state::Hero.Luck, 2);
  EXPECT_EQ(sim::HeroPanel.Ldc, "4-9");
}

// Slot 22 is occupied and 11 is a quick-bar place, so both moves are refused and the ring keeps
// lending its +1 attack.
TEST_F(Inventory, AWornItemLeavesOnlyForAnEmptyBagSlot) {
  HeroItems[21] = Ring("铜戒", 1, 1, 0);
  items::MoveItem(21, 6);
  HeroItems[22] = Item("石", 0);
  for (int to : {22, 11}) {  // an occupied bag slot, a quick-bar place
    items::HeldSlot = 6;
    items::MoveItem(6, to);
    EXPECT_EQ(HeroItems[6].Name, "铜戒") << to;
    EXPECT_EQ(state::Hero.Dc, 2) << to;
    EXPECT_EQ(items::HeldSlot, 0) << to;  // the selection is dropped
  }
  // Bag slot 40 is empty, so the ring leaves place 6 and Dc drops back to the base 1.
  items::MoveItem(6, 40);
  EXPECT_EQ(HeroItems[40].Name, "铜戒");
  EXPECT_TRUE(HeroItems[6].IsEmpty());
  EXPECT_EQ(state::Hero.Dc, 1);
}

// With BodyPic set to 101, MoveItem changes nothing, not even the hold.
TEST_F(Inventory, ATransformedHeroMovesNothingAndKeepsHisHold) {
  HeroItems[21] = Ring("铜戒", 1, 1, 0);
  graphics::BodyPic = 101;
  items::HeldSlot = 21;
  items::MoveItem(21, 6);
  EXPECT_EQ(HeroItems[21].Name, "铜戒");
  EXPECT_EQ(items::HeldSlot, 21);
  EXPECT_EQ(state::Hero.Dc, 1);
}

// The last character of a skill label is its level digit. Wearing an item with that SP adds one
// and taking it off removes one, while the letters in front stay.
TEST_F(Inventory, SkillItemsRaiseAndLowerTheLevelDigit) {
  struct Case {
    int sp;
    std::string before, worn, after;
  };
  const Case cases[] = {
      {3, "F31", "F32", "F31"},  // the hot-key label stays
      {9, "??0", "??1", "??0"},
      {2, "F20", "F21", "??0"},  // lowered at level 1: the label is lost (kept on purpose)
      {7, "SP0", "SP1", "SP0"},
      {5, "F52", "F53", "F52"},
  };
  for (const Case& c : cases) {
    SetUp();
    HeroItems = {};
    state::Hero.M[c.sp] = c.before;
    ItemRecord ring = Ring("戒", 0, 0, 0);
    ring.SP = c.sp;
    HeroItems[21] = ring;
    items::MoveItem(21, 7);
    EXPECT_EQ(state::Hero.M[c.sp], c.worn) << c.sp;
    // TakeOff is only called while a bag slot is free, and the ring then goes back to slot 21, the
    // lowest empty one.
    ASSERT_TRUE(items::LowestEmptyBagSlot() > 0);
    items::TakeOff(7);
    EXPECT_EQ(state::Hero.M[c.sp], c.after) << c.sp;
    EXPECT_EQ(HeroItems[21].Name, "戒");
  }
}

// Skill 9 starts at level 0 here, so it rises to 1 when the ring is worn and falls back to 0 when
// it comes off. That drop clears both the selected skill and its icon path.
TEST_F(Inventory, TakingOffTheSelectedSkillAtLevelOneDropsTheSelection) {
  state::Hero.NowMc = 9;
  magic::QmcPicture = "\\date\\mgc\\ico\\9.bmp";
  ItemRecord ring = Ring("戒", 0, 0, 0);
  ring.SP = 9;
  HeroItems[21] = ring;
  items::MoveItem(21, 6);
  EXPECT_EQ(state::Hero.NowMc, 9);
  items::TakeOff(6);
  EXPECT_EQ(state::Hero.NowMc, 0);
  EXPECT_EQ(magic::QmcPicture, "");
}

// Any run of wearing, moving and taking off leaves the hero at his base values plus exactly
// what is worn, and each skill at its base level plus the worn items lending it.
TEST_F(Inventory, TheHerosTotalsAreAlwaysHisBasePlusWhatIsWorn) {
  using state::PlayerRecord;
  // The two tables are paired by index: each hero field is raised by the item field at the same
  // position, so their orders must match.
  constexpr int PlayerRecord::*kFields[] = {
      &PlayerRecord::Dc,    &PlayerRecord::DcMax, &PlayerRecord::DcSpeed, &PlayerRecord::Mc,
      &PlayerRecord::McMax, &PlayerRecord::Df,    &PlayerRecord::DfMax,   &PlayerRecord::Mf,
      &PlayerRecord::MfMax, &PlayerRecord::Nb,    &PlayerRecord::Acc,     &PlayerRecord::XiHP,
      &PlayerRecord::MaBi,  &PlayerRecord::zd,    &PlayerRecord::Luck};
  constexpr int ItemRecord::*kItemFields[] = {
      &ItemRecord::Dc,    &ItemRecord::DcMax, &ItemRecord::DcSpeed, &ItemRecord::Mc,
      &ItemRecord::McMax, &ItemRecord::Df,    &ItemRecord::DfMax,   &ItemRecord::Mf,
      &ItemRecord::MfMax, &ItemRecord::Nb,    &ItemRecord::Acc,     &ItemRecord::XiHP,
      &ItemRecord::MaBi,  &ItemRecord::zd,    &ItemRecord::Luck};
  // A fixed seed makes the random walk repeat the same steps on every run.
  platform::SeedRnd(20261213);
  // roll(n) is used as an index from 0 to n-1, as in kTypes[roll(10)].
  auto roll = [](int n) { return static_cast<int>(platform::Rnd() * n); };
  // Skills 3 and 11 start at levels 1 and 2, the base digits that the label checks below add to.
  state::Hero.M[3] = "F31";
  state::Hero.M[11] = "F42";
  // This snapshot is taken before anything is worn. Each step rebuilds its expected hero from it.
  const PlayerRecord base = state::Hero;
  static constexpr int kTypes[] = {20, 10, 21, 11, 12, 13, 14, 15, 0, 1};
  // The 24 random items fill bag slots 21 to 44. Each stat field gets a value from 0 to 3.
  for (int i = 0; i < 24; ++i) {
    ItemRecord item = Item("物" + std::to_string(i), kTypes[roll(10)]);
    for (auto f : kItemFields) item.*f = roll(4);
    // One item in three lends skill 3 or skill 11.
    item.SP = roll(3) == 0 ? (roll(2) == 0 ? 3 : 11) : 0;
    item.NdLevel = roll(5) == 0 ? 12 : 0;  // some the hero cannot wear
    HeroItems[21 + i] = item;
  }
  int wornSeen = 0;
  for (int step = 0; step < 400; ++step) {
    int place = 1 + roll(10);
    // One time in six the source is a quick-bar place (11 to 16), otherwise a bag slot (21 to 56).
    int carried = roll(6) == 0 ? 11 + roll(6) : 21 + roll(36);
    // Actions 0 to 4 move an item onto a place, 5 moves a place onto a carried slot, 6 takes off,
    // and 7 moves an item onto the quick bar.
    int action = roll(8);
    if (action <= 4) {
      // Half the time onto a place that fits, so plenty is really worn.
      if (roll(2) == 0)
        for (int p = 1; p <= 10; ++p)
          if (items::PlaceType(p) == HeroItems[carried].Type) place = p;
      items::MoveItem(carried, place);
    } else if (action == 5) {
      items::MoveItem(place, carried);
    } else if (action == 6) {
      // TakeOff is only tried when a bag slot is free, the same precondition the skill test keeps.
      if (items::LowestEmptyBagSlot() > 0) items::TakeOff(place);
    } else {
      items::MoveItem(carried, 11 + roll(6));
    }
    // skillBonus is indexed by SP, and items without a skill add to index 0, which is never
    // checked.
    std::array<int, 16> skillBonus{};
    PlayerRecord expected = base;
    for (int p = 1; p <= 10; ++p) {
      const ItemRecord& worn = HeroItems[p];
      if (worn.IsEmpty()) continue;
      wornSeen += 1;
      // No refused move may leave an item on a place whose type differs from it.
      ASSERT_EQ(worn.Type, items::PlaceType(p)) << "step " << step;
      for (size_t f = 0; f < std::size(kFields); ++f) expected.*kFields[f] += worn.*kItemFields[f];
      skillBonus[static_cast<size_t>(worn.SP)] += 1;
    }
    for (size_t f = 0; f < std::size(kFields); ++f)
      ASSERT_EQ(state::Hero.*kFields[f], expected.*kFields[f]) << "step " << step << " field " << f;
    ASSERT_EQ(state::Hero.M[3], "F3" + std::to_string(1 + skillBonus[3])) << "step " << step;
    ASSERT_EQ(state::Hero.M[11], "F4" + std::to_string(2 + skillBonus[11])) << "step " << step;
    // After any step, the quick bar holds nothing that FitsQuickBar rejects.
    for (int q = 11; q <= 16; ++q)
      ASSERT_TRUE(HeroItems[q].IsEmpty() || items::FitsQuickBar(HeroItems[q])) << "step " << step;
  }
  // wornSeen adds up the worn items over all 400 steps, so more than 800 means over two worn per
  // step on average.
  EXPECT_GT(wornSeen, 800);  // the run really wore things
}

// Slot 21 is taken, so the gift lands in 22 even though Heavy 0 leaves no room to carry weight.
TEST_F(Inventory, GiftsGoIntoTheLowestEmptyBagSlotWhateverTheyWeigh) {
  state::Hero.Heavy = 0;  // fully loaded: a gift still comes
  HeroItems[21] = Item("石", 0);
  EXPECT_EQ(items::GiveItem("布衣"), items::GiftPlace::Bag);
  const ItemRecord& cloth = HeroItems[22];
  EXPECT_EQ(cloth.Name, "布衣");
  // Half the price is rounded down: 65 / 2 gives 32.
  EXPECT_EQ(cloth.Money, 32);  // half the price of 65
  EXPECT_EQ(sim::ItemIcons[22], "\\Date\\Item\\32.bmp");
  EXPECT_EQ(sim::HeroPanel.Lfz, "3/0");
  state::GameLevel = 3;
  items::GiveItem("木剑");
  EXPECT_EQ(HeroItems[23].Ex, 4001);  // a new weapon's experience by difficulty
  // In cheat mode a leading "?" is stripped from the name, and the item gets dzlevel 9.
  state::CheatMode = true;
  items::GiveItem("?金创药");  // the bonus mark is not part of the name
  EXPECT_EQ(HeroItems[24].Name, "金创药");
  EXPECT_EQ(HeroItems[24].dzlevel, 9);
}

TEST_F(Inventory, GoldAndUnknownNamesNeverTakeABagSlot) {
  state::Hero.Money = 7;
  // A gold name adds the number after it to the purse, so 7 + 50 gives 57.
  EXPECT_EQ(items::GiveItem("金币50"), items::GiftPlace::Purse);
  EXPECT_EQ(state::Hero.Money, 57);
  EXPECT_EQ(items::GiveItem("无此物"), items::GiftPlace::Nowhere);
  // Neither gift took a bag slot, so all 36 slots are still free.
  EXPECT_EQ(sim::FreeBagSlots(), 36);
}

TEST_F(Inventory, AGiftIntoAFullBagIsNotReportedAsGained) {
  FillBag();
  // The hero stands on no sub-map, so the ground has no cell for it either.
  EXPECT_EQ(items::GiveItem("布衣"), items::GiftPlace::Nowhere);
  for (int slot = 21; slot <= 56; ++slot) EXPECT_NE(HeroItems[slot].Name, "布衣");
}

TEST_F(Inventory, OnlyAGiftThatFoundAPlaceIsAnnouncedAsAGain) {
  struct Case {
    items::GiftPlace place;
    int r, g, b;
  };
  // A gift that found a place is written in green (0, 255, 0), while Nowhere is written in red.
  // The text is the bare name in every case.
  const Case cases[] = {{items::GiftPlace::Bag, 0, 255, 0},
                        {items::GiftPlace::Ground, 0, 255, 0},
                        {items::GiftPlace::Purse, 0, 255, 0},
                        {items::GiftPlace::Nowhere, 255, 20, 20}};
  for (const Case& c : cases) {
    graphics::ClearMessages();
    items::AnnounceGift("布衣", c.place);
    ASSERT_EQ(graphics::LiveMessageTexts(), std::vector<std::string>{"布衣"});
    EXPECT_EQ(graphics::Messages[1].R, c.r);
    EXPECT_EQ(graphics::Messages[1].G, c.g);
    EXPECT_EQ(graphics::Messages[1].B, c.b);
  }
}

// CountItem counts bag slots only, so the copy in quick-bar slot 11 is left out. A name starting
// with 金币 returns the purse whatever follows it.
TEST_F(Inventory, TakingAndCountingByName) {
  state::Hero.Money = 123;
  HeroItems[11] = Item("金创药", 1);  // the quick bar does not count
  HeroItems[25] = Item("金创药", 1);
  HeroItems[30] = Item("金创药", 1);
  HeroItems[31] = Item("铁矿", 0);
  EXPECT_EQ(items::CountItem("金创药"), 2);
  EXPECT_EQ(items::CountItem("金币"), 123);
  EXPECT_EQ(items::CountItem("金币99"), 123);
  // TakeItem removes the lowest matching bag slot first, so slot 25 goes before slot 30. A name
  // that is not carried changes nothing.
  items::TakeItem("金创药");
  EXPECT_TRUE(HeroItems[25].IsEmpty());
  EXPECT_EQ(HeroItems[30].Name, "金创药");
  EXPECT_EQ(HeroItems[11].Name, "金创药");
  items::TakeItem("无此物");
  EXPECT_EQ(items::CountItem("金创药"), 1);
  EXPECT_EQ(items::CountItem("铁矿"), 1);
}

TEST_F(Inventory, EmptyingTheHeldSlotLetsGoOfItAndItsPreviews) {
  HeroItems[25] = Item("铁矿", 0);
  HeroItems[26] = Item("铜矿", 0);
  sim::RefreshItemIcons();
  // Picking slot 26 shows its icon, built from Pic1 9, in the sell preview.
  items::ClickItemSlot(26);
  ASSERT_EQ(items::HeldSlot, 26);
  EXPECT_EQ(items::PickPanels.Isell, "\\Date\\Item\\9.bmp");
  items::ClearSlot(25);  // another slot: the hold stays
  EXPECT_EQ(items::HeldSlot, 26);
  // Slot 26 was held, so emptying it drops the hold, hides ShItem and clears every preview.
  items::TakeItem("铜矿");
  EXPECT_EQ(items::HeldSlot, 0);
  EXPECT_FALSE(items::ShItem.visible);
  EXPECT_EQ(items::PickPanels.Isell, "");
  EXPECT_EQ(items::PickPanels.Ibank, "");
  EXPECT_EQ(items::PickPanels.Lsell, "");
  // Slot 30 is empty, so the click lets go at once, and clearing it finds no hold to drop.
  items::ClickItemSlot(30);
  items::ClearSlot(30);
  EXPECT_EQ(items::HeldSlot, 0);
}

TEST_F(Inventory, LeftClicksPickPlaceWearAndSwap) {
  HeroItems[21] = Ring("铜戒", 1, 1, 0);
  HeroItems[21].Money = 40;
  HeroItems[22] = Item("金创药", 1);
  sim::RefreshItemIcons();
  // Picking shows the item under the cursor and writes its Money, 40, into the sell label.
  items::ClickItemSlot(21);
  EXPECT_EQ(items::HeldSlot, 21);
  EXPECT_TRUE(items::ShItem.visible);
  EXPECT_EQ(items::ShItem.slot, 21);
  EXPECT_EQ(items::PickPanels.Lsell, "40");
  items::ClickItemSlot(30);  // placed into an empty bag slot
  EXPECT_EQ(HeroItems[30].Name, "铜戒");
  EXPECT_EQ(items::HeldSlot, 0);
  // After an item is placed, the upgrade label asks the player to choose a weapon first.
  EXPECT_EQ(items::PickPanels.LwUP, "请先选择您要升级的武器");
  items::ClickItemSlot(30);
  items::ClickItemSlot(22);  // swapped with another bag item
  EXPECT_EQ(HeroItems[22].Name, "铜戒");
  EXPECT_EQ(HeroItems[30].Name, "金创药");
  items::ClickItemSlot(22);
  items::ClickItemSlot(6);  // worn
  EXPECT_EQ(HeroItems[6].Name, "铜戒");
  EXPECT_EQ(state::Hero.Dc, 2);
  items::ClickItemSlot(6);  // a place held, then another place: only let go
  EXPECT_EQ(items::HeldSlot, 6);
  items::ClickItemSlot(7);
  EXPECT_EQ(items::HeldSlot, 0);
  EXPECT_EQ(HeroItems[6].Name, "铜戒");
  // Slot 40 is empty: it is picked and let go within the same click, so ShItem is hidden.
  items::ClickItemSlot(40);  // an empty bag slot held on itself: let go at once
  EXPECT_EQ(items::HeldSlot, 0);
  EXPECT_FALSE(items::ShItem.visible);
}

// The weapon is refused by the quick bar and stays in slot 21, but the hold is still dropped.
TEST_F(Inventory, TheQuickBarTakesOnlyUsedUpItemsAndSendsThemBack) {
  HeroItems[21] = Item("木剑", 20);
  HeroItems[22] = Item("金创药", 1);
  items::ClickItemSlot(21);
  items::ClickItemSlot(12);
  EXPECT_EQ(HeroItems[21].Name, "木剑");
  EXPECT_TRUE(HeroItems[12].IsEmpty());
  EXPECT_EQ(items::HeldSlot, 0);
  items::ClickItemSlot(22);
  items::ClickItemSlot(12);
  EXPECT_EQ(HeroItems[12].Name, "金创药");
  // Slot 22 emptied when the potion went to the quick bar, so it is the lowest empty slot now.
  items::ClickItemSlot(12);  // nothing held: back to the lowest empty bag slot
  EXPECT_EQ(HeroItems[22].Name, "金创药");
  EXPECT_TRUE(HeroItems[12].IsEmpty());
  HeroItems[13] = Item("魔法药", 2);
  FillBag();
  // With all 36 bag slots full, the click on the quick bar has nowhere to send the item.
  items::ClickItemSlot(13);  // a full bag: nothing moves
  EXPECT_EQ(HeroItems[13].Name, "魔法药");
}

TEST_F(Inventory, PicksAndPlacesSoundOnlyWithSoundOnAndNeverOnTheQuickBar) {
  audio::OpenSound();
  platform::RecordSoundPlays(true);
  HeroItems[21] = Item("金创药", 1);
  // SoundOn is still off here, so this pick and place record no plays.
  items::ClickItemSlot(21);
  items::ClickItemSlot(22);
  EXPECT_TRUE(platform::TakeRecordedSoundPlays().empty());
  state::Options.SoundOn = true;
  items::ClickItemSlot(22);  // picked
  items::ClickItemSlot(3);   // a place that does not take it
  items::ClickItemSlot(22);
  items::ClickItemSlot(11);  // the quick bar: no sound
  EXPECT_EQ(HeroItems[11].Name, "金创药");
  items::ClickItemSlot(11);
  // The whole sequence records exactly three plays, all of them 选取.wav, and none comes from the
  // two quick-bar clicks.
  auto plays = platform::TakeRecordedSoundPlays();
  ASSERT_EQ(plays.size(), 3u);
  for (const auto& play : plays) EXPECT_EQ(play.File.filename(), "选取.wav");
  EXPECT_EQ(HeroItems[21].Name, "金创药");  // and back into the lowest empty bag slot
  platform::RecordSoundPlays(false);
  audio::CloseSound();
}

TEST_F(Inventory, RightClicksLetGoTakeOffOrUse) {
  HeroItems[21] = Ring("铜戒", 1, 1, 0);
  items::MoveItem(21, 6);
  HeroItems[22] = Item("金创药", 1);
  items::ClickItemSlot(22);
  // A right click while something is held only lets go, even on a worn place.
  items::ClickItemSlot(6, true);  // held: only let go
  EXPECT_EQ(items::HeldSlot, 0);
  EXPECT_EQ(HeroItems[6].Name, "铜戒");
  // With nothing held, a right click on a worn place takes the item off into the lowest empty bag
  // slot, so Dc falls back to 1.
  items::ClickItemSlot(6, true);
  EXPECT_EQ(HeroItems[21].Name, "铜戒");
  EXPECT_EQ(state::Hero.Dc, 1);
  items::MoveItem(21, 6);
  FillBag();
  items::ClickItemSlot(6, true);  // a full bag: nothing happens
  EXPECT_EQ(HeroItems[6].Name, "铜戒");
  // Using is paced to one item every half second.
  sim::LastQuickUseTick = 9600;
  items::ClickItemSlot(30, true);
  EXPECT_EQ(sim::LastQuickUseTick, 9600);
  // At 10101 the gap is 501, so the use goes ahead and the tick is recorded.
  platform::SetVirtualClock(10101);
  items::ClickItemSlot(30, true);
  EXPECT_EQ(sim::LastQuickUseTick, 10101);
}

TEST_F(Inventory, NoClickActsForTheDeadAndCtrlNeverPicks) {
  HeroItems[21] = Item("金创药", 1);
  // With HP 0, a click picks nothing.
  state::Hero.HP = 0;
  items::ClickItemSlot(21);
  EXPECT_EQ(items::HeldSlot, 0);
  state::Hero.HP = 5;
  platform::InputEvent ctrl;
  ctrl.kind = platform::InputKind::KeyDown;
  ctrl.key = platform::KeyLeftCtrl;
  platform::ApplyInputEvent(ctrl);
  items::ClickItemSlot(21);
  // Releasing all input keeps Ctrl from staying down in later tests, which share the input state.
  platform::ReleaseAllInput();
  EXPECT_EQ(items::HeldSlot, 0);
  EXPECT_EQ(items::ShItem.slot, 0);
}

TEST_F(Inventory, WhileTheBankIsOpenALeftClickOnlySelects) {
  HeroItems[21] = Item("铁矿", 0);
  HeroItems[22] = Item("铜矿", 0);
  sim::RefreshItemIcons();
  // While the bank panel is shown, a left click selects without moving anything, and the bank
  // preview shows the held icon.
  items::PickPanels.bankShown = true;
  items::ClickItemSlot(21);
  items::ClickItemSlot(22);
  EXPECT_EQ(HeroItems[21].Name, "铁矿");
  EXPECT_EQ(items::HeldSlot, 22);
  EXPECT_EQ(items::PickPanels.Ibank, "\\Date\\Item\\9.bmp");
  // The first click on place 3 only lets go, and the second still picks nothing because the slot
  // is empty.
  items::ClickItemSlot(3);  // lets go, and no equipment place is picked either
  EXPECT_EQ(items::HeldSlot, 0);
  items::ClickItemSlot(3);
  EXPECT_EQ(items::HeldSlot, 0);
}

TEST_F(Inventory, HoveringAPlaceDescribesItsItem) {
  HeroItems[21] = Ring("铜戒", 1, 0, 0);
  items::MoveItem(21, 6);
  HeroItems[30] = Item("铁矿", 0);
  HeroItems[11] = Item("金创药", 1);
  // Hovering a worn place shows its description at top 80. The ring's Dc 1 and DcMax 2 read "攻击
  // 1-2 ".
  items::HoverItemSlot(6);
  EXPECT_TRUE(sim::Psys2.infoVisible);
  EXPECT_EQ(sim::Psys2.infoTop, 80);
  EXPECT_EQ(sim::Psys2.infoLines[1], "铜戒『 』重量：1");
  EXPECT_EQ(sim::Psys2.infoLines[2], "攻击 1-2 ");
  items::HoverItemSlot(11);  // the quick bar leaves the box as it is
  EXPECT_EQ(sim::Psys2.infoLines[1], "铜戒『 』重量：1");
  // A bag slot moves the box to top 280. Hovering the empty slot 31, or 0, hides it.
  items::HoverItemSlot(30);
  EXPECT_EQ(sim::Psys2.infoTop, 280);
  EXPECT_EQ(sim::Psys2.infoLines[1], "铁矿『 』重量：0");
  items::HoverItemSlot(31);
  EXPECT_FALSE(sim::Psys2.infoVisible);
  items::HoverItemSlot(30);
  items::HoverItemSlot(0);
  EXPECT_FALSE(sim::Psys2.infoVisible);
}

}  // namespace
