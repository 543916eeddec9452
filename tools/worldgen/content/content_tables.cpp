// content_tables: a header check, then every row converted field by field through the column
// list, so a table gains a column by one line here and one field in its record.
#include "content/content_tables.h"

#include <algorithm>

#include "content/csv_reader.h"

namespace {

using Item = ItemRecord;
using Mon = MonsterRecord;

// Each entry sets exactly one of Text or Number; the order is the order of the game's Item table.
constexpr RecordColumn<Item> ItemColumns[] = {
    {"Name", &Item::Name, nullptr},      {"Type", nullptr, &Item::Type},
    {"Type2", &Item::Type2, nullptr},    {"Pic1", nullptr, &Item::Pic1},
    {"Pic2", nullptr, &Item::Pic2},      {"Hp", nullptr, &Item::Hp},
    {"Mp", nullptr, &Item::Mp},          {"Dc", nullptr, &Item::Dc},
    {"DcMax", nullptr, &Item::DcMax},    {"DcSpeed", nullptr, &Item::DcSpeed},
    {"Mc", nullptr, &Item::Mc},          {"McMax", nullptr, &Item::McMax},
    {"Df", nullptr, &Item::Df},          {"DfMax", nullptr, &Item::DfMax},
    {"Mf", nullptr, &Item::Mf},          {"MfMax", nullptr, &Item::MfMax},
    {"Nb", nullptr, &Item::Nb},          {"XiHP", nullptr, &Item::XiHP},
    {"MaBi", nullptr, &Item::MaBi},      {"zd", nullptr, &Item::zd},
    {"Luck", nullptr, &Item::Luck},      {"Acc", nullptr, &Item::Acc},
    {"Weight", nullptr, &Item::Weight},  {"Money", nullptr, &Item::Money},
    {"NdDc", nullptr, &Item::NdDc},      {"NdLevel", nullptr, &Item::NdLevel},
    {"NdMc", nullptr, &Item::NdMc},
};

// The Mon tables' columns in file order; Level is kept apart in MonsterLevel because it only picks
// the table a row goes into.
constexpr RecordColumn<Mon> MonsterColumns[] = {
    {"MonName", &Mon::MonName, nullptr}, {"Pic", nullptr, &Mon::Pic},
    {"Wav", &Mon::Wav, nullptr},         {"Hp", nullptr, &Mon::Hp},
    {"Dc", nullptr, &Mon::Dc},           {"DcMax", nullptr, &Mon::DcMax},
    {"Df", nullptr, &Mon::Df},           {"DfMax", nullptr, &Mon::DfMax},
    {"mf", nullptr, &Mon::mf},           {"MfMax", nullptr, &Mon::MfMax},
    {"Nb", nullptr, &Mon::Nb},           {"Ex", nullptr, &Mon::Ex},
    {"Eye", nullptr, &Mon::Eye},         {"Type", nullptr, &Mon::Type},
    {"ActType", nullptr, &Mon::ActType}, {"XiHP", nullptr, &Mon::XiHP},
    {"MaBi", nullptr, &Mon::MaBi},       {"zd", nullptr, &Mon::zd},
    {"DcSpeed", nullptr, &Mon::DcSpeed}, {"StepSpeed", nullptr, &Mon::StepSpeed},
    {"DcSleep", nullptr, &Mon::DcSleep}, {"R", nullptr, &Mon::R},
    {"G", nullptr, &Mon::G},             {"B", nullptr, &Mon::B},
    {"A", nullptr, &Mon::A},             {"Event", nullptr, &Mon::Event},
    {"Items", &Mon::Items, nullptr},
};

// The source-only Level column of the monster table, converted like the others.
constexpr RecordColumn<Mon> MonsterLevel = {MonsterLevelColumn, nullptr, &Mon::Level};

// Returns the index of the first match, or Header.size() when the column is absent, which callers
// use to mean "not found"; with a doubled column the first copy is used.
size_t FindColumn(const CsvTable& source, std::string_view name) {
  return static_cast<size_t>(std::find(source.Header.begin(), source.Header.end(), name) -
                             source.Header.begin());
}

// Every column once and nothing unknown; throws CsvError naming line 1 and the column.
template <typename Record>
void CheckHeader(const CsvTable& source, const std::vector<RecordColumn<Record>>& columns) {
  // Throws at the first fault, so only one header problem per table is ever listed.
  auto fail = [&](const std::string& what) { throw CsvError(source.File + ":1: " + what); };
  auto known = [&](const std::string& name) {
    return std::any_of(columns.begin(), columns.end(),
                       [&](const RecordColumn<Record>& c) { return name == c.Name; });
  };
  // Unknown and doubled names are found in header order; missing columns are checked only after
  // every present one passed.
  for (size_t i = 0; i < source.Header.size(); ++i) {
    const std::string& name = source.Header[i];
    if (!known(name)) fail("column " + name + " is not a column of the table");
    // Compares only with earlier columns, so the second copy of a name is the one reported.
    if (std::find(source.Header.begin(), source.Header.begin() + i, name) !=
        source.Header.begin() + i)
      fail("column " + name + " twice");
  }
  for (const RecordColumn<Record>& column : columns)
    if (FindColumn(source, column.Name) == source.Header.size())
      fail("no column " + std::string(column.Name));
}

// A file that cannot be read ends with Read false and no rows; a bad header only adds its error,
// and the rows are still read.
template <typename Record>
LoadedTable<Record> LoadTable(const std::filesystem::path& contentDir, const char* sourceName,
                              const std::vector<RecordColumn<Record>>& columns) {
  LoadedTable<Record> table;
  table.Source = sourceName;
  CsvTable source;
  try {
    source = ReadCsvFile(contentDir / sourceName);
  } catch (const CsvError& e) {
    table.Errors.push_back(e.what());
    return table;
  }
  table.Read = true;
  try {
    CheckHeader(source, columns);
    table.HeaderOk = true;
  } catch (const CsvError& e) {
    table.Errors.push_back(e.what());
  }
  for (const CsvRow& row : source.Rows) {
    Record record;
    record.Line = row.Line;
    for (const RecordColumn<Record>& column : columns) {
      const size_t at = FindColumn(source, column.Name);
      // A column missing from the header leaves the field at its default: empty text or 0.
      if (at == source.Header.size()) continue;
      if (column.IsText()) {
        record.*column.Text = row.Fields[at];
        continue;
      }
      // Each bad number adds one error and names its column in BadColumns; the row is still kept,
      // with that field left 0.
      try {
        record.*column.Number = ParseCsvInt(source, row, at);
      } catch (const CsvError& e) {
        table.Errors.push_back(e.what());
        record.BadColumns.push_back(column.Name);
      }
    }
    table.Rows.push_back(std::move(record));
  }
  return table;
}

}  // namespace

// Both spans view the static arrays, so they stay valid for the whole program.
std::span<const RecordColumn<ItemRecord>> GetItemRecordColumns() { return ItemColumns; }
std::span<const RecordColumn<MonsterRecord>> GetMonsterRecordColumns() { return MonsterColumns; }

ItemTable LoadItemTable(const std::filesystem::path& contentDir) {
  return LoadTable(contentDir, ItemSource,
                   std::vector<RecordColumn<Item>>(std::begin(ItemColumns), std::end(ItemColumns)));
}

MonsterTable LoadMonsterTable(const std::filesystem::path& contentDir) {
  // Level first: it is the source's first column, so its errors come first on a line.
  std::vector<RecordColumn<Mon>> columns = {MonsterLevel};
  columns.insert(columns.end(), std::begin(MonsterColumns), std::end(MonsterColumns));
  return LoadTable(contentDir, MonsterSource, columns);
}

// The item table is read before the monster table.
WorldContent LoadWorldContent(const std::filesystem::path& contentDir) {
  return {contentDir, LoadItemTable(contentDir), LoadMonsterTable(contentDir)};
}
