// Tests of the content linter on a small world written into a temporary folder: the clean world
// passes, and each kind of mistake is named with its file and line, every one of them in a run.
#include "check/content_check.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::string ItemRow(const std::string& name, int type, const std::string& kind, int pic1,
                    int pic2) {
  std::string row = name + "," + std::to_string(type) + "," + kind + "," + std::to_string(pic1) +
                    "," + std::to_string(pic2);
  // The 22 zeros fill Hp through NdMc, so the row has the header's 27 fields (5 + 22).
  for (int i = 0; i < 22; ++i) row += ",0";
  return row + "\n";
}

std::string MonsterRow(int level, const std::string& name) {
  return std::to_string(level) + "," + name +
         ",1,鸡,5,0,1,0,0,0,0,0,3,3,0,0,0,0,0,12,4,40,255,255,255,255,0,2/金创药小 5/金币10 \n";
}

// Two sub-maps joined by gates, an NPC with a greeting in each (the second keeps a shop), one
// monster kind in all three difficulties, and items whose pictures worldgen draws.
void WriteSmallWorld(const fs::path& root) {
  // Writing in binary mode keeps "\n" as written on every platform. The parent folders are made
  // first, because the scripts live in folders named after their sub-maps.
  auto write = [&](const std::string& file, const std::string& text) {
    fs::create_directories((root / file).parent_path());
    std::ofstream(root / file, std::ios::binary) << text;
  };
  // The lines are numbered 1 to 5 (name, size, gate, npc, monster). Expected messages such as
  // "maps/0101.txt:3" or ":5" point back at them. The gate's arrival cell (3, 8) in 0102 is free.
  write("maps/0101.txt",
        "name 村口\nsize 20 16 . #\ngate 19 8 0102 3 8\nnpc 5 5 N甲 1 1\nmonster 10 10 鸡\n");
  // The gate back arrives at (18, 8) in 0101. N乙 stands on (6, 6), which is why a #MOVE onto that
  // cell counts as blocked.
  write("maps/0102.txt", "name 田野\nsize 12 12 . #\ngate 2 8 0101 18 8\nnpc 6 6 N乙 1 2\n");
  write("tables/items.csv",
        "Name,Type,Type2,Pic1,Pic2,Hp,Mp,Dc,DcMax,DcSpeed,Mc,McMax,Df,DfMax,Mf,MfMax,Nb,XiHP,"
        "MaBi,zd,Luck,Acc,Weight,Money,NdDc,NdLevel,NdMc\n" +
            ItemRow("布衣", 12, "衣", 32, 1) + ItemRow("金币", 0, "", 1, 0) +
            ItemRow("金创药小", 1, "药", 2, 0) + ItemRow("金创药小包", 0, "包", 3, 0));
  write("tables/monsters.csv",
        "Level,MonName,Pic,Wav,Hp,Dc,DcMax,Df,DfMax,mf,MfMax,Nb,Ex,Eye,Type,ActType,XiHP,MaBi,zd,"
        "DcSpeed,StepSpeed,DcSleep,R,G,B,A,Event,Items\n" +
            MonsterRow(1, "鸡") + MonsterRow(2, "鸡") + MonsterRow(3, "鸡"));
  // N甲 has 2 lines and N乙 has 8, giving the 10 script lines that the clean world's count reports.
  // N乙's #BUY list names 金创药小, which exists.
  write("scripts/村口/N甲.txt", "甲：你好。\n#B6 离开 OVER\n");
  write("scripts/田野/N乙.txt",
        "乙：田里的活计忙不完。\n#B1 买药 SHOP\n#B6 离开 OVER\n#END\n#LABEL SHOP\n#BUY\n"
        "金创药小\n#ENDBUY\n");
}

// A change to the small world: Find replaced by Replace in File (the first time it occurs);
// an empty Find appends Replace to the file (making it); Replace "-" removes the file.
struct Edit {
  // Paths are relative to the world root and use "/" separators, as in the formatted problems.
  std::string File, Find, Replace;
};

// Each test starts from a freshly written small world and rewrites it through MakeWorld for every
// case.
class ContentCheck : public testing::Test {
 protected:
  void SetUp() override {
    // The process id in the folder name keeps test processes that run at the same time from
    // writing into one folder.
    Root = fs::temp_directory_path() / ("worldgen_check_" + std::to_string(getpid()));
    MakeWorld({});
  }
  void TearDown() override { fs::remove_all(Root); }

  // The world is deleted and written again before the edits, so no case sees the edits of an
  // earlier one. Edits apply in order, so a later edit sees an earlier one's result.
  void MakeWorld(const std::vector<Edit>& edits) {
    fs::remove_all(Root);
    WriteSmallWorld(Root);
    for (const Edit& edit : edits) {
      const fs::path path = Root / edit.File;
      if (edit.Replace == "-") {
        fs::remove(path);
        continue;
      }
      std::stringstream text;
      // A file that does not exist yet reads as empty text. An empty Find then makes a new file
      // that holds only Replace, for example a script for a sub-map that does not exist.
      text << std::ifstream(path, std::ios::binary).rdbuf();
      std::string s = text.str();
      if (edit.Find.empty()) {
        s += edit.Replace;
      } else {
        const size_t at = s.find(edit.Find);
        // A Find missing from the file fails here. The ASSERT returns from MakeWorld only, and the
        // edits after it are not applied.
        ASSERT_NE(at, std::string::npos) << edit.File << ": " << edit.Find;
        s.replace(at, edit.Find.size(), edit.Replace);
      }
      // This makes folders that only an edit introduces, such as scripts/别处.
      fs::create_directories(path.parent_path());
      std::ofstream(path, std::ios::binary) << s;
    }
  }

  std::vector<std::string> Problems() {
    std::vector<std::string> lines;
    // Each problem is formatted as "file:line: message", which is the form the cases match
    // against.
    for (const ContentProblem& p : CheckContent(Root).Problems) lines.push_back(FormatProblem(p));
    return lines;
  }

  // Whether a problem begins with `expected` ("file:line: start of the message").
  static bool Names(const std::vector<std::string>& problems, const std::string& expected) {
    // Matching a prefix lets a case give only the start of a message, so it does not depend on how
    // the message ends.
    return std::any_of(problems.begin(), problems.end(),
                       [&](const std::string& p) { return p.starts_with(expected); });
  }

  fs::path Root;
};

// Used only in failure output, to show every problem found, one per line.
std::string Join(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST_F(ContentCheck, TheSmallWorldHasNoProblemAndIsCounted) {
  const ContentReport report = CheckContent(Root);
  EXPECT_TRUE(report.Problems.empty()) << Join(Problems());
  // 0101 and 0102 are both map 1, which gives 1 map and 2 sub-maps. The three 鸡 rows are 1 kind.
  // The two scripts give the 10 lines.
  EXPECT_EQ(FormatCounts(report.Counts),
            "1 maps, 2 sub-maps, 1 monster kinds, 4 items, 2 NPCs, 10 script lines");
}

// Script lines of N甲 (the file holds only them) and the problem they give, or none (line 0).
TEST_F(ContentCheck, ScriptLinesAreCheckedAsTheGameReadsThem) {
  struct Case {
    std::string Lines;
    // 0 means the world must have no problem at all.
    int Line;
    std::string Message;
  };
  // Each case is the full text of N甲's script. The two blanks in the second #GIVE give an empty
  // third argument, so every blank splits arguments. Lower-case commands, labels and branch
  // targets are accepted, and so are the ME01 and me99 #MOVE targets.
  const Case cases[] = {
      {"#SAY 你好", 1, "unknown command #SAY"},
      {"#B12 去 OVER", 1, "unknown command #B12"},  // the game would take it for #B1
      {"#GIVE 金创药小", 1, "#GIVE: takes 2 arguments, not 1"},
      {"#GIVE 金创药小  1", 1, "#GIVE: takes 2 arguments, not 3"},
      {"#GIVE 仙丹 1", 1, "no item named \"仙丹\""},
      {"#TAKE 金创药小 一", 1, "#TAKE: \"一\" is no number"},
      {"#IF MF > 3", 1, "#IF: MF cannot be read"},
      {"#IF ET41 = 1", 1, "#IF: ET41 cannot be read"},
      {"#CHANGE GAMELEVEL = 3", 1, "#CHANGE: GAMELEVEL cannot be changed"},
      {"#CHANGE ET20 = 2", 1, "#CHANGE: ET20 is the game's own flag"},
      {"#IF HP >= 10", 1, "#IF: the operator \">=\""},
      {"#CHANGE LEVEL - 1", 1, "#CHANGE: the operator \"-\""},
      {"#GOTO 商店", 1, "#GOTO: no line \"#LABEL 商店\""},
      {"#LABEL A\n#LABEL A", 2, "a second \"#LABEL A\""},
      {"#MOVE 0103 3 8", 1, "#MOVE leads to sub-map 0103, which has no plan"},
      {"#MOVE 0102 1 1", 1, "#MOVE leads onto the blocked cell (1, 1) of 0102.txt"},
      {"#MOVE 0102 6 6", 1, "#MOVE leads onto the blocked cell (6, 6)"},  // N乙 stands there
      {"#MOVE 0102 30 3", 1, "#MOVE leads to cell (30, 3) outside 0102.txt"},
      {"#MOVE 01X2 3 3", 1, "#MOVE: \"01X2\" is neither"},
      {"#MOB 狐仙 3 3", 1, "no monster kind \"狐仙\""},
      {"#MOB 鸡 21 3", 1, "#MOB: cell (21, 3) is outside 村口 (20 x 16)"},
      {"#MOB 鸡 1 1", 1, "#MOB: cell (1, 1) is blocked"},
      {"#KILLNPC 6 6", 1, "#KILLNPC: no NPC stands on cell (6, 6) of 村口"},
      {"#BUY\n仙丹\n#ENDBUY", 2, "the shop lists \"仙丹\""},
      {"#BUY\n金创药小", 1, "#BUY without #ENDBUY"},
      {" #END", 1, "a blank before \"#\""},
      // Lines the game runs as meant.
      {"#ITEMCK 金币 > 99.5\n#GIVE 金币 100\n#give 金创药小 2\n#TAKE 金创药小 1", 0, ""},
      {"#IF ET40 = 1\n#CHANGE ET40 + 1\n#CHANGE mf = 3\n#IF RND < -2.5\n#ELSE\n#ENDIF", 0, ""},
      {"#goto shop\n#B1 买 Shop\n#B2 走 over\n#label shop", 0, ""},
      {"#MOVE 0102 3 8\n#MOVE ME01 13 13\n#MOVE me99 13 13", 0, ""},
      {"#MOB 鸡 3 3\n#MONCK 鸡 = 0\n#KILLNPC 5 5\n#UNNPC 5 5\n#KILLMON 3 3\n#KILLMONALL", 0, ""},
      {"; #SAY in a comment\n\n#OVER", 0, ""},
  };
  for (const Case& c : cases) {
    MakeWorld({{"scripts/村口/N甲.txt", "甲：你好。\n#B6 离开 OVER\n", c.Lines + "\n"}});
    const std::vector<std::string> problems = Problems();
    // The world is otherwise clean, so any problem at all here comes from the case's lines.
    if (c.Line == 0) {
      EXPECT_TRUE(problems.empty()) << c.Lines << "\n" << Join(problems);
      continue;
    }
    // The path has the file's place under the world root, with the sub-map folder's name as
    // written.
    const std::string expected =
        "scripts/村口/N甲.txt:" + std::to_string(c.Line) + ": " + c.Message;
    EXPECT_TRUE(Names(problems, expected)) << expected << "\n" << Join(problems);
  }
}

TEST_F(ContentCheck, SubMapScriptsGetTheSameChecks) {
  MakeWorld({{"maps/0101.txt", "", "script 欢迎\nscript #GIVE 仙丹 1\n"}});
  const std::vector<std::string> problems = Problems();
  // The whole list is compared, so the check also shows that nothing else in the world is
  // reported.
  EXPECT_EQ(problems, std::vector<std::string>{
                          "maps/0101.txt:7: no item named \"仙丹\" in tables/items.csv"});
}

TEST_F(ContentCheck, BrokenReferencesOfPlansTablesAndScriptsNameTheirLine) {
  // This is the first drop entry in the first monster row. Cases swap it for another item or
  // repeat it.
  const std::string drop = "2/金创药小 ";
  std::string manyDrops;
  // Thirty-one copies replace the one entry, and 5/金币10 stays, giving the 32 entries the case
  // expects.
  for (int i = 0; i < 31; ++i) manyDrops += drop;
  std::string longScript;
  for (int i = 0; i < 1000; ++i) longScript += "甲：你好。\n";
  // A sub-map with no gate. Only a #MOVE line can lead there.
  const std::string island = "name 孤岛\nsize 10 10 . #\n";
  struct Case {
    std::vector<Edit> Edits;
    std::string Expected;  // "" for none
  };
  // The spawn case counts 200 + 150 + the one monster line = 351 start places. The last three
  // cases show that an unreachable 0103 is a problem until N乙's #MOVE leads there, and that 0104
  // without 0103 is a gap in the numbering.
  const Case cases[] = {
      // Gates, NPCs and their scripts.
      {{{"maps/0101.txt", "gate 19 8 0102 3 8", "gate 19 8 0102 1 1"}},
       "maps/0101.txt:3: the gate leads onto the blocked cell (1, 1) of 0102.txt"},
      {{{"maps/0101.txt", "gate 19 8 0102 3 8", "gate 19 8 0201 3 8"}},
       "maps/0101.txt:3: the gate leads to map 0201, which has no plan"},
      {{{"scripts/田野/N乙.txt", "", "-"}}, "maps/0102.txt:4: no script scripts/田野/N乙.txt"},
      {{{"scripts/村口/N丙.txt", "", "丙：嗯。\n"}},
       "scripts/村口/N丙.txt:1: no NPC N丙 stands in 村口"},
      {{{"scripts/别处/N甲.txt", "", "甲：嗯。\n"}},
       "scripts/别处/N甲.txt:1: no sub-map is named 别处"},
      {{{"maps/0101.txt", "npc 5 5 N甲 1 1", "npc 5 5 N甲 1 60"}},
       "maps/0101.txt:4: worldgen draws no NPC sheet 60"},
      {{{"scripts/村口/N甲.txt", "", longScript}},
       "scripts/村口/N甲.txt:1000: more than 999 lines"},
      // Monster kinds in all three difficulties, and their drops.
      {{{"maps/0101.txt", "monster 10 10 鸡", "monster 10 10 狐仙"}},
       "maps/0101.txt:5: no monster kind \"狐仙\" in tables/monsters.csv"},
      {{{"tables/monsters.csv", MonsterRow(3, "鸡"), ""}},
       "maps/0101.txt:5: monster kind \"鸡\" has no row of Level 3"},
      {{{"tables/monsters.csv", drop, "2/仙丹 "}},
       "tables/monsters.csv:2: column Items: no item named \"仙丹\""},
      {{{"tables/monsters.csv", "5/金币10 ", "5/金币10"}},
       "tables/monsters.csv:2: column Items: every entry must be followed by one blank"},
      {{{"tables/monsters.csv", drop, manyDrops}},
       "tables/monsters.csv:2: column Items: 32 entries, more than 30"},
      {{{"tables/monsters.csv", ",1,鸡,5,", ",74,鸡,5,"}},
       "tables/monsters.csv:2: column Pic: worldgen draws no monster sheet 74"},
      {{{"tables/monsters.csv", "255,0,2/", "255,41,2/"}}, "tables/monsters.csv:2: column Event"},
      {{{"maps/0101.txt", "size 20 16 . #", "size 60 60 . #\nspawn 鸡 200\nspawn 鸡 150"}},
       "maps/0101.txt:1: 351 monster start places, more than 300"},
      // Items: pictures worldgen draws, bundles, names scripts can say.
      {{{"tables/items.csv", "", ItemRow("怪石", 99, "怪", 99, 0)}},
       "tables/items.csv:6: column Pic1: worldgen draws no item icon 99"},
      // Every armour Pic2 gets its sheet, except among the transformation forms' (100 up).
      {{{"tables/items.csv", ItemRow("布衣", 12, "衣", 32, 1), ItemRow("布衣", 12, "衣", 32, 101)}},
       "tables/items.csv:2: column Pic2: worldgen draws no body sheet 101"},
      {{{"tables/items.csv", "", ItemRow("魔法药小包", 0, "包", 3, 0)}},
       "tables/items.csv:6: the bundle 魔法药小包 gives 魔法药小, which is no item"},
      {{{"tables/items.csv", "", ItemRow("怪包", 0, "包", 3, 0)}},
       "tables/items.csv:6: 怪包 is used as a bundle"},
      {{{"tables/items.csv", "", ItemRow("hp药", 1, "药", 4, 0)}},
       "tables/items.csv:6: \"hp药\" has lower-case letters"},
      // Sub-maps: numbered without gaps, each reachable from the start by gates or #MOVE lines.
      {{{"maps/0103.txt", "", island}}, "maps/0103.txt:1: 孤岛 cannot be reached from the start"},
      {{{"maps/0103.txt", "", island}, {"scripts/田野/N乙.txt", "", "#MOVE 0103 3 3\n"}}, ""},
      {{{"maps/0104.txt", "", island}}, "maps/0104.txt:1: no plan 0103.txt"},
  };
  for (const Case& c : cases) {
    // Each case starts again from the untouched small world, so exactly one kind of mistake is
    // present.
    MakeWorld(c.Edits);
    const std::vector<std::string> problems = Problems();
    // An empty Expected means the edits must leave the world without any problem.
    if (c.Expected.empty())
      EXPECT_TRUE(problems.empty()) << Join(problems);
    else
      EXPECT_TRUE(Names(problems, c.Expected)) << c.Expected << "\n" << Join(problems);
  }
}

TEST_F(ContentCheck, EveryProblemOfARunIsListedInFileOrder) {
  MakeWorld({{"tables/monsters.csv", "2/金创药小 ", "2/仙丹 "},
             {"scripts/村口/N甲.txt", "", "#SAY 再见\n#GIVE 仙丹 1\n"},
             {"maps/0102.txt", "gate 2 8 0101 18 8", "gate 2 8 0101 18"}});
  // The exact list fixes the order: maps, then scripts, then tables. It also shows that one run
  // reports every problem instead of stopping at the first.
  EXPECT_EQ(Problems(), (std::vector<std::string>{
                            "maps/0102.txt:3: unknown or incomplete line \"gate 2 8 0101 18\"",
                            "scripts/村口/N甲.txt:3: unknown command #SAY",
                            "scripts/村口/N甲.txt:4: no item named \"仙丹\" in tables/items.csv",
                            "tables/monsters.csv:2: column Items: no item named \"仙丹\"",
                        }));
}

}  // namespace
