// Two wndclient processes on this machine trade through their demos: one hosts, one joins
// 127.0.0.1; they chat, offer, tick and exchange, and both saves hold the exchange.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "support/test_support.h"
#include "trade/trade_exchange.h"
#include "trade/trade_save.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::RunCommand;

constexpr const char* kOpening =
    "seed 7\n300 keydown Return\n300 keyup Return\n900 keydown Return\n900 keyup Return\n";

// A world copy holding two new warriors, 侠甲 with a wooden sword and 侠乙 with a town scroll in
// bag slot 21. Each program plays on its own copy of it.
fs::path MakeHeroesWorld(const fs::path& dir) {
  fs::path demo = dir / "create.txt", world = dir / "world";
  testing_support::WriteFile(demo, std::string(kOpening) +
                                       "1300 click ID\n1310 text 侠甲\n1320 choose Cb 战士\n"
                                       "1330 click Command1\n1400 click ID\n1401 keydown Backspace\n"
                                       "1402 keyup Backspace\n1403 keydown Backspace\n"
                                       "1404 keyup Backspace\n1410 text 侠乙\n"
                                       "1420 click Command1\n1500 end\n");
  auto made = RunCommand({XIAYING_WNDCLIENT, "--headless", "--appdir",
                          testing_support::TestWorld().string(), "--play-demo", demo.string(),
                          "--keep", world.string()});
  EXPECT_EQ(made.exitCode, 0) << made.output;
  for (auto [hero, item] : {std::pair{"侠甲", "木剑"}, std::pair{"侠乙", "回城卷"}}) {
    auto edited = RunCommand({XIAYING_HEROEDIT,
                              (world / "Save" / (std::string(hero) + ".qxs")).string(),
                              std::string("Slot21=") + item});
    EXPECT_EQ(edited.exitCode, 0) << edited.output;
  }
  return world;
}

TEST(TradeDemo, TwoProgramsTradeOverLoopback) {
  fs::path dir = testing_support::MakeTempDir();
  fs::path world = MakeHeroesWorld(dir);
  // From "开始" (1600) on, playback keeps to real time, so the times below are real delays. The
// two programs reach "开始" at slightly different moments (more so on a busy machine): each step
// leaves the other side seconds to catch up — the joiner may be up to 2 s ahead or 3 s behind.
  std::string host = std::string(kOpening) +
                     "1500 choose IdList 侠甲      战士 等级：1   普通\n1510 click Command4\n"
                     "1600 click Command15\n8000 click Tsay\n8010 text 你好朋友\n"
                     "8020 click Command1\n8500 click Iitem(21)\n10000 click CMY\n"
                     "14000 dump " + (dir / "host.json").string() + "\n14500 click Command6\n"
                     "14700 end\n";
  std::string join = std::string(kOpening) +
                     "1500 choose IdList 侠乙      战士 等级：1   普通\n1510 click Command4\n"
                     "1520 click O2\n1530 mousemove 5 5\n1540 text 127.0.0.1\n"
                     "1600 click Command15\n7000 click Iitem(21)\n7500 click Label1(1)\n"
                     "11500 click CMY\n14000 dump " + (dir / "join.json").string() +
                     "\n15500 end\n";
  testing_support::WriteFile(dir / "host.txt", host);
  testing_support::WriteFile(dir / "join.txt", join);
  testing_support::RunResult hostRun;
  std::thread hosting([&] {
    hostRun = RunCommand({XIAYING_WNDCLIENT, "--headless", "--appdir", world.string(),
                          "--play-demo", (dir / "host.txt").string(), "--keep",
                          (dir / "kept_host").string()});
  });
  // The joiner's first attempt comes 2 s after its "开始", long after the host listens.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  auto joinRun = RunCommand({XIAYING_WNDCLIENT, "--headless", "--appdir", world.string(),
                             "--play-demo", (dir / "join.txt").string(), "--keep",
                             (dir / "kept_join").string()});
  hosting.join();
  ASSERT_EQ(hostRun.exitCode, 0) << hostRun.output;
  ASSERT_EQ(joinRun.exitCode, 0) << joinRun.output;

  json hostDump = json::parse(testing_support::ReadFile(dir / "host.json"));
  json joinDump = json::parse(testing_support::ReadFile(dir / "join.json"));
  std::string hostLog = hostDump["labels"]["T"], joinLog = joinDump["labels"]["T"];
  EXPECT_NE(hostLog.find("侠乙 -> 非常感谢"), std::string::npos) << hostLog;
  EXPECT_NE(joinLog.find("侠甲 -> 你好朋友"), std::string::npos) << joinLog << "\n" << hostLog;
  EXPECT_NE(hostLog.find("※ 交易成功 ※"), std::string::npos) << hostLog;
  EXPECT_NE(joinLog.find("※ 交易成功 ※"), std::string::npos) << joinLog;

  trade::TradeSide hostSide, joinSide;
  ASSERT_TRUE(trade::LoadTradeHero(hostSide, dir / "kept_host" / "Save" / "侠甲.qxs"));
  ASSERT_TRUE(trade::LoadTradeHero(joinSide, dir / "kept_join" / "Save" / "侠乙.qxs"));
  EXPECT_EQ(hostSide.items[21].Name, "回城卷");
  EXPECT_EQ(joinSide.items[21].Name, "木剑");
}

TEST(TradeDemo, TheWindowDescribesTheItemUnderTheMouseAndExplainsItself) {
  fs::path dir = testing_support::MakeTempDir();
  fs::path world = MakeHeroesWorld(dir);
  auto dump = [&](int ms, int n) {
    return std::to_string(ms) + " dump " + (dir / ("d" + std::to_string(n) + ".json")).string() +
           "\n";
  };
  // Over the sword (bag slot 21), over an empty slot, over the background; then the help. The
  // link is being listened for, so playback keeps to real time: each step leaves 100 ms for
  // the frames that hover and click, also on a loaded machine.
  std::string demo = std::string(kOpening) +
                     "1500 choose IdList 侠甲      战士 等级：1   普通\n1510 click Command4\n"
                     "1600 click Command15\n1700 mousemove 26 230\n" + dump(1800, 1) +
                     "1900 mousemove 26 300\n" + dump(2000, 2) + "2100 mousemove 250 300\n" +
                     dump(2200, 3) + "2300 click Command3\n" + dump(2400, 4) + "2500 end\n";
  testing_support::WriteFile(dir / "demo.txt", demo);
  auto run = RunCommand({XIAYING_WNDCLIENT, "--headless", "--appdir", world.string(),
                         "--play-demo", (dir / "demo.txt").string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  auto label = [&](int n, const char* name) -> std::string {
    return json::parse(testing_support::ReadFile(dir / ("d" + std::to_string(n) + ".json")))
        ["labels"][name];
  };
  EXPECT_TRUE(label(1, "ItemInf(1)").starts_with("木剑")) << label(1, "ItemInf(1)");
  EXPECT_EQ(label(2, "ItemInf(1)"), label(1, "ItemInf(1)"));  // an empty slot leaves it
  EXPECT_EQ(label(3, "ItemInf(1)"), "");
  EXPECT_EQ(label(3, "ItemInf(2)"), "");
  std::string log = label(4, "T");
  EXPECT_NE(log.find("■当双方都按下交易按钮时，道具将被交换。"), std::string::npos) << log;
  EXPECT_NE(log.find("可能只有一方完成交换"), std::string::npos) << log;
  EXPECT_TRUE(log.starts_with("您选择使用『 侠甲   』进行交易\r\n您的IP地址：")) << log;
}

}  // namespace
