// The game state records and the cell-layer store of the loaded map.
#include "state/game_state.h"

#include <cstdio>

namespace state {

PlayerRecord Hero;
std::string HeroId;
List<ItemRecord, kHeroItemSlots> HeroItems;
List<ItemRecord, kMaxGroundItems> GroundItems;
int GroundItemCount = 0;
CellGrid<int> ItemGrid;
CellGrid<int> CorpseGrid;

Rows<MonsterKind> MonsterKinds;
int MonsterKindCount = 0;

MapCellLayers MapCells;
int SubMapCount = 0;
// Index 0 exists in these sub-map lists but is never filled.
List<std::string, kMaxSubMaps, 0> SubMapNames;
List<int, kMaxSubMaps, 0> SubMapWidth;
List<int, kMaxSubMaps, 0> SubMapHeight;
List<std::string, kMaxSubMaps, 0> SubMapScripts;
List<List<MonsterInstance, kMaxMonsters>, kMaxSubMaps> MonsterTemplates;
List<int, kMaxSubMaps> MonsterTemplateCount;
List<OccupancyGrid, kMaxSubMaps> OccupancyTemplates;

OccupancyGrid Occupancy;
List<MonsterInstance, kMaxMonsters> Monsters;
int MonsterCount = 0;

List<EffectSlot, kEffectSlotCount> EffectSlots;
List<ScreenEffect, kScreenEffectCount> ScreenEffects;
SpiritRecord Spirit;

int CamX = 0, CamY = 0;
StateText HeroState;
int HeroFrame = 1;
int GameLevel = 0;
bool ExpertMode = false;
bool CheatMode = false;
int RegenInterval = 8000;

OptionFlags Options;

namespace {

// Each bound is checked, because CellIndex would otherwise reach past the fixed cell array.
bool CellInRange(int subMap, int col, int row, int layer) {
  return subMap >= 1 && subMap <= kMaxSubMaps && col >= 1 && col <= kMaxMapSide && row >= 1 &&
         row <= kMaxMapSide && layer >= 1 && layer <= 4;
}

// Layer varies fastest, then column, then row, then sub-map. For example, sub-map 1, column 2, row
// 1, layer 1 gives index 4.
size_t CellIndex(int subMap, int col, int row, int layer) {
  return ((static_cast<size_t>(subMap - 1) * kMaxMapSide + static_cast<size_t>(row - 1)) *
              kMaxMapSide +
          static_cast<size_t>(col - 1)) *
             4 +
         static_cast<size_t>(layer - 1);
}

}  // namespace

std::string_view CellText(int subMap, int col, int row, int layer) {
  if (!CellInRange(subMap, col, row, layer)) return {};
  // Unset cells hold id 0, and texts[0] is kept empty, so they read as "".
  return MapCells.texts[MapCells.cells[CellIndex(subMap, col, row, layer)]];
}

bool SetCellText(int subMap, int col, int row, int layer, std::string_view text) {
  if (!CellInRange(subMap, col, row, layer)) return false;
  uint16_t id = 0;
  // An empty text always maps to id 0 and is never interned.
  if (!text.empty()) {
    std::string key(text);
    auto found = MapCells.ids.find(key);
    if (found != MapCells.ids.end()) {
      id = found->second;
    } else {
      // Ids run 0..65535. Once 65536 texts exist, another cannot be numbered, and the cell is left
      // as it was.
      if (MapCells.texts.size() > UINT16_MAX) return false;
      id = static_cast<uint16_t>(MapCells.texts.size());
      MapCells.texts.push_back(key);
      MapCells.ids.emplace(std::move(key), id);
    }
  }
  MapCells.cells[CellIndex(subMap, col, row, layer)] = id;
  return true;
}

void ClearMapCells() {
  // Cells are zeroed along with the reset of texts, so no cell keeps an id past the new texts
  // list.
  MapCells.cells.fill(0);
  MapCells.texts.assign(1, std::string());
  MapCells.ids.clear();
}

size_t MapCellBytes() {
  size_t bytes = sizeof(MapCells.cells);
  for (const std::string& t : MapCells.texts) bytes += sizeof(std::string) + t.capacity();
  // This is an estimate of hash-map overhead: the key, the id and two pointers per entry.
  bytes += MapCells.ids.size() * (sizeof(std::string) + sizeof(uint16_t) + 2 * sizeof(void*));
  return bytes;
}

std::string OccupancyText(OccupancyCode code) {
  if (code == 0) return {};
  if (code == kOccupancyBlocked) return "1";
  char text[8];
  // "M" and up to six characters for any int16_t value, plus the terminator, fit in 8 bytes.
  std::snprintf(text, sizeof text, "M%04d", static_cast<int>(code));
  return text;
}

void ResetGameState() {
  Hero = PlayerRecord{};
  HeroId.clear();
  HeroItems = {};
  GroundItems = {};
  GroundItemCount = 0;
  ItemGrid.Clear();
  CorpseGrid.Clear();
  MonsterKinds.Clear();
  MonsterKindCount = 0;
  ClearMapCells();
  SubMapCount = 0;
  SubMapNames = {};
  SubMapWidth = {};
  SubMapHeight = {};
  SubMapScripts = {};
  // Each sub-map's template list and occupancy grid are emptied one by one.
  for (int s = 1; s <= kMaxSubMaps; ++s) {
    MonsterTemplates[s] = {};
    OccupancyTemplates[s].Clear();
  }
  MonsterTemplateCount = {};
  Occupancy.Clear();
  Monsters = {};
  MonsterCount = 0;
  EffectSlots = {};
  ScreenEffects = {};
  Spirit = SpiritRecord{};
  CamX = CamY = 0;
  HeroState = StateText();
  HeroFrame = 1;
  GameLevel = 0;
  ExpertMode = false;
  CheatMode = false;
  // 8000 matches the initializer above, so a reset world regenerates at the starting pace.
  RegenInterval = 8000;
  Options = OptionFlags{};
}

}  // namespace state
