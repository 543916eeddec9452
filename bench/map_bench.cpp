// Memory and time of the map's cell layers.
#include <benchmark/benchmark.h>

#include "state/game_state.h"

namespace {

// The cell layers of 30 empty sub-maps of 200 × 200: what a loaded map costs before its texts.
void BM_EmptyMapCells(benchmark::State& state) {
  for (auto _ : state) {
    state::ClearMapCells();
    benchmark::ClobberMemory();
  }
  state.counters["cell_bytes"] = static_cast<double>(state::MapCellBytes());
}
BENCHMARK(BM_EmptyMapCells);

// Filling every cell of 30 sub-maps with floor, object, code and gate texts.
void BM_FillMapCells30x200(benchmark::State& state) {
  for (auto _ : state) {
    state::ClearMapCells();
    for (int s = 1; s <= state::kMaxSubMaps; ++s)
      for (int row = 1; row <= 200; ++row)
        for (int col = 1; col <= 200; ++col) {
          state::SetCellText(s, col, row, 1, std::to_string(16 + (col * row) % 60));
          if ((col + row) % 7 == 0) state::SetCellText(s, col, row, 2, "10012");
          if ((col * 3 + row) % 11 == 0) state::SetCellText(s, col, row, 3, "0");
        }
  }
  state.counters["cell_bytes"] = static_cast<double>(state::MapCellBytes());
}
BENCHMARK(BM_FillMapCells30x200)->Unit(benchmark::kMillisecond);

}  // namespace
