// The game tables: monster kinds of each difficulty, items and the NPCs' scripts.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/game_state.h"

namespace data {

inline constexpr const char* kMonsterTableFile = "\\Date\\Rpg\\21.dat";  // sealed
inline constexpr const char* kItemTableFile = "\\Date\\Mon\\74.dat";
inline constexpr const char* kNpcTableFile = "\\Date\\Mon\\75.dat";

// Reads a kind's drop list: entries "chance/name", each followed by one blank. An entry without
// its blank is not read; at most 30 are kept; an entry without "/" is skipped.
void ParseDrops(std::string_view items, state::MonsterKind& kind);

// Reads the monster table of difficulty `level` (1..3) into MonsterKinds, in table order.
// Throws StoreError (a missing file, table or column; a row whose StepSpeed or DcSpeed is below
// 1); the file is sealed again whatever happens.
void LoadMonsterKinds(int level);

// Reads the whole item table into memory, once for the run (world entry; LookUpItem reads it
// itself when nobody did). Throws StoreError when the table cannot be read, keeping what was
// read before.
void LoadItemTable();

// Forgets the item table read into memory (start-up, tests, a rebuilt world).
void ForgetItemTable();

// The item of the item table with this name (trailing blanks ignored on both sides; the first
// row of a name), or nothing. Reads the table on first use; throws StoreError when it cannot.
std::optional<state::ItemRecord> LookUpItem(std::string_view name);

// The names of the item table's rows in table order (trailing blanks dropped), reading the
// table on first use; empty when it cannot be read.
std::vector<std::string> ItemNamesInTableOrder();

// The script of the NPC with this code on the sub-map of this name, upper-cased; "" when the
// table has none. Throws StoreError when the table cannot be read.
std::string LookUpNpcScript(std::string_view code, std::string_view subMapName);

// The item fields of the current store row (item table or a save's item rows).
void ReadItemColumns(state::ItemRecord& item);

}  // namespace data
