// heroedit: sets fields of a saved hero, for testers who need a hero at a given place, level,
// purse or in given gear without playing there first:
//   heroedit Save/剑客.qxs GoMain=33 GoSub=1 GoX=24 GoY=70 MapS=4 Level=30 Slot5=明光铠 M9=F13
// The next "故事继续" starts the hero at the return point (GoMain, GoSub, GoX, GoY). SlotN puts a
// new item of the world's item table (the data folder the save lies in) into item slot N:
// 1..10 are worn (5 the armour, 1 the weapon), 21..56 the bag.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/seal.h"
#include "data/table_store.h"
#include "platform/table_db.h"

namespace fs = std::filesystem;

namespace {

constexpr int ItemSlotCount = 120;

// One "Name=value" argument.
struct Assignment {
  std::string Column;
  std::string Value;
};

std::optional<Assignment> ParseAssignment(const std::string& text) {
  const size_t equals = text.find('=');
  if (equals == 0 || equals == std::string::npos || equals + 1 == text.size()) return std::nullopt;
  return Assignment{text.substr(0, equals), text.substr(equals + 1)};
}

std::optional<int64_t> ParseWholeNumber(const std::string& text) {
  try {
    size_t used = 0;
    const int64_t value = std::stoll(text, &used);
    if (used == text.size()) return value;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

// "Slot12" → 12; nothing for any other column name.
std::optional<int> SlotNumber(const std::string& column) {
  if (!column.starts_with("Slot")) return std::nullopt;
  const std::optional<int64_t> n = ParseWholeNumber(column.substr(4));
  if (!n || *n < 1 || *n > ItemSlotCount) return std::nullopt;
  return static_cast<int>(*n);
}

bool IsTextColumn(const std::string& column) {
  // The name, the class, the date and the skill records M1..M20.
  return column == "ID" || column == "ZhiYe" || column == "Date" ||
         (column.size() > 1 && column[0] == 'M' &&
          column.find_first_not_of("0123456789", 1) == std::string::npos);
}

bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// Thrown for an argument the tool refuses; the save is not touched.
struct RefusedArgument : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void SetHeroNumber(platform::TableDb* save, const std::vector<std::string>& columns,
                   const Assignment& a) {
  bool known = false;
  for (const std::string& column : columns) known |= column == a.Column;
  if (!known || IsTextColumn(a.Column))
    throw RefusedArgument(a.Column + " is not a number column of the hero");
  const std::optional<int64_t> value = ParseWholeNumber(a.Value);
  if (!value) throw RefusedArgument(a.Column + "=" + a.Value + " is no whole number");
  platform::RunStatement(save, "UPDATE Save1 SET " + platform::QuoteIdentifier(a.Column) + " = ?",
                         {platform::DbValue::Int(*value)});
}

// Skill record `column` (M1..M15) of "Mn=record": "??" or a hot key F1..F8, then the skill's
// level digit 0..3, as the skill page writes it ("M9=F13": the spirit at level 3 on F1). The
// mode mark M20 and the other texts stay refused.
void SetSkillRecord(platform::TableDb* save, const Assignment& a) {
  const std::string& v = a.Value;
  bool key = v.size() == 3 && (v.starts_with("??") || (v[0] == 'F' && v[1] >= '1' && v[1] <= '8'));
  if (!key || v[2] < '0' || v[2] > '3')
    throw RefusedArgument(a.Column + "=" + v + " is no skill record (\"??\" or F1..F8, then 0..3)");
  platform::RunStatement(save, "UPDATE Save1 SET " + platform::QuoteIdentifier(a.Column) + " = ?",
                         {platform::DbValue::Text(v)});
}

// M1..M15: the skill records.
bool IsSkillRecord(const std::string& column) {
  if (column.size() < 2 || column[0] != 'M') return false;
  const std::optional<int64_t> n = ParseWholeNumber(column.substr(1));
  return n && *n >= 1 && *n <= 15 && column[1] != '0';
}

// Writes the item table's row of `name` into the save's row of slot `slot`, as a new item: the
// columns both tables have (names compared without case), half the price as its own worth, no
// forging, experience or skill bonus.
void PutItem(platform::TableDb* save, const fs::path& itemTable, int slot, const std::string& name) {
  platform::TableDb* items = platform::OpenTableDb(itemTable, data::StorePassword(), false);
  platform::DbRows row;
  try {
    row = platform::RunStatement(items, "SELECT * FROM Item WHERE Name = ?",
                                 {platform::DbValue::Text(name)});
  } catch (...) {
    platform::CloseTableDb(items);
    throw;
  }
  platform::CloseTableDb(items);
  if (row.rows.empty()) throw RefusedArgument("the item table has no item " + name);
  const std::vector<std::string> slotColumns = platform::ColumnNames(save, "Save2");
  for (const char* column : {"dzlevel", "JP", "SP", "Ex"})
    platform::RunStatement(save,
                           "UPDATE Save2 SET " + platform::QuoteIdentifier(column) +
                               " = 0 WHERE No = ?",
                           {platform::DbValue::Int(slot)});
  for (size_t i = 0; i < row.columns.size(); ++i)
    for (const std::string& column : slotColumns) {
      if (!SameName(column, row.columns[i])) continue;
      platform::DbValue value = row.rows[0][i];
      if (SameName(column, "Money") && value.kind == platform::DbValue::Kind::Int)
        value.integer /= 2;
      platform::RunStatement(
          save, "UPDATE Save2 SET " + platform::QuoteIdentifier(column) + " = ? WHERE No = ?",
          {value, platform::DbValue::Int(slot)});
    }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: heroedit SAVE.qxs Column=number ... SlotN=item ...\n"
               "  sets whole-number columns of the hero's row (GoMain, GoSub, GoX, GoY, MapS,\n"
               "  Level, Money, Et1..Et40 ...), skill records M1..M15 (M9=F13: skill 9 at\n"
               "  level 3 on F1) and puts items of the world's item table into item slots\n"
               "  1..120 of a save file\n",
               stderr);
    return 2;
  }
  const fs::path file = argv[1];
  const fs::path itemTable = file.parent_path().parent_path() / "date/Mon/74.dat";
  std::vector<Assignment> assignments;
  for (int i = 2; i < argc; ++i) {
    const std::optional<Assignment> a = ParseAssignment(argv[i]);
    if (!a) {
      std::fprintf(stderr, "heroedit: %s is not Column=value\n", argv[i]);
      return 2;
    }
    assignments.push_back(*a);
  }
  platform::TableDb* db = nullptr;
  try {
    // The save is edited in a plain copy and sealed again before it replaces the file, so a
    // failure leaves the save as it was.
    const data::UnsealedCopy plain(file);
    db = platform::OpenTableDb(plain.path, data::StorePassword(), false);
    const std::vector<std::string> heroColumns = platform::ColumnNames(db, "Save1");
    for (const Assignment& a : assignments) {
      if (const std::optional<int> slot = SlotNumber(a.Column))
        PutItem(db, itemTable, *slot, a.Value);
      else if (IsSkillRecord(a.Column))
        SetSkillRecord(db, a);
      else
        SetHeroNumber(db, heroColumns, a);
    }
    platform::CloseTableDb(db);
    db = nullptr;
    const fs::path edited = file.string() + ".heroedit";
    fs::copy_file(plain.path, edited, fs::copy_options::overwrite_existing);
    data::Seal(edited);
    fs::rename(edited, file);
  } catch (const RefusedArgument& refused) {
    if (db) platform::CloseTableDb(db);
    std::fprintf(stderr, "heroedit: %s\n", refused.what());
    return 2;
  } catch (const std::exception& failure) {
    if (db) platform::CloseTableDb(db);
    std::fprintf(stderr, "heroedit: %s\n", failure.what());
    return 1;
  }
  return 0;
}
