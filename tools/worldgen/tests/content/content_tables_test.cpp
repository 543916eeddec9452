// Tests of the one reader of the designers' tables: rows become records field by field, and
// every mistake is one error naming the file, the line and the column, without stopping.
#include "content/content_tables.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

// A content folder holding a monster table of the given text, removed at the end.
struct MonsterFolder {
  fs::path Dir;
  // The static counter together with the process id gives every folder made in one run its own
  // name. Cases built one after another then do not share a folder.
  explicit MonsterFolder(const std::string& text) {
    static int count = 0;
    Dir = fs::temp_directory_path() /
          ("content_tables_" + std::to_string(getpid()) + "_" + std::to_string(++count));
    fs::remove_all(Dir);
    fs::create_directories(Dir / "tables");
    // MonsterSource is the table's path inside a content folder, under the tables folder made just
    // above.
    std::ofstream(Dir / MonsterSource) << text;
  }
  ~MonsterFolder() { fs::remove_all(Dir); }
};

// The 28 columns that a monster table must have, in the order the small worlds write them.
const std::string MonsterHeader =
    "Level,MonName,Pic,Wav,Hp,Dc,DcMax,Df,DfMax,mf,MfMax,Nb,Ex,Eye,Type,ActType,XiHP,MaBi,zd,"
    "DcSpeed,StepSpeed,DcSleep,R,G,B,A,Event,Items\n";

TEST(ContentTables, TheCheckoutsTablesBecomeRecordsWithoutErrors) {
  // This reads the checkout's real content, so the expectations below hold for its first item and
  // first monster rows.
  const WorldContent content = LoadWorldContent(fs::path(XIAYING_SOURCE_DIR) / "content");
  EXPECT_TRUE(content.Items.Read && content.Items.HeaderOk);
  EXPECT_TRUE(content.Monsters.Read && content.Monsters.HeaderOk);
  // The message after << is only built when the check fails, so front() is only called on a list
  // that is not empty.
  EXPECT_TRUE(content.Items.Errors.empty()) << content.Items.Errors.front();
  EXPECT_TRUE(content.Monsters.Errors.empty()) << content.Monsters.Errors.front();
  ASSERT_FALSE(content.Items.Rows.empty());
  const ItemRecord& robe = content.Items.Rows.front();
  EXPECT_EQ(robe.Line, 2);
  EXPECT_EQ(robe.Name, "布衣");
  EXPECT_EQ(robe.Type2, "衣");
  EXPECT_EQ(robe.Type, 12);
  EXPECT_EQ(robe.Pic1, 32);
  EXPECT_EQ(robe.Money, 65);
  ASSERT_FALSE(content.Monsters.Rows.empty());
  const MonsterRecord& chicken = content.Monsters.Rows.front();
  EXPECT_EQ(chicken.Level, 1);
  EXPECT_EQ(chicken.MonName, "鸡");
  EXPECT_EQ(chicken.Wav, "鸡");
  EXPECT_EQ(chicken.StepSpeed, 4);
  EXPECT_TRUE(chicken.Items.starts_with("5/金币10 ")) << chicken.Items;
}

TEST(ContentTables, EveryBadFieldIsAnErrorAndTheRowStaysWithTheOthersRead) {
  // Row 2 has "x5" in Hp and row 3 has "y" in A. Items is empty in both.
  const MonsterFolder folder(MonsterHeader +
                             "1,鸡,1,鸡,x5,0,1,0,0,0,0,0,3,3,0,0,0,0,0,12,4,40,255,255,255,255,0,\n"
                             "2,鸡,1,鸡,10,0,1,0,0,0,0,0,3,3,0,0,0,0,0,12,4,40,255,255,255,y,0,\n");
  const MonsterTable table = LoadMonsterTable(folder.Dir);
  EXPECT_TRUE(table.Read && table.HeaderOk);
  ASSERT_EQ(table.Errors.size(), 2u);
  // Each error names the file, the line, the column and the rejected text.
  EXPECT_EQ(table.Errors[0], "monsters.csv:2: column Hp: 'x5' is not a whole number");
  EXPECT_EQ(table.Errors[1], "monsters.csv:3: column A: 'y' is not a whole number");
  ASSERT_EQ(table.Rows.size(), 2u);
  EXPECT_EQ(table.Rows[0].BadColumns, (std::vector<std::string>{"Hp"}));
  // The bad field reads as 0 and is listed in BadColumns. The fields after it, such as DcSpeed,
  // are still read.
  EXPECT_EQ(table.Rows[0].Hp, 0);
  EXPECT_EQ(table.Rows[0].DcSpeed, 12);
  EXPECT_EQ(table.Rows[1].Hp, 10);
  EXPECT_EQ(table.Rows[1].Line, 3);
}

TEST(ContentTables, AWrongHeaderIsOneErrorAndAMissingFileNoRows) {
  struct Case {
    std::string Header, Error;
  };
  const Case cases[] = {
      {"Level,MonName,Colour\n", "monsters.csv:1: column Colour is not a column of the table"},
      {"Level,MonName,MonName\n", "monsters.csv:1: column MonName twice"},
      {"Level,MonName,Pic\n", "monsters.csv:1: no column Wav"},
  };
  for (const Case& c : cases) {
    // The three-field row matches each three-column header.
    const MonsterFolder folder(c.Header + "1,鸡,7\n");
    const MonsterTable table = LoadMonsterTable(folder.Dir);
    EXPECT_TRUE(table.Read) << c.Header;
    EXPECT_FALSE(table.HeaderOk) << c.Header;
    ASSERT_FALSE(table.Errors.empty()) << c.Header;
    EXPECT_EQ(table.Errors.front(), c.Error);
    // The rows are still there for the art, with what the header has.
    ASSERT_EQ(table.Rows.size(), 1u) << c.Header;
    EXPECT_EQ(table.Rows[0].MonName, "鸡");
  }
  // A folder that does not exist gives Read false, no rows and one error naming items.csv.
  const ItemTable missing = LoadItemTable(fs::temp_directory_path() / "no such content");
  EXPECT_FALSE(missing.Read);
  EXPECT_TRUE(missing.Rows.empty());
  ASSERT_EQ(missing.Errors.size(), 1u);
  EXPECT_NE(missing.Errors[0].find("items.csv: cannot read"), std::string::npos);
}

}  // namespace
