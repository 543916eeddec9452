// Using items: potions gradual and instant, bundles and their room, the antidote and the
// invisibility potion, the oils with their roll and texts, spirit items and their refusals.
#include "items/item_use.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "graphics/messages.h"
#include "graphics/screen_effects.h"
#include "items/equipment.h"
#include "items/inventory.h"
#include "items/trade_world.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/rnd.h"
#include "sim/life.h"
#include "sim/player.h"
#include "sim/stats.h"
#include "state/game_state.h"

namespace {

using state::HeroItems;
using state::ItemRecord;

// Builds a bare bag record with a name, a type, optional Hp and Mp, a fixed picture and weight 1.
// Every other field keeps ItemRecord's default, so a test that needs more sets it itself.
ItemRecord Item(const std::string& name, int type, int hp = 0, int mp = 0) {
  ItemRecord item;
  item.Name = name;
  item.Type = type;
  item.Pic1 = 9;
  item.Hp = hp;
  item.Mp = mp;
  item.Weight = 1;
  return item;
}

// True only when some live message line equals text as a whole; a line that merely contains text
// does not count.
bool Said(const std::string& text) {
  auto lines = graphics::LiveMessageTexts();
  return std::find(lines.begin(), lines.end(), text) != lines.end();
}

// Each test starts from item tables built once for the suite, a virtual clock at 10000 ms and a
// hero at 40 of 60 HP and 10 of 30 MP.
class ItemUse : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { tables_ = trade_world::MakeItemTableFolder(); }
  void SetUp() override {
    // Lookups go to the suite's table folder, and paths resolved earlier are dropped, so item data
    // comes from these tables.
    platform::SetAppDir(tables_);
    platform::ForgetResolvedPaths();
    // The quick-bar test later moves this clock to 10601 to step just past the 600 ms wait.
    platform::SetClockMode(platform::ClockMode::Virtual, 10000);
    state::GameLevel = 1;
    state::PlayerRecord& h = state::Hero;
    // McMax 5 is the nonzero magic the spirit test needs; that test sets it to 0 to show the
    // silent refusal.
    h.HP = 40, h.HpMax = 60, h.Mp = 10, h.MpMax = 30, h.McMax = 5, h.Heavy = 100;
    for (int k = 1; k <= 15; ++k) h.M[k] = "??0";
  }
  // Every slot from first through 56 gets a weight-1 stone, so the only free bag room left is the
  // slots before first.
  void FillBagFrom(int first) {
    for (int slot = first; slot <= 56; ++slot) HeroItems[slot] = Item("石", 0);
  }
  static std::filesystem::path tables_;
};

std::filesystem::path ItemUse::tables_;

TEST_F(ItemUse, PotionsRestoreUpToTheMaximumAndAreUsedUpEvenWhenFull) {
  struct Case {
    ItemRecord potion;
    int hp, mp, hpPool, mpPool;  // before
    int hpAfter, mpAfter, hpPoolAfter, mpPoolAfter;
  };
  // Type 1 fills the pools, not HP and Mp: HP pool 30 + 50 stops at HpMax 60, and MP pool 20 + 25
  // stops at MpMax 30. Type 2 adds straight to HP and Mp, each capped (40 + 150 → 60, 10 + 150 →
  // 30), and leaves the pools alone.
  const Case cases[] = {
      {Item("金创药", 1, 50), 40, 10, 30, 0, 40, 10, 60, 0},  // the pool stops at HpMax 60
      {Item("魔法药", 1, 0, 25), 40, 10, 0, 20, 40, 10, 0, 30},
      {Item("天仙玉露", 2, 150, 150), 40, 10, 0, 0, 60, 30, 0, 0},
      {Item("天仙玉露", 2, 150, 150), 60, 30, 0, 0, 60, 30, 0, 0},  // full: used up all the same
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.potion.Name + std::to_string(c.hp));
    // Each case sets all four values itself, because SetUp does not run again between cases.
    state::Hero.HP = c.hp, state::Hero.Mp = c.mp;
    sim::HpPool = c.hpPool, sim::MpPool = c.mpPool;
    HeroItems[13] = c.potion;
    items::UseItem(13);
    EXPECT_TRUE(HeroItems[13].IsEmpty());
    EXPECT_EQ(state::Hero.HP, c.hpAfter);
    EXPECT_EQ(state::Hero.Mp, c.mpAfter);
    EXPECT_EQ(sim::HpPool, c.hpPoolAfter);
    EXPECT_EQ(sim::MpPool, c.mpPoolAfter);
  }
}

TEST_F(ItemUse, CuresAndInvisibility) {
  struct Case {
    const char* name;
    int type;
    int poisonAfter, invisibleAfter;
  };
  // Poison starts at 500 in each case. Both cures clear it whatever their type, the invisibility
  // potion sets 600 and leaves the poison, and each item is used up.
  const Case cases[] = {{"蟾酥", 1, 0, 0},
                        {"解毒药", 0, 0, 0},
                        {"隐身药水", 0, 500, 600},
                        {"金创药", 1, 500, 0}};  // a plain potion leaves the poison
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::HeroPoison = 500;
    sim::HeroInvisible = 0;
    HeroItems[30] = Item(c.name, c.type);
    items::UseItem(30);
    EXPECT_TRUE(HeroItems[30].IsEmpty());
    EXPECT_EQ(sim::HeroPoison, c.poisonAfter);
    EXPECT_EQ(sim::HeroInvisible, c.invisibleAfter);
  }
}

TEST_F(ItemUse, ABundleNeedsFiveFreeSlotsAndTheSixthIsItsOwn) {
  HeroItems[21] = Item("金创药小包", 0);
  FillBagFrom(27);  // 22..26 free: exactly five
  items::UseItem(21);
  // Six in all: five go into the free slots 22..26 and one into slot 21, which the bundle itself
  // frees. After that no slot is left free.
  EXPECT_EQ(items::CountItem("金创药小"), 6);
  EXPECT_EQ(items::CountItem("金创药小包"), 0);
  EXPECT_EQ(sim::FreeBagSlots(), 0);
  EXPECT_TRUE(Said("金创药小"));

  HeroItems[21] = Item("回城卷包", 0);
  HeroItems[22] = Item("石", 0);  // four free now
  for (int slot = 23; slot <= 26; ++slot) HeroItems[slot] = ItemRecord{};
  graphics::ClearMessages();
  items::UseItem(21);
  EXPECT_EQ(HeroItems[21].Name, "回城卷包");
  EXPECT_EQ(items::CountItem("回城卷"), 0);
  EXPECT_TRUE(Said("没有足够的道具栏空间用于解包！"));
  // The refusal, the only line since ClearMessages, is shown with red 255 and green 0.
  EXPECT_EQ(graphics::Messages[1].R, 255);
  EXPECT_EQ(graphics::Messages[1].G, 0);
}

// A bundle name maps through a table to a command giving six of its contents. 超级金创药 yields a
// potion with a different name, so the result is not the name with a suffix removed. Names outside
// the table give an empty string.
TEST_F(ItemUse, EveryBundleOfTheTableGivesItsPotionOrScroll) {
  EXPECT_EQ(items::BundleCommand("超级金创药"), "#give 强效金创药 6");
  EXPECT_EQ(items::BundleCommand("回城卷包"), "#give 回城卷 6");
  EXPECT_EQ(items::BundleCommand("天仙玉露包"), "#give 天仙玉露 6");
  EXPECT_EQ(items::BundleCommand("铁矿石"), "");
  // A name that looks like a bundle but is none does nothing and is kept.
  HeroItems[21] = Item("神秘包", 0);
  items::UseItem(21);
  EXPECT_EQ(HeroItems[21].Name, "神秘包");
}

TEST_F(ItemUse, OilsRollTheirFieldWithinZeroToFiveAndTheHeroFollowsTheWornWeapon) {
  struct Case {
    const char* oil;
    int ItemRecord::*field;
    int state::PlayerRecord::*heroField;
    // Traced through the cases: r of 0, 1 or 2 raises the field by one, r of 3 or 6 changes
    // nothing, and r of 7, 8 or 10 lowers it by one. The value stays within 0..5, so 5 stays 5 and
    // 0 stays 0 (0.99 → 9.9 → 10).
    double draw;  // r = nearest(draw × 10), halves to even
    int before, after;
    const char* text;
  };
  using P = state::PlayerRecord;
  const Case cases[] = {
      {"祝福油", &ItemRecord::Luck, &P::Luck, 0.1, 2, 3, "你的武器被祝福了"},
      {"祝福油", &ItemRecord::Luck, &P::Luck, 0.1, 5, 5, "你的武器被祝福了"},   // at 5 already
      {"祝福油", &ItemRecord::Luck, &P::Luck, 0.25, 1, 2, "你的武器被祝福了"},  // 2.5 → 2
      {"祝福油", &ItemRecord::Luck, &P::Luck, 0.65, 1, 1, "你使用了祝福油，没有什么效果。"},
      {"祝福油", &ItemRecord::Luck, &P::Luck, 0.75, 1, 0, "你的武器幸运衰减"},  // 7.5 → 8
      {"战神油", &ItemRecord::MaBi, &P::MaBi, 0.3, 4, 4, "你使用了战神油，没有什么效果。"},
      {"战神油", &ItemRecord::MaBi, &P::MaBi, 0.99, 0, 0, "你的武器痹效果衰减"},
      {"蜘蛛油", &ItemRecord::zd, &P::zd, 0.0, 0, 1, "你的武器中毒效果增强"},
      {"蜘蛛油", &ItemRecord::zd, &P::zd, 0.7, 3, 2, "你的武器中毒果衰减"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.oil) + " " + std::to_string(c.draw));
    // SetUp runs again by hand for each case, and HeroItems = {} empties the bag and the worn
    // places alike.
    SetUp();
    HeroItems = {};
    // The hero's three oil fields start at zero, so after the oil they equal the sword's value
    // alone.
    state::Hero.Luck = state::Hero.MaBi = state::Hero.zd = 0;
    graphics::ClearMessages();
    ItemRecord sword = Item("木剑", 20);
    sword.*c.field = c.before;
    HeroItems[21] = sword;
    // Moving the sword to place 1 wears it, which adds its fields to the hero.
    items::MoveItem(21, 1);
    ASSERT_EQ(HeroItems[1].Name, "木剑");
    HeroItems[22] = Item(c.oil, 0);
    platform::FeedRndSequence({c.draw});
    items::UseItem(22);
    // The fed sequence is emptied after use, so the one draw cannot reach later calls.
    platform::FeedRndSequence({});
    EXPECT_TRUE(HeroItems[22].IsEmpty());
    EXPECT_EQ(HeroItems[1].*c.field, c.after);
    EXPECT_EQ(state::Hero.*c.heroField, c.after);  // the worn weapon's change reaches the hero
    EXPECT_TRUE(Said(c.text));
    // Taking the sword off subtracts its current values. The hero back at 0 shows the oil changed
    // the sword and the hero by the same amount.
    items::TakeOff(1);
    EXPECT_EQ(state::Hero.*c.heroField, 0);  // and taking it off removes exactly what is worn
  }
}

TEST_F(ItemUse, AnOilWithoutAWornWeaponIsUsedUpForNothing) {
  HeroItems[25] = Item("祝福油", 0);
  // With a weapon worn, a draw of 0.0 would raise the field, so the unchanged Luck comes from the
  // empty weapon place alone.
  platform::FeedRndSequence({0.0});
  items::UseItem(25);
  platform::FeedRndSequence({});
  EXPECT_TRUE(HeroItems[25].IsEmpty());
  EXPECT_TRUE(Said("你使用了祝福油，没有什么效果。"));
  EXPECT_EQ(state::Hero.Luck, 0);
}

TEST_F(ItemUse, ASpiritItemTransformsOnlyWhenItCanAndIsKeptOtherwise) {
  // Each call puts a fresh spirit item in slot 21 and reports whether using it emptied the slot.
  auto useSpirit = [] {
    HeroItems[21] = Item("鸡之灵", 0);
    items::UseItem(21);
    return HeroItems[21].IsEmpty();
  };
  // A warrior without magic: nothing at all.
  state::Hero.McMax = 0;
  EXPECT_FALSE(useSpirit());
  EXPECT_TRUE(graphics::LiveMessageTexts().empty());
  state::Hero.McMax = 5;
  // The spirit shield still runs.
  state::EffectSlots[3].Skill = 7;
  EXPECT_FALSE(useSpirit());
  EXPECT_TRUE(Said("精神之盾还未失效"));
  // Clearing the slot lets the next check reach the next refusal.
  state::EffectSlots[3] = state::EffectSlot{};
  // Every screen effect slot busy: the item waits instead of vanishing.
  for (int i = 1; i <= state::kScreenEffectCount; ++i) state::ScreenEffects[i].EffectKind = 1;
  EXPECT_FALSE(useSpirit());
  // Every screen effect slot is freed before the next case.
  graphics::ClearScreenEffects();
  // Another transformation under way (started, not yet in force): refused too.
  ASSERT_TRUE(graphics::AddScreenEffect(graphics::kTransformation, 0, 0, 4));
  EXPECT_FALSE(useSpirit());
  EXPECT_TRUE(Said("此刻无法变身"));
  graphics::ClearScreenEffects();
  // Otherwise the transformation starts with the item's form and the item is used.
  EXPECT_TRUE(useSpirit());
  // The transformation takes the first free slot. Its Param carries the chicken spirit's form 2,
  // while an unknown name has form 0.
  EXPECT_EQ(state::ScreenEffects[1].EffectKind, graphics::kTransformation);
  EXPECT_EQ(state::ScreenEffects[1].Param, 2);
  EXPECT_EQ(items::SpiritForm("血魔之灵"), 7);
  EXPECT_EQ(items::SpiritForm("铁矿石"), 0);
}

TEST_F(ItemUse, OtherItemsDoNothingAndKeepTheirSlot) {
  // Type 0 ore, type 12 armour and type 99 token are all left in place; an empty slot stays empty.
  for (const ItemRecord& item : {Item("铁矿石", 0), Item("布衣", 12), Item("令牌", 99)}) {
    HeroItems[40] = item;
    items::UseItem(40);
    EXPECT_EQ(HeroItems[40].Name, item.Name);
  }
  items::UseItem(41);  // an empty slot
  EXPECT_TRUE(HeroItems[41].IsEmpty());
}

TEST_F(ItemUse, TheQuickBarKeyUsesABagItemOfTheSameNameFirst) {
  HeroItems[11] = Item("金创药", 1, 5);
  HeroItems[33] = Item("金创药", 1, 5);
  // With LastQuickUseTick at 0, the first press at 10000 ms is not held back by an earlier use.
  sim::LastQuickUseTick = 0;
  sim::UseQuickBarSlot(11);
  // The copy in bag slot 33 is used before the quick-bar slot's own item.
  EXPECT_TRUE(HeroItems[33].IsEmpty());
  EXPECT_FALSE(HeroItems[11].IsEmpty());
  EXPECT_EQ(sim::HpPool, 5);
  sim::UseQuickBarSlot(11);  // within 600 ms: nothing
  EXPECT_FALSE(HeroItems[11].IsEmpty());
  // 10601 is 601 ms after the first press. With no copy left in the bag, slot 11's own potion is
  // used, and the pool grows from 5 to 10.
  platform::SetVirtualClock(10601);
  sim::UseQuickBarSlot(11);
  EXPECT_TRUE(HeroItems[11].IsEmpty());
  EXPECT_EQ(sim::HpPool, 10);
}

TEST_F(ItemUse, TwoRightClicks400MillisecondsApartUseOnePotion) {
  HeroItems[21] = Item("金创药", 1, 5);
  HeroItems[22] = Item("金创药", 1, 5);
  sim::LastQuickUseTick = 0;
  // A right click uses the item and shares LastQuickUseTick. The second click, 400 ms later, falls
  // inside the wait and leaves slot 22 full.
  items::ClickItemSlot(21, true);
  platform::SetVirtualClock(10400);
  items::ClickItemSlot(22, true);
  EXPECT_TRUE(HeroItems[21].IsEmpty());
  EXPECT_FALSE(HeroItems[22].IsEmpty());
}

}  // namespace
