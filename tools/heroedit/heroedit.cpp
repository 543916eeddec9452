// heroedit: sets fields of a saved hero, for testers who need a hero at a given place, level or
// purse without playing there first:
//   heroedit Save/剑客.qxs GoMain=33 GoSub=1 GoX=24 GoY=70 MapS=4 Level=30
// The next "故事继续" starts the hero at the return point (GoMain, GoSub, GoX, GoY).
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "data/seal.h"
#include "data/table_store.h"
#include "platform/table_db.h"

namespace {

struct FieldValue {
  std::string Column;
  int64_t Value = 0;
};

// "Name=123"; false for anything else.
bool ParseFieldValue(const std::string& text, FieldValue& field) {
  const size_t equals = text.find('=');
  if (equals == 0 || equals == std::string::npos || equals + 1 == text.size()) return false;
  field.Column = text.substr(0, equals);
  try {
    size_t used = 0;
    field.Value = std::stoll(text.substr(equals + 1), &used);
    return used == text.size() - equals - 1;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: heroedit SAVE.qxs Column=number ...\n"
               "  sets whole-number columns of the hero's row (GoMain, GoSub, GoX, GoY, MapS,\n"
               "  Level, Money, Et1..Et40 ...) in a save file\n",
               stderr);
    return 2;
  }
  const std::filesystem::path file = argv[1];
  std::vector<FieldValue> fields;
  for (int i = 2; i < argc; ++i) {
    FieldValue field;
    if (!ParseFieldValue(argv[i], field)) {
      std::fprintf(stderr, "heroedit: %s is not Column=number\n", argv[i]);
      return 2;
    }
    fields.push_back(field);
  }
  try {
    // The save is edited in a plain copy and sealed again before it replaces the file, so a
    // failure leaves the save as it was.
    const data::UnsealedCopy plain(file);
    platform::TableDb* db = platform::OpenTableDb(plain.path, data::StorePassword(), false);
    const std::vector<std::string> columns = platform::ColumnNames(db, "Save1");
    for (const FieldValue& field : fields) {
      bool known = false;
      for (const std::string& column : columns) known |= column == field.Column;
      // The text columns: the name, the class, the date and the skill records M1..M20.
      const bool text = field.Column == "ID" || field.Column == "ZhiYe" ||
                        field.Column == "Date" ||
                        (field.Column.size() > 1 && field.Column[0] == 'M' &&
                         field.Column.find_first_not_of("0123456789", 1) == std::string::npos);
      if (!known || text) {
        platform::CloseTableDb(db);
        std::fprintf(stderr, "heroedit: %s is not a number column of the hero\n",
                     field.Column.c_str());
        return 2;
      }
      platform::RunStatement(db,
                             "UPDATE Save1 SET " + platform::QuoteIdentifier(field.Column) + " = ?",
                             {platform::DbValue::Int(field.Value)});
    }
    platform::CloseTableDb(db);
    const std::filesystem::path edited = file.string() + ".heroedit";
    std::filesystem::copy_file(plain.path, edited, std::filesystem::copy_options::overwrite_existing);
    data::Seal(edited);
    std::filesystem::rename(edited, file);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "heroedit: %s\n", failure.what());
    return 1;
  }
  return 0;
}
