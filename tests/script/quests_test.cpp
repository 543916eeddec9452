// The story of the default world played through the real program: for each quest the hero is
// put where the walkthrough has him talk (heroedit places a tester's save where a walk or a
// boss fight would take long), the NPC is clicked, the links are followed, and the event flags
// and gifts the walkthrough names are checked by dump. The last visit ends the game.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>

#include "data/save_file.h"
#include "platform/paths.h"
#include "script/commands.h"
#include "script/dialogue.h"
#include "script/interpreter.h"
#include "state/game_state.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::ReadFile;
using testing_support::RunCommand;
using testing_support::WriteFile;

// The default world (the one the test run built beside the test world, else one built here once
// for the test program from the game's own content) with one new warrior 侠客 made through the
// menu; each test plays on a copy.
const fs::path& WorldWithNewHero() {
  static const fs::path world = [] {
    fs::path dir = testing_support::MakeTempDir(), built = dir / "built", hero = dir / "hero";
    const fs::path prebuilt = testing_support::TestWorld().parent_path() / "default_world";
    if (fs::exists(prebuilt / "date")) {
      built = prebuilt;  // a played demo works on a copy: the prebuilt world stays as it is
    } else {
      auto made = RunCommand({XIAYING_WORLDGEN, "--content", XIAYING_CONTENT, "--out",
                              built.string(), "--seed", "7"});
      EXPECT_EQ(made.exitCode, 0) << made.output;
    }
    WriteFile(dir / "create.txt",
              "seed 7\n300 keydown Return\n300 keyup Return\n900 keydown Return\n"
              "900 keyup Return\n1300 click ID\n1310 text 侠客\n1320 choose Cb 战士\n"
              "1330 click Command1\n1400 end\n");
    auto created = RunCommand({XIAYING_WNDCLIENT, "--headless", "--appdir", built.string(),
                               "--play-demo", (dir / "create.txt").string(), "--keep",
                               hero.string()});
    EXPECT_EQ(created.exitCode, 0) << created.output;
    return hero;
  }();
  return world;
}

// Where a visit happens: the NPC's cell; the hero stands two rows below it.
struct Place {
  int map, subMap, col, row;
};

struct Visit {
  const char* name;
  std::vector<std::string> edits;  // heroedit fields before the visit
  int level;                       // the hero's level as the roster lists it
  Place npc;
  std::vector<int> links;          // Lb(k) clicked in order after the NPC
  const char* firstWords;          // the beginning of the NPC's first answer
  std::vector<std::pair<std::string, int>> flags;  // Et fields after the visit
  std::vector<std::string> gifts;                  // item names in the bag after it
  std::vector<std::string> gone;                   // item names no longer carried
};

// The demo lines up to the hero standing in the world: the roster, 故事继续, 普通.
std::string EnterWorld(int level) {
  std::string levelText = std::to_string(level);
  std::string line = "侠客      战士 等级：" + levelText + std::string(levelText.size() < 2 ? 2 : 1, ' ') +
                     " 普通";
  return "seed 7\n300 keydown Return\n300 keyup Return\n900 keydown Return\n900 keyup Return\n"
         "1500 choose IdList " + line + "\n1510 click Command2\n1750 click I_Nm\n"
         "1900 keydown Return\n1910 keyup Return\n";
}

// A left click on the NPC's cell: the hero stands in the view's eighth column and row, two rows
// below the NPC, so the NPC is in the eighth column and the sixth row (48 × 32 pixels a cell).
std::string ClickNpc(int ms) {
  const int x = 48 * 7 + 24, y = 32 * 5 + 16;
  return std::to_string(ms) + " mousedown left " + std::to_string(x) + " " + std::to_string(y) +
         "\n" + std::to_string(ms + 10) + " mouseup left " + std::to_string(x) + " " +
         std::to_string(y) + "\n";
}

struct Played {
  testing_support::RunResult run;
  json talk, done;
  fs::path world;
};

// Copies the hero's world, edits the save, plays the visit and reads its two dumps: just after
// the NPC's first answer and after the last link.
// `after` are demo lines with times counted from the last link's click.
Played PlayVisit(const Visit& v, const std::vector<std::pair<int, std::string>>& after = {},
                 int endAfterMs = 100) {
  Played p;
  fs::path dir = testing_support::MakeTempDir();
  p.world = dir / "world";
  fs::copy(WorldWithNewHero(), p.world, fs::copy_options::recursive);
  std::vector<std::string> edit{XIAYING_HEROEDIT, (p.world / "Save/侠客.qxs").string(),
                                "GoMain=" + std::to_string(v.npc.map),
                                "GoSub=" + std::to_string(v.npc.subMap),
                                "GoX=" + std::to_string(v.npc.col),
                                "GoY=" + std::to_string(v.npc.row + 2)};
  edit.insert(edit.end(), v.edits.begin(), v.edits.end());
  auto edited = RunCommand(edit);
  EXPECT_EQ(edited.exitCode, 0) << edited.output;

  std::string demo = EnterWorld(v.level) + ClickNpc(2500) + "2700 dump " +
                     (dir / "talk.json").string() + "\n";
  int ms = 2800;
  for (int k : v.links) {
    demo += std::to_string(ms) + " click Lb(" + std::to_string(k) + ")\n";
    ms += 200;
  }
  demo += std::to_string(ms) + " dump " + (dir / "done.json").string() + "\n";
  for (const auto& [later, line] : after) demo += std::to_string(ms + later) + " " + line + "\n";
  demo += std::to_string(ms + endAfterMs) + " end\n";
  WriteFile(dir / "demo.txt", demo);
  p.run = RunCommand({XIAYING_WNDCLIENT, "--headless", "--appdir", p.world.string(),
                      "--play-demo", (dir / "demo.txt").string(), "--keep",
                      (dir / "kept").string()});
  p.world = dir / "kept";
  if (fs::exists(dir / "talk.json")) p.talk = json::parse(ReadFile(dir / "talk.json"));
  if (fs::exists(dir / "done.json")) p.done = json::parse(ReadFile(dir / "done.json"));
  return p;
}

int CountCarried(const json& dump, const std::string& name) {
  int n = 0;
  for (const json& item : dump["items"]) n += item["Name"] == name ? 1 : 0;
  return n;
}

class QuestVisit : public ::testing::TestWithParam<Visit> {};

TEST_P(QuestVisit, AdvancesTheFlagsTheWalkthroughNames) {
  const Visit& v = GetParam();
  Played p = PlayVisit(v);
  ASSERT_EQ(p.run.exitCode, 0) << p.run.output;
  ASSERT_FALSE(p.talk.is_null());
  EXPECT_TRUE(p.talk["panels"]["Pspt"]);
  std::string said = p.talk["labels"]["LSay"];
  EXPECT_TRUE(said.starts_with(v.firstWords)) << said;
  for (const auto& [flag, value] : v.flags) EXPECT_EQ(p.done["hero"][flag], value) << flag;
  for (const std::string& gift : v.gifts) EXPECT_GT(CountCarried(p.done, gift), 0) << gift;
  for (const std::string& item : v.gone) EXPECT_EQ(CountCarried(p.done, item), 0) << item;
  EXPECT_FALSE(p.done["panels"]["Pspt"]);  // each visit ends on a link to OVER
  EXPECT_FALSE(p.done["paused"]);
}

const Place kElder{1, 1, 12, 11}, kZhenanGuide{2, 1, 30, 16}, kZhenanSmith{2, 1, 38, 11},
    kGuard{3, 1, 38, 47}, kApothecary{3, 1, 48, 41}, kFisherWoman{33, 1, 32, 36},
    kTaoist{12, 1, 54, 13}, kHerbalist{12, 1, 12, 25}, kTeaWoman{35, 1, 63, 11},
    kXinyueGuide{35, 1, 56, 35};

INSTANTIATE_TEST_SUITE_P(
    Story, QuestVisit,
    ::testing::Values(
        Visit{"ElderGivesTheLetter", {}, 1, kElder, {1, 1, 6}, "村长：孩子，你总算醒了。",
              {{"Et1", 1}}, {"村长书信", "金创药小"}, {}},
        Visit{"GuideTakesTheLetter", {"Et1=1", "Slot21=村长书信"}, 1, kZhenanGuide, {6},
              "向导：无名村村长的信？", {{"Et1", 2}, {"Et2", 1}}, {}, {"村长书信"}},
        Visit{"GuideTakesTheBanditToken", {"Et1=2", "Et2=1", "Slot21=山贼令牌"}, 1,
              kZhenanGuide, {6}, "向导：山贼令牌！", {{"Et2", 2}}, {"回城卷"}, {"山贼令牌"}},
        Visit{"SmithAsksForTheTusk", {"Level=6"}, 6, kZhenanSmith, {6}, "铁匠：叮叮当当",
              {{"Et3", 1}}, {}, {}},
        Visit{"SmithTakesTheTusk", {"Level=6", "Et3=1", "Slot21=野猪獠牙", "Slot1=木剑"}, 6,
              kZhenanSmith, {6}, "铁匠：好大的獠牙！", {{"Et3", 2}}, {}, {"野猪獠牙"}},
        Visit{"GuardSendsToTheTomb", {"Level=12"}, 12, kGuard, {1, 6}, "守城兵士：城里不许闹事",
              {{"Et4", 1}}, {}, {}},
        Visit{"GuardTakesTheTombKey", {"Level=12", "Et4=1", "Slot21=古墓钥匙"}, 12, kGuard, {6},
              "守城兵士：这是古墓墓室的钥匙", {{"Et4", 2}, {"Et30", 0}}, {}, {"古墓钥匙"}},
        Visit{"FisherWomanGivesTheChart", {"Et4=2", "Et30=1"}, 1, kFisherWoman, {6},
              "渔家婆婆：新月岛？", {{"Et6", 1}}, {"新月岛海图"}, {}},
        Visit{"TaoistTakesTheJade", {"Et30=1", "Et33=1", "Slot21=镇墓玉石", "M5=??0"}, 1,
              kTaoist, {1, 6}, "道长：无量天尊！这便是", {{"Et7", 2}}, {}, {"镇墓玉石"}},
        Visit{"ApothecaryAsksForTheSac", {}, 1, kApothecary, {2, 6}, "", {{"Et5", 1}}, {}, {}},
        Visit{"ApothecaryTakesTheSac", {"Et5=1", "Slot21=蛛后毒囊"}, 1, kApothecary, {2, 6}, "",
              {{"Et5", 2}}, {"解毒药"}, {"蛛后毒囊"}},
        Visit{"HerbalistAsksForTheScroll", {}, 1, kHerbalist, {2, 6}, "", {{"Et9", 1}}, {}, {}},
        Visit{"HerbalistTakesTheScroll", {"Et9=1", "Slot21=罗魔经卷"}, 1, kHerbalist, {2, 6}, "",
              {{"Et9", 2}}, {"天仙玉露"}, {"罗魔经卷"}},
        Visit{"TeaWomanRewardsTheValley", {"Et8=1"}, 1, kTeaWoman, {6}, "", {{"Et8", 2}},
              {"天仙玉露包"}, {}},
        Visit{"GuideReadsTheBloodLetter", {"Et38=1", "Slot21=修罗血书"}, 1, kXinyueGuide, {6}, "",
              {{"Et10", 1}, {"Et38", 1}}, {}, {"修罗血书"}}),
    [](const ::testing::TestParamInfo<Visit>& info) { return std::string(info.param.name); });

TEST(QuestEnding, TheElderClosesTheStoryAndTheNextDifficultyOpens) {
  Visit v{"Ending", {"Et39=1", "Et30=1", "Et33=1", "Et7=2", "Et38=1", "Et10=1"}, 1, kElder,
          {1, 1}, "村长：孩子……你回来了！", {}, {}, {}};
  // 告辞 ends the game: three closing pictures, each until a key, then the program ends, long
  // before the demo's end line; the program says so by its exit code.
  std::vector<std::pair<int, std::string>> keys;
  for (int i = 1; i <= 3; ++i) {
    keys.push_back({1000 * i, "keydown Return"});
    keys.push_back({1000 * i + 10, "keyup Return"});
  }
  Played p = PlayVisit(v, keys, 20000);
  EXPECT_EQ(p.run.exitCode, 3) << p.run.output;
  ASSERT_FALSE(p.talk.is_null());
  EXPECT_EQ(p.talk["labels"]["Lb(1)"], "一切都结束了");
  EXPECT_TRUE(p.talk["paused"]);
  data::ReadSave(p.world / "Save/侠客.qxs", "侠客");
  EXPECT_EQ(state::Hero.Et[20], 1);  // 困难 is open
  for (int flag : {1, 7, 10, 30, 33, 38, 39}) EXPECT_EQ(state::Hero.Et[flag], 0) << flag;
  EXPECT_EQ(state::Hero.GoMain, 1);
  EXPECT_EQ(state::Hero.GoX, 13);
}

// The boss rooms' scripts place their boss on entry, once the story has come so far and until
// the boss is dead.
TEST(QuestBoss, TheGoldDemonWaitsInHisDenOnlyAfterTheTomb) {
  struct Case {
    std::vector<std::string> edits;
    bool there;
  };
  for (const Case& c : {Case{{"Et4=2"}, true}, Case{{"Et4=2", "Et30=1"}, false},
                        Case{{"Et4=1"}, false}}) {
    fs::path dir = testing_support::MakeTempDir(), world = dir / "world";
    fs::copy(WorldWithNewHero(), world, fs::copy_options::recursive);
    std::vector<std::string> edit{XIAYING_HEROEDIT, (world / "Save/侠客.qxs").string(),
                                  "GoMain=6", "GoSub=3", "GoX=30", "GoY=20"};
    edit.insert(edit.end(), c.edits.begin(), c.edits.end());
    ASSERT_EQ(RunCommand(edit).exitCode, 0);
    WriteFile(dir / "demo.txt", EnterWorld(1) + "2100 dump " + (dir / "in.json").string() +
                                    "\n2200 end\n");
    auto run = RunCommand({XIAYING_WNDCLIENT, "--headless", "--appdir", world.string(),
                           "--play-demo", (dir / "demo.txt").string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    json in = json::parse(ReadFile(dir / "in.json"));
    bool found = false;
    for (const json& m : in["monsters"]) found = found || m["kind"] == "金魔";
    EXPECT_EQ(found, c.there) << c.edits.back();
  }
}

// Every NPC script of the default world, run for a new hero who has seen every town: each says
// something, and each link leads to OVER or to a label its script has.
TEST(QuestScripts, EveryNpcTalksAndItsLinksLeadSomewhere) {
  platform::SetAppDir(testing_support::TestWorld());
  state::GameLevel = 1;
  state::Hero.SubMap = state::SubMapCount = 1;
  state::SubMapWidth[1] = state::SubMapHeight[1] = 200;
  int scripts = 0;
  const fs::path all = fs::path(XIAYING_CONTENT) / "scripts";
  for (const auto& entry : fs::recursive_directory_iterator(all)) {
    if (entry.path().extension() != ".txt") continue;
    ++scripts;
    state::Hero.MapS = 5;
    state::Hero.Heavy = 100;
    script::RunScript(ReadFile(entry.path()), 1);
    const std::string who = entry.path().parent_path().filename().string() + "/" +
                            entry.path().filename().string();
    EXPECT_FALSE(script::Pspt.LSay.empty()) << who;
    int links = 0;
    for (int k = 1; k <= 6; ++k) {
      if (script::Pspt.Lb[k].empty()) continue;
      ++links;
      const std::string target = script::Interpreter.LinkTargets[k];
      if (target == "OVER") continue;
      const auto& lines = *script::Interpreter.ScriptLines;
      EXPECT_NE(std::find(lines.begin(), lines.end(), "#LABEL " + target), lines.end())
          << who << " → " << target;
    }
    EXPECT_GT(links, 0) << who;  // nobody leaves the hero without a way out but 关闭
    script::CloseNpcPanels();
  }
  EXPECT_EQ(scripts, 46);
}

// The valley village: its entry hides the child while the bandits hold it, and the old woman
// frees it only when no bandit is left (her script as the game ships it).
TEST(QuestValley, TheChildComesOutWhenNoBanditIsLeft) {
  platform::SetAppDir(testing_support::TestWorld());
  state::GameLevel = 1;
  state::Hero.SubMap = 1;
  state::SubMapCount = 1;
  state::SubMapWidth[1] = state::SubMapHeight[1] = 200;
  state::MonsterKind bandit;
  bandit.MonName = "山贼";
  state::MonsterKinds.Add(bandit);
  state::MonsterKindCount = 1;
  state::SetCellText(1, 46, 38, 3, "N小孩0001");
  state::SubMapScripts[1] =
      "村中一片狼藉。\r\n#IF ET8 = 0\r\n#KILLNPC 46 38\r\n#ENDIF";  // as 山谷村庄's plan has it
  script::RunScript(state::SubMapScripts[1], -1);
  EXPECT_EQ(state::CellText(1, 46, 38, 3), "*N小孩0001");
  EXPECT_FALSE(script::Pspt.visible);

  const std::string oldWoman =
      ReadFile(fs::path(XIAYING_CONTENT) / "scripts/山谷村庄/N老婆婆.txt");
  script::MobCommand("#MOB 山贼 60 60");
  script::RunScript(oldWoman, 1);
  EXPECT_TRUE(script::Pspt.LSay.starts_with("老婆婆：山贼把村子占了")) << script::Pspt.LSay;
  EXPECT_EQ(state::Hero.Et[8], 0);
  state::Occupancy.Set(60, 60, 0);  // the last bandit falls
  script::RunScript(oldWoman, 1);
  EXPECT_TRUE(script::Pspt.LSay.starts_with("老婆婆：山贼……都被你打跑了？")) << script::Pspt.LSay;
  EXPECT_EQ(state::CellText(1, 46, 38, 3), "N小孩0001");
  EXPECT_EQ(state::Hero.Et[8], 1);
  EXPECT_EQ(script::Pspt.Lb[6], "不必客气");
}

}  // namespace
