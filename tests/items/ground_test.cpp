// Items on the ground: the list of fifty and its grid, rings around a cell, picking up with its
// sounds, throwing away, gold piles, monster drops and the bonus rolls of new items.
#include "items/ground.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/sound.h"
#include "graphics/messages.h"
#include "items/inventory.h"
#include "platform/paths.h"
#include "platform/rnd.h"
#include "platform/sound_device.h"
#include "state/game_state.h"
#include "support/test_support.h"

namespace {

using state::GroundItemCount;
using state::GroundItems;
using state::HeroItems;
using state::ItemGrid;
using state::ItemRecord;

struct Cell {
  int col, row;
  bool operator==(const Cell&) const = default;
};

ItemRecord Item(const std::string& name, int type = 0, int weight = 1) {
  ItemRecord item;
  item.Name = name;
  item.Type = type;
  item.Pic1 = 9;
  item.Weight = weight;
  return item;
}

// Feeds `count` copies of one draw, then ends the feed so nothing is left for the next test.
struct FedDraws {
  FedDraws(double value, int count) {
    platform::FeedRndSequence(std::vector<double>(static_cast<size_t>(count), value));
  }
  explicit FedDraws(std::vector<double> values) { platform::FeedRndSequence(std::move(values)); }
  ~FedDraws() { platform::FeedRndSequence({}); }
};

// A 20 × 20 sub-map of the test world with the hero on cell (10, 10) and an empty bag.
class Ground : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetAppDir(testing_support::TestWorld());
    state::GameLevel = 1;
    state::Hero.SubMap = 1;
    state::SubMapWidth[1] = state::SubMapHeight[1] = 20;
    PlaceHero(10, 10);
    state::Hero.HP = state::Hero.HpMax = 50;
    state::Hero.Heavy = 100;
  }
  static void PlaceHero(int col, int row) {
    state::CamX = col - 8;
    state::CamY = row - 8;
  }
  static void FillBag() {
    for (int slot = 21; slot <= 56; ++slot) HeroItems[slot] = Item("石" + std::to_string(slot));
  }
  static std::vector<Cell> GroundCells() {
    std::vector<Cell> cells;
    for (int i = 1; i <= GroundItemCount; ++i)
      cells.push_back({GroundItems[i].X, GroundItems[i].Y});
    return cells;
  }
  // Every used slot is named by the grid at its cell, and the grid names nothing else.
  static void ExpectListAndGridAgree() {
    int named = 0;
    for (int col = 1; col <= 20; ++col)
      for (int row = 1; row <= 20; ++row)
        if (int g = ItemGrid.Get(col, row); g > 0) {
          ++named;
          ASSERT_LE(g, GroundItemCount);
          ASSERT_EQ(GroundItems[g].X, col);
          ASSERT_EQ(GroundItems[g].Y, row);
        }
    ASSERT_EQ(named, GroundItemCount);
    for (int i = GroundItemCount + 1; i <= state::kMaxGroundItems; ++i)
      ASSERT_TRUE(GroundItems[i].IsEmpty()) << i;
  }
  // Monster 1 of a new kind on (col, row), dropping these (name, chance) pairs.
  static void PlaceMonster(int col, int row, int hp,
                           const std::vector<std::pair<std::string, std::string>>& drops) {
    state::MonsterKind kind;
    kind.MonName = "试怪";
    kind.Hp = hp;
    for (const auto& [name, chance] : drops) kind.Drops[++kind.DropCount] = {name, chance};
    state::MonsterKinds.Clear();
    state::MonsterKinds.Add(kind);
    state::MonsterKindCount = 1;
    state::MonsterCount = 1;
    state::Monsters[1].X = col;
    state::Monsters[1].Y = row;
    state::Monsters[1].Kind = 1;
  }
};

TEST_F(Ground, TheFiftiethItemPushesOutTheOldestAndPickingUpMakesRoom) {
  for (int n = 1; n <= 49; ++n)
    items::DropOnGround(1 + n % 19, 1 + n / 19, Item("物" + std::to_string(n)));
  ASSERT_EQ(GroundItemCount, 49);
  items::DropOnGround(15, 15, Item("物50"));
  EXPECT_EQ(GroundItemCount, 49);
  EXPECT_EQ(ItemGrid.Get(2, 1), 0);  // where the first lay
  EXPECT_EQ(GroundItems[1].Name, "物2");
  EXPECT_EQ(GroundItems[49].Name, "物50");
  EXPECT_EQ(ItemGrid.Get(15, 15), 49);
  ExpectListAndGridAgree();

  PlaceHero(1 + 10 % 19, 1 + 10 / 19);
  items::PickUpAtHero();
  EXPECT_EQ(GroundItemCount, 48);
  EXPECT_EQ(HeroItems[21].Name, "物10");
  items::DropOnGround(16, 16, Item("物51"));
  EXPECT_EQ(GroundItemCount, 49);
  EXPECT_EQ(GroundItems[1].Name, "物2");  // room was made: nothing pushed out
  ExpectListAndGridAgree();
}

TEST_F(Ground, RandomLayingAndPickingKeepTheListAndTheGridInStep) {
  platform::SeedRnd(7);
  for (int step = 0; step < 600; ++step) {
    int col = 1 + static_cast<int>(platform::Rnd() * 19),
        row = 1 + static_cast<int>(platform::Rnd() * 19);
    if (platform::Rnd() < 0.6) {
      if (ItemGrid.Get(col, row) == 0) items::DropOnGround(col, row, Item("物", 1));
    } else if (platform::Rnd() < 0.5) {
      items::RemoveGroundItem(static_cast<int>(platform::Rnd() * 52));  // also 0 and 51
    } else {
      for (int slot = 21; slot <= 56; ++slot) HeroItems[slot] = {};
      items::PickUpAt(col, row);
    }
    ASSERT_LE(GroundItemCount, 49);
    ExpectListAndGridAgree();
    if (HasFatalFailure()) FAIL() << "step " << step;
  }
}

TEST_F(Ground, GoldPilesFromADropRollTheirAmountAndPicture) {
  struct Case {
    const char* name;
    double draw;
    const char* pile;
    int pic1;
  };
  const Case cases[] = {
      {"金币10", 0.0, "金币5", 1},    {"金币10", 0.999, "金币14", 2},  {"金币1", 0.5, "金币0", 0},
      {"金币200", 0.0, "金币100", 5}, {"金币100", 0.99, "金币149", 5}, {"金币无", 0.3, "金币0", 0},
  };
  for (const Case& c : cases) {
    FedDraws draws({c.draw});
    ItemRecord pile = items::MakeDropItem(c.name);
    EXPECT_EQ(pile.Name, c.pile) << c.name << " " << c.draw;
    EXPECT_EQ(pile.Pic1, c.pic1) << c.name << " " << c.draw;
  }
  const int pictures[][2] = {{0, 0},  {1, 1},  {10, 1}, {11, 2},  {25, 2}, {26, 3},
                             {50, 3}, {51, 4}, {99, 4}, {100, 5}, {101, 5}};
  for (const auto& p : pictures) EXPECT_EQ(items::GoldPilePicture(p[0]), p[1]) << p[0];
}

TEST_F(Ground, GoldIsPickedUpWhateverTheBagAndTheWeight) {
  FillBag();
  state::Hero.Heavy = 0;
  state::Hero.Money = 5;
  items::DropOnGround(10, 10, Item("金币37"));
  items::PickUpAtHero();
  EXPECT_EQ(state::Hero.Money, 42);
  EXPECT_EQ(GroundItemCount, 0);
  EXPECT_EQ(graphics::LiveMessageTexts(), std::vector<std::string>{"金币37"});
  EXPECT_EQ(graphics::Messages[1].G, 255);
}

TEST_F(Ground, AFullBagOrTooMuchWeightLeavesTheItemWithoutAWord) {
  struct Case {
    bool bagFull;
    int heavy;
    bool taken;
  };
  // Carried weight 1 (a stone in the bag) or 36 (a full bag); the item weighs 5.
  const Case cases[] = {{false, 6, true}, {false, 5, false}, {true, 100, false}};
  for (const Case& c : cases) {
    state::ResetGameState();
    SetUp();
    graphics::ClearMessages();
    if (c.bagFull) {
      FillBag();
    } else {
      HeroItems[21] = Item("石");
    }
    state::Hero.Heavy = c.heavy;
    items::DropOnGround(10, 10, Item("木剑", 20, 5));
    items::PickUpAtHero();
    EXPECT_EQ(GroundItemCount, c.taken ? 0 : 1) << c.heavy;
    EXPECT_EQ(HeroItems[22].Name == "木剑", c.taken) << c.heavy;
    EXPECT_EQ(graphics::LiveMessageTexts().size(), c.taken ? 1u : 0u) << c.heavy;
  }
}

TEST_F(Ground, PickingUpSoundsByTheKindOfItem) {
  struct Case {
    std::string name;
    int type;
    const char* sound;  // "" for none
  };
  const Case cases[] = {{"金币3", 0, "钱.wav"}, {"甲", 10, "衣服.wav"}, {"衣", 12, "衣服.wav"},
                        {"靴", 15, "衣服.wav"}, {"链", 11, "项链.wav"}, {"戒", 13, "项链.wav"},
                        {"符", 14, "项链.wav"}, {"剑", 20, "武器.wav"}, {"盾", 21, "武器.wav"},
                        {"药", 0, "按键1.wav"}, {"卷", 6, "按键1.wav"}, {"信", 99, ""},
                        {"怪", 7, ""}};
  audio::OpenSound();
  platform::RecordSoundPlays(true);
  state::Options.SoundOn = true;
  for (const Case& c : cases) {
    items::DropOnGround(10, 10, Item(c.name, c.type));
    items::PickUpAtHero();
    ASSERT_EQ(GroundItemCount, 0) << c.name;
    auto plays = platform::TakeRecordedSoundPlays();
    if (*c.sound == '\0') {
      EXPECT_TRUE(plays.empty()) << c.name;
    } else {
      ASSERT_EQ(plays.size(), 1u) << c.name;
      EXPECT_EQ(plays[0].File.filename(), c.sound) << c.name;
    }
  }
  state::Options.SoundOn = false;
  items::DropOnGround(10, 10, Item("金币3"));
  items::PickUpAtHero();
  EXPECT_TRUE(platform::TakeRecordedSoundPlays().empty());
  platform::RecordSoundPlays(false);
  audio::CloseSound();
}

TEST_F(Ground, ItemsSpreadInRingsAvoidingNpcsObjectsAndTheEdge) {
  struct Case {
    Cell hero;
    bool monsterDrop;
    std::vector<Cell> expected;  // the first cells taken, in order
  };
  // Around (10, 10): an NPC on (9, 9), an object on (9, 10), a blocked cell (9, 11) and a
  // monster on (10, 9); the hero stands on (10, 11) while a monster on (10, 10) dies.
  const Case cases[] = {
      {{10, 10}, false, {{9, 11}, {10, 9}, {10, 11}, {11, 9}, {11, 10}, {11, 11}, {8, 8}}},
      {{10, 10}, true, {{10, 9}, {10, 11}, {11, 9}, {11, 10}, {11, 11}, {8, 8}, {8, 9}}},
      {{19, 19}, false, {{18, 18}, {18, 19}, {19, 18}, {17, 17}, {17, 18}, {17, 19}, {18, 17}}},
      {{1, 2}, false, {{1, 1}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {1, 4}, {2, 4}}},
  };
  for (const Case& c : cases) {
    state::ResetGameState();
    SetUp();
    state::SetCellText(1, 9, 9, 3, "N12");
    state::SetCellText(1, 9, 10, 2, "5");
    state::SetCellText(1, 9, 11, 3, "0");
    state::Occupancy.Set(10, 9, 1);
    if (c.monsterDrop) {
      PlaceHero(10, 11);
      PlaceMonster(c.hero.col, c.hero.row, 160, {});
      for (int n = 0; n < 7; ++n)
        state::MonsterKinds[1].Drops[++state::MonsterKinds[1].DropCount] = {"金币10", "1"};
      items::RollDrops(1);
    } else {
      PlaceHero(c.hero.col, c.hero.row);
      for (int n = 0; n < 7; ++n) {
        HeroItems[30] = Item("物" + std::to_string(n));
        items::DropFromSlot(30);
      }
    }
    EXPECT_EQ(GroundCells(), c.expected) << c.hero.col << "," << c.hero.row << " " << c.monsterDrop;
  }
}

TEST_F(Ground, ThrowingIntoFullRingsDestroysTheItemAndLetsGoOfTheHeldSlot) {
  state::SubMapWidth[1] = state::SubMapHeight[1] = 5;  // cells 1..4 take items: 15 beside the hero
  PlaceHero(2, 2);
  for (int n = 1; n <= 16; ++n) {
    HeroItems[40] = Item("物" + std::to_string(n));
    items::HeldSlot = 40;
    items::ShItem.visible = true;
    items::DropFromSlot(40);
    EXPECT_TRUE(HeroItems[40].IsEmpty());
    EXPECT_EQ(items::HeldSlot, 0);
    EXPECT_FALSE(items::ShItem.visible);
  }
  EXPECT_EQ(GroundItemCount, 15);
  for (int i = 1; i <= 15; ++i) EXPECT_EQ(GroundItems[i].Name, "物" + std::to_string(i));
  items::HeldSlot = 22;  // another held slot is let go too
  HeroItems[23] = Item("物");
  items::DropFromSlot(23);
  EXPECT_EQ(items::HeldSlot, 0);
  EXPECT_TRUE(HeroItems[23].IsEmpty());
}

TEST_F(Ground, WornItemsAreNeverThrown) {
  HeroItems[1] = Item("剑", 20);
  items::DropFromSlot(1);
  EXPECT_EQ(HeroItems[1].Name, "剑");
  EXPECT_EQ(GroundItemCount, 0);
}

TEST_F(Ground, AGiftForAFullBagLiesNearTheHero) {
  FillBag();
  EXPECT_EQ(items::GiveItem("布衣"), items::GiftPlace::Ground);
  ASSERT_EQ(GroundItemCount, 1);
  EXPECT_EQ(GroundItems[1].Name, "布衣");
  EXPECT_EQ(GroundCells(), (std::vector<Cell>{{9, 9}}));
  EXPECT_FALSE(items::DropNamedItem("无此物"));
  EXPECT_EQ(GroundItemCount, 1);
}

TEST_F(Ground, BonusRollsGrowWithTheDifficulty) {
  struct Case {
    int level;
    bool expert;
    int mostRolls;
  };
  const Case cases[] = {{1, false, 2}, {1, true, 3},  {2, false, 3},
                        {2, true, 3},  {3, false, 5}, {3, true, 5}};
  for (const Case& c : cases) {
    state::GameLevel = c.level;
    state::ExpertMode = c.expert;
    // An item of no rolled type only gets lighter: one weight per roll when every draw hits.
    ItemRecord item = Item("石", 99, 100);
    {
      FedDraws hits(0.0, 64);
      items::RollItemBonuses(item);
    }
    EXPECT_EQ(100 - item.Weight, c.mostRolls) << c.level << " " << c.expert;
    ItemRecord plain = Item("石", 99, 100);
    {
      FedDraws misses(0.5, 64);
      items::RollItemBonuses(plain);
    }
    EXPECT_EQ(plain.Weight, 100);
    EXPECT_EQ(plain.JP, 0);
  }
}

TEST_F(Ground, EachChanceDrawsOnceWhetherOrNotItCanApply) {
  // Normal difficulty: the six draws of the rolls are spent even where the level forbids them,
  // so the seventh draw is the next one after the item is made.
  ItemRecord item = Item("石", 99, 100);
  FedDraws draws({0.5, 0.5, 0.0, 0.0, 0.0, 0.0, 0.25});
  items::RollItemBonuses(item);
  EXPECT_EQ(item.Weight, 100);
  EXPECT_DOUBLE_EQ(platform::Rnd(), 0.25);
}

TEST_F(Ground, ADropFromTheTableIsFilledLikeAGiftThenRolled) {
  ItemRecord cloth;
  {
    FedDraws hits(0.0, 64);  // both rolls of normal difficulty hit, every field with them
    cloth = items::MakeDropItem("布衣");
  }
  EXPECT_EQ(cloth.Name, "布衣");
  EXPECT_EQ(cloth.Pic1, 32);
  EXPECT_EQ(cloth.Nb, 1);  // only while it was 0
  EXPECT_EQ(cloth.Df, 2);
  EXPECT_EQ(cloth.DfMax, 3);
  EXPECT_EQ(cloth.Weight, 1);
  EXPECT_EQ(cloth.JP, 10);                         // the last roll's points
  EXPECT_EQ(cloth.Money, 32 + 12 * 10 + 10 * 50);  // each roll adds points × a third
  EXPECT_TRUE(items::MakeDropItem("无此物").IsEmpty());
}

TEST_F(Ground, OneBonusRollByType) {
  // Fields after one roll in which every draw hits, from an item with 5 weight, requirements
  // of 3 and a price of 30: Dc DcMax Mc McMax Df DfMax Mf MfMax Nb Acc XiHP MaBi zd Luck
  // DcSpeed SP, then the points.
  struct Case {
    int type;
    int fields[16];
    int points;
  };
  const Case cases[] = {
      {10, {0, 1, 0, 1, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0}, 10},
      {11, {0, 1, 0, 1, 0, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0}, 9},
      {12, {0, 1, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}, 10},
      {21, {0, 1, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}, 10},
      {13, {1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0}, 14},
      {14, {1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 0, 1, 1, 0, 0, 0}, 14},
      {15, {0, 0, 0, 1, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, 4},
      {20, {1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 0, 1, 1, 1}, 26},
      {1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
  };
  static constexpr int ItemRecord::*kFields[] = {
      &ItemRecord::Dc, &ItemRecord::DcMax, &ItemRecord::Mc,      &ItemRecord::McMax,
      &ItemRecord::Df, &ItemRecord::DfMax, &ItemRecord::Mf,      &ItemRecord::MfMax,
      &ItemRecord::Nb, &ItemRecord::Acc,   &ItemRecord::XiHP,    &ItemRecord::MaBi,
      &ItemRecord::zd, &ItemRecord::Luck,  &ItemRecord::DcSpeed, &ItemRecord::SP};
  for (const Case& c : cases) {
    ItemRecord item = Item("物", c.type, 5);
    item.NdLevel = item.NdDc = item.NdMc = 3;
    item.Money = 30;
    {
      FedDraws hits(0.0, 64);
      items::RollItemBonus(item);
    }
    for (size_t f = 0; f < std::size(kFields); ++f)
      EXPECT_EQ(item.*kFields[f], c.fields[f]) << "type " << c.type << " field " << f;
    int points = c.points + 8;  // every type also gets lighter and easier: 4 × 2 points
    EXPECT_EQ(item.Weight, 4) << c.type;
    EXPECT_EQ(item.NdLevel + item.NdDc + item.NdMc, 6) << c.type;
    EXPECT_EQ(item.JP, points) << c.type;
    EXPECT_EQ(item.Money, 30 + points * 10) << c.type;
  }
}

TEST_F(Ground, LimitsHoldBackRolls) {
  ItemRecord ring = Item("链", 11, 1);
  ring.Nb = 2;
  ItemRecord charm = Item("符", 14, 1);
  charm.MaBi = 6;
  ItemRecord weapon = Item("剑", 20, 1);
  weapon.SP = 9;
  weapon.DcSpeed = 2;
  for (ItemRecord* item : {&ring, &charm, &weapon}) {
    FedDraws hits(0.0, 64);
    items::RollItemBonus(*item);
  }
  EXPECT_EQ(ring.Nb, 2);
  EXPECT_EQ(charm.MaBi, 6);
  EXPECT_EQ(weapon.SP, 9);
  EXPECT_EQ(weapon.DcSpeed, 2);
  EXPECT_EQ(weapon.Weight, 1);  // never lighter than 1
}

TEST_F(Ground, AWeaponSkillIsDrawnAgainWhileItIsFiveOrSix) {
  ItemRecord weapon = Item("剑", 20, 1);
  // Nine misses up to the skill's chance, the chance, then skills 5, 6 and 3, then four misses.
  std::vector<double> draws(9, 0.9);
  for (double d : {0.0, 4.5 / 15, 5.5 / 15, 2.5 / 15, 0.9, 0.9, 0.9, 0.9}) draws.push_back(d);
  FedDraws fed(draws);
  items::RollItemBonus(weapon);
  EXPECT_EQ(weapon.SP, 3);
  EXPECT_EQ(weapon.JP, 5);
}

TEST_F(Ground, PotionsDropByTheKindsStrength) {
  struct Case {
    int hp;
    double draw;  // both potion draws
    std::vector<std::string> potions;
  };
  const Case cases[] = {{0, 0.0, {}},
                        {1, 0.0, {"金创药小", "魔法药小"}},
                        {80, 0.049, {"金创药小", "魔法药小"}},
                        {80, 0.05, {}},
                        {81, 0.0, {"金创药中", "魔法药中"}},
                        {150, 0.0, {"金创药中", "魔法药中"}},
                        {151, 0.0, {}},
                        {200, 0.0, {}},
                        {201, 0.066, {"金创药大", "魔法药大"}},
                        {201, 0.067, {}}};
  for (const Case& c : cases) {
    state::MonsterKind kind;
    kind.Hp = c.hp;
    FedDraws draws(c.draw, 2);
    EXPECT_EQ(items::RollDropList(kind), c.potions) << c.hp << " " << c.draw;
  }
}

TEST_F(Ground, ADropRollsItsChanceAndBadDropsAreSkippedAndLoggedOnce) {
  PlaceMonster(5, 5, 160,
               {{"金币10", "1"},
                {"无此物", "1"},
                {"木剑", "abc"},
                {"木剑", "0"},
                {"", "1"},
                {"布衣", "2"},
                {"布衣", " 1 "}});
  testing::internal::CaptureStderr();
  {
    // Drop rolls: gold, the missing name, 布衣 of 1 in 2 (0.6 misses), 布衣 of 1; then gold's
    // amount and the bonus draws of the cloth.
    FedDraws draws({0.0, 0.0, 0.6, 0.0, 0.0});
    items::RollDrops(1);
    items::RollDrops(1);
  }
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(GroundItems[1].Name, "金币5");
  EXPECT_EQ(GroundItems[2].Name, "布衣");
  EXPECT_EQ(GroundCells()[1], (Cell{4, 5}));  // the skipped name took no cell
  auto count = [&](const std::string& what) {
    size_t n = 0;
    for (size_t at = log.find(what); at != std::string::npos; at = log.find(what, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("无此物"), 1u);
  EXPECT_EQ(count("\"abc\""), 1u);
  EXPECT_EQ(count("\"0\""), 1u);
  EXPECT_EQ(GroundItems[3].Name.substr(0, 6), "金币");  // the second death drops again
}

TEST_F(Ground, DropsBeyondTheTenthRingAreLost) {
  state::SubMapWidth[1] = state::SubMapHeight[1] = 4;  // cells 1..3: eight around (2, 2)
  std::vector<std::pair<std::string, std::string>> drops(12, {"金币10", "1"});
  PlaceMonster(2, 2, 160, drops);
  items::RollDrops(1);
  EXPECT_EQ(GroundItemCount, 8);
}

}  // namespace
