// Each class learns a skill of its own on the skill page, binds it to F1 from the key strip,
// selects it with the key and uses it on a practice dummy, all played through the real program
// and checked by dump: the warrior's shock slash, the Taoist's snow, the wizard's lightning.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/demo_world.h"
#include "support/test_support.h"
#include "world/map_fixture.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::ReadFile;

constexpr int kDummyHp = 500;

struct ClassCase {
  const char* zhiYe;
  std::vector<std::string> edits;  // heroedit fields: the skills before it and the points for it
  int skill;
  const char* use;                 // demo lines that use the selected skill, from 3000 ms on
  int mpSpentPerUse;
};

// A dummy east of the new hero's cell (13, 13) that never dodges. It sees only next to itself,
// so it turns on the hero at once and then stays beside him, striking and resting, instead of
// wandering off.
fs::path MakeYard() {
  fs::path world = testing_support::CopyOfTestWorld();
  testing_support::AddMonsterKinds(world, {{"木人桩", 1, kDummyHp, 0, 0, -6, 1, 1, 0, 10, 2000, ""}});
  auto cell = [](int col, int row) -> map_fixture::Cell {
    if (col == 14 && row == 13) return {"", "", "M木人桩", ""};
    return {};
  };
  map_fixture::WriteMap(world, 1, {map_fixture::SubMapText("练武场", 26, 26, cell)});
  return world;
}

std::string Menu(const char* zhiYe, bool create) {
  std::string lines = "seed 7\n300 keydown Return\n300 keyup Return\n900 keydown Return\n900 keyup Return\n";
  if (create)
    return lines + "1300 click ID\n1310 text 侠客\n1320 choose Cb " + zhiYe +
           "\n1330 click Command1\n1400 end\n";
  return lines + "1500 choose IdList 侠客      " + zhiYe +
         " 等级：1   普通\n1510 click Command2\n1750 click I_Nm\n1900 keydown Return\n"
         "1910 keyup Return\n";
}

class ClassDemo : public ::testing::TestWithParam<ClassCase> {};

TEST_P(ClassDemo, LearnsBindsSelectsAndUsesItsSkill) {
  const ClassCase& c = GetParam();
  fs::path yard = MakeYard(), dir = testing_support::MakeTempDir(), hero = dir / "world";
  // The new hero is made through the menu; playback works on a copy, kept to go on with.
  testing_support::WriteFile(dir / "create.txt", Menu(c.zhiYe, true));
  auto made = testing_support::RunCommand({XIAYING_WNDCLIENT, "--headless", "--appdir",
                                           yard.string(), "--play-demo",
                                           (dir / "create.txt").string(), "--keep", hero.string()});
  ASSERT_EQ(made.exitCode, 0) << made.output;
  std::vector<std::string> edit{XIAYING_HEROEDIT, (hero / "Save/侠客.qxs").string(), "Mp=200",
                                "MpMax=200"};
  edit.insert(edit.end(), c.edits.begin(), c.edits.end());
  auto edited = testing_support::RunCommand(edit);
  ASSERT_EQ(edited.exitCode, 0) << edited.output;

  auto dump = [&](int ms, const char* name) {
    return std::to_string(ms) + " dump " + (dir / name).string() + "\n";
  };
  std::string icon = "McI(" + std::to_string(c.skill) + ")";
  std::string demo = Menu(c.zhiYe, false) + "2000 click SysB4\n2100 click " + icon +
                     "\n2200 click Lsply\n2300 click " + icon + " right\n2400 click F(1)\n" +
                     "2500 click SysB4\n2600 keydown F1\n2610 keyup F1\n" + dump(2700, "ready.json") +
                     c.use + dump(8000, "used.json") + "8100 end\n";
  testing_support::WriteFile(dir / "demo.txt", demo);
  auto run = testing_support::RunCommand({XIAYING_WNDCLIENT, "--headless", "--appdir",
                                          hero.string(), "--play-demo", (dir / "demo.txt").string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;

  json ready = json::parse(ReadFile(dir / "ready.json"));
  std::string record = ready["hero"]["M" + std::to_string(c.skill)];
  EXPECT_EQ(record, "F11");  // learnt to level 1 and bound to F1
  EXPECT_EQ(ready["hero"]["SpPoint"], 0);
  EXPECT_EQ(ready["hero"]["NowMc"], c.skill);
  EXPECT_EQ(ready["hero"]["Mp"], 200);

  json used = json::parse(ReadFile(dir / "used.json"));
  int mp = used["hero"]["Mp"];
  EXPECT_LT(mp, 200);
  EXPECT_EQ((200 - mp) % c.mpSpentPerUse, 0) << mp;  // natural regeneration is too slow to show
  ASSERT_EQ(used["monsters"].size(), 1u);
  EXPECT_LT(used["monsters"][0]["Hp"], kDummyHp);
}

INSTANTIATE_TEST_SUITE_P(
    EachClass, ClassDemo,
    ::testing::Values(
        // The warrior's shock slash: switched on by its key, it bursts from every swing.
        ClassCase{"战士", {"M1=??2", "M2=??2", "M3=??2", "SpPoint=9"}, 4,
                  "3000 mousemove 400 240\n3010 mousedown left 400 240\n7000 mouseup left 400 240\n",
                  4},
        // The Taoist's snow: cast once, it bites every monster in the lower view for a while.
        ClassCase{"道士", {"M9=??2", "SpPoint=6"}, 10,
                  "3000 mousemove 400 240\n3010 mousedown right 400 240\n3400 mouseup right 400 240\n",
                  80},
        // The wizard's lightning on the dummy, once every second and a half while held.
        ClassCase{"法师", {"SpPoint=1"}, 11,
                  "3000 mousemove 400 240\n3010 mousedown right 400 240\n7000 mouseup right 400 240\n",
                  2}),
    [](const ::testing::TestParamInfo<ClassCase>& info) {
      return std::string(info.param.skill == 4 ? "Warrior" : info.param.skill == 10 ? "Taoist"
                                                                                    : "Wizard");
    });

}  // namespace
