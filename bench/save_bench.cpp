// Time to save and to load a hero (the budget is 50 ms for a save).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "data/save_file.h"
#include "data/seal.h"
#include "data/table_store.h"
#include "menu/roster.h"
#include "platform/gbk.h"
#include "platform/paths.h"
#include "state/game_state.h"

namespace {

namespace fs = std::filesystem;

// A save of a hero with a full bag, in a fresh temporary folder.
fs::path MakeSave() {
  std::string pattern = (fs::temp_directory_path() / "xiaying-bench-XXXXXX").string();
  fs::path dir = mkdtemp(pattern.data());
  fs::path file = dir / "侠客.qxs";
  data::CreateSaveDatabase(file, data::StorePassword());
  data::OpenStore(data::ConnectionText(file.string()));
  data::Query(data::StoreQuery{"Save1", {}});
  data::AddRow();
  data::Set("ID", data::StoreValue::Text("侠客"));
  data::CommitRow();
  data::CloseStore();
  data::Seal(file);
  state::ResetGameState();
  state::Hero.ID = "侠客";
  state::Hero.Level = 30;
  for (int slot = 1; slot <= 56; ++slot) {
    state::HeroItems[slot].Name = "物品" + std::to_string(slot);
    state::HeroItems[slot].Money = slot * 10;
  }
  data::WriteSave(file);  // creates the 120 item rows
  return file;
}

void BM_SaveHero(benchmark::State& state) {
  fs::path file = MakeSave();
  for (auto _ : state) data::WriteSave(file);
  fs::remove_all(file.parent_path());
}
BENCHMARK(BM_SaveHero)->Unit(benchmark::kMillisecond);

void BM_LoadHero(benchmark::State& state) {
  fs::path file = MakeSave();
  for (auto _ : state) data::ReadSave(file, "侠客");
  fs::remove_all(file.parent_path());
}
BENCHMARK(BM_LoadHero)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// Listing a save folder of 50 heroes in the roster.
void BM_ScanRoster50(benchmark::State& state) {
  std::string pattern = (fs::temp_directory_path() / "xiaying-bench-XXXXXX").string();
  fs::path dir = mkdtemp(pattern.data());
  fs::create_directories(dir / "date");
  fs::create_directories(dir / "Save");
  data::CreateSaveDatabase(dir / "date/Sk.dat", data::StorePassword());
  platform::SetAppDir(dir);
  state::ItemRecord clothes;
  clothes.Name = "布衣";
  for (int i = 0; i < 50; ++i) {
    std::string name = std::string("侠").append(std::to_string(i));
    if (platform::GbkLength(name) % 2 != 0) name += "a";  // hero names have an even GBK length
    data::CreateSave(dir / "date/Sk.dat", dir / "Save" / (name + ".qxs"),
                     menu::NewHeroRecord(name, "战士", false), clothes);
  }
  for (auto _ : state) menu::ScanRoster();
  state.counters["heroes"] = static_cast<double>(menu::Roster.size());
  fs::remove_all(dir);
}
BENCHMARK(BM_ScanRoster50)->Unit(benchmark::kMillisecond);

}  // namespace
