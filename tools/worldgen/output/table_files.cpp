// table_files: sources are checked and converted whole before any file is touched; each file is
// then created empty, filled through the table store row by row, and renamed into place.
#include "output/table_files.h"

#include <algorithm>
#include <set>
#include <system_error>

#include "content/csv_reader.h"
#include "content/npc_scripts.h"
#include "data/save_file.h"
#include "data/seal.h"
#include "data/table_store.h"
#include "platform/table_db.h"

namespace fs = std::filesystem;

namespace {

// All three columns are text, in the order the NPC rows are built below: code, sub-map, then the
// joined script lines.
const TableColumn NpcColumns[] = {{"NpcCode", true}, {"map", true}, {"Inf", true}};

// The check counts each entry after validating it, so a 31st entry fails even when it is well
// formed.
constexpr int MaxDropEntries = 30;  // the game keeps no more

// The name the designer's messages use: the source's file name, as the reader names it.
std::string FileNameOf(const std::string& source) {
  // Only the last path component survives, so a source of "content/monsters.csv" is named
  // "monsters.csv".
  return fs::path(source).filename().string();
}

// Gives messages of the form "monsters.csv:12: what"; every source check stops at its first
// failure through this throw.
[[noreturn]] void Fail(const std::string& source, int line, const std::string& what) {
  throw CsvError(FileNameOf(source) + ":" + std::to_string(line) + ": " + what);
}

// A table's rows converted to store values, in source order.
struct TableRows {
  std::string Table;
  std::vector<TableColumn> Columns;
  // Each row holds one value per entry of Columns, in the same order; FillTableFile pairs them by
  // index.
  std::vector<std::vector<data::StoreValue>> Rows;
};

template <typename Record>
std::vector<TableColumn> ListTableColumns(std::span<const RecordColumn<Record>> columns) {
  std::vector<TableColumn> list;
  for (const RecordColumn<Record>& column : columns) list.push_back({column.Name, column.IsText()});
  return list;
}

template <typename Record>
std::vector<data::StoreValue> ConvertRow(const Record& row,
                                         std::span<const RecordColumn<Record>> columns) {
  std::vector<data::StoreValue> values;
  for (const RecordColumn<Record>& column : columns)
    values.push_back(column.IsText() ? data::StoreValue::Text(row.*column.Text)
                                     : data::StoreValue::Number(row.*column.Number));
  return values;
}

// Every item's name must differ (the game looks items up by it).
void RequireUniqueNames(const ItemTable& items) {
  std::set<std::string> seen;
  for (const ItemRecord& row : items.Rows)
    if (!seen.insert(row.Name).second) Fail(items.Source, row.Line, "a second row for " + row.Name);
}

bool IsGoldAmount(std::string_view name) {
  constexpr std::string_view gold = "金币";
  // The prefix is compared as raw bytes, and at least one character must follow it: "金币" alone is
  // not an amount, "金币250" is, and "金币25x" fails the digit test below.
  if (name.substr(0, gold.size()) != gold || name.size() == gold.size()) return false;
  return std::all_of(name.begin() + gold.size(), name.end(),
                     [](char c) { return c >= '0' && c <= '9'; });
}

void CheckDrops(const MonsterTable& source, const MonsterRecord& row,
                const std::vector<std::string>& itemNames) {
  std::string_view items = row.Items;
  if (items.empty()) return;
  auto fail = [&](const std::string& what) {
    Fail(source.Source, row.Line, "column Items: " + what);
  };
  // With the trailing blank required, every remaining text ends in a blank, so find never returns
  // npos below and remove_prefix stays in range; two blanks in a row give an empty entry, which
  // fails the slash test.
  if (items.back() != ' ') fail("every entry must be followed by one blank");
  int entries = 0;
  while (!items.empty()) {
    const size_t blank = items.find(' ');
    const std::string_view entry = items.substr(0, blank);
    items.remove_prefix(blank + 1);
    const size_t slash = entry.find('/');
    if (slash == std::string_view::npos || entry.find('/', slash + 1) != std::string_view::npos)
      fail("'" + std::string(entry) + "' is not chance/name");
    const std::string_view chance = entry.substr(0, slash), name = entry.substr(slash + 1);
    if (chance.empty() ||
        !std::all_of(chance.begin(), chance.end(), [](char c) { return c >= '0' && c <= '9'; }))
      fail("'" + std::string(entry) + "' has no whole-number chance");
    // A gold amount needs no matching item; any other name must equal an item name exactly, byte
    // for byte.
    if (!IsGoldAmount(name) &&
        std::find(itemNames.begin(), itemNames.end(), name) == itemNames.end())
      fail("no item named '" + std::string(name) + "'");
    if (++entries > MaxDropEntries) fail("more than 30 entries");
  }
}

fs::path TemporaryBeside(const fs::path& target) { return target.string() + ".worldgen-tmp"; }

void RenameOver(const fs::path& temporary, const fs::path& target) {
  std::error_code error;
  fs::rename(temporary, target, error);
  // Raised as a store error so WriteGameTables turns it into its returned message.
  if (error) throw data::StoreError("cannot replace " + target.string() + ": " + error.message());
}

// Creates the tables empty (column names from the fixed lists, never from a source) and fills
// them through the table store.
void FillTableFile(const fs::path& file, const std::vector<TableRows>& tables) {
  // The tables are defined through this direct handle, which is closed before the table store
  // opens the same file for the rows.
  platform::TableDb* db = platform::OpenTableDb(file, data::StorePassword(), true);
  try {
    for (const TableRows& table : tables) {
      std::string sql = "CREATE TABLE " + platform::QuoteIdentifier(table.Table) + " (";
      for (size_t i = 0; i < table.Columns.size(); ++i)
        sql += (i ? ", " : "") + platform::QuoteIdentifier(table.Columns[i].Name) +
               (table.Columns[i].IsText ? " TEXT" : " INTEGER");
      platform::RunStatement(db, sql + ")");
    }
  } catch (...) {
    // Closed before rethrowing; ReplaceTableFile then removes the temporary file.
    platform::CloseTableDb(db);
    throw;
  }
  platform::CloseTableDb(db);
  data::OpenStore(data::ConnectionText(file.string()));
  try {
    for (const TableRows& table : tables) {
      data::Query(data::StoreQuery{table.Table, {}});
      for (const std::vector<data::StoreValue>& row : table.Rows) {
        // Rows go in one at a time in source order; each value is set under its column's name,
        // row[i] against Columns[i].
        data::AddRow();
        for (size_t i = 0; i < table.Columns.size(); ++i) data::Set(table.Columns[i].Name, row[i]);
        data::CommitRow();
      }
      data::CloseQuery();
    }
  } catch (...) {
    data::CloseStore();
    throw;
  }
  data::CloseStore();
}

// Builds one file in a temporary file beside the target, then renames it into place.
template <typename Build>
void ReplaceTableFile(const fs::path& target, Build build) {
  // The throwing overload: a folder that cannot be made raises filesystem_error, which
  // WriteGameTables returns as its message.
  fs::create_directories(target.parent_path());
  const fs::path temporary = TemporaryBeside(target);
  fs::remove(temporary);  // a leftover of a failed run would be opened instead of created
  try {
    // The target is touched only by the rename, so any failure in build leaves the existing file
    // as it was.
    build(temporary);
    RenameOver(temporary, target);
  } catch (...) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    throw;
  }
}

}  // namespace

std::span<const TableColumn> GetNpcColumns() { return NpcColumns; }

void CheckMonsterSource(const MonsterTable& monsters, const std::vector<std::string>& itemNames) {
  for (const MonsterRecord& row : monsters.Rows) {
    // Rows are checked in source order and columns in this order, so the message names the first
    // failing column of the first bad row.
    if (row.Level < 1 || row.Level > 3)
      Fail(monsters.Source, row.Line, "column Level: must be 1, 2 or 3");
    // The game refuses a kind that could never step or strike.
    if (row.StepSpeed < 1) Fail(monsters.Source, row.Line, "column StepSpeed: must be at least 1");
    if (row.DcSpeed < 1) Fail(monsters.Source, row.Line, "column DcSpeed: must be at least 1");
    // Sheets 74 and 75 would be packs named like the item and NPC tables beside them.
    if (row.Pic < 1 || row.Pic > 119 || row.Pic == 74 || row.Pic == 75)
      Fail(monsters.Source, row.Line, "column Pic: a sheet 1..119 other than 74 and 75");
    CheckDrops(monsters, row, itemNames);
  }
}

std::string WriteGameTables(const WorldContent& content, const fs::path& outDir) {
  try {
    const ItemTable& items = content.Items;
    const MonsterTable& monsters = content.Monsters;
    // Item errors are reported before the NPC scripts are read; monster errors only after the
    // scripts are read without throwing.
    if (!items.Errors.empty()) throw CsvError(items.Errors.front());
    const std::vector<NpcScriptSource> npcs = ReadNpcScripts(content.Dir);
    if (!monsters.Errors.empty()) throw CsvError(monsters.Errors.front());
    // Names are checked unique before the monster drops are matched against them.
    RequireUniqueNames(items);
    std::vector<std::string> itemNames;
    for (const ItemRecord& row : items.Rows) itemNames.push_back(row.Name);
    CheckMonsterSource(monsters, itemNames);

    TableRows itemRows{"Item", ListTableColumns(GetItemRecordColumns()), {}};
    for (const ItemRecord& row : items.Rows)
      itemRows.Rows.push_back(ConvertRow(row, GetItemRecordColumns()));
    TableRows npcRows{"NPC", {std::begin(NpcColumns), std::end(NpcColumns)}, {}};
    // The folder and file names make every code and sub-map pair unique.
    for (const NpcScriptSource& npc : npcs)
      npcRows.Rows.push_back({data::StoreValue::Text(npc.Code), data::StoreValue::Text(npc.SubMap),
                              data::StoreValue::Text(JoinScriptLines(npc.Lines))});
    std::vector<TableRows> monsterTables;
    // Level is already limited to 1..3, so every monster row lands in exactly one of Mon1, Mon2
    // and Mon3, keeping its source order.
    for (int level = 1; level <= 3; ++level) {
      monsterTables.push_back(TableRows{"Mon" + std::to_string(level),
                                        ListTableColumns(GetMonsterRecordColumns()), {}});
      for (const MonsterRecord& row : monsters.Rows)
        if (row.Level == level)
          monsterTables.back().Rows.push_back(ConvertRow(row, GetMonsterRecordColumns()));
    }

    // Every check and conversion is done by here, so a source error writes nothing; a failure in a
    // later file leaves the earlier ones already replaced.
    ReplaceTableFile(outDir / ItemTablePath,
                     [&](const fs::path& file) { FillTableFile(file, {itemRows}); });
    ReplaceTableFile(outDir / NpcTablePath,
                     [&](const fs::path& file) { FillTableFile(file, {npcRows}); });
    ReplaceTableFile(outDir / MonsterTablePath, [&](const fs::path& file) {
      FillTableFile(file, monsterTables);
      // Sealed while still the temporary file, so the target only ever holds a sealed file.
      data::Seal(file);
    });
    ReplaceTableFile(outDir / SaveTemplatePath, [](const fs::path& file) {
      data::CreateSaveDatabase(file, data::StorePassword());
    });
  } catch (const CsvError& e) {
    return e.what();
  } catch (const data::StoreError& e) {
    return e.what();
  } catch (const data::SaveError& e) {
    return e.what();
  } catch (const platform::DbError& e) {
    return e.what();
  } catch (const fs::filesystem_error& e) {
    return e.what();
  }
  return "";
}
