// The game state: every record the game keeps for the whole run, read and written directly by
// the subsystems. One thread, so nothing here is locked. Lists are 1-based; index 0 exists only
// where a comment says so.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "state/fixed_text.h"

namespace state {

// Fixed limits of the records.
constexpr int kMaxSubMaps = 30;
constexpr int kMaxMapSide = 200;   // columns and rows of a sub-map
constexpr int kMaxMonsters = 300;  // per sub-map
constexpr int kMaxDrops = 30;      // per monster kind
constexpr int kHeroItemSlots = 120;
constexpr int kMaxGroundItems = 50;
constexpr int kEffectSlotCount = 5;
constexpr int kScreenEffectCount = 20;
constexpr int kEventFlags = 40;  // Et1..Et40 saved; Et0 exists, unsaved
constexpr int kModeTexts = 20;   // M1..M20

// A list indexed first..N (first is 1, or 0 where index 0 exists). Out-of-range indexes land on
// a scratch element instead of memory beyond the list, so a bad index read from data can never
// corrupt other state; debug builds stop on it.
template <class T, int N, int First = 1>
struct List {
  std::array<T, N - First + 2> items{};  // last element: the scratch slot

  T& operator[](int i) { return items[Slot(i)]; }
  const T& operator[](int i) const { return items[Slot(i)]; }
  static constexpr int Size() { return N; }
  static constexpr bool InRange(int i) { return i >= First && i <= N; }

 private:
  static size_t Slot(int i) {
    if (InRange(i)) return static_cast<size_t>(i - First);
#ifndef NDEBUG
    __builtin_trap();
#endif
    return N - First + 1;
  }
};

// A growable list of table rows indexed from 1; out-of-range indexes land on a scratch row.
template <class T>
struct Rows {
  std::vector<T> items{T{}};  // items[0] is the scratch row

  T& operator[](int i) { return items[InRange(i) ? static_cast<size_t>(i) : 0]; }
  const T& operator[](int i) const { return items[InRange(i) ? static_cast<size_t>(i) : 0]; }
  bool InRange(int i) const { return i >= 1 && static_cast<size_t>(i) < items.size(); }
  int Count() const { return static_cast<int>(items.size()) - 1; }
  void Clear() { items.assign(1, T{}); }
  void Add(T row) { items.push_back(std::move(row)); }
};

// ---- the hero ------------------------------------------------------------------------------

// The hero as saved (every field a column of the save table Save1 under the same name).
// X and Y are the hero's cell number − 1 (CamX + 7, CamY + 7).
struct PlayerRecord {
  std::string ID;     // name, at most 4 characters; also the save file name
  std::string ZhiYe;  // class: "战士", "道士" or "法师"
  int MainMap = 0, SubMap = 0;
  int X = 0, Y = 0;
  int GoMain = 0, GoSub = 0, GoX = 0, GoY = 0;  // return point (cell numbers)
  int HP = 0, HpMax = 0, Mp = 0, MpMax = 0;
  int Dc = 0, DcMax = 0, Mc = 0, McMax = 0, Df = 0, DfMax = 0, Mf = 0, MfMax = 0;
  int Nb = 0, Acc = 0, DcSpeed = 0, XiHP = 0, MaBi = 0, zd = 0, Luck = 0, Heavy = 0;
  int Level = 0, Ex = 0, LevelPoint = 0, SpPoint = 0, Direction = 0;
  int Money = 0, Bank = 0, NowMc = 0;
  uint8_t MapS = 0;                 // highest town reached, 0..5
  int SP = 0;                       // carried through load and save unchanged
  List<int, kEventFlags, 0> Et;     // event flags 0..40
  List<std::string, kModeTexts> M;  // skill slots M1..M15, M16..M19, mode mark M20
};

// One item: carried, banked, on the ground or offered in a trade. An empty Name is an empty
// slot, whatever the other fields hold.
struct ItemRecord {
  int X = 0, Y = 0;  // cell of a ground item
  std::string Name;
  int Type = 0;
  FixedText<1> Type2;  // equipment place mark, e.g. "衣"
  int Pic1 = 0, Pic2 = 0;
  int Hp = 0, Mp = 0, Dc = 0, DcMax = 0, DcSpeed = 0, Mc = 0, McMax = 0;
  int Df = 0, DfMax = 0, Mf = 0, MfMax = 0, Nb = 0, Acc = 0, Weight = 0;
  int XiHP = 0, MaBi = 0, Luck = 0, zd = 0, dzlevel = 0, Money = 0;
  int NdDc = 0, NdMc = 0, NdLevel = 0, SP = 0, JP = 0, Ex = 0;

  bool IsEmpty() const { return Name.empty(); }
};

// ---- monsters ------------------------------------------------------------------------------

struct DropEntry {
  std::string ItemName;
  std::string Chance;  // kept as text: the drop roll reads it as a number when rolling
};

// One row of the monster table of the chosen difficulty.
struct MonsterKind {
  int Pic = 0;  // sprite sheet 1..119
  std::string MonName;
  int Type = 0;     // death picture set, 0 = none
  std::string Wav;  // sound name prefix
  int Hp = 0, Dc = 0, DcMax = 0, Df = 0, DfMax = 0, Mf = 0, MfMax = 0;
  int Nb = 0, MaBi = 0, XiHP = 0, zd = 0, ActType = 0;
  int DcSpeed = 0, StepSpeed = 0, DcSleep = 0, Ex = 0, Eye = 0;
  int R = 0, G = 0, B = 0, A = 0;
  int Event = 0;
  List<DropEntry, kMaxDrops> Drops;
  int DropCount = 0;
};

// One monster on a sub-map: a template as the map placed it, or a live instance.
struct MonsterInstance {
  int X = 0, Y = 0;  // cell number
  int Kind = 0;      // index into MonsterKinds
  int Hp = 0;
  StateText State;  // "停", "移动", "攻击", "追击", "被攻击", "死亡", "间歇"
  int HitFlag = 0;
  int Direction = 0;
  int Step = 0;
  int ParalysisTicks = 0, PoisonTicks = 0;
  int Frame = 0;  // 1..208
  int AnimStep = 0;
  int OffsetX = 0, OffsetY = 0;
  int AttackTick = 0;
  int R = 0, G = 0, B = 0, A = 0;
};

// ---- the map -------------------------------------------------------------------------------

// The cell layers of every sub-map of the loaded map: four texts per cell
// (1 floor tile, 2 map object, 3 cell code, 4 gate). Texts are interned per map into 16-bit ids
// so 30 sub-maps of 200 × 200 cells fit in under 10 MB; id 0 is the empty text.
struct MapCellLayers {
  std::vector<std::string> texts{std::string()};
  std::unordered_map<std::string, uint16_t> ids;
  std::array<uint16_t, static_cast<size_t>(kMaxSubMaps) * kMaxMapSide * kMaxMapSide * 4> cells{};
};

// The text of a cell's layer (1..4); empty outside sub-maps 1..30, cells 1..200, layers 1..4.
std::string_view CellText(int subMap, int col, int row, int layer);

// Sets a cell's layer text. False (nothing changed) when the cell is out of range or the map
// holds too many distinct texts to intern another.
bool SetCellText(int subMap, int col, int row, int layer, std::string_view text);

// Empties every cell of every sub-map and forgets the interned texts.
void ClearMapCells();

// Bytes held by the cell layers (the fixed cell array and the interned texts).
size_t MapCellBytes();

// A per-cell grid of a sub-map, indexed (column, row) from 1. Cells outside 1..200 read as the
// empty value and ignore writes.
template <class T>
struct CellGrid {
  std::array<T, kMaxMapSide * kMaxMapSide> cells{};

  static bool InRange(int col, int row) {
    return col >= 1 && col <= kMaxMapSide && row >= 1 && row <= kMaxMapSide;
  }
  T Get(int col, int row) const { return InRange(col, row) ? cells[Index(col, row)] : T{}; }
  void Set(int col, int row, T value) {
    if (InRange(col, row)) cells[Index(col, row)] = value;
  }
  void Clear() { cells.fill(T{}); }

 private:
  static size_t Index(int col, int row) {
    return static_cast<size_t>(row - 1) * kMaxMapSide + static_cast<size_t>(col - 1);
  }
};

// An occupancy code: 0 free (""), kOccupancyBlocked ("1": walls and NPCs), or n > 0, monster n
// of `Monsters` standing there ("M" + four digits, so monster 1 is "M0001").
using OccupancyCode = int16_t;
constexpr OccupancyCode kOccupancyBlocked = -1;
using OccupancyGrid = CellGrid<OccupancyCode>;

// The code as its text: "", "1" or "M0001".
std::string OccupancyText(OccupancyCode code);

// ---- effects and the spirit ----------------------------------------------------------------

// A running magic effect of the hero's skills; free while Skill is 0.
struct EffectSlot {
  int X = 0, Y = 0;  // target cell, 0 for effects at the hero
  int OffsetX = 0, OffsetY = 0;
  int Skill = 0;
  int Tick = 0;
  int Count = 0;  // chain or repeat count, or the caster mark
  int Param = 0;  // facing of a moving effect
  // What a running shield added to the hero's DfMax and MfMax, so its end takes back exactly
  // that even if its level changed meanwhile; 0 until it is paid for.
  int AddedDfMax = 0, AddedMfMax = 0;
};

// A short picture effect; free while EffectKind is 0.
struct ScreenEffect {
  int X = 0, Y = 0;
  int EffectKind = 0;  // 1..10
  int Tick = 0;
  int Param = 0;
};

// The summoned spirit; none while Level is 0. It starts idle on its first picture: sheet
// frames count from 1, so Frame 0 would name no picture.
struct SpiritRecord {
  int Level = 0;
  int X = 0, Y = 0;
  SpiritStateText State{"停止"};
  int Direction = 0;
  int Tick = 0, Frame = 1, Step = 0;
  int OffsetX = 0, OffsetY = 0;
  int LastActionTick = 0;
};

// ---- options -------------------------------------------------------------------------------

// The eight on/off options; all off until the options file is read at world entry.
struct OptionFlags {
  bool SoundOn = false, ShowMonsterHp = false, ShowItemNames = false, AutoPickup = false;
  bool ShowDamage = false, MagicLock = false, ShowMinimap = false, ShowHeroId = false;
};

// ---- the records themselves ----------------------------------------------------------------

extern PlayerRecord Hero;
extern std::string HeroId;                          // the loaded hero's identity (save name)
extern List<ItemRecord, kHeroItemSlots> HeroItems;  // slots 1..120
extern List<ItemRecord, kMaxGroundItems> GroundItems;
extern int GroundItemCount;
extern CellGrid<int> ItemGrid;    // ground item index per cell, 0 none
extern CellGrid<int> CorpseGrid;  // dead monster index per cell, 0 none

extern Rows<MonsterKind> MonsterKinds;  // rows of the chosen difficulty's table
extern int MonsterKindCount;

extern MapCellLayers MapCells;
extern int SubMapCount;  // sub-maps of the loaded map (its header's N), 0 before the first load
extern List<std::string, kMaxSubMaps, 0> SubMapNames;  // index 0 exists, never filled
extern List<int, kMaxSubMaps, 0> SubMapWidth;
extern List<int, kMaxSubMaps, 0> SubMapHeight;
extern List<std::string, kMaxSubMaps, 0> SubMapScripts;

// True when (col, row) is a cell of sub-map `subMap` of the loaded map: inside 1..200 and inside
// its width and height. Everything that walks, aims or draws treats other cells as blocked and
// draws them black.
inline bool CellInsideSubMap(int subMap, int col, int row) {
  return SubMapWidth.InRange(subMap) && subMap >= 1 && col >= 1 && row >= 1 &&
         col <= SubMapWidth[subMap] && row <= SubMapHeight[subMap] && col <= kMaxMapSide &&
         row <= kMaxMapSide;
}

extern List<List<MonsterInstance, kMaxMonsters>, kMaxSubMaps> MonsterTemplates;
extern List<int, kMaxSubMaps> MonsterTemplateCount;
extern List<OccupancyGrid, kMaxSubMaps> OccupancyTemplates;

extern OccupancyGrid Occupancy;  // live grid of the current sub-map
extern List<MonsterInstance, kMaxMonsters> Monsters;
extern int MonsterCount;

extern List<EffectSlot, kEffectSlotCount> EffectSlots;
extern List<ScreenEffect, kScreenEffectCount> ScreenEffects;
extern SpiritRecord Spirit;

// Live-only hero state.
extern int CamX, CamY;       // view origin: the column and row just before the first shown
extern StateText HeroState;  // "停", "走", "跑", "攻击", "魔法", "被攻击", "死亡" or blank
extern int HeroFrame;        // 1..280
extern int GameLevel;        // 1 normal, 2 hard, 3 very hard; 0 before the choice
extern bool ExpertMode;
extern bool CheatMode;
extern int RegenInterval;  // ms between the natural +1 HP and +1 MP, by skill 6's level

extern OptionFlags Options;

// Empties every record, as before a hero is loaded (start-up and tests).
void ResetGameState();

}  // namespace state
