// The towns' trades: buying with its refusals in their order, selling, the bank's places and
// its gold with the typed amounts, and the forge with its charges against what it shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "graphics/messages.h"
#include "items/bank.h"
#include "items/equipment.h"
#include "items/forge.h"
#include "items/inventory.h"
#include "items/item_use.h"
#include "items/shop.h"
#include "items/town_panels.h"
#include "items/trade_world.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/rnd.h"
#include "shell/interface.h"
#include "sim/hero_panel.h"
#include "sim/stats.h"
#include "state/game_state.h"

namespace {

using state::HeroItems;
using state::ItemRecord;

// Builds a bare record with a name, a type, a weight (default 1) and a Money value (default 10),
// which is what selling pays.
ItemRecord Item(const std::string& name, int type, int weight = 1, int money = 10) {
  ItemRecord item;
  item.Name = name;
  item.Type = type;
  item.Pic1 = 9;
  item.Weight = weight;
  item.Money = money;
  return item;
}

// A type-20 sword weighing 5 with Money 40, Dc 1 and DcMax 3, at the given forge level.
ItemRecord Weapon(int dzlevel) {
  ItemRecord sword = Item("木剑", 20, 5, 40);
  sword.Dc = 1, sword.DcMax = 3, sword.dzlevel = dzlevel;
  return sword;
}

// True only when some live message line equals text as a whole.
bool Said(const std::string& text) {
  auto lines = graphics::LiveMessageTexts();
  return std::find(lines.begin(), lines.end(), text) != lines.end();
}

// Each test starts from the suite's tables, a virtual clock at 10000 ms, and a hero at 50 HP,
// level 10, with 50 load left and 1000 gold.
class TownTrade : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { tables_ = trade_world::MakeItemTableFolder(); }
  void SetUp() override {
    platform::SetAppDir(tables_);
    platform::ForgetResolvedPaths();
    platform::SetClockMode(platform::ClockMode::Virtual, 10000);
    state::GameLevel = 1;
    state::PlayerRecord& h = state::Hero;
    h.HP = h.HpMax = 50, h.Level = 10, h.Heavy = 50, h.Money = 1000;
    for (int k = 1; k <= 15; ++k) h.M[k] = "??0";
  }
  // The stones weigh 0, so a full bag uses up bag room but not load.
  void FillBag() {
    for (int slot = 21; slot <= 56; ++slot) HeroItems[slot] = Item("石", 0, 0);
  }
  // Holds a slot through the same click the panels get, which sets HeldSlot and the shown prices.
  void Pick(int slot) { items::ClickItemSlot(slot); }
  static std::filesystem::path tables_;
};

std::filesystem::path TownTrade::tables_;

// ---- the shop ----------------------------------------------------------------------------------

TEST_F(TownTrade, TheShopListsItsGoodsAndShowsTheSelectedPriceAndDescription) {
  items::OpenShopPanel();
  items::AddShopEntry("布衣");
  items::AddShopEntry("铜镜");
  // An empty name is kept as an empty line in the list.
  items::AddShopEntry("");
  EXPECT_TRUE(items::Pbuy.visible);
  EXPECT_TRUE(sim::Psys2.visible);
  items::SelectShopEntry(1);
  EXPECT_EQ(items::PickPanels.Lbuy, "101");
  EXPECT_EQ(items::PickPanels.Ibuy, "\\Date\\Item\\40.bmp");
  EXPECT_TRUE(sim::Psys2.infoVisible);
  EXPECT_EQ(sim::Psys2.infoTop, 326);
  EXPECT_EQ(sim::Psys2.infoLines[1], "铜镜『 』重量：1");
  items::SelectShopEntry(2);  // an empty line shows nothing
  EXPECT_EQ(items::PickPanels.Ibuy, "");
  EXPECT_FALSE(sim::Psys2.infoVisible);
  auto labels = shell::ControlTexts();
  EXPECT_EQ(labels["BuyList"].lines, (std::vector<std::string>{"布衣", "铜镜", ""}));
  EXPECT_TRUE(shell::PanelVisibility()["Pbuy"]);
  // A sword sold on very hard shows level 0 in the shop and level 2 once bought.
  state::GameLevel = 3;
  items::Pbuy.BuyList[0] = "木剑";
  items::SelectShopEntry(0);
  EXPECT_EQ(sim::Psys2.infoLines[1], "木剑『 等级：1 』重量：5 Lv：0");
  items::BuySelectedEntry();
  EXPECT_EQ(items::DescribeItem(HeroItems[21])[0], "木剑『 等级：1 』重量：5 Lv：2");
  // Opening the shop again starts an empty list.
  items::OpenShopPanel();
  EXPECT_TRUE(items::Pbuy.BuyList.empty());
}

TEST_F(TownTrade, BuyingRefusesForLoadThenBagThenGoldAndChargesOnlyASale) {
  struct Case {
    const char* name;
    int heavy, money;
    bool fullBag;
    const char* refusal;  // nullptr: bought
  };
  // From these cases, the table's 铁甲 needs 30 load and costs 900. Load 29 is refused even with a
  // full bag and no gold, while load 30 and exactly 900 gold buy it and leave 0.
  const Case cases[] = {
      {"铁甲", 29, 0, true, "您的剩余负重力不足！"},  // load comes first of all
      {"铜镜", 50, 0, true, "道具栏已满！"},          // the bag before the gold
      {"铜镜", 50, 100, false, "金币不足！"},
      {"铁甲", 30, 900, false, nullptr},          // exactly the load left and the gold carried
      {"无此物", 50, 1000, false, "此物暂缺！"},  // the table lacks it: refused, nothing charged
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    HeroItems = {};
    graphics::ClearMessages();
    state::Hero.Heavy = c.heavy;
    state::Hero.Money = c.money;
    if (c.fullBag) FillBag();
    items::OpenShopPanel();
    items::AddShopEntry(c.name);
    items::SelectShopEntry(0);
    items::BuySelectedEntry();
    if (c.refusal) {
      EXPECT_TRUE(Said(c.refusal));
      // Every refusal is shown in blue, and no gold or item changes hands.
      EXPECT_EQ(graphics::Messages[1].B, 255);
      EXPECT_EQ(state::Hero.Money, c.money);
      EXPECT_EQ(items::CountItem(c.name), 0);
    } else {
      EXPECT_EQ(state::Hero.Money, 0);
      EXPECT_EQ(HeroItems[21].Name, c.name);
      // The bought copy's Money is 450, half of 900, which is what selling it later pays.
      EXPECT_EQ(HeroItems[21].Money, 450);  // half the price
    }
  }
}

TEST_F(TownTrade, SellingPaysTheItemsOwnMoneyAndLetsGo) {
  items::OpenSellPanel();
  EXPECT_TRUE(items::PickPanels.sellShown);
  items::OpenShopPanel();
  items::AddShopEntry("铜镜");
  state::Hero.Money = 101;
  items::SelectShopEntry(0);
  items::BuySelectedEntry();
  ASSERT_EQ(HeroItems[21].Name, "铜镜");
  Pick(21);
  // The 101 price gives the copy Money 50 (half, rounded down), and the sell price shows as soon
  // as the copy is held.
  EXPECT_EQ(items::PickPanels.Lsell, "50");  // a price of 101 sells back for 50
  items::SellHeldItem();
  EXPECT_EQ(state::Hero.Money, 50);
  EXPECT_TRUE(HeroItems[21].IsEmpty());
  // A sale clears the hold and the shown price.
  EXPECT_EQ(items::HeldSlot, 0);
  EXPECT_EQ(items::PickPanels.Lsell, "");
  // Nothing held, a quest item, an item marked −1, a worn item: nothing happens.
  items::SellHeldItem();
  HeroItems[22] = Item("令牌", 99, 1, 500);
  HeroItems[23] = Item("信", 0, 1, -1);
  for (int slot : {22, 23}) {
    Pick(slot);
    items::SellHeldItem();
    EXPECT_FALSE(HeroItems[slot].IsEmpty());
    items::DeselectItem();
  }
  // The worn sword is held through HeldSlot directly, and the sale leaves both it and the gold
  // alone.
  HeroItems[1] = Weapon(0);
  items::HeldSlot = 1;
  items::SellHeldItem();
  EXPECT_FALSE(HeroItems[1].IsEmpty());
  EXPECT_EQ(state::Hero.Money, 50);
  // A purse that could not hold the price keeps the item.
  state::Hero.Money = INT_MAX - 5;
  HeroItems[24] = Item("玉", 0, 1, 10);
  items::DeselectItem();
  Pick(24);
  items::SellHeldItem();
  EXPECT_FALSE(HeroItems[24].IsEmpty());
  EXPECT_EQ(state::Hero.Money, INT_MAX - 5);
}

// ---- the bank ----------------------------------------------------------------------------------

TEST_F(TownTrade, StoringTakesTheSelectedFreePlaceOrWrapsToTheFirstFreeOne) {
  struct Case {
    std::vector<int> free;
    int selected;
    int expected;  // -1: the bank is full
  };
  // Bank entries 0..59 map to places 61..120, so entry k lives in HeroItems[61 + k].
  std::vector<int> all(60);
  for (int k = 0; k < 60; ++k) all[k] = k;
  // The search starts at the selected entry and keeps it if free. Otherwise it goes forward and
  // wraps to entry 0: with 31 selected, 40 is found; with 20 selected and only 10 free, the search
  // wraps to 10. With nothing selected (-1) it starts at 0, and with no free entry the store is
  // refused.
  const Case cases[] = {
      {{10}, 20, 10},                               // the search wraps to the beginning
      {{0}, 5, 0},                                  // only entry 0 free
      {{7, 30, 40}, 30, 30},                        // the selected entry is free
      {{7, 30, 40}, 31, 40}, {{7, 30, 40}, -1, 7},  // nothing selected: from entry 0
      {{}, 3, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selected);
    SetUp();
    HeroItems = {};
    graphics::ClearMessages();
    items::ClearBankList();
    // Every entry except the free ones gets an item and its name in BankList, so the list and the
    // places agree from the start.
    for (int k = 0; k < 60; ++k)
      if (std::find(c.free.begin(), c.free.end(), k) == c.free.end()) {
        HeroItems[61 + k] = Item("宝" + std::to_string(k), 0);
        items::BankList[static_cast<size_t>(k)] = HeroItems[61 + k].Name;
      }
    items::OpenBankPanel();
    items::Pbank.selected = c.selected;
    HeroItems[30] = Item("铜镜", 14);
    Pick(30);
    items::StoreHeldItem();
    if (c.expected < 0) {
      EXPECT_TRUE(Said("次元箱已满！"));
      EXPECT_EQ(HeroItems[30].Name, "铜镜");
      continue;
    }
    EXPECT_EQ(items::BankList[static_cast<size_t>(c.expected)], "铜镜");
    EXPECT_EQ(HeroItems[61 + c.expected].Name, "铜镜");
    EXPECT_TRUE(HeroItems[30].IsEmpty());
    EXPECT_EQ(items::HeldSlot, 0);
    // The store selects the entry it used and shows that item's picture.
    EXPECT_EQ(items::Pbank.selected, c.expected);
    EXPECT_EQ(items::PickPanels.Ibank, "\\Date\\Item\\9.bmp");
  }
}

TEST_F(TownTrade, StoringNeedsAHeldBagItemThatIsThere) {
  items::OpenBankPanel();
  items::StoreHeldItem();
  EXPECT_TRUE(Said("请先选择一个道具栏中的道具！"));
  HeroItems[1] = Weapon(0);
  // A worn place counts as nothing held, and BankList entry 0 keeps its empty marker 空位.
  items::HeldSlot = 1;  // a worn item
  graphics::ClearMessages();
  items::StoreHeldItem();
  EXPECT_TRUE(Said("请先选择一个道具栏中的道具！"));
  EXPECT_EQ(items::BankList[0], "空位");
  items::HeldSlot = 25;  // a hold on an empty slot stores nothing
  graphics::ClearMessages();
  items::StoreHeldItem();
  EXPECT_TRUE(Said("请先选择一个道具栏中的道具！"));
  EXPECT_EQ(items::BankList[0], "空位");
  EXPECT_TRUE(HeroItems[61].IsEmpty());
}

// The take-out checks run in this order: a selection, a filled place, bag room, then load.
TEST_F(TownTrade, TakingOutChecksInOrderAndSelectsTheNextFilledEntry) {
  items::OpenBankPanel();
  items::TakeOutBankItem();
  EXPECT_TRUE(Said("请先选择一个次元箱中的道具！"));
  // Places 64 and 69 are entries 3 and 8. FillBankList builds the names from the places.
  HeroItems[64] = Item("铁甲", 12, 30);
  HeroItems[69] = Item("玉", 0);
  items::FillBankList();
  items::SelectBankEntry(4);
  graphics::ClearMessages();
  items::TakeOutBankItem();
  EXPECT_TRUE(Said("您要取出的位置是个空位！"));
  items::SelectBankEntry(3);
  EXPECT_EQ(sim::Psys2.infoLines[1], "铁甲『 』重量：30");
  FillBag();
  graphics::ClearMessages();
  items::TakeOutBankItem();
  EXPECT_TRUE(Said("您的道具栏中没有位置了！"));
  HeroItems[40] = ItemRecord{};
  // This 铁甲 weighs 30: load 29 is refused in red, and load 30 takes it out.
  state::Hero.Heavy = 29;  // the bag has room, the load has not
  graphics::ClearMessages();
  items::TakeOutBankItem();
  EXPECT_TRUE(Said("您的负重力不足！"));
  EXPECT_EQ(graphics::Messages[1].R, 255);
  state::Hero.Heavy = 30;
  items::TakeOutBankItem();
  EXPECT_EQ(HeroItems[40].Name, "铁甲");
  EXPECT_TRUE(HeroItems[64].IsEmpty());
  EXPECT_EQ(items::BankList[3], "空位");
  EXPECT_EQ(items::Pbank.selected, 8);  // entries 4..7 are empty, 8 is filled
  EXPECT_EQ(items::PickPanels.Ibank, "\\Date\\Item\\9.bmp");
  HeroItems[41] = ItemRecord{};
  state::Hero.Heavy = 31;
  // With entry 8 taken, no filled entry remains, so the shown picture is cleared.
  items::TakeOutBankItem();  // the last one: nothing further to show
  EXPECT_EQ(HeroItems[41].Name, "玉");
  EXPECT_EQ(items::PickPanels.Ibank, "");
}

TEST_F(TownTrade, TypedAmountsAreReadWideAndRoundedHalfToEven) {
  struct Case {
    const char* typed;
    int64_t amount;
  };
  // Leading blanks and a sign are read, then digits, including full-width ones, until the first
  // other character. A decimal part is rounded half to even (99.5 → 100, 100.5 → 100, 2.5 → 2).
  // The value is wide enough for 11 digits, and no digits read as 0.
  const Case cases[] = {
      {"12abc", 12},
      {"99.5", 100},
      {"100.5", 100},
      {"-5", -5},
      {"", 0},
      {"abc", 0},
      {"99999999999", 99999999999},
      {" 7", 7},
      {"１２３", 123},
      {"２．５", 2},
      {"0.4", 0},
      {"+8", 8},
      {"3 4", 3},
      {"１２x", 12},
  };
  for (const Case& c : cases) EXPECT_EQ(items::ReadTypedAmount(c.typed), c.amount) << c.typed;
}

TEST_F(TownTrade, GoldMovesOnlyWithinWhatIsThereAndWhatTheOtherSideHolds) {
  struct Case {
    const char* typed;
    bool deposit;
    int money, bank;
    int moneyAfter, bankAfter;
    const char* refusal;
  };
  // A deposit moves only an amount from 1 up to the gold carried, and a withdrawal only up to the
  // bank's gold; zero, negative, too large and unreadable amounts change nothing. A move that
  // would push the receiving side past INT_MAX is refused with a message.
  const Case cases[] = {
      {"12abc", true, 1000, 0, 988, 12, nullptr},
      {"99.5", true, 1000, 0, 900, 100, nullptr},
      {"100.5", true, 1000, 0, 900, 100, nullptr},
      {"-5", true, 1000, 0, 1000, 0, nullptr},
      {"", true, 1000, 0, 1000, 0, nullptr},
      {"1001", true, 1000, 0, 1000, 0, nullptr},
      {"99999999999", true, 1000, 0, 1000, 0, nullptr},  // never wrapped into a small number
      {"４００", true, 1000, 0, 600, 400, nullptr},
      {"10", true, 1000, INT_MAX - 5, 1000, INT_MAX - 5, "次元箱存不下这么多金币！"},
      {"300", false, 0, 500, 300, 200, nullptr},
      {"501", false, 0, 500, 0, 500, nullptr},
      {"10", false, INT_MAX - 5, 500, INT_MAX - 5, 500, "身上带不下这么多金币！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    graphics::ClearMessages();
    state::Hero.Money = c.money;
    state::Hero.Bank = c.bank;
    if (c.deposit) {
      items::DepositGold(c.typed);
    } else {
      items::WithdrawGold(c.typed);
    }
    EXPECT_EQ(state::Hero.Money, c.moneyAfter);
    EXPECT_EQ(state::Hero.Bank, c.bankAfter);
    if (c.refusal) {
      EXPECT_TRUE(Said(c.refusal));
    }
    // Bmoney is checked only when the bank's gold changed.
    if (c.bankAfter != c.bank) {
      EXPECT_EQ(items::Pbank.Bmoney, std::to_string(c.bankAfter));
    }
  }
}

TEST_F(TownTrade, OpeningAndClosingThePanelsHidesTheRightOnes) {
  items::OpenShopPanel();
  items::AddShopEntry("铜镜");
  items::SelectShopEntry(0);
  state::Hero.Bank = 77;
  // Opening the bank hides the shop, clears its price, and shows the bank's 77 gold.
  items::OpenBankPanel();
  EXPECT_FALSE(items::Pbuy.visible);
  EXPECT_EQ(items::PickPanels.Lbuy, "");
  EXPECT_EQ(items::Pbank.Bmoney, "77");
  items::OpenForgePanel();
  EXPECT_FALSE(items::PickPanels.bankShown);
  EXPECT_EQ(items::PickPanels.LwUP, "请先选择您要升级的武器");
  items::OpenSellPanel();
  // Hiding with false closes the sell panel but keeps the forge open; hiding with true closes the
  // forge as well.
  items::HideTownPanels(false);  // a move keeps the forge
  EXPECT_FALSE(items::PickPanels.sellShown);
  EXPECT_TRUE(items::PickPanels.forgeShown);
  items::HideTownPanels(true);
  EXPECT_FALSE(items::PickPanels.forgeShown);
  // World entry clears the prices left standing.
  items::PickPanels.Lbuy = "5";
  items::PickPanels.Lsell = "6";
  items::ClearTradePrices();
  EXPECT_EQ(items::PickPanels.Lbuy, "");
  EXPECT_EQ(items::PickPanels.Lsell, "");
  // Every panel survives an empty list and a full bag.
  FillBag();
  items::OpenShopPanel();
  items::SelectShopEntry(0);
  items::BuySelectedEntry();
  items::OpenBankPanel();
  items::ClearBankList();
  items::SelectBankEntry(59);
  items::TakeOutBankItem();
  EXPECT_TRUE(Said("您要取出的位置是个空位！"));
}

// ---- the forge ---------------------------------------------------------------------------------

TEST_F(TownTrade, TheForgeShowsItsInformationTable) {
  struct Case {
    int dzlevel;
    std::string text;
  };
  // The shown table: level 0 needs 1 ore and 500 gold, level 3 needs 1 and 1500, level 4 needs 2
  // and 1800, level 7 needs 2 and 2800, and level 9 can go no further.
  const Case cases[] = {
      {0, "武器当前等级：0\n\n锻造材料：\n铁矿石1块\n\n锻造费用：500"},
      {3, "武器当前等级：3\n\n锻造材料：\n铁矿石1块\n\n锻造费用：1500"},
      {4, "武器当前等级：4\n\n锻造材料：\n铁矿石2块\n\n锻造费用：1800"},
      {7, "武器当前等级：7\n\n锻造材料：\n铁矿石2块\n\n锻造费用：2800"},
      {9, "武器当前等级：9\n\n这件武器不能再锻造了"},
  };
  items::OpenForgePanel();
  for (const Case& c : cases) {
    HeroItems[21] = Weapon(c.dzlevel);
    items::DeselectItem();
    Pick(21);
    EXPECT_EQ(items::PickPanels.LwUP, c.text);
  }
  // A held item that is not a type-20 weapon gets the request to choose a weapon.
  HeroItems[22] = Item("铁甲", 12);
  items::DeselectItem();
  Pick(22);
  EXPECT_EQ(items::PickPanels.LwUP, "请选择一件武器");
}

TEST_F(TownTrade, ForgingChargesByItsOwnTableNotByWhatItShows) {
  struct Case {
    int dzlevel, money, ore;
    double draw;  // the success draw (× 100 against the chance)
    int moneyAfter, oreAfter;
    bool success;
  };
  // The charges the cases show are 500 gold and one ore at level 0, 1200 and one at level 3, 1500
  // and one at level 4, and 1800 and two at level 5. A draw of 0.49 succeeds at level 3 and 0.39
  // at level 4, while 0.30 fails at level 5.
  const Case cases[] = {
      {0, 500, 1, 0.99, 0, 0, true},      // level 0 always succeeds, without a draw
      {3, 1300, 1, 0.49, 100, 0, true},   // shows 1500, charges 1200
      {4, 1500, 1, 0.39, 0, 0, true},     // shows two ores, needs and takes one
      {5, 1800, 2, 0.30, 0, 0, false},    // everything spent and still it may fail
      {3, 1199, 1, 0.0, 1199, 1, false},  // too little gold: nothing taken
      {5, 5000, 1, 0.0, 5000, 1, false},  // too little ore
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dzlevel * 100000 + c.money);
    SetUp();
    HeroItems = {};
    items::ResetInventoryState();
    state::Hero.Money = c.money;
    items::OpenForgePanel();
    HeroItems[21] = Weapon(c.dzlevel);
    for (int i = 0; i < c.ore; ++i) HeroItems[30 + i] = Item("铁矿石", 0, 2);
    Pick(21);
    // The success draw first (none at level 0), then the bonus roll's eight draws.
    std::vector<double> draws{c.draw};
    if (c.dzlevel == 0) draws.clear();
    // With all eight bonus draws at 0.99, a success still raises DcMax from 3 to 4.
    for (int i = 0; i < 8; ++i) draws.push_back(0.99);
    platform::FeedRndSequence(draws);
    items::ForgeWeapon();
    platform::FeedRndSequence({});
    EXPECT_EQ(state::Hero.Money, c.moneyAfter);
    EXPECT_EQ(items::CountItem("铁矿石"), c.oreAfter);
    bool charged = c.moneyAfter != c.money;
    if (!charged) {
      // A refusal takes nothing and leaves the weapon at its level.
      EXPECT_EQ(items::PickPanels.LwUP, "升级条件不足！");
      EXPECT_EQ(HeroItems[21].dzlevel, c.dzlevel);
      continue;
    }
    if (c.success) {
      EXPECT_EQ(HeroItems[21].dzlevel, c.dzlevel + 1);
      EXPECT_EQ(HeroItems[21].DcMax, 4);
      // A success keeps the weapon held and shows its new level. A failure destroys the weapon and
      // clears the hold.
      EXPECT_EQ(items::HeldSlot, 21);
      EXPECT_NE(items::PickPanels.LwUP.find("武器当前等级：" + std::to_string(c.dzlevel + 1)),
                std::string::npos);
    } else {
      EXPECT_TRUE(HeroItems[21].IsEmpty());
      EXPECT_EQ(items::HeldSlot, 0);
      EXPECT_EQ(items::PickPanels.LwUP, "真对不起，我失败了！");
    }
  }
}

TEST_F(TownTrade, ALevelZeroForgeShowsLevelOneAndItsPriceAfterwards) {
  state::Hero.Money = 500;
  HeroItems[21] = Weapon(0);
  HeroItems[22] = Item("铁矿石", 0, 2);
  items::OpenForgePanel();
  Pick(21);
  items::ForgeWeapon();
  // After the level-0 forge, the info shows level 1 and its own cost of 800.
  EXPECT_EQ(items::PickPanels.LwUP, "武器当前等级：1\n\n锻造材料：\n铁矿石1块\n\n锻造费用：800");
  // Level 9 adds its notice to what is shown; no weapon held asks for one.
  HeroItems[23] = Weapon(9);
  items::DeselectItem();
  Pick(23);
  items::ForgeWeapon();
  EXPECT_EQ(items::PickPanels.LwUP, "武器当前等级：9\n\n这件武器不能再锻造了这件武器不能再锻造了");
  items::DeselectItem();
  items::ForgeWeapon();
  EXPECT_EQ(items::PickPanels.LwUP, "请选择一件武器");
}

TEST_F(TownTrade, ForgingAWornWeaponMovesTheHerosTotalsWithIt) {
  state::Hero.Money = 10000;
  HeroItems[21] = Weapon(6);
  for (int i = 0; i < 6; ++i) HeroItems[30 + i] = Item("铁矿石", 0, 2);
  items::MoveItem(21, 1);
  ASSERT_EQ(state::Hero.DcMax, 3);
  items::HeldSlot = 1;  // held before the smith was asked
  items::OpenForgePanel();
  // Success at level 6: the bonus roll gives Dc +1 (first draw), then DcMax +2 in all.
  platform::FeedRndSequence({0.0, 0.05, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99});
  items::ForgeWeapon();
  EXPECT_EQ(HeroItems[1].dzlevel, 7);
  EXPECT_EQ(HeroItems[1].Dc, 2);
  EXPECT_EQ(HeroItems[1].DcMax, 5);
  EXPECT_EQ(state::Hero.Dc, 2);
  EXPECT_EQ(state::Hero.DcMax, 5);
  EXPECT_EQ(state::Hero.McMax, 2);
  // A failure destroys it and takes off exactly what it lent.
  platform::FeedRndSequence({0.99});
  items::ForgeWeapon();
  platform::FeedRndSequence({});
  EXPECT_TRUE(HeroItems[1].IsEmpty());
  EXPECT_EQ(state::Hero.Dc, 0);
  EXPECT_EQ(state::Hero.DcMax, 0);
  EXPECT_EQ(state::Hero.McMax, 0);
}

// Any run of wearing, oiling, forging, taking off, storing and taking out keeps the hero's totals
// at his own values plus what he wears, and loses no item but the oils used, the ore the forge
// took and the weapons it destroyed.
TEST_F(TownTrade, TotalsAndItemsStayTrueThroughAnyRunOfTrades) {
  using P = state::PlayerRecord;
  // kHero and kItem are listed in the same order, so index f pairs a hero field with the item
  // field that adds to it.
  constexpr int P::*kHero[] = {&P::Dc,  &P::DcMax, &P::DcSpeed, &P::Mc,    &P::McMax,
                               &P::Df,  &P::DfMax, &P::Mf,      &P::MfMax, &P::Nb,
                               &P::Acc, &P::XiHP,  &P::MaBi,    &P::zd,    &P::Luck};
  constexpr int ItemRecord::*kItem[] = {
      &ItemRecord::Dc,    &ItemRecord::DcMax, &ItemRecord::DcSpeed, &ItemRecord::Mc,
      &ItemRecord::McMax, &ItemRecord::Df,    &ItemRecord::DfMax,   &ItemRecord::Mf,
      &ItemRecord::MfMax, &ItemRecord::Nb,    &ItemRecord::Acc,     &ItemRecord::XiHP,
      &ItemRecord::MaBi,  &ItemRecord::zd,    &ItemRecord::Luck};
  // A fixed seed makes each run of 300 random steps repeatable.
  platform::SeedRnd(20261213);
  auto roll = [](int n) { return platform::RndBelow(n); };
  state::Hero.Money = 1000000;
  state::Hero.Heavy = 1000;
  const P base = state::Hero;
  const char* oils[] = {"祝福油", "战神油", "蜘蛛油"};
  int slot = 21;
  for (int i = 0; i < 6; ++i) {
    ItemRecord w = Weapon(roll(4));
    w.Name = "剑" + std::to_string(i);
    // Each paired field gets a random value from 0 to 3.
    for (auto f : kItem) w.*f = roll(4);
    HeroItems[slot++] = w;
  }
  for (int i = 0; i < 3; ++i) {
    ItemRecord ring = Item("戒" + std::to_string(i), 13);
    for (auto f : kItem) ring.*f = roll(3);
    HeroItems[slot++] = ring;
  }
  // Twelve oils, four of each kind.
  for (int i = 0; i < 12; ++i) HeroItems[slot++] = Item(oils[i % 3], 0);
  for (int i = 0; i < 12; ++i) HeroItems[slot++] = Item("铁矿石", 0, 2);
  auto count = [](auto pred) {
    int n = 0;
    for (int s = 1; s <= 120; ++s)
      if (!HeroItems[s].IsEmpty() && pred(HeroItems[s])) ++n;
    return n;
  };
  auto isOil = [&](const ItemRecord& it) { return it.Name.ends_with("油"); };
  auto isOre = [](const ItemRecord& it) { return it.Name == "铁矿石"; };
  auto isGear = [&](const ItemRecord& it) { return !isOil(it) && !isOre(it); };
  // These counts change only where a step knowingly uses an oil, spends ore or loses a weapon.
  int gear = count(isGear), oilsLeft = count(isOil), ore = count(isOre);
  auto randomFilled = [&](int first, int last) {
    std::vector<int> filled;
    for (int s = first; s <= last; ++s)
      if (!HeroItems[s].IsEmpty()) filled.push_back(s);
    // Returns 0 when the range has no filled slot, which each caller treats as nothing to do.
    return filled.empty() ? 0 : filled[static_cast<size_t>(roll(static_cast<int>(filled.size())))];
  };
  items::OpenBankPanel();
  int forged = 0, destroyed = 0, oiled = 0;
  for (int step = 0; step < 300; ++step) {
    SCOPED_TRACE(step);
    int action = roll(6);
    if (action == 0) {
      if (int from = randomFilled(21, 56); from > 0) {
        // The item goes to the first worn place whose PlaceType matches its type. For place 6, the
        // place after it is sometimes used instead.
        for (int p = 1; p <= 10; ++p)
          if (items::PlaceType(p) == HeroItems[from].Type) {
            items::MoveItem(from, p + (p == 6 ? roll(2) : 0));
            break;
          }
      }
    } else if (action == 1) {
      // Taking off happens only while a bag slot is free.
      if (sim::FreeBagSlots() > 0) items::TakeOff(1 + roll(10));
    } else if (action == 2) {
      int oil = 0;
      for (int s = 21; s <= 56 && oil == 0; ++s)
        if (isOil(HeroItems[s])) oil = s;
      if (oil > 0) {
        items::UseItem(oil);
        oilsLeft -= 1, oiled += 1;
      }
    } else if (action == 3) {
      // One time in three the worn place 1 is forged; otherwise a random bag item, which may not
      // be a weapon and so exercises the refusals.
      int weapon = roll(3) == 0 ? 1 : randomFilled(21, 56);
      // Ore is topped up to four so that most weapon forges can pay.
      if (weapon > 0 && HeroItems[weapon].Type == 20 && count(isOre) < 4)
        for (int s = 21; s <= 56; ++s)
          if (HeroItems[s].IsEmpty() && count(isOre) < 4)
            HeroItems[s] = Item("铁矿石", 0, 2), ++ore;
      items::HeldSlot = weapon;
      int moneyBefore = state::Hero.Money, oreBefore = count(isOre);
      // The level is read before forging, because a success raises it and the charge is looked up
      // by the level that was paid for.
      int level = weapon > 0 ? HeroItems[weapon].dzlevel : 0;
      items::ForgeWeapon();
      // A change in gold marks a charge. The gold and ore taken must equal the FindForgeCharge
      // entry for that level.
      if (state::Hero.Money != moneyBefore) {
        forged += 1;
        const items::ForgeCharge* charge = items::FindForgeCharge(level);
        ASSERT_NE(charge, nullptr);
        EXPECT_EQ(moneyBefore - state::Hero.Money, charge->gold);
        EXPECT_EQ(oreBefore - count(isOre), charge->ore);
        ore -= charge->ore;
        // The failure text means the weapon was destroyed, so one less piece of gear is expected.
        if (items::PickPanels.LwUP == "真对不起，我失败了！") gear -= 1, destroyed += 1;
      }
      items::DeselectItem();
    } else if (action == 4) {
      items::HeldSlot = randomFilled(21, 56);
      // Any entry 0..59 may be selected, so both the free-entry path and the wrap-around search
      // get used.
      items::Pbank.selected = roll(60);
      items::StoreHeldItem();
      items::DeselectItem();
    } else {
      // Entry = place − 61. With an empty bank the selection stays as it was, and the take-out
      // only meets a refusal.
      if (int place = randomFilled(61, 120); place > 0) items::SelectBankEntry(place - 61);
      items::TakeOutBankItem();
    }
    // After every step, the hero's totals must equal his base values plus every field of what is
    // worn in places 1..10.
    P expected = base;
    for (int p = 1; p <= 10; ++p)
      if (!HeroItems[p].IsEmpty())
        for (size_t f = 0; f < std::size(kHero); ++f) expected.*kHero[f] += HeroItems[p].*kItem[f];
    for (size_t f = 0; f < std::size(kHero); ++f)
      ASSERT_EQ(state::Hero.*kHero[f], expected.*kHero[f]) << "field " << f;
    ASSERT_EQ(count(isGear), gear);
    ASSERT_EQ(count(isOil), oilsLeft);
    ASSERT_EQ(count(isOre), ore);
    // Each BankList entry must name its place's item, or read 空位 when the place is empty.
    for (int k = 0; k < 60; ++k)
      ASSERT_EQ(items::BankList[static_cast<size_t>(k)],
                HeroItems[61 + k].IsEmpty() ? "空位" : HeroItems[61 + k].Name);
  }
  // The run must forge, destroy and oil often enough for the checks above to cover those paths.
  EXPECT_GT(forged, 5);
  EXPECT_GT(destroyed, 0);
  EXPECT_GT(oiled, 5);
}

}  // namespace
