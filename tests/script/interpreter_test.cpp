// The script interpreter: each case is a script and the state before it, checked by what the
// dialogue panel shows afterwards and by the state the script changed.
#include "script/interpreter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "graphics/messages.h"
#include "graphics/screen_effects.h"
#include "platform/paths.h"
#include "platform/rnd.h"
#include "script/commands.h"
#include "script/conditions.h"
#include "script/dialogue.h"
#include "sim/life.h"
#include "state/game_state.h"
#include "state/loop_state.h"
#include "support/test_support.h"

namespace {

// Script lines are written with "|" for the line break in the cases below.
std::string Script(std::string_view lines) {
  // Builds the script text by replacing each | with CRLF, the line break the scripts in these
  // tests use.
  std::string text;
  for (char c : lines) {
    if (c == '|') {
      text += "\r\n";
    } else {
      text += c;
    }
  }
  return text;
}

// The six link labels joined by "/", empty ones included.
std::string Links() {
  std::string joined;
  // Lb is indexed from 1 to 6. Putting the / before every label after the first keeps empty labels
  // in place, giving ///// when all six are empty.
  for (int k = 1; k <= 6; ++k) joined += (k > 1 ? "/" : "") + script::Pspt.Lb[k];
  return joined;
}

// The message added last (the list fills from line 1 down).
std::string LastMessage() {
  std::string last;
  for (int i = 1; i <= graphics::kMessageLines; ++i)
    if (graphics::Messages[i].Life != 0) last = graphics::Messages[i].Text;
  return last;
}

void AddKind(const char* name, int hp) {
  // R is fixed at 7, which the #MOB test reads back, and MonsterKindCount is kept equal to the
  // list's Count().
  state::MonsterKind kind;
  kind.MonName = name;
  kind.Hp = hp;
  kind.R = 7;
  state::MonsterKinds.Add(kind);
  state::MonsterKindCount = state::MonsterKinds.Count();
}

class ScriptRun : public ::testing::Test {
 protected:
  // Sub-map 1 is made 200 by 200, so #MOB coordinates up to 200 fit and 201 falls outside. Two
  // monster kinds, 鸡 with 5 HP and 鹿 with 9, are made available to #MOB and #MONCK.
  void SetUp() override {
    platform::SetAppDir(testing_support::TestWorld());
    state::GameLevel = 1;
    state::Hero.Heavy = 100;
    state::Hero.SubMap = 1;
    state::SubMapCount = 1;
    state::SubMapWidth[1] = state::SubMapHeight[1] = 200;
    AddKind("鸡", 5);
    AddKind("鹿", 9);
  }
};

// One script case. before prepares the state, say and links are the expected panel contents, and
// after checks the state the script left.
struct RunCase {
  const char* script;
  std::function<void()> before;
  const char* say;    // LSay with "|" for each "\r\n"
  const char* links;  // Lb(1)..Lb(6) joined by "/"
  std::function<bool()> after;
};

TEST_F(ScriptRun, TableOfScriptsAndWhatTheyLeave) {
  auto nothing = [] {};
  auto fine = [] { return true; };
  // Text lines are upper-cased, comment lines and empty lines are dropped, @ splits a line, and a
  // blank before # makes a plain text line. #GOTO shows the label's lines first and then goes on
  // after the jump, and an unknown label is passed over. Lines inside #BUY are not shown. #END,
  // #ENDX, #MOVE, #OVER, #GAMESTOP and #GAMESTART end the run. #B12 ends up as link 1, and #B7 is
  // ignored.
  const std::vector<RunCase> cases = {
      {"你好|#B1 买东西 SHOP|#END|#LABEL SHOP|#BUY|金创药小|#ENDBUY", nothing, "你好|",
       "买东西/////", [] { return script::Interpreter.LinkTargets[1] == "SHOP"; }},
      {"hello", nothing, "HELLO|", "/////", fine},
      {";a comment||text", nothing, "TEXT|", "/////", fine},
      {" #END|after", nothing, " #END|AFTER|", "/////", fine},
      {"a@b", nothing, "A|B|", "/////", fine},
      {"#IF HP > 5|A|#ELSE|B|#ENDIF|C", nothing, "B|C|", "/////", fine},
      {"#IF HP > 5|#IF HP = 0|A|#ENDIF|B", nothing, "B|", "/////", fine},
      {"#IF HP > 5|A|#ELSE|#ELSE|B|#ENDIF", nothing, "", "/////", fine},
      {"#GOTO L|X|#END|#LABEL L|Y", nothing, "Y|X|", "/////", fine},
      {"#GOTO NOWHERE|X", nothing, "X|", "/////", fine},
      {"#BUY|#IF HP > 5|GOODS|#ENDIF|#ENDBUY|SHOWN", nothing, "SHOWN|", "/////",
       [] { return script::Interpreter.BuyMode == 0; }},
      {"#BUY|GOODS", nothing, "", "/////", [] { return script::Interpreter.BuyMode == 1; }},
      {"A|#MOVE ME 5 5|B", nothing, "A|", "/////", [] { return !script::Pspt.visible; }},
      {"A|#OVER|B", nothing, "A|", "/////", [] { return !script::Pspt.visible; }},
      {"#B1 去 OVER|#B4 右边 R|#B12 X Y|#B7 NO NO", nothing, "", "X///右边//",
       [] { return script::Interpreter.LinkTargets[1] == "Y"; }},
      {"#B2 ONLY", nothing, "", "/ONLY////",
       [] { return script::Interpreter.LinkTargets[2] == "ONLY"; }},
      {"#IF HP > 5|#B1 A B|#GIVE 金币 5|#ENDIF", nothing, "", "/////",
       [] { return state::Hero.Money == 0; }},
      {"#GAMESTOP|A", nothing, "", "/////", [] { return state::Paused; }},
      {"#GAMESTART|A", [] { state::Pause(); }, "", "/////", [] { return !state::Paused; }},
      {"#ENDX|A", nothing, "", "/////", fine},
      {"#LABEL A|#UNKNOWN|A", nothing, "A|", "/////", fine},
      {"#GIVE 金币 500|#TAKE 金币 600", nothing, "", "/////",
       [] { return state::Hero.Money == -100 && LastMessage() == "金币"; }},
      {"#WLEVELUP", [] { state::HeroItems[1].Name = "木剑"; state::HeroItems[1].Ex = 9000; },
       "", "/////", [] { return state::HeroItems[1].Ex == 10000; }},
      {"#WLEVELUP", [] { state::HeroItems[1].Ex = 9000; }, "", "/////",
       [] { return state::HeroItems[1].Ex == 9000; }},
      {"#MC5", [] { state::Hero.M[5] = "??0"; }, "", "/////",
       [] { return state::Hero.M[5] == "??1" && state::ScreenEffects[1].EffectKind == 1; }},
      {"#MC5", [] { state::Hero.M[5] = "??3"; }, "", "/////",
       [] { return state::Hero.M[5] == "??3" && state::ScreenEffects[1].EffectKind == 1; }},
      {"#GOMAP", [] { state::SubMapNames[1] = "齐扬城"; state::CamX = 20; state::CamY = 30; },
       "", "/////",
       [] { return state::Hero.MapS == 2 && state::Hero.GoX == 28 && state::Hero.GoY == 38; }},
  };
  // These values are reset before each case because earlier cases change them, while the fixture's
  // SetUp runs only once for the whole table.
  for (const RunCase& c : cases) {
    state::Hero.Money = 0;
    state::Hero.HP = 0;
    state::Paused = false;
    state::HeroItems[1] = {};
    state::ScreenEffects[1] = {};
    c.before();
    script::RunScript(Script(c.script), 1);
    // The expected text also goes through Script, so each | in say compares as CRLF.
    EXPECT_EQ(script::Pspt.LSay, Script(c.say)) << c.script;
    EXPECT_EQ(Links(), c.links) << c.script;
    EXPECT_TRUE(c.after()) << c.script;
  }
}

TEST_F(ScriptRun, ALinkClickRunsFromItsLabelAndOverClosesTheDialogue) {
  script::RunScript(Script("你好|#B1 买东西 SHOP|#B2 走 OVER|#END|#LABEL SHOP|#BUY|金创药小|#ENDBUY|再来"),
                    1);
  EXPECT_TRUE(script::Pspt.visible);
  // Clicking Lb(1) runs from the label SHOP: the #BUY lines are skipped, only 再来 is shown, and the
  // panel stays open.
  ASSERT_TRUE(script::RunDialoguePanelAction({"Lb(1)", ""}));
  EXPECT_EQ(script::Pspt.LSay, "再来\r\n");
  EXPECT_EQ(Links(), "/////");  // the jump's run empties the links but keeps their targets
  EXPECT_EQ(script::Interpreter.BuyMode, 0);
  EXPECT_TRUE(script::Pspt.visible);
  ASSERT_TRUE(script::RunDialoguePanelAction({"Lb(2)", ""}));  // the target OVER is still kept
  EXPECT_FALSE(script::Pspt.visible);
  // There is no seventh link, so the action is not handled.
  EXPECT_FALSE(script::RunDialoguePanelAction({"Lb(7)", ""}));
}

TEST_F(ScriptRun, MapModeFillsTheTextWithoutShowingThePanel) {
  state::SubMapScripts[1] = "welcome|#B1 A B";
  state::SubMapScripts[1] = Script(state::SubMapScripts[1]);
  // A second argument of −1 fills LSay and the links but leaves the panel hidden.
  script::RunScript(state::SubMapScripts[1], -1);
  EXPECT_FALSE(script::Pspt.visible);
  EXPECT_EQ(script::Pspt.LSay, "WELCOME\r\n");
  EXPECT_EQ(Links(), "A/////");
}

TEST_F(ScriptRun, AnNpcWithoutAScriptShowsAnEmptyDialogue) {
  state::SubMapNames[1] = "无名村";
  // An NPC with no script in the test world still opens the panel, with empty text, while N01's
  // script begins with 村长.
  script::OpenNpcDialogue("N无人");
  EXPECT_TRUE(script::Pspt.visible);
  EXPECT_EQ(script::Pspt.LSay, "");
  script::OpenNpcDialogue("N01");
  EXPECT_TRUE(script::Pspt.LSay.starts_with("村长：少侠来得正好。")) << script::Pspt.LSay;
  EXPECT_TRUE(script::Interpreter.NpcScript.starts_with("村长"));
}

TEST_F(ScriptRun, JumpsNestAtMost64Deep) {
  // 64 runs deep the jump ends the deepest run; each run above it goes on after its #GOTO and
  // adds its mark to the text the deepest run left.
  script::RunScript(Script("#LABEL L|#GOTO L|X"), 1);
  // The deepest of the 64 runs stops at its jump without adding text, so the 63 runs above it add
  // one X each.
  std::string expected;
  for (int i = 1; i <= 63; ++i) expected += "X\r\n";
  EXPECT_EQ(script::Pspt.LSay, expected);
  EXPECT_EQ(script::Interpreter.Depth, 0);
  EXPECT_FALSE(script::Interpreter.Stopped);
  // A jump that doubles at every level would take 2^64 runs: the step budget ends them all.
  script::RunScript(Script("#LABEL L|#GOTO L|#GOTO L|Y"), 1);
  // The step budget sets Stopped and unwinds every level back to depth 0.
  EXPECT_TRUE(script::Interpreter.Stopped);
  EXPECT_EQ(script::Interpreter.Depth, 0);
  // The next run starts afresh.
  script::RunScript("Z", 1);
  // The new run clears Stopped and shows Z as usual.
  EXPECT_EQ(script::Pspt.LSay, "Z\r\n");
}

TEST_F(ScriptRun, LinesPast999AreNotRead) {
  std::string text;
  // Lines L1 to L999 come first, then LAST as the 1000th line.
  for (int i = 1; i <= 1000; ++i) text += (i == 1000 ? "LAST" : "L" + std::to_string(i)) + "\r\n";
  script::RunScript(text, 1);
  // Only the first 999 lines are kept, so LAST is never shown while L999 is.
  EXPECT_EQ(script::Interpreter.ScriptLines->size(), 999u);
  EXPECT_EQ(script::Pspt.LSay.find("LAST"), std::string::npos);
  EXPECT_NE(script::Pspt.LSay.find("L999"), std::string::npos);
}

// ---- conditions and variables ---------------------------------------------------------------

struct VarCase {
  const char* name;
  int* field;
};

TEST_F(ScriptRun, IfReadsEveryReadableVariable) {
  state::PlayerRecord& h = state::Hero;
  const VarCase fields[] = {
      {"HP", &h.HP},         {"HPMAX", &h.HpMax},   {"MP", &h.Mp},       {"MPMAX", &h.MpMax},
      {"DC", &h.Dc},         {"DCMAX", &h.DcMax},   {"MC", &h.Mc},       {"MCMAX", &h.McMax},
      {"DF", &h.Df},         {"DFMAX", &h.DfMax},   {"DCSPEED", &h.DcSpeed}, {"NB", &h.Nb},
      {"ACC", &h.Acc},       {"LEVEL", &h.Level},   {"HEAVY", &h.Heavy}, {"MONEY", &h.Money},
      {"ET1", &h.Et[1]},     {"et40", &h.Et[40]},   {"GAMELEVEL", &state::GameLevel},
  };
  // Each readable name is set to 37 and read back. < 38.5 compares with the floor 38, so 37
  // passes. Names match without regard to case, as et40 shows.
  for (const VarCase& c : fields) {
    *c.field = 37;
    EXPECT_EQ(script::ReadScriptVar(c.name), 37) << c.name;
    EXPECT_EQ(script::IfTest(std::string("#IF ") + c.name + " = 37"), true) << c.name;
    EXPECT_EQ(script::IfTest(std::string("#IF ") + c.name + " > 37"), false) << c.name;
    EXPECT_EQ(script::IfTest(std::string("#IF ") + c.name + " < 38.5"), true) << c.name;
    *c.field = 0;
  }
  // MAPS can be read but not changed by #CHANGE, as the write test shows. VIP reads 0, RPGIM reads
  // 36 here, and RPGFZ reads 100 once Heavy is 100.
  h.MapS = 3;
  EXPECT_EQ(script::ReadScriptVar("MAPS"), 3);
  EXPECT_EQ(script::ReadScriptVar("VIP"), 0);
  EXPECT_EQ(script::ReadScriptVar("RPGIM"), 36);
  h.Heavy = 100;
  EXPECT_EQ(script::ReadScriptVar("RPGFZ"), 100);
  // Names not in the table read −1, also the write-only ones and ET0 and ET41.
  for (const char* name : {"FOO", "MF", "EX", "SPPOINT", "ET0", "ET41", "ET", "BBLEVEL"})
    EXPECT_EQ(script::ReadScriptVar(name), -1) << name;
  // FOO reads −1, which is above −2.
  EXPECT_EQ(script::IfTest("#IF FOO > -2"), true);
  // HP is back to 0 after the loop, so HP >= 10 is false.
  EXPECT_EQ(script::IfTest("#IF HP >= 10"), false);
  EXPECT_EQ(script::IfTest("#IF HP = X"), std::nullopt);  // ignored: no number to compare with
  EXPECT_EQ(script::IfTest("#IF HP = -2.5"), false);      // −2.5 is cut to −3, HP is 0
  h.HP = -3;
  EXPECT_EQ(script::IfTest("#IF HP = -2.5"), true);
  // The first fed value passes RND < 30, the second does not, and 0.999 reads as 99.
  platform::FeedRndSequence({0.29, 0.30, 0.999});
  EXPECT_EQ(script::IfTest("#IF RND < 30"), true);
  EXPECT_EQ(script::IfTest("#IF RND < 30"), false);
  EXPECT_EQ(script::ReadScriptVar("rnd"), 99);
  platform::FeedRndSequence({});
}

TEST_F(ScriptRun, ItemCheckCountsTheBagOnlyAndGoldByItsName) {
  for (int slot : {21, 30, 56, 11}) state::HeroItems[slot].Name = "铁矿石";  // 11: the quick bar
  state::Hero.Money = 250;
  struct Case {
    const char* line;
    bool result;
  };
  const Case cases[] = {
      {"#ITEMCK 铁矿石 > 2", true},   {"#ITEMCK 铁矿石 = 3", true}, {"#ITEMCK 铁矿石 > 3", false},
      {"#ITEMCK 木剑 = 0", true},     {"#ITEMCK 金币 > 249", true}, {"#ITEMCK 金币100 = 250", true},
      {"#ITEMCK 铁矿石 => 1", false},
  };
  // Only bag slots count, so three of the four stones are found. Gold is matched by the name 金币,
  // even with digits after it, and compared with Money 250. The unknown operator => gives false.
  for (const Case& c : cases) EXPECT_EQ(script::ItemCkTest(c.line), c.result) << c.line;
  // Used as a line, #ITEMCK decides like #IF whether the following lines show. The false test
  // hides A until #ENDIF, and the true one shows B.
  script::RunScript(Script("#ITEMCK 铁矿石 > 3|A|#ENDIF|#ITEMCK 铁矿石 = 3|B"), 1);
  EXPECT_EQ(script::Pspt.LSay, "B\r\n");
}

TEST_F(ScriptRun, MonsterCheckCountsTheKindInThe150Corner) {
  script::MobCommand("#MOB 鸡 10 10");
  script::MobCommand("#MOB 鸡 150 150");
  script::MobCommand("#MOB 鸡 160 5");  // outside the corner: not counted
  script::MobCommand("#MOB 鹿 20 20");
  // Monsters at (10, 10) and (150, 150) are counted, while (160, 5) lies outside the corner.
  EXPECT_EQ(script::MonCkTest("#MONCK 鸡 = 2"), true);
  EXPECT_EQ(script::MonCkTest("#MONCK 鹿 = 1"), true);
  EXPECT_EQ(script::MonCkTest("#MONCK 狼 = 0"), true);
  state::Occupancy.Set(10, 10, 0);  // a killed one leaves the grid
  EXPECT_EQ(script::MonCkTest("#MONCK 鸡 < 2"), true);
  // Not evaluated while skipping: the false #MONCK below never sets the flag again.
  script::RunScript(Script("#IF HP > 5|#MONCK 鸡 = 9|#ELSE|A|#ENDIF|#MONCK 鸡 = 9|B|#ELSE|C"), 1);
  // Only A and C show. The #MONCK inside the skipped #IF branch is not evaluated, and the later
  // false #MONCK hides B until #ELSE.
  EXPECT_EQ(script::Pspt.LSay, "A\r\nC\r\n");
}

TEST_F(ScriptRun, ChangeWritesEveryWritableVariable) {
  state::PlayerRecord& h = state::Hero;
  // BBLEVEL is written only while a spirit exists, so its level is made nonzero first.
  state::Spirit.Level = 2;
  const VarCase fields[] = {
      {"SPPOINT", &h.SpPoint}, {"SXPOINT", &h.LevelPoint}, {"EX", &h.Ex},   {"HP", &h.HP},
      {"HPMAX", &h.HpMax},     {"MP", &h.Mp},              {"MPMAX", &h.MpMax}, {"DC", &h.Dc},
      {"DCMAX", &h.DcMax},     {"MC", &h.Mc},              {"MCMAX", &h.McMax}, {"DF", &h.Df},
      {"DFMAX", &h.DfMax},     {"MF", &h.Mf},              {"MFMAX", &h.MfMax},
      {"DCSPEED", &h.DcSpeed}, {"NB", &h.Nb},              {"ACC", &h.Acc},   {"XIHP", &h.XiHP},
      {"MABI", &h.MaBi},       {"MBSP", &sim::HeroParalysis}, {"BBLEVEL", &state::Spirit.Level},
      {"HEAVY", &h.Heavy},     {"ET9", &h.Et[9]},          {"ET24", &h.Et[24]},
  };
  // For each variable, = 10.9 is cut to 10, + 5 gives 15 and − 20 gives −5, while the unknown *
  // and a non-number leave −5.
  for (const VarCase& c : fields) {
    std::string name = c.name;
    script::ChangeCommand("#CHANGE " + name + " = 10.9");
    EXPECT_EQ(*c.field, 10) << name;
    script::ChangeCommand("#change " + name + " + 5");
    EXPECT_EQ(*c.field, 15) << name;
    script::ChangeCommand("#CHANGE " + name + " - 20");
    EXPECT_EQ(*c.field, -5) << name;
    script::ChangeCommand("#CHANGE " + name + " * 3");
    EXPECT_EQ(*c.field, -5) << name;
    script::ChangeCommand("#CHANGE " + name + " = X");  // ignored
    EXPECT_EQ(*c.field, -5) << name;
  }
  h.Level = 7;
  // LEVEL can be raised by one but not lowered.
  script::ChangeCommand("#CHANGE LEVEL - 1");
  EXPECT_EQ(h.Level, 7);
  script::ChangeCommand("#CHANGE LEVEL + 1");
  EXPECT_EQ(h.Level, 8);
  script::ChangeCommand("#CHANGE HP = 2147483647");
  script::ChangeCommand("#CHANGE HP + 10");  // no bound but 32 bits
  // Adding 10 to the largest int leaves 2147483647 rather than wrapping.
  EXPECT_EQ(h.HP, 2147483647);
  script::ChangeCommand("#CHANGE MAPS = 5");  // read-only
  EXPECT_EQ(h.MapS, 0);
  state::Spirit.Level = 0;
  script::ChangeCommand("#CHANGE BBLEVEL = 3");  // no spirit summoned: none is made
  EXPECT_EQ(state::Spirit.Level, 0);
  h.Et[3] = 0;
  EXPECT_EQ(script::IfTest("#IF ET3 = 1"), false);
  script::ChangeCommand("#CHANGE ET3 = 1");
  // An ET value written by #CHANGE is what #IF then reads.
  EXPECT_EQ(script::IfTest("#IF ET3 = 1"), true);
  script::ChangeCommand("#CHANGE ET3 + 2");
  EXPECT_EQ(h.Et[3], 3);
}

TEST_F(ScriptRun, MoneyRoundsHalvesToEvenAndChimesWithItsMessage) {
  struct Case {
    const char* line;
    int money;
    const char* message;
  };
  // Money rounds half to even, 99.5 to 100 and 98.5 to 98, and the message repeats the amount as
  // written. −2 comes from 98 − 100. The unknown ? leaves Money at −2, and the last message still
  // reads 金币100.
  const Case cases[] = {
      {"#CHANGE MONEY = 99.5", 100, "金币99.5"},
      {"#CHANGE MONEY = 98.5", 98, "金币98.5"},
      {"#CHANGE MONEY - 100", -2, "金币100"},
      {"#CHANGE MONEY ? 100", -2, "金币100"},
  };
  for (const Case& c : cases) {
    script::ChangeCommand(c.line);
    EXPECT_EQ(state::Hero.Money, c.money) << c.line;
    EXPECT_EQ(LastMessage(), c.message) << c.line;
  }
}

// ---- the map --------------------------------------------------------------------------------

TEST_F(ScriptRun, MobPlacesAnIdleMonsterAndIgnoresWhatItCannotPlace) {
  // Only two lines place a monster: 鹿 at (12, 9), and 鸡 at (4, 5) once 4.7 is cut to 4. 鸡 on the
  // taken cell, the unknown 狼, x values of 0 and 201 outside the 200-wide map, and the non-number
  // X are skipped, and the script goes on.
  script::RunScript(Script("#MOB 鹿 12 9|#MOB 鸡 12 9|#MOB 狼 3 3|#MOB 鸡 0 5|#MOB 鸡 201 5|"
                           "#MOB 鸡 X 5|#MOB 鸡 4.7 5|GO ON"),
                    1);
  EXPECT_EQ(script::Pspt.LSay, "GO ON\r\n");
  ASSERT_EQ(state::MonsterCount, 2);
  // The occupancy cell names the monster by its number in the list.
  EXPECT_EQ(state::OccupancyText(state::Occupancy.Get(12, 9)), "M0001");
  EXPECT_EQ(state::OccupancyText(state::Occupancy.Get(4, 5)), "M0002");
  // Monster 1 is the 鹿: kind 2, with its kind's 9 HP and R 7, starting idle at frame 1 and step 1.
  const state::MonsterInstance& m = state::Monsters[1];
  EXPECT_EQ(m.Kind, 2);
  EXPECT_EQ(m.Hp, 9);
  EXPECT_EQ(m.R, 7);
  EXPECT_TRUE(m.State == "停");
  EXPECT_EQ(m.Frame, 1);
  EXPECT_EQ(m.Step, 1);
  state::MonsterCount = state::kMaxMonsters;  // a full list takes no more
  script::MobCommand("#MOB 鸡 50 50");
  EXPECT_EQ(state::Occupancy.Get(50, 50), 0);
  EXPECT_EQ(state::MonsterCount, state::kMaxMonsters);
}

TEST_F(ScriptRun, KillAndReviveNpcsAndClearMonsters) {
  state::SetCellText(1, 5, 6, 3, "N村长0001");
  // Killing an NPC puts a single leading * on the cell text at index 3, and a second kill adds no
  // second mark. An x of 300 or a non-number does nothing, and #UNNPC removes the mark once.
  script::RunScript(Script("#KILLNPC 5 6|#KILLNPC 5 6|#KILLNPC 300 6|#KILLNPC A 6"), 1);
  EXPECT_EQ(state::CellText(1, 5, 6, 3), "*N村长0001");
  script::RunScript(Script("#UNNPC 5 6|#UNNPC 5 6"), 1);
  EXPECT_EQ(state::CellText(1, 5, 6, 3), "N村长0001");

  script::MobCommand("#MOB 鸡 10 10");
  script::MobCommand("#MOB 鸡 11 10");
  script::MobCommand("#MOB 鸡 190 190");
  // A blocked cell sits next to the monsters to show that clearing them leaves it alone.
  state::Occupancy.Set(12, 10, state::kOccupancyBlocked);
  script::RunScript(Script("#KILLMON 10 10"), 1);
  EXPECT_EQ(state::Occupancy.Get(10, 10), 0);
  // #KILLMON clears only its own cell, so monster 2 still holds (11, 10).
  EXPECT_EQ(state::Occupancy.Get(11, 10), 2);
  script::RunScript(Script("#KILLMONALL"), 1);
  EXPECT_EQ(state::Occupancy.Get(11, 10), 0);
  // #KILLMONALL clears every monster cell, near or far.
  EXPECT_EQ(state::Occupancy.Get(190, 190), 0);
  EXPECT_EQ(state::Occupancy.Get(12, 10), state::kOccupancyBlocked);  // walls stay
}

}  // namespace
