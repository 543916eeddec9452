// SQLCipher behind the table store.
#include "platform/table_db.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

namespace platform {

// Owns the open SQLite handle and the file name as a string; every error message for this database
// starts with that name. It is freed only by CloseTableDb or by the failure paths of OpenTableDb.
struct TableDb {
  sqlite3* handle = nullptr;
  std::string file;
};

namespace {

// Uses the handle's last library message as the reason when a handle exists, else a generic one.
// It never returns, so callers need no cleanup code after it.
[[noreturn]] void Fail(TableDb* db, const std::string& what) {
  std::string reason = db && db->handle ? sqlite3_errmsg(db->handle) : "cannot open";
  throw DbError(what + ": " + reason);
}

}  // namespace

TableDb* OpenTableDb(const std::filesystem::path& file, const std::string& key, bool create) {
  std::error_code ec;
  // Checked before anything is allocated, so this throw needs no cleanup. The error_code overload
  // keeps is_regular_file from throwing an exception of its own.
  if (!create && !std::filesystem::is_regular_file(file, ec))
    throw DbError(file.string() + ": no such database file");
  auto* db = new TableDb;
  db->file = file.string();
  // SQLITE_OPEN_CREATE is added only when asked for; otherwise only an existing file is opened,
  // read-write.
  int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
  // An empty key opens a plain, unencrypted database (tools and the fuzzer).
  if (sqlite3_open_v2(db->file.c_str(), &db->handle, flags, nullptr) != SQLITE_OK ||
      (!key.empty() &&
       sqlite3_key(db->handle, key.data(), static_cast<int>(key.size())) != SQLITE_OK)) {
    // The name is copied before the object that holds it is deleted. sqlite3_close runs even when
    // the open failed, because the library may still have allocated a handle.
    std::string what = db->file;
    sqlite3_close(db->handle);
    delete db;
    throw DbError(what + ": cannot open");
  }
  // The key is a fixed game setting, not a user's secret, so long key stretching buys nothing
  // and would cost most of a save's time budget on every open. The key is only checked when the
  // file is first read.
  char* error = nullptr;
  if (sqlite3_exec(db->handle, "PRAGMA kdf_iter = 4000; SELECT count(*) FROM sqlite_master",
                   nullptr, nullptr, &error) != SQLITE_OK) {
    // The message is copied before sqlite3_free releases the buffer SQLite allocated for it.
    std::string reason = error ? error : "unreadable";
    sqlite3_free(error);
    std::string what = db->file;
    sqlite3_close(db->handle);
    delete db;
    throw DbError(what + ": " + reason);
  }
  return db;
}

void CloseTableDb(TableDb* db) {
  if (!db) return;
  sqlite3_close(db->handle);
  delete db;
}

// Prepares, binds, reads column names, steps every row, then finalizes. A failing prepare throws
// before anything is bound.
DbRows RunStatement(TableDb* db, const std::string& sql, const std::vector<DbValue>& values) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db->handle, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
    Fail(db, db->file + ": " + sql);
  for (size_t i = 0; i < values.size(); ++i) {
    // SQL parameters are numbered from 1, so values[0] fills the first ? mark.
    int slot = static_cast<int>(i) + 1;
    const DbValue& v = values[i];
    switch (v.kind) {
      case DbValue::Kind::Null:
        sqlite3_bind_null(stmt, slot);
        break;
      case DbValue::Kind::Int:
        sqlite3_bind_int64(stmt, slot, v.integer);
        break;
      case DbValue::Kind::Real:
        sqlite3_bind_double(stmt, slot, v.real);
        break;
      case DbValue::Kind::Text:
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so the string need not outlive the call.
        // The explicit length also keeps embedded NUL bytes.
        sqlite3_bind_text(stmt, slot, v.text.data(), static_cast<int>(v.text.size()),
                          SQLITE_TRANSIENT);
        break;
    }
  }
  DbRows result;
  int columns = sqlite3_column_count(stmt);
  // Names are taken before stepping, so a statement that returns no rows still reports its
  // columns.
  for (int c = 0; c < columns; ++c) result.columns.emplace_back(sqlite3_column_name(stmt, c));
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    // Each row starts as `columns` Null values, which is why the SQLITE_NULL case leaves its cell
    // untouched.
    std::vector<DbValue>& row = result.rows.emplace_back(columns);
    for (int c = 0; c < columns; ++c) {
      switch (sqlite3_column_type(stmt, c)) {
        case SQLITE_INTEGER:
          row[c] = DbValue::Int(sqlite3_column_int64(stmt, c));
          break;
        case SQLITE_FLOAT:
          row[c].kind = DbValue::Kind::Real;
          row[c].real = sqlite3_column_double(stmt, c);
          break;
        case SQLITE_NULL:
          break;
        // Text and blob columns both land here and are read as text; a null pointer becomes "".
        default: {
          const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
          row[c] = DbValue::Text(text ? text : "");
        }
      }
    }
  }
  // The statement is finalized before the step result is checked, so a failing step still releases
  // it.
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) Fail(db, db->file + ": " + sql);
  return result;
}

int64_t LastInsertedRow(TableDb* db) { return sqlite3_last_insert_rowid(db->handle); }

std::vector<std::string> TableNames(TableDb* db) {
  std::vector<std::string> names;
  for (auto& row : RunStatement(db, "SELECT name FROM sqlite_master WHERE type='table'").rows)
    names.push_back(row[0].text);
  return names;
}

std::vector<std::string> ColumnNames(TableDb* db, const std::string& table) {
  std::vector<std::string> names;
  // Rows of table_info are (cid, name, type, …), so column 1 holds the name.
  for (auto& row : RunStatement(db, "PRAGMA table_info(" + QuoteIdentifier(table) + ")").rows)
    names.push_back(row[1].text);
  return names;
}

// Every embedded quote is doubled: a"b becomes "a""b".
std::string QuoteIdentifier(const std::string& name) {
  std::string quoted = "\"";
  for (char c : name) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace platform
