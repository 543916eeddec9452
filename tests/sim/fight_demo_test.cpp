// A whole fight played as a player plays it, through the real program: a new hero strikes the
// practice dummy beside him until it falls, picks up the sword it drops, wears it, rises two
// levels, is slain by the ghost that has been casting at him from afar, and comes back to town.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "support/demo_world.h"
#include "support/test_support.h"
#include "world/map_fixture.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::ReadFile;

// The new hero's first place, map 1 sub-map 1, becomes a bare 26 × 26 yard: the dummy east of
// his start cell (13, 13), a post north of him (so the first free cell around the dummy is the
// hero's own), the ghost five rows south and three columns east.
void WriteYard(const fs::path& world) {
  auto cell = [](int col, int row) -> map_fixture::Cell {
    if (col == 14 && row == 13) return {"", "", "M木人桩", ""};
    if (col == 13 && row == 12) return {"", "", "0", ""};  // a post north of the hero
    if (col == 16 && row == 18) return {"", "", "M索命鬼", ""};
    return {};
  };
  map_fixture::WriteMap(world, 1, {map_fixture::SubMapText("练武场", 26, 26, cell)});
}

json Dump(const fs::path& file) {
  std::string text = ReadFile(file);
  EXPECT_FALSE(text.empty()) << file;
  return text.empty() ? json::object() : json::parse(text);
}

const json* Item(const json& dump, int slot) {
  for (const json& item : dump["items"])
    if (item["slot"] == slot) return &item;
  return nullptr;
}

TEST(FightDemo, AKillADropWornTwoLevelsADeathAndTheWayBack) {
  fs::path world = testing_support::CopyOfTestWorld();
  testing_support::AddMonsterKinds(world, {
                             // never notices, always struck, drops a sword for sure
                             {"木人桩", 1, 6, 0, 0, -6, 50, 1, 0, 10, 2000, "1/木剑 "},
                             // casts from afar, slowly, and no hero survives it
                             {"索命鬼", 2, 9999, 9999, 9999, 0, 0, 8, 4, 150, 4000, ""},
                         });
  WriteYard(world);
  fs::path dir = testing_support::MakeTempDir();
  auto dump = [&](int ms, const char* name) {
    return std::to_string(ms) + " dump " + (dir / name).string() + "\n";
  };
  std::string demo =
      "seed 7\n"
      "300 keydown Return\n300 keyup Return\n900 keydown Return\n900 keyup Return\n"
      "1300 click ID\n1310 text 侠客\n1320 choose Cb 战士\n1330 click Command1\n"
      "1500 choose IdList 侠客      战士 等级：1   普通\n1510 click Command2\n"
      "1750 click I_Nm\n1900 keydown Return\n1910 keyup Return\n" +
      dump(2000, "start.json") +
      // Hold the left button on the dummy (screen cell 8, 7) until it falls.
      "2100 mousemove 400 240\n2110 mousedown left 400 240\n"
      "4700 mouseup left 400 240\n" +
      dump(5000, "killed.json") +
      // Click the hero himself to pick up what lies under him.
      "5100 mousemove 360 240\n5110 mousedown left 360 240\n5200 mouseup left 360 240\n" +
      dump(5300, "picked.json") +
      // Wear it: the bag, the sword in the first bag place, then the weapon place.
      "5400 click SysB3\n5500 click Iitem(21)\n5600 click Iitem(1)\n" + dump(5700, "worn.json") +
      // The ghost's slow spell lands about ten seconds in.
      dump(10800, "dead.json") + "10900 click Label17\n" + dump(11400, "back.json") +
      "11500 end\n";
  testing_support::WriteFile(dir / "demo.txt", demo);
  auto run =
      testing_support::RunCommand({XIAYING_WNDCLIENT, "--headless", "--appdir", world.string(),
                                   "--play-demo", (dir / "demo.txt").string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;

  json start = Dump(dir / "start.json");
  EXPECT_EQ(start["hero"]["Level"], 1);
  EXPECT_EQ(start["monsters"].size(), 2u);

  json killed = Dump(dir / "killed.json");
  EXPECT_EQ(killed["hero"]["Level"], 3);  // 50 experience: 10 for level 2, 40 for level 3
  EXPECT_EQ(killed["hero"]["Ex"], 1);     // the new hero's 1 point is left over
  ASSERT_FALSE(killed["groundItems"].empty());
  EXPECT_EQ(killed["groundItems"][0]["Name"], "木剑");
  EXPECT_EQ(killed["groundItems"][0]["X"], 13);  // under the hero: the dummy's first free ring cell
  EXPECT_EQ(killed["groundItems"][0]["Y"], 13);

  json picked = Dump(dir / "picked.json");
  ASSERT_NE(Item(picked, 21), nullptr);
  EXPECT_EQ((*Item(picked, 21))["Name"], "木剑");
  EXPECT_TRUE(picked["groundItems"].empty());

  json worn = Dump(dir / "worn.json");
  ASSERT_NE(Item(worn, 1), nullptr);
  EXPECT_EQ((*Item(worn, 1))["Name"], "木剑");
  EXPECT_EQ(Item(worn, 21), nullptr);
  EXPECT_GT(worn["hero"]["DcMax"], picked["hero"]["DcMax"]);

  json dead = Dump(dir / "dead.json");
  EXPECT_EQ(dead["hero"]["HP"], 0);
  EXPECT_EQ(dead["panels"]["PDead"], true);
  EXPECT_NE(std::find(dead["messages"].begin(), dead["messages"].end(), "你死了！"),
            dead["messages"].end());

  json back = Dump(dir / "back.json");
  EXPECT_EQ(back["panels"]["PDead"], false);
  EXPECT_EQ(back["hero"]["HeroState"], "停");
  EXPECT_EQ(back["hero"]["HP"], 34 * 3 / 10);  // three tenths of his new 34
  EXPECT_EQ(back["hero"]["Ex"], 0);            // 3% of 9 × 8 is 2, more than his 1
  EXPECT_EQ(back["hero"]["Money"], 50);        // 1% of 50 rounds down to nothing
}

}  // namespace
