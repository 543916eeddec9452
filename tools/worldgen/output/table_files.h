// table_files: the game's table files (items, NPC scripts, monster kinds) and the save template,
// built from the designers' CSV sources and NPC script files through the game's own table store.
#pragma once
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "content/csv_reader.h"

// A column of a game table as the game reads it.
struct TableColumn {
  const char* Name;
  bool IsText;
};

// The columns of the tables Item, NPC and Mon1..Mon3, in the order the files hold them.
std::span<const TableColumn> GetItemColumns();
std::span<const TableColumn> GetNpcColumns();
std::span<const TableColumn> GetMonsterColumns();

// The table files, relative to the data folder.
inline constexpr const char* ItemTablePath = "date/Mon/74.dat";
inline constexpr const char* NpcTablePath = "date/Mon/75.dat";
inline constexpr const char* MonsterTablePath = "date/Rpg/21.dat";  // sealed
inline constexpr const char* SaveTemplatePath = "date/Sk.dat";

// The sources, relative to the content folder.
inline constexpr const char* ItemSource = "tables/items.csv";
inline constexpr const char* MonsterSource = "tables/monsters.csv";

// Checks a source's header against a table's columns (plus `extra` source-only columns): every
// column once, nothing unknown. Throws CsvError naming the file, line 1 and the column.
void CheckCsvHeader(const CsvTable& source, std::span<const TableColumn> columns,
                    const std::vector<std::string>& extra);

// Checks a monster source: Level 1..3, StepSpeed and DcSpeed at least 1, numbers in number
// columns, and drop lists of "chance/name " entries naming an item of `itemNames` or a gold
// amount ("金币" and digits). Throws CsvError naming the file, line and column.
void CheckMonsterSource(const CsvTable& monsters, const std::vector<std::string>& itemNames);

// Reads the two CSV sources and the NPC scripts under contentDir and writes the four files under outDir, each built
// in a temporary file beside its target and renamed over it; the monster file is sealed.
// Returns "" on success, else a message naming the source line or the file that failed.
std::string WriteGameTables(const std::filesystem::path& contentDir,
                            const std::filesystem::path& outDir);
