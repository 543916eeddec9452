// Fuzzes the sub-map file reader: any text must be read or refused without reaching outside the
// map records, and what is read must keep the records' limits.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "state/game_state.h"
#include "world/sub_map_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool kinds = [] {
    state::MonsterKind chicken;
    chicken.MonName = "鸡";
    chicken.Hp = 5;
    state::MonsterKinds.Add(chicken);
    state::MonsterKindCount = 1;
    return true;
  }();
  (void)kinds;
  // Emptying all 30 sub-maps is slow; the interned texts only need room for the next input.
  if (state::MapCells.texts.size() > 30000) state::ClearMapCells();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  world::SubMapReadResult r = world::ReadSubMapText(text, 1);
  const int width = state::SubMapWidth[1], height = state::SubMapHeight[1];
  if (width < 0 || width > state::kMaxMapSide || height < 0 || height > state::kMaxMapSide)
    std::abort();
  if (r.ok) {
    const int monsters = state::MonsterTemplateCount[1];
    if (monsters < 0 || monsters > state::kMaxMonsters) std::abort();
    for (int m = 1; m <= monsters; ++m) {
      const state::MonsterInstance& t = state::MonsterTemplates[1][m];
      if (t.X < 1 || t.X > width || t.Y < 1 || t.Y > height) std::abort();
      if (state::OccupancyTemplates[1].Get(t.X, t.Y) != m) std::abort();
    }
  }
  world::ItemCursor cursor{text};
  while (!world::AtEndOfItems(cursor)) {
    size_t before = cursor.pos;
    world::ParseWholeNumber(world::NextItem(cursor));
    if (cursor.pos <= before) std::abort();  // every item moves on
  }
  return 0;
}
