// table_files: the game's table files (items, NPC scripts, monster kinds) and the save template,
// built from the designers' CSV sources and NPC script files through the game's own table store.
#pragma once
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "content/content_tables.h"

// A column of a game table as the game reads it.
struct TableColumn {
  const char* Name;
  bool IsText;
};

// The columns of the NPC table, in the order the file holds them (the item and monster tables'
// are their records' columns, content_tables.h).
std::span<const TableColumn> GetNpcColumns();

// The table files, relative to the data folder.
inline constexpr const char* ItemTablePath = "date/Mon/74.dat";
inline constexpr const char* NpcTablePath = "date/Mon/75.dat";
inline constexpr const char* MonsterTablePath = "date/Rpg/21.dat";  // sealed
inline constexpr const char* SaveTemplatePath = "date/Sk.dat";

// Checks the monster rows as the game needs them: Level 1..3, StepSpeed and DcSpeed at least
// 1, Pic a sheet the game can hold, and drop lists of "chance/name " entries naming an item of
// `itemNames` or a gold amount ("金币" and digits). Throws CsvError naming the file, line and
// column of the first problem.
void CheckMonsterSource(const MonsterTable& monsters, const std::vector<std::string>& itemNames);

// Writes the four files under outDir from the tables read and the NPC scripts under the
// content folder, each built in a temporary file beside its target and renamed over it; the
// monster file is sealed. Nothing is written when a table has an error. Returns "" on success,
// else a message naming the source line or the file that failed.
std::string WriteGameTables(const WorldContent& content, const std::filesystem::path& outDir);
