// Seals and the game tables: drop lists, monster kinds, items and NPC scripts.
#include "data/game_tables.h"

#include <gtest/gtest.h>

#include "data/seal.h"
#include "data/table_store.h"
#include "platform/paths.h"
#include "platform/table_db.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::WriteFile;

// Unsealing a file with no seal leaves it as it is. Sealing adds 20 bytes (30 + 20), a second seal
// changes nothing, and unsealing gives the bytes back without leaving a ".tmp" file.
TEST(Seal, TwiceIsOnceAndUnsealingAPlainFileChangesNothing) {
  fs::path file = testing_support::MakeTempDir() / "a.dat";
  WriteFile(file, "SQLite format 3 and more bytes");
  data::Unseal(file);
  EXPECT_EQ(ReadFile(file), "SQLite format 3 and more bytes");
  data::Seal(file);
  std::string sealed = ReadFile(file);
  EXPECT_EQ(sealed.size(), 30u + 20u);
  EXPECT_TRUE(data::IsSealed(file));
  data::Seal(file);
  EXPECT_EQ(ReadFile(file), sealed);
  data::Unseal(file);
  EXPECT_EQ(ReadFile(file), "SQLite format 3 and more bytes");
  EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
}

TEST(Seal, OnlyTheExactBytesCountAsTheSeal) {
  // Twenty bytes with the seal's sum but not its bytes are not a seal.
  std::string fake(data::kSeal.rbegin(), data::kSeal.rend());
  // The reversed seal has the same byte sum, so only an exact byte compare tells it apart. A file
  // shorter than the seal, "short" of five bytes, still gets the 20 bytes, making 25.
  fs::path file = testing_support::MakeTempDir() / "b.dat";
  WriteFile(file, fake + "body");
  EXPECT_FALSE(data::IsSealed(file));
  data::Unseal(file);
  EXPECT_EQ(ReadFile(file), fake + "body");
  WriteFile(file, "short");
  data::Seal(file);
  EXPECT_EQ(ReadFile(file).size(), 25u);
}

TEST(Drops, EntriesNeedTheirTrailingBlank) {
  struct Case {
    std::string items;
    int count;
    std::string firstName, firstChance;
  };
  std::string thirtyOne;
  // Builds 31 entries, "5/物0 " through "5/物30 ".
  for (int i = 0; i < 31; ++i) thirtyOne += "5/物" + std::to_string(i) + " ";
  // An entry counts only when it ends in a blank: "10/小红药" without one gives 0. Thirty-one entries
  // give 30. Drops[1] is the first entry, and its chance is kept as text.
  const Case cases[] = {
      {"10/小红药", 0, "", ""},
      {"10/小红药 ", 1, "小红药", "10"},
      {"3/金币20 100/布衣 ", 2, "金币20", "3"},
      {"", 0, "", ""},
      {"坏 7/蟾酥 ", 1, "蟾酥", "7"},  // an entry without "/" is no drop
      {thirtyOne, 30, "物0", "5"},
  };
  for (const Case& c : cases) {
    state::MonsterKind kind;
    data::ParseDrops(c.items, kind);
    EXPECT_EQ(kind.DropCount, c.count) << c.items;
    if (c.count > 0) {
      EXPECT_EQ(kind.Drops[1].ItemName, c.firstName) << c.items;
      EXPECT_EQ(kind.Drops[1].Chance, c.firstChance) << c.items;
    }
  }
}

class GameTables : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test gets a fresh folder: Date/Rpg/21.dat with the monster tables, Date/Mon/74.dat with
    // items and 75.dat with NPC scripts. Only 21.dat is sealed.
    dir_ = testing_support::MakeTempDir();
    platform::SetAppDir(dir_);
    fs::create_directories(dir_ / "Date/Rpg");
    fs::create_directories(dir_ / "Date/Mon");
    // Mon1 holds a chicken with R 255 and two drops, and a boar whose Wav and Dc are never set.
    // Mon2's only row has StepSpeed 0, the row the refusal test relies on.
    Build(dir_ / "Date/Rpg/21.dat",
          {"CREATE TABLE Mon1 (MonName TEXT, Pic INT, Wav TEXT, Hp INT, Dc INT, DcMax INT, Df INT,"
           " DfMax INT, mf INT, MfMax INT, Nb INT, Ex INT, Eye INT, Type INT, ActType INT,"
           " XiHP INT, MaBi INT, zd INT, DcSpeed INT, StepSpeed INT, DcSleep INT, R INT, G INT,"
           " B INT, A INT, Event INT, Items TEXT)",
           "INSERT INTO Mon1 (MonName, Pic, Hp, DcSpeed, StepSpeed, R, Items) VALUES"
           " ('鸡', 1, 5, 10, 4, 255, '2/鸡肉 10/小红药 ')",
           "INSERT INTO Mon1 (MonName, Pic, Hp, DcSpeed, StepSpeed) VALUES ('野猪', 2, 40, 8, 3)",
           "CREATE TABLE Mon2 (MonName TEXT, DcSpeed INT, StepSpeed INT)",
           "INSERT INTO Mon2 VALUES ('鸡', 10, 0)"});
    data::Seal(dir_ / "Date/Rpg/21.dat");
    // 74.dat has two rows named 金创药: the first is padded with two blanks and costs 20, the second
    // is plain and costs 99.
    Build(dir_ / "Date/Mon/74.dat",
          {"CREATE TABLE Item (Name TEXT, Type INT, Type2 TEXT, Pic1 INT, Pic2 INT, Hp INT, Mp INT,"
           " Dc INT, DcMax INT, DcSpeed INT, Mc INT, McMax INT, Df INT, DfMax INT, Mf INT,"
           " MfMax INT, Nb INT, XiHP INT, MaBi INT, zd INT, Luck INT, Acc INT, Weight INT,"
           " Money INT, NdDc INT, NdLevel INT, NdMc INT)",
           "INSERT INTO Item (Name, Type, Type2, Pic1, Pic2, DfMax, Weight, Money) VALUES"
           " ('布衣', 12, '衣', 32, 1, 1, 3, 65)",
           "INSERT INTO Item (Name, Type, Money) VALUES ('金创药  ', 31, 20)",
           "INSERT INTO Item (Name, Type, Money) VALUES ('金创药', 31, 99)"});
    Build(dir_ / "Date/Mon/75.dat",
          {"CREATE TABLE NPC (NpcCode TEXT, map TEXT, Inf TEXT)",
           "INSERT INTO NPC VALUES ('N01', '镇安村', '#say hello 侠客')"});
  }
  static void Build(const fs::path& file, std::vector<std::string> statements) {
    // Opens with the store password and the create flag, runs the statements in order, then closes
    // the file, leaving it unsealed.
    platform::TableDb* db = platform::OpenTableDb(file, data::StorePassword(), true);
    for (const std::string& sql : statements) platform::RunStatement(db, sql);
    platform::CloseTableDb(db);
  }
  fs::path dir_;
};

TEST_F(GameTables, MonsterKindsLoadInOrderAndTheFileStaysSealed) {
  // Mon1 is read for level 1. Afterwards 21.dat is sealed again and the store closed, as the last
  // checks expect.
  data::LoadMonsterKinds(1);
  ASSERT_EQ(state::MonsterKindCount, 2);
  EXPECT_EQ(state::MonsterKinds[1].MonName, "鸡");
  EXPECT_EQ(state::MonsterKinds[1].R, 255);
  EXPECT_EQ(state::MonsterKinds[1].DropCount, 2);
  EXPECT_EQ(state::MonsterKinds[1].Drops[2].ItemName, "小红药");
  EXPECT_EQ(state::MonsterKinds[2].MonName, "野猪");
  EXPECT_EQ(state::MonsterKinds[2].Wav, "");  // never set: empty
  EXPECT_EQ(state::MonsterKinds[2].Dc, 0);
  EXPECT_TRUE(data::IsSealed(dir_ / "Date/Rpg/21.dat"));
  EXPECT_FALSE(data::StoreIsOpen());
}

TEST_F(GameTables, ARowThatCouldNeverMoveIsRefused) {
  // Mon2's row with StepSpeed 0 and the missing Mon3 table both throw, and neither leaves the file
  // unsealed or the store open.
  EXPECT_THROW(data::LoadMonsterKinds(2), data::StoreError);
  EXPECT_THROW(data::LoadMonsterKinds(3), data::StoreError);  // no such table
  EXPECT_TRUE(data::IsSealed(dir_ / "Date/Rpg/21.dat"));
  EXPECT_FALSE(data::StoreIsOpen());
}

TEST_F(GameTables, ItemsAndScriptsAreLookedUp) {
  auto cloth = data::LookUpItem("布衣");
  ASSERT_TRUE(cloth);
  EXPECT_EQ(cloth->Type, 12);
  EXPECT_EQ(cloth->Type2.Text(), "衣");
  EXPECT_EQ(cloth->Pic1, 32);
  EXPECT_EQ(cloth->Money, 65);
  EXPECT_FALSE(data::LookUpItem("无此物"));
  // Pasted into SQL, the quote and "or '1'='1" would match every row; no item is found.
  EXPECT_FALSE(data::LookUpItem("布衣' or '1'='1"));  // a name is a value, never SQL
  // The script comes back with its ASCII letters upper-cased, and only for the map it is stored
  // under.
  EXPECT_EQ(data::LookUpNpcScript("N01", "镇安村"), "#SAY HELLO 侠客");
  EXPECT_EQ(data::LookUpNpcScript("N01", "齐扬城"), "");
}

TEST_F(GameTables, TheItemTableIsReadOnceAndMatchedWithoutTrailingBlanks) {
  // LoadItemTable reads the table once; renaming the file afterwards shows that lookups use the
  // copy in memory.
  data::LoadItemTable();
  // Read once: lookups no longer need the file.
  fs::rename(dir_ / "Date/Mon/74.dat", dir_ / "Date/Mon/74.moved");
  // "金创药 " matches the row padded with two blanks, so trailing blanks count on neither side, and
  // the first such row wins over the one costing 99.
  auto potion = data::LookUpItem("金创药 ");
  ASSERT_TRUE(potion);
  EXPECT_EQ(potion->Money, 20);  // the first row of the name, padded in the table
  EXPECT_TRUE(data::LookUpItem("布衣"));
  EXPECT_FALSE(data::LookUpItem(""));
  EXPECT_FALSE(data::StoreIsOpen());
  // Forgotten, the table is read again on the next lookup, and a missing file is an error.
  data::ForgetItemTable();
  EXPECT_THROW(data::LookUpItem("布衣"), data::StoreError);
  // Putting the file back makes the next lookup read it again and succeed.
  fs::rename(dir_ / "Date/Mon/74.moved", dir_ / "Date/Mon/74.dat");
  EXPECT_TRUE(data::LookUpItem("布衣"));
}

}  // namespace
