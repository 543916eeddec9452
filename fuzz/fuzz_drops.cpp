// Fuzzes the drop-list reader of the monster table.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "data/game_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  state::MonsterKind kind;
  data::ParseDrops(std::string_view(reinterpret_cast<const char*>(data), size), kind);
  // Whatever bytes come in, the parsed count must stay within 0 to kMaxDrops.
  if (kind.DropCount < 0 || kind.DropCount > state::kMaxDrops) std::abort();
  // Drops are numbered from 1, and no parsed item name may keep a space.
  for (int i = 1; i <= kind.DropCount; ++i)
    if (kind.Drops[i].ItemName.find(' ') != std::string::npos) std::abort();
  return 0;
}
