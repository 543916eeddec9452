// Item tables for the trade and item-use tests.
#include "items/trade_world.h"

#include "data/game_tables.h"
#include "data/table_store.h"
#include "support/test_support.h"

namespace trade_world {

namespace fs = std::filesystem;

namespace {

// One goods row to append to the item table; `name` fills Name and each int fills the number
// column of the same name.
struct GoodsRow {
  const char* name;
  int type, pic1, hp, mp, dcMax, weight, money;
};

// Names of the default world's goods; prices and weights chosen for the tests' edges.
constexpr GoodsRow kGoods[] = {
    {"铁矿石", 0, 81, 0, 0, 0, 2, 120},       {"祝福油", 0, 71, 0, 0, 0, 1, 800},
    {"战神油", 0, 72, 0, 0, 0, 1, 1000},      {"蜘蛛油", 0, 73, 0, 0, 0, 1, 900},
    {"金创药小包", 0, 57, 0, 0, 0, 6, 135},   {"回城卷包", 0, 68, 0, 0, 0, 6, 270},
    {"解毒药", 0, 69, 0, 0, 0, 1, 40},        {"隐身药水", 0, 70, 0, 0, 0, 1, 300},
    {"鸡之灵", 0, 75, 0, 0, 0, 1, 200},       {"蟾酥", 1, 56, 10, 0, 0, 1, 60},
    {"铜镜", 14, 40, 0, 0, 1, 1, 101},        {"铁甲", 12, 41, 0, 0, 0, 30, 900},
    {"天仙玉露", 2, 48, 150, 150, 0, 1, 600},
};

}  // namespace

// Appends every kGoods row to the Item table in world's date/Mon/74.dat, then sets Type 0 on the
// row the 回城卷 query stands on, if any. Open, query, commit and close calls run strictly in that
// order, and ForgetItemTable runs only after the store is closed.
void AddTownGoods(const fs::path& world) {
  fs::path table = world / "date/Mon/74.dat";
  data::OpenStore(data::ConnectionText(table.string()));
  data::Query(data::StoreQuery{"Item", {}});
  for (const GoodsRow& g : kGoods) {
    data::AddRow();
    // Writes one integer column of the row being added.
    auto number = [](const char* column, int v) { data::Set(column, data::StoreValue::Number(v)); };
    data::Set("Name", data::StoreValue::Text(g.name));
    // Every added row gets an empty Type2 text.
    data::Set("Type2", data::StoreValue::Text(""));
    number("Type", g.type);
    number("Pic1", g.pic1);
    number("Hp", g.hp);
    number("Mp", g.mp);
    number("DcMax", g.dcMax);
    number("Weight", g.weight);
    number("Money", g.money);
    // Each AddRow is committed on its own before the next row starts.
    data::CommitRow();
  }
  data::CloseQuery();
  // The town scroll is used by its name, as in the default world.
  data::Query(data::StoreQuery{"Item", {{"Name", "回城卷"}}});
  // With no row of that name the query is at its end and nothing is changed.
  if (!data::AtEnd()) {
    data::Set("Type", data::StoreValue::Number(0));
    data::CommitRow();
  }
  data::CloseQuery();
  data::CloseStore();
  data::ForgetItemTable();
}

// Only the item table is copied into a fresh temp folder, so AddTownGoods changes the copy and
// never the shared test world.
fs::path MakeItemTableFolder() {
  fs::path dir = testing_support::MakeTempDir();
  // copy_file does not make parent folders, so date/Mon must exist first.
  fs::create_directories(dir / "date/Mon");
  fs::copy_file(testing_support::TestWorld() / "date/Mon/74.dat", dir / "date/Mon/74.dat");
  AddTownGoods(dir);
  return dir;
}

}  // namespace trade_world
