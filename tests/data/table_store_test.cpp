// The table store on small fixture databases: every query form, row order, defaults, errors.
#include "data/table_store.h"

#include <gtest/gtest.h>

#include "platform/table_db.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;
using data::StoreError;
using data::StoreValue;

// A database with a few rows in each kind of table the game queries.
fs::path MakeFixture(const std::string& password = data::StorePassword()) {
  fs::path file = testing_support::MakeTempDir() / "fixture.dat";
  // The fixture is made with the password the store opens with unless a test passes another.
  platform::TableDb* db = platform::OpenTableDb(file, password, true);
  // The rows cover text, empty and NULL item lists, an ID with a trailing blank ('abc '), and two
  // NPC rows with one code that differ only by map, for the two-clause where.
  for (const char* sql : {
           "CREATE TABLE Mon1 (MonName TEXT, Hp INTEGER, Items TEXT)",
           "INSERT INTO Mon1 VALUES ('鸡', 5, '3/鸡肉 ')",
           "INSERT INTO Mon1 VALUES ('野猪', 40, '')",
           "INSERT INTO Mon1 VALUES ('蜘蛛', 30, NULL)",
           "CREATE TABLE Item (Name TEXT, Type INTEGER, Money INTEGER)",
           "INSERT INTO Item VALUES ('小红药', 1, 10)",
           "INSERT INTO Item VALUES ('布衣', 12, 65)",
           "CREATE TABLE Save1 (ID TEXT, Level INTEGER, Date TEXT)",
           "INSERT INTO Save1 VALUES ('侠客', 3, '2000-01-01')",
           "INSERT INTO Save1 VALUES ('abc ', 1, '2000-01-02')",
           "CREATE TABLE NPC (NpcCode TEXT, map TEXT, Inf TEXT)",
           "INSERT INTO NPC VALUES ('N01', '镇安村', '#say hello')",
           "INSERT INTO NPC VALUES ('N01', '齐扬城', '#say other')",
       })
    platform::RunStatement(db, sql);
  // The file is closed before the store opens it.
  platform::CloseTableDb(db);
  return file;
}

class TableStore : public ::testing::Test {
 protected:
  // The store is closed after each test, even one that failed while a store was open.
  void TearDown() override { data::CloseStore(); }
};

TEST_F(TableStore, QueryTextsOfTheGame) {
  data::OpenStore(data::ConnectionText(MakeFixture().string()));
  struct Case {
    const char* sql;
    const char* column;  // read from every selected row
    std::vector<std::string> values;
  };
  // Table and column names match in any case and the table may be bracketed. Where texts match
  // ignoring trailing blanks on both sides, while returned values keep their stored blanks ("abc
  // ").
  const Case cases[] = {
      {"Select * from Mon1", "MonName", {"鸡", "野猪", "蜘蛛"}},  // in the order they were added
      {"select * from [mon1]", "monname", {"鸡", "野猪", "蜘蛛"}},
      {"Select * from Item where name='布衣'", "NAME", {"布衣"}},
      {"Select * from Item where name='无此物'", "Name", {}},
      {"Select * from Save1 where id='侠客'", "ID", {"侠客"}},
      {"Select * from Save1 where id='abc'", "ID", {"abc "}},  // trailing blanks on either side
      {"Select * from Save1 where id='侠客  '", "ID", {"侠客"}},
      {"Select * from NPC where NpcCode='N01' and map='齐扬城'", "Inf", {"#say other"}},
  };
  for (const Case& c : cases) {
    // RowCount is checked before walking, then rows are read until AtEnd, and each query is closed
    // before the next.
    data::Query(std::string_view(c.sql));
    EXPECT_EQ(data::RowCount(), static_cast<int>(c.values.size())) << c.sql;
    std::vector<std::string> got;
    for (; !data::AtEnd(); data::Next()) got.push_back(data::Get(c.column).AsText());
    EXPECT_EQ(got, c.values) << c.sql;
    data::CloseQuery();
  }
}

TEST_F(TableStore, AddedRowsReadBackWithDefaultsForColumnsNeverSet) {
  data::OpenStore(data::ConnectionText(MakeFixture().string()));
  data::Query(std::string_view("Select * from Item"));
  // Only Name is set on the new row, so Money and Type keep their defaults.
  data::AddRow();
  data::Set("Name", StoreValue::Text("回城卷"));
  data::CommitRow();
  data::CloseQuery();
  // The struct form of a query, the table and its where pairs, selects the same rows as the text
  // form.
  data::Query(data::StoreQuery{"Item", {{"Name", "回城卷"}}});
  ASSERT_EQ(data::RowCount(), 1);
  // A column never set reads 0 as a number and "" as text.
  EXPECT_EQ(data::Get("Money").AsInt(), 0);
  EXPECT_EQ(data::Get("Type").AsText(), "");
  // Set and CommitRow on a selected row update that row rather than adding one.
  data::Set("Money", StoreValue::Number(100));
  data::CommitRow();
  data::CloseQuery();
  data::Query(std::string_view("Select * from Item"));
  // Two Next calls from the first row reach the third row, the one added above.
  data::Next();
  data::Next();
  EXPECT_EQ(data::Get("Money").AsInt(), 100);  // changed in place, still the third row
  data::CloseQuery();
}

TEST_F(TableStore, FailuresAreErrorsForTheCaller) {
  fs::path file = MakeFixture();
  EXPECT_THROW(data::OpenStore(data::ConnectionText((file.parent_path() / "none.dat").string())),
               StoreError);
  // The connection text is written by hand so it carries a wrong password.
  std::string wrongKey = "Data Source=" + file.string() + ";Jet OLEDB:Database Password=wrong;";
  try {
    data::OpenStore(wrongKey);
    ADD_FAILURE() << "a wrong password opened the file";
  } catch (const StoreError& e) {
    // The error text must not contain the password that was given.
    EXPECT_EQ(std::string(e.what()).find("wrong"), std::string::npos) << "the key was shown";
  }
  data::OpenStore(data::ConnectionText(file.string()));
  // An unknown table, a statement other than select and an unbalanced quote each throw when the
  // query is made.
  EXPECT_THROW(data::Query(std::string_view("Select * from Nothing")), StoreError);
  EXPECT_THROW(data::Query(std::string_view("delete from Item")), StoreError);
  EXPECT_THROW(data::Query(std::string_view("Select * from Item where name='a'b'")), StoreError);
  data::Query(std::string_view("Select * from Item where name='none'"));
  // An empty result has no current row, so reading a column throws.
  EXPECT_THROW(data::Get("Name"), StoreError);  // no current row
  data::CloseQuery();
  data::Query(std::string_view("Select * from Item"));
  // An unknown column throws even on a valid row; the open store is closed by TearDown.
  EXPECT_THROW(data::Get("NoSuchColumn"), StoreError);
}

TEST(TableStoreQueries, OnlyTheFixedFormsParse) {
  // Only "Select * from" a table, optionally with where column='text' clauses joined by and,
  // parses; keywords may be in any case and the table bracketed.
  EXPECT_TRUE(data::ParseQueryText("Select * from Mon3"));
  EXPECT_TRUE(data::ParseQueryText("SELECT * FROM [Save2] WHERE ID='一二三 '"));
  auto two = data::ParseQueryText("Select * from NPC where NpcCode='N1' and map='村'");
  ASSERT_TRUE(two);
  // The where clauses are kept as ordered column/value pairs, so where[1] is the map clause.
  EXPECT_EQ(two->where.size(), 2u);
  EXPECT_EQ(two->where[1].second, "村");
  for (const char* bad :
       {"", "Select name from Item", "Select * from Item; drop table Item",
        "Select * from Item where name=1", "Select * from Item where name='x' or 1"})
    EXPECT_FALSE(data::ParseQueryText(bad)) << bad;
}

}  // namespace
