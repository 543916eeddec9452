// Tests of the table files built from the checkout's content: the game's own readers read them
// back, two builds hold the same rows, and a bad source names its line and writes nothing.
#include "output/table_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "data/game_tables.h"
#include "data/seal.h"
#include "data/table_store.h"
#include "platform/paths.h"
#include "platform/table_db.h"

namespace {

namespace fs = std::filesystem;

// The content folder of the checkout is reached through XIAYING_SOURCE_DIR, given at build time.
const fs::path CheckoutContent = fs::path(XIAYING_SOURCE_DIR) / "content";

fs::path MakeFolder(const std::string& name) {
  // The process id keeps parallel runs apart, and wiping first makes the folder start empty.
  const fs::path path =
      fs::temp_directory_path() / ("worldgen_tables_" + std::to_string(getpid()) + "_" + name);
  fs::remove_all(path);
  fs::create_directories(path);
  return path;
}

// Every row of every table of a database file, as text, tables by name and rows in order.
std::vector<std::string> DumpRows(const fs::path& file) {
  fs::path plain = file;
  // A sealed file is unsealed in a ".plain" copy so the original stays sealed. The copy is removed
  // after reading.
  if (data::IsSealed(file)) {
    plain = file.string() + ".plain";
    fs::copy_file(file, plain, fs::copy_options::overwrite_existing);
    data::Unseal(plain);
  }
  std::vector<std::string> lines;
  platform::TableDb* db = platform::OpenTableDb(plain, data::StorePassword(), false);
  for (const std::string& table : platform::TableNames(db)) {
    std::string columns;
    for (const std::string& c : platform::ColumnNames(db, table)) columns += c + ",";
    lines.push_back(table + ": " + columns);
    const platform::DbRows rows = platform::RunStatement(
        db, "SELECT * FROM " + platform::QuoteIdentifier(table) + " ORDER BY rowid");
    for (const auto& row : rows.rows) {
      std::string line;
      for (const platform::DbValue& v : row)
        line += (v.kind == platform::DbValue::Kind::Text ? "'" + v.text + "'"
                                                         : std::to_string(v.integer)) +
                "|";
      lines.push_back(line);
    }
  }
  platform::CloseTableDb(db);
  if (plain != file) fs::remove(plain);
  return lines;
}

class TableFiles : public testing::Test {
 protected:
  // One build of the checkout's content shared by the tests that only read it.
  static void SetUpTestSuite() {
    Built = MakeFolder("built");
    ASSERT_EQ(WriteGameTables(LoadWorldContent(CheckoutContent), Built), "");
  }
  static void TearDownTestSuite() { fs::remove_all(Built); }
  static fs::path Built;
};

fs::path TableFiles::Built;

TEST_F(TableFiles, TheGameReadsTheTablesBack) {
  // Points the game's paths at the build and drops earlier resolved paths, so the readers open
  // these files and not cached ones.
  platform::SetAppDir(Built);
  platform::ForgetResolvedPaths();
  for (int level = 1; level <= 3; ++level) {
    data::LoadMonsterKinds(level);
    // Every level 1 to 3 must load all 46 kinds. After each load the monster table must still be
    // sealed on disk.
    ASSERT_EQ(state::MonsterKindCount, 46) << "Mon" << level;
    EXPECT_EQ(state::MonsterKinds[1].MonName, "鸡");
    EXPECT_EQ(state::MonsterKinds[46].MonName, "魔王");
    for (int k = 1; k <= 46; ++k) EXPECT_GT(state::MonsterKinds[k].DropCount, 0) << k;
    EXPECT_TRUE(data::IsSealed(Built / MonsterTablePath));
  }
  const auto cloth = data::LookUpItem("布衣");
  ASSERT_TRUE(cloth);
  EXPECT_EQ(cloth->Pic1, 32);
  EXPECT_EQ(cloth->Pic2, 1);
  EXPECT_EQ(cloth->Type, 12);
  EXPECT_EQ(cloth->Type2.Text(), "衣");
  EXPECT_EQ(cloth->DfMax, 1);
  EXPECT_EQ(cloth->Weight, 3);
  EXPECT_EQ(cloth->Money, 65);
  const std::string greeting = data::LookUpNpcScript("N郎中", "镇安村");
  EXPECT_EQ(greeting.rfind("郎中：", 0), 0u) << greeting;
  EXPECT_NE(greeting.find("\r\n#B1 看看货 BUY\r\n"), std::string::npos) << greeting;
  EXPECT_EQ(data::LookUpNpcScript("N02", "别处"), "");
  // The lookups must not leave the table store open.
  EXPECT_FALSE(data::StoreIsOpen());
}

TEST_F(TableFiles, TheSaveTemplateHoldsTheEmptySaveTables) {
  platform::TableDb* db =
      platform::OpenTableDb(Built / SaveTemplatePath, data::StorePassword(), false);
  const std::vector<std::string> tables = platform::TableNames(db);
  // Each save table must appear exactly once, and both must hold no rows.
  EXPECT_EQ(std::count(tables.begin(), tables.end(), "Save1"), 1);
  EXPECT_EQ(std::count(tables.begin(), tables.end(), "Save2"), 1);
  for (const char* table : {"Save1", "Save2"})
    EXPECT_TRUE(platform::RunStatement(db, std::string("SELECT * FROM ") + table).rows.empty());
  platform::CloseTableDb(db);
}

TEST_F(TableFiles, ASecondBuildHoldsTheSameRowsAndLeavesNoTemporaryFile) {
  const fs::path again = MakeFolder("again");
  ASSERT_EQ(WriteGameTables(LoadWorldContent(CheckoutContent), again), "");
  // Writing a second time over its own output must still succeed.
  ASSERT_EQ(WriteGameTables(LoadWorldContent(CheckoutContent), again), "");  // over its own files
  for (const char* path : {ItemTablePath, NpcTablePath, MonsterTablePath, SaveTemplatePath})
    EXPECT_EQ(DumpRows(Built / path), DumpRows(again / path)) << path;
  EXPECT_TRUE(data::IsSealed(again / MonsterTablePath));
  size_t files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(again))
    files += entry.is_regular_file();
  // Exactly the four table files remain, so no temporary file is left behind.
  EXPECT_EQ(files, 4u);
  fs::remove_all(again);
}

TEST(TableSources, AMistakeNamesItsLineAndNothingIsWritten) {
  struct Case {
    std::string File, Find, Replace, Where;
  };
  const Case cases[] = {
      {"tables/items.csv", "Name,Type,", "Name,Colour,", "items.csv:1: column Colour"},
      {"tables/items.csv", "布衣,12,", "布衣,十二,", "items.csv:2: column Type"},
      {"scripts/无名村/N村长.txt", ";  The elder", "; @The elder", "scripts/无名村/N村长.txt:1: \"@\""},
      {"tables/monsters.csv", "1,鸡,1,", "4,鸡,1,", "monsters.csv:2: column Level"},
      {"tables/monsters.csv", "20/金创药 \n", "20/金创药\n", "monsters.csv:2: column Items"},
      {"tables/monsters.csv", "20/金创药 \n", "20/仙丹 \n", "monsters.csv:2: column Items: no item"},
      {"tables/monsters.csv", ",12,4,40,", ",12,0,40,", "monsters.csv:2: column StepSpeed"},
      {"tables/monsters.csv", "1,鸡,1,", "1,鸡,74,", "monsters.csv:2: column Pic"},
      {"tables/items.csv", "金币,0,", "布衣,0,", "items.csv:8: a second row"},
  };
  for (const Case& c : cases) {
    const fs::path content = MakeFolder("content");
    // Without the recursive flag, only the files directly in tables are copied. Scripts sit in
    // per-place subfolders, so they are copied recursively.
    fs::copy(CheckoutContent / "tables", content / "tables");
    fs::copy(CheckoutContent / "scripts", content / "scripts", fs::copy_options::recursive);
    const fs::path source = content / c.File;
    std::ifstream in(source, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t at = text.find(c.Find);
    ASSERT_NE(at, std::string::npos) << c.Find;
    text.replace(at, c.Find.size(), c.Replace);
    // Writes the changed text back over the copy, leaving the checkout untouched.
    std::ofstream(source, std::ios::binary | std::ios::trunc) << text;
    const fs::path out = MakeFolder("out");
    const std::string error = WriteGameTables(LoadWorldContent(content), out);
    EXPECT_EQ(error.rfind(c.Where, 0), 0u) << error;
    // A failing source must leave the output folder empty.
    EXPECT_TRUE(fs::is_empty(out)) << c.Where;
    fs::remove_all(content);
    fs::remove_all(out);
  }
}

}  // namespace
