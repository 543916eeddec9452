// table_files: sources are checked and converted whole before any file is touched; each file is
// then created empty, filled through the table store row by row, and renamed into place.
#include "output/table_files.h"

#include <algorithm>
#include <set>
#include <system_error>

#include "content/npc_scripts.h"
#include "data/save_file.h"
#include "data/seal.h"
#include "data/table_store.h"
#include "platform/table_db.h"

namespace fs = std::filesystem;

namespace {

const TableColumn ItemColumns[] = {
    {"Name", true},     {"Type", false},  {"Type2", true},   {"Pic1", false},  {"Pic2", false},
    {"Hp", false},      {"Mp", false},    {"Dc", false},     {"DcMax", false}, {"DcSpeed", false},
    {"Mc", false},      {"McMax", false}, {"Df", false},     {"DfMax", false}, {"Mf", false},
    {"MfMax", false},   {"Nb", false},    {"XiHP", false},   {"MaBi", false},  {"zd", false},
    {"Luck", false},    {"Acc", false},   {"Weight", false}, {"Money", false}, {"NdDc", false},
    {"NdLevel", false}, {"NdMc", false},
};

const TableColumn NpcColumns[] = {{"NpcCode", true}, {"map", true}, {"Inf", true}};

const TableColumn MonsterColumns[] = {
    {"MonName", true},  {"Pic", false},  {"Wav", true},    {"Hp", false},      {"Dc", false},
    {"DcMax", false},   {"Df", false},   {"DfMax", false}, {"mf", false},      {"MfMax", false},
    {"Nb", false},      {"Ex", false},   {"Eye", false},   {"Type", false},    {"ActType", false},
    {"XiHP", false},    {"MaBi", false}, {"zd", false},    {"DcSpeed", false}, {"StepSpeed", false},
    {"DcSleep", false}, {"R", false},    {"G", false},     {"B", false},       {"A", false},
    {"Event", false},   {"Items", true},
};

constexpr const char* MonsterLevelColumn = "Level";
constexpr int MaxDropEntries = 30;  // the game keeps no more

[[noreturn]] void Fail(const CsvTable& source, int line, const std::string& what) {
  throw CsvError(source.File + ":" + std::to_string(line) + ": " + what);
}

size_t FindColumn(const CsvTable& source, std::string_view name) {
  const auto at = std::find(source.Header.begin(), source.Header.end(), name);
  if (at == source.Header.end()) Fail(source, 1, "no column " + std::string(name));
  return static_cast<size_t>(at - source.Header.begin());
}

// A table's rows converted to store values, in source order.
struct TableRows {
  std::string Table;
  std::span<const TableColumn> Columns;
  std::vector<std::vector<data::StoreValue>> Rows;
};

std::vector<data::StoreValue> ConvertRow(const CsvTable& source, const CsvRow& row,
                                         std::span<const TableColumn> columns) {
  std::vector<data::StoreValue> values;
  for (const TableColumn& column : columns) {
    const size_t at = FindColumn(source, column.Name);
    values.push_back(column.IsText ? data::StoreValue::Text(row.Fields[at])
                                   : data::StoreValue::Number(ParseCsvInt(source, row, at)));
  }
  return values;
}

// Every row's value of one column must differ (the game looks rows up by it).
void RequireUnique(const CsvTable& source, const std::vector<std::string>& keyColumns) {
  std::set<std::vector<std::string>> seen;
  for (const CsvRow& row : source.Rows) {
    std::vector<std::string> key;
    for (const std::string& column : keyColumns)
      key.push_back(row.Fields[FindColumn(source, column)]);
    if (!seen.insert(key).second) Fail(source, row.Line, "a second row for " + key[0]);
  }
}

bool IsGoldAmount(std::string_view name) {
  constexpr std::string_view gold = "金币";
  if (name.substr(0, gold.size()) != gold || name.size() == gold.size()) return false;
  return std::all_of(name.begin() + gold.size(), name.end(),
                     [](char c) { return c >= '0' && c <= '9'; });
}

void CheckDrops(const CsvTable& source, const CsvRow& row, size_t column,
                const std::vector<std::string>& itemNames) {
  std::string_view items = row.Fields[column];
  if (items.empty()) return;
  auto fail = [&](const std::string& what) { Fail(source, row.Line, "column Items: " + what); };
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
  if (error) throw data::StoreError("cannot replace " + target.string() + ": " + error.message());
}

// Creates the tables empty (column names from the fixed lists, never from a source) and fills
// them through the table store.
void FillTableFile(const fs::path& file, const std::vector<TableRows>& tables) {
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
    platform::CloseTableDb(db);
    throw;
  }
  platform::CloseTableDb(db);
  data::OpenStore(data::ConnectionText(file.string()));
  try {
    for (const TableRows& table : tables) {
      data::Query(data::StoreQuery{table.Table, {}});
      for (const std::vector<data::StoreValue>& row : table.Rows) {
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
  fs::create_directories(target.parent_path());
  const fs::path temporary = TemporaryBeside(target);
  fs::remove(temporary);  // a leftover of a failed run would be opened instead of created
  try {
    build(temporary);
    RenameOver(temporary, target);
  } catch (...) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    throw;
  }
}

}  // namespace

std::span<const TableColumn> GetItemColumns() { return ItemColumns; }
std::span<const TableColumn> GetNpcColumns() { return NpcColumns; }
std::span<const TableColumn> GetMonsterColumns() { return MonsterColumns; }

void CheckCsvHeader(const CsvTable& source, std::span<const TableColumn> columns,
                    const std::vector<std::string>& extra) {
  std::vector<std::string> known(extra);
  for (const TableColumn& column : columns) known.push_back(column.Name);
  for (size_t i = 0; i < source.Header.size(); ++i) {
    const std::string& name = source.Header[i];
    if (std::find(known.begin(), known.end(), name) == known.end())
      Fail(source, 1, "column " + name + " is not a column of the table");
    if (std::find(source.Header.begin(), source.Header.begin() + i, name) !=
        source.Header.begin() + i)
      Fail(source, 1, "column " + name + " twice");
  }
  for (const std::string& name : known) FindColumn(source, name);
}

void CheckMonsterSource(const CsvTable& monsters, const std::vector<std::string>& itemNames) {
  CheckCsvHeader(monsters, MonsterColumns, {MonsterLevelColumn});
  const size_t level = FindColumn(monsters, MonsterLevelColumn);
  const size_t items = FindColumn(monsters, "Items");
  for (const CsvRow& row : monsters.Rows) {
    const int value = ParseCsvInt(monsters, row, level);
    if (value < 1 || value > 3) Fail(monsters, row.Line, "column Level: must be 1, 2 or 3");
    // The game refuses a kind that could never step or strike.
    for (const char* speed : {"StepSpeed", "DcSpeed"})
      if (ParseCsvInt(monsters, row, FindColumn(monsters, speed)) < 1)
        Fail(monsters, row.Line, std::string("column ") + speed + ": must be at least 1");
    // Sheets 74 and 75 would be packs named like the item and NPC tables beside them.
    const int pic = ParseCsvInt(monsters, row, FindColumn(monsters, "Pic"));
    if (pic < 1 || pic > 119 || pic == 74 || pic == 75)
      Fail(monsters, row.Line, "column Pic: a sheet 1..119 other than 74 and 75");
    CheckDrops(monsters, row, items, itemNames);
  }
}

std::string WriteGameTables(const fs::path& contentDir, const fs::path& outDir) {
  try {
    const CsvTable items = ReadCsvFile(contentDir / ItemSource);
    const std::vector<NpcScriptSource> npcs = ReadNpcScripts(contentDir);
    const CsvTable monsters = ReadCsvFile(contentDir / MonsterSource);
    CheckCsvHeader(items, ItemColumns, {});
    RequireUnique(items, {"Name"});
    std::vector<std::string> itemNames;
    for (const CsvRow& row : items.Rows) itemNames.push_back(row.Fields[FindColumn(items, "Name")]);
    CheckMonsterSource(monsters, itemNames);

    TableRows itemRows{"Item", ItemColumns, {}};
    for (const CsvRow& row : items.Rows)
      itemRows.Rows.push_back(ConvertRow(items, row, ItemColumns));
    TableRows npcRows{"NPC", NpcColumns, {}};
    // The folder and file names make every code and sub-map pair unique.
    for (const NpcScriptSource& npc : npcs)
      npcRows.Rows.push_back({data::StoreValue::Text(npc.Code), data::StoreValue::Text(npc.SubMap),
                              data::StoreValue::Text(JoinScriptLines(npc.Lines))});
    std::vector<TableRows> monsterTables;
    for (int level = 1; level <= 3; ++level) {
      monsterTables.push_back(TableRows{"Mon" + std::to_string(level), MonsterColumns, {}});
      for (const CsvRow& row : monsters.Rows)
        if (ParseCsvInt(monsters, row, FindColumn(monsters, MonsterLevelColumn)) == level)
          monsterTables.back().Rows.push_back(ConvertRow(monsters, row, MonsterColumns));
    }

    ReplaceTableFile(outDir / ItemTablePath,
                     [&](const fs::path& file) { FillTableFile(file, {itemRows}); });
    ReplaceTableFile(outDir / NpcTablePath,
                     [&](const fs::path& file) { FillTableFile(file, {npcRows}); });
    ReplaceTableFile(outDir / MonsterTablePath, [&](const fs::path& file) {
      FillTableFile(file, monsterTables);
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
