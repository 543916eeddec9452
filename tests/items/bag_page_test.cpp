// The bag page played as a player plays it: the new hero's clothes taken off and worn again by
// clicks, the held item's frame, and the info box over an item and out of the mouse's way.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;

TEST(BagPage, ClothesComeOffAndGoOnByClicksAndTheInfoBoxDescribesThem) {
  fs::path world = testing_support::CopyOfTestWorld();
  fs::path dir = testing_support::MakeTempDir();
  auto dump = [&](int ms, const char* name) {
    return std::to_string(ms) + " dump " + (dir / name).string() + "\n";
  };
  std::string demo =
      "300 keydown Return\n300 keyup Return\n900 keydown Return\n900 keyup Return\n"
      "1300 click ID\n1310 text 侠客\n1320 choose Cb 战士\n1330 click Command1\n"
      "1500 choose IdList 侠客      战士 等级：1   普通\n1510 click Command2\n"
      "1750 click I_Nm\n1900 keydown Return\n1910 keyup Return\n"
      "2000 click SysB3\n"
      "2100 click Iitem(5)\n" +
      dump(2110, "held.json") +
      "2200 click Iitem(21)\n"
      "2250 mousemove 481 229\n" +  // the mouse stays on bag slot 21, where the clothes lie
      dump(2300, "off.json") +
      "2350 mousemove 300 300\n" +  // onto the info box itself, which gets out of the way
      dump(2360, "onbox.json") +
      "2400 click Iitem(21)\n"
      "2500 click Iitem(5)\n" +
      dump(2600, "on.json") + "2700 end\n";
  testing_support::WriteFile(dir / "demo.txt", demo);
  auto run =
      testing_support::RunCommand({XIAYING_WNDCLIENT, "--headless", "--appdir", world.string(),
                                   "--play-demo", (dir / "demo.txt").string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;

  auto held = nlohmann::json::parse(ReadFile(dir / "held.json"));
  EXPECT_EQ(held["panels"]["ShItem"], true);
  EXPECT_EQ(held["panels"]["QuickBar"], true);
  const int dfMax = held["hero"]["DfMax"];

  auto off = nlohmann::json::parse(ReadFile(dir / "off.json"));
  ASSERT_EQ(off["items"].size(), 1u);
  EXPECT_EQ(off["items"][0]["slot"], 21);
  EXPECT_EQ(off["items"][0]["Name"], "布衣");
  EXPECT_EQ(off["hero"]["DfMax"], dfMax - 1);  // the clothes lent one point of defence
  EXPECT_EQ(off["panels"]["ShItem"], false);
  EXPECT_EQ(off["panels"]["PItemInf"], true);
  EXPECT_EQ(off["labels"]["ItemInf(1)"], "布衣『 』重量：3");
  EXPECT_EQ(off["labels"]["ItemInf(2)"], "防御 0-1 ");

  auto onBox = nlohmann::json::parse(ReadFile(dir / "onbox.json"));
  EXPECT_EQ(onBox["panels"]["PItemInf"], false);

  auto on = nlohmann::json::parse(ReadFile(dir / "on.json"));
  ASSERT_EQ(on["items"].size(), 1u);
  EXPECT_EQ(on["items"][0]["slot"], 5);
  EXPECT_EQ(on["hero"]["DfMax"], dfMax);
}

}  // namespace
