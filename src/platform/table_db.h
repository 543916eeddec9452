// Password-protected database files (SQLCipher): open with a key, run one statement with bound
// values, read the schema. The table store of the game is built on this and nothing else.
#pragma once
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

// A database failure; the message names the file or statement, never the key.
struct DbError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct TableDb;  // an open database file

struct DbValue {
  enum class Kind { Null, Int, Real, Text };
  Kind kind = Kind::Null;
  int64_t integer = 0;
  double real = 0;
  std::string text;

  static DbValue Int(int64_t v) { return {Kind::Int, v, 0, {}}; }
  static DbValue Text(std::string v) { return {Kind::Text, 0, 0, std::move(v)}; }
};

struct DbRows {
  std::vector<std::string> columns;
  std::vector<std::vector<DbValue>> rows;
};

// Opens a database file with its key ("" for a plain database). `create` makes a new empty file
// when none exists; else a missing file, a wrong key or a file that is no database throws DbError.
TableDb* OpenTableDb(const std::filesystem::path& file, const std::string& key, bool create);

void CloseTableDb(TableDb* db);

// Runs one statement with its values bound to the ? marks, returning every row.
DbRows RunStatement(TableDb* db, const std::string& sql, const std::vector<DbValue>& values = {});

// The rowid given to the last inserted row.
int64_t LastInsertedRow(TableDb* db);

// The database's table names and a table's column names, as the file spells them.
std::vector<std::string> TableNames(TableDb* db);
std::vector<std::string> ColumnNames(TableDb* db, const std::string& table);

// A name as an SQL identifier in double quotes (names come only from the schema itself).
std::string QuoteIdentifier(const std::string& name);

}  // namespace platform
