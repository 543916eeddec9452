// Loading the largest map the records hold: 30 sub-maps of 200 × 200 cells out of the archive.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <zip.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/gbk.h"
#include "platform/paths.h"
#include "state/game_state.h"
#include "world/map_load.h"

namespace {

namespace fs = std::filesystem;

// A busy sub-map: every cell floored, every seventh decorated, walls, 200 monsters, a few gates
// and a short script, as the world's plans write it (quoted layers, one cell a line).
std::string BusySubMapText(int subMap) {
  std::string text = "\"山道" + std::to_string(subMap) + "\"\r\n200\r\n200\r\n";
  int monsters = 0;
  for (int col = 1; col <= 200; ++col)
    for (int row = 1; row <= 200; ++row) {
      const int floor = 16 + (col * 7 + row * 3 + subMap) % 60;
      const int object = (col + row) % 7 == 0 ? 20001 + col % 4 : 0;
      const char* code = "";
      if (col == 1 || row == 1 || col == 200 || row == 200 || (col * 3 + row) % 11 == 0)
        code = "0";
      else if (col % 13 == 0 && row % 13 == 0 && monsters < 200)
        code = (++monsters % 2) ? "M鸡" : "M野狗";
      const char* gate = col == 100 && row % 50 == 0 ? "010100050005" : "";
      char line[96];
      std::snprintf(line, sizeof line, "\"%d\",\"%s\",\"%s\",\"%s\"\r\n", floor,
                    object ? std::to_string(object).c_str() : "", code, gate);
      text += line;
    }
  for (int line = 0; line < 20; ++line) text += ";第" + std::to_string(line) + "行\r\n";
  return *platform::Utf8ToGbk(text);
}

// The data folder of map 1 with its 30 sub-maps, made once per run.
const fs::path& BigMapFolder() {
  static const fs::path dir = [] {
    fs::path d = fs::temp_directory_path() / ("xiaying-bench-map-" + std::to_string(getpid()));
    fs::create_directories(d / "map");
    std::ofstream(d / "map" / "1.Mxx") << "30\r\n";
    std::vector<std::string> texts;
    for (int s = 1; s <= 30; ++s) texts.push_back(BusySubMapText(s));
    int error = 0;
    zip_t* archive = zip_open((d / "Ham.dll").c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    for (int s = 1; s <= 30; ++s) {
      const std::string& t = texts[static_cast<size_t>(s - 1)];
      char name[16];
      std::snprintf(name, sizeof name, "01%02d.map", s);
      zip_file_add(archive, name, zip_source_buffer(archive, t.data(), t.size(), 0), 0);
    }
    zip_close(archive);
    return d;
  }();
  static const struct RemoveAtExit {
    ~RemoveAtExit() {
      std::error_code ec;
      fs::remove_all(dir, ec);
    }
  } removeAtExit;
  return dir;
}

void SetKinds() {
  state::MonsterKinds.Clear();
  for (const char* name : {"鸡", "野狗"}) {
    state::MonsterKind kind;
    kind.MonName = name;
    kind.Hp = 10;
    state::MonsterKinds.Add(kind);
  }
  state::MonsterKindCount = 2;
}

// Map loading as the game runs it (extract, read, convert, parse, place), without a window.
void BM_LoadMap30x200(benchmark::State& state) {
  platform::SetAppDir(BigMapFolder());
  platform::ForgetResolvedPaths();
  SetKinds();
  for (auto _ : state) {
    world::LoadMap(1);
    benchmark::ClobberMemory();
  }
  state.counters["cell_bytes"] = static_cast<double>(state::MapCellBytes());
  state.counters["sub_maps"] = state::SubMapCount;
  int monsters = 0;
  for (int s = 1; s <= state::SubMapCount; ++s) monsters += state::MonsterTemplateCount[s];
  state.counters["monsters"] = monsters;
}
BENCHMARK(BM_LoadMap30x200)->Unit(benchmark::kMillisecond);

}  // namespace
