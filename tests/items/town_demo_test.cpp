// A visit to a town played as a player plays it: the game runs its ticks while a demo clicks
// the panels, and dumps tell what came of it. The panels are opened here the way the shop
// keepers' scripts open them; everything else is the player's clicks: buying, wearing, using
// every kind of item, selling, banking goods and gold, forging and the town scroll.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "items/inventory.h"
#include "items/town_panels.h"
#include "items/trade_world.h"
#include "menu/roster.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "shell/dialogs.h"
#include "shell/event_pump.h"
#include "shell/game_loop.h"
#include "shell/timers.h"
#include "shell/window_input.h"
#include "shell/world_entry.h"
#include "sim/hero_save.h"
#include "state/game_state.h"
#include "support/test_support.h"
#include "world/map_fixture.h"
#include "world/map_load.h"
#include "world/minimap.h"
#include "world/transitions.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using state::HeroItems;

// The bag as the hero brings it to town (slots 21..30); the shop's goods land after it.
constexpr const char* kBrought[] = {"天仙玉露", "蟾酥",   "解毒药",   "隐身药水",   "祝福油",
                                    "鸡之灵",   "铁矿石", "大金创药", "金创药小包", "回城卷包"};

std::string Demo(const fs::path& dir) {
  auto dump = [&](int ms, const char* name) {
    return std::to_string(ms) + " dump " + (dir / name).string() + "\n";
  };
  return
      // The shop: two swords and a mirror (slots 31..33); the first sword is worn.
      "seed 7\n"
      "100 choose BuyList 木剑\n150 click Command12\n200 click Command12\n"
      "300 choose BuyList 铜镜\n350 click Command12\n"
      "400 choose BuyList 无此物\n450 click Command12\n" +
      dump(500, "bought.json") + "600 click Iitem(31)\n700 click Iitem(1)\n" +
      dump(800, "worn.json") + "900 click Command11\n" +
      // Using one of each kind, half a second apart: potions, antidote, invisibility, oil, bundle.
      "1000 click Iitem(21) right\n1600 click Iitem(22) right\n2200 click Iitem(23) right\n"
      "2800 click Iitem(24) right\n3400 click Iitem(25) right\n4000 click Iitem(29) right\n" +
      dump(4500, "used.json") +
      // The sell panel (opened at 5000): the mirror.
      "5100 click Iitem(33)\n5200 click Command10\n" + dump(5300, "sold.json") +
      "5400 click Command9\n" +
      // The bank (opened at 6000): the big potion in and out, then gold in and out.
      "6100 click Iitem(28)\n6200 click Command5\n" + dump(6300, "stored.json") +
      "6400 choose BankList 大金创药\n6500 click Command6\n"
      "6600 click Command7\n6610 answer text 12abc\n"
      "6700 click Command8\n6710 answer text 99999999999\n"
      "6800 click Command8\n6810 answer text 5\n" +
      dump(6900, "banked.json") +
      // The forge (opened at 7000): the second sword with the ore.
      "7100 click Iitem(32)\n7200 click Command21\n" + dump(7300, "forged.json") +
      "7400 click Command13\n" +
      // The scroll bundle, then one of its scrolls: back at the return point.
      "8000 click Iitem(30) right\n8600 click Iitem(30) right\n" + dump(9000, "home.json") +
      // The hero panel again, and the spirit item: a chicken's form.
      "9100 click SysB3\n9700 click Iitem(26) right\n" + dump(11000, "spirit.json");
}

json Dump(const fs::path& file) {
  std::string text = testing_support::ReadFile(file);
  EXPECT_FALSE(text.empty()) << file;
  return text.empty() ? json::object() : json::parse(text);
}

const json* Slot(const json& dump, int slot) {
  for (const json& item : dump["items"])
    if (item["slot"] == slot) return &item;
  return nullptr;
}

std::string NameIn(const json& dump, int slot) {
  const json* item = Slot(dump, slot);
  return item ? (*item)["Name"].get<std::string>() : std::string();
}

int Count(const json& dump, const std::string& name) {
  int n = 0;
  for (const json& item : dump["items"]) n += item["Name"] == name ? 1 : 0;
  return n;
}

void RunUntil(int64_t ms) {
  while (platform::TickCount() < ms) shell::RunLoopPass();
}

class TownDemo : public ::testing::Test {
 protected:
  void TearDown() override {
    shell::StopWindowTimers();
    shell::StartLiveInput();
    testing_support::CloseHeadlessDevice();
  }
};

TEST_F(TownDemo, BuyWearUseSellBankForgeAndGoHome) {
  fs::path world = testing_support::CopyOfTestWorld(), dir = testing_support::MakeTempDir();
  trade_world::AddTownGoods(world);
  // A quiet town square: no monsters to disturb the trading.
  map_fixture::WriteMap(world, 1, {map_fixture::SubMapText("镇安村", 26, 26)});
  platform::SetAppDir(world);
  platform::ForgetResolvedPaths();
  testing_support::OpenHeadlessDevice(world);
  shell::SetBoxesAnswerThemselves(false);
  ASSERT_FALSE(menu::CreateHero("侠客", "法师", false));
  sim::LoadHeroFromSave("侠客", world / "Save/侠客.qxs");
  state::GameLevel = 1;
  shell::PrepareWorldEntry();
  world::LoadMap(1);
  ASSERT_TRUE(world::MoveTo("#move 0101 5 5"));
  world::ShowBorderPanelsAndMinimap();
  shell::CurrentScreen = shell::Screen::World;

  state::PlayerRecord& h = state::Hero;
  h.Money = 5000, h.Heavy = 200, h.HP = h.HpMax / 2, h.McMax = std::max(h.McMax, 10);
  const int startCol = state::CamX;
  for (int slot = 21; slot <= 56; ++slot) HeroItems[slot] = state::ItemRecord{};
  for (int i = 0; i < 10; ++i) HeroItems[21 + i] = items::MakeItemByName(kBrought[i]);

  testing_support::WriteFile(dir / "demo.txt", Demo(dir));
  shell::DemoError error;
  auto demo = shell::ParseDemo(testing_support::ReadFile(dir / "demo.txt"), error);
  ASSERT_TRUE(demo) << error.message;
  shell::StartPlayback(*demo);
  shell::StartWindowTimers(0);
  testing::internal::CaptureStdout();

  items::OpenShopPanel();
  for (const char* goods : {"木剑", "铜镜", "无此物"}) items::AddShopEntry(goods);
  RunUntil(5000);
  items::OpenSellPanel();
  RunUntil(6000);
  items::OpenBankPanel();
  RunUntil(7000);
  items::HideTownPanels(true);
  items::OpenForgePanel();
  RunUntil(11100);
  std::string boxes = testing::internal::GetCapturedStdout();

  json bought = Dump(dir / "bought.json");
  EXPECT_EQ(NameIn(bought, 31), "木剑");
  EXPECT_EQ(NameIn(bought, 32), "木剑");
  EXPECT_EQ(NameIn(bought, 33), "铜镜");
  EXPECT_EQ(bought["hero"]["Money"], 5000 - 80 - 80 - 101);
  EXPECT_TRUE(bought["panels"]["Pbuy"]);
  EXPECT_EQ(bought["labels"]["BuyList"], json({"木剑", "铜镜", "无此物"}));
  EXPECT_EQ(bought["messages"].back(), "此物暂缺！");

  json worn = Dump(dir / "worn.json");
  EXPECT_EQ(NameIn(worn, 1), "木剑");
  EXPECT_EQ(NameIn(worn, 31), "");

  json used = Dump(dir / "used.json");
  EXPECT_FALSE(used["panels"]["Pbuy"]);
  EXPECT_EQ(used["hero"]["HP"], used["hero"]["HpMax"]);  // 天仙玉露 at once
  EXPECT_EQ(Count(used, "金创药小"), 6);                 // the bundle, into the freed slots
  EXPECT_EQ(NameIn(used, 29), "金创药小");
  for (const char* gone : {"天仙玉露", "蟾酥", "解毒药", "隐身药水", "祝福油", "金创药小包"})
    EXPECT_EQ(Count(used, gone), 0) << gone;
  // The oil changed the worn sword and the hero with it.
  EXPECT_EQ(used["hero"]["Luck"].get<int>() - worn["hero"]["Luck"].get<int>(),
            (*Slot(used, 1))["Luck"].get<int>());

  json sold = Dump(dir / "sold.json");
  EXPECT_EQ(NameIn(sold, 33), "");
  EXPECT_EQ(sold["hero"]["Money"], used["hero"]["Money"].get<int>() + 50);

  json stored = Dump(dir / "stored.json");
  EXPECT_EQ(stored["labels"]["BankList"][0], "大金创药");
  EXPECT_EQ(NameIn(stored, 61), "大金创药");
  EXPECT_EQ(NameIn(stored, 28), "");

  json banked = Dump(dir / "banked.json");
  EXPECT_EQ(NameIn(banked, 28), "大金创药");
  EXPECT_EQ(banked["labels"]["BankList"][0], "空位");
  EXPECT_EQ(banked["hero"]["Bank"], 7);  // 12 in, the huge amount refused, 5 out
  EXPECT_EQ(banked["labels"]["Bmoney"], "7");
  EXPECT_EQ(banked["hero"]["Money"], sold["hero"]["Money"].get<int>() - 7);
  EXPECT_NE(boxes.find("box: 金币存储 | 请输入要存储的金币数："), std::string::npos) << boxes;
  EXPECT_NE(boxes.find("box: 金币取出 | 请输入要取出的金币数："), std::string::npos) << boxes;

  json forged = Dump(dir / "forged.json");
  EXPECT_EQ((*Slot(forged, 32))["dzlevel"], 1);
  EXPECT_EQ(Count(forged, "铁矿石"), 0);
  EXPECT_EQ(forged["hero"]["Money"], banked["hero"]["Money"].get<int>() - 500);
  EXPECT_NE(forged["labels"]["LwUP"].get<std::string>().find("锻造费用：800"), std::string::npos);
  EXPECT_EQ(forged["messages"].back(), "游戏已存档");  // every attempt is saved

  json home = Dump(dir / "home.json");
  EXPECT_EQ(Count(home, "回城卷"), 5);
  EXPECT_EQ(home["position"]["col"], startCol + 8 + 8);  // from column 5 to the return point's 13
  EXPECT_FALSE(home["panels"]["Psys2"]);                 // the scroll closes the hero panel

  json spirit = Dump(dir / "spirit.json");
  EXPECT_TRUE(spirit["panels"]["Psys2"]);
  EXPECT_EQ(Count(spirit, "鸡之灵"), 0);
  EXPECT_EQ(spirit["hero"]["McMax"], 0);  // a chicken has no magic
  EXPECT_EQ(spirit["hero"]["Dc"], 5);
  EXPECT_EQ(spirit["hero"]["DcMax"], 10);
}

}  // namespace
