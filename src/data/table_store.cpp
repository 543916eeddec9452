// The table store over SQLCipher: queries held in memory, changes written row by row.
#include "data/table_store.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>

#include "platform/table_db.h"

namespace data {

namespace {

// The password every table file and save is written with; a setting may replace it.
constexpr const char* kDefaultPassword = "qx15429083";

// This is one column of a row held in memory. Set marks it changed, and CommitRow writes only
// changed columns before clearing every mark.
struct Column {
  std::string name;  // as the file spells it
  StoreValue value;
  bool changed = false;
};

// A row of the open query. Its rowid links it back to the file for UPDATE, and CommitRow fills
// that rowid in after inserting a new row, so a second commit of the same row updates instead of
// inserting again.
struct Row {
  int64_t rowid = 0;  // 0 for a row added and not yet written
  std::vector<Column> columns;
};

// All store state is global: one file is open at a time, since OpenStore refuses a second, and one
// query runs on it, since Query refuses a second until CloseQuery.
platform::TableDb* gDb = nullptr;
std::string gFile;
bool gQueryOpen = false;
std::string gTable;
std::vector<std::string> gColumns;  // the table's columns as spelled in the file
// This holds the whole result of the current query, read at once by Query. gCurrent indexes it and
// equals its size once past the last row.
std::vector<Row> gRows;
size_t gCurrent = 0;

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

void RequireStore() {
  if (!gDb) throw StoreError("the store is not open");
}

void RequireQuery() {
  RequireStore();
  if (!gQueryOpen) throw StoreError("no query is open");
}

// The table's name as the file spells it; a StoreError when there is none (names compare
// without case).
std::string RealTable(std::string_view name) {
  for (const std::string& t : platform::TableNames(gDb))
    if (Lower(t) == Lower(name)) return t;
  throw StoreError(gFile + ": no table " + std::string(name));
}

size_t ColumnIndex(std::string_view column) {
  std::string wanted = Lower(column);
  for (size_t i = 0; i < gColumns.size(); ++i)
    if (Lower(gColumns[i]) == wanted) return i;
  throw StoreError(gFile + ": no column " + std::string(column) + " in " + gTable);
}

StoreValue FromDb(const platform::DbValue& v) {
  switch (v.kind) {
    case platform::DbValue::Kind::Null:
      return StoreValue{};
    case platform::DbValue::Kind::Int:
      return StoreValue::Number(v.integer);
    case platform::DbValue::Kind::Real:
      // Values round half away from zero: 2.5 becomes 3, -2.5 becomes -3 and 2.4 becomes 2.
      return StoreValue::Number(static_cast<int64_t>(v.real < 0 ? v.real - 0.5 : v.real + 0.5));
    case platform::DbValue::Kind::Text:
      return StoreValue::Text(v.text);
  }
  return StoreValue{};
}

platform::DbValue ToDb(const StoreValue& v) {
  if (v.isNull) return {};
  return v.isText ? platform::DbValue::Text(v.text) : platform::DbValue::Int(v.number);
}

// This throws when no query is open or the cursor is past the last row, so Get, Set and CommitRow
// fail there.
Row& CurrentRow() {
  RequireQuery();
  if (gCurrent >= gRows.size()) throw StoreError(gFile + ": no current row in " + gTable);
  return gRows[gCurrent];
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Takes `word` (without case) off the front of `s`, after blanks.
bool TakeWord(std::string_view& s, std::string_view word) {
  s = Trim(s);
  if (s.size() < word.size() || Lower(s.substr(0, word.size())) != Lower(word)) return false;
  s.remove_prefix(word.size());
  return true;
}

// An identifier: letters, digits and '_' (or anything but ']' inside square brackets).
std::optional<std::string> TakeName(std::string_view& s) {
  s = Trim(s);
  if (!s.empty() && s.front() == '[') {
    size_t end = s.find(']');
    // An unclosed bracket or an empty "[]" does not count as a name.
    if (end == std::string_view::npos || end == 1) return std::nullopt;
    std::string name(s.substr(1, end - 1));
    s.remove_prefix(end + 1);
    return name;
  }
  size_t n = 0;
  while (n < s.size() && (std::isalnum(static_cast<unsigned char>(s[n])) || s[n] == '_')) ++n;
  if (n == 0) return std::nullopt;
  std::string name(s.substr(0, n));
  s.remove_prefix(n);
  return name;
}

// column='text' (the text holds no quote).
std::optional<std::pair<std::string, std::string>> TakeCondition(std::string_view& s) {
  auto column = TakeName(s);
  if (!column || !TakeWord(s, "=")) return std::nullopt;
  s = Trim(s);
  if (s.empty() || s.front() != '\'') return std::nullopt;
  size_t end = s.find('\'', 1);
  if (end == std::string_view::npos) return std::nullopt;
  // For example, ID = 'ab ' gives the pair ("ID", "ab "). The trailing blank is kept here and
  // ignored later by the rtrim in Query.
  std::string value(s.substr(1, end - 1));
  s.remove_prefix(end + 1);
  return std::make_pair(*column, value);
}

}  // namespace

// Text is trimmed and read as a leading decimal number: " 42 " gives 42 and "12x" gives 12. "abc"
// or an out-of-range number gives 0, because from_chars leaves value untouched when it fails, and
// null also gives 0.
int StoreValue::AsInt() const {
  if (isNull) return 0;
  if (!isText) return static_cast<int>(number);
  std::string_view t = Trim(text);
  int value = 0;
  std::from_chars(t.data(), t.data() + t.size(), value);
  return value;
}

std::string StoreValue::AsText() const {
  if (isNull) return {};
  return isText ? text : std::to_string(number);
}

// A non-empty XIAYING_STORE_KEY environment value wins; an unset or empty one falls back to the
// built-in password.
std::string StorePassword() {
  const char* setting = std::getenv("XIAYING_STORE_KEY");
  return setting && *setting ? setting : kDefaultPassword;
}

// OpenStore reads back only the Data Source and Database Password fields from this text; the rest
// is not used by this store.
std::string ConnectionText(const std::string& fullPath) {
  return "Provider=Microsoft.Jet.OLEDB.4.0;Persist Security Info=False;Data Source=" + fullPath +
         ";Jet OLEDB:Database Password=" + StorePassword() + ";";
}

// Only "select * from" a table is accepted, with optional column='text' conditions joined by
// "and", and keywords match without case. "SELECT * FROM [Save1] where ID='ab' and No='3'" gives
// table Save1 and two conditions, while any text left over gives nullopt.
std::optional<StoreQuery> ParseQueryText(std::string_view sql) {
  StoreQuery q;
  if (!TakeWord(sql, "select") || !TakeWord(sql, "*") || !TakeWord(sql, "from"))
    return std::nullopt;
  auto table = TakeName(sql);
  if (!table) return std::nullopt;
  q.table = *table;
  if (TakeWord(sql, "where")) {
    do {
      auto condition = TakeCondition(sql);
      if (!condition) return std::nullopt;
      q.where.push_back(*condition);
    } while (TakeWord(sql, "and"));
  }
  if (!Trim(sql).empty()) return std::nullopt;
  return q;
}

void OpenStore(const std::string& connectionText) {
  if (gDb) throw StoreError("the store is already open");
  // The key is found without case, and the value runs up to the next ';' or the end of the text.
  // For "...;Data Source=C:\s.db;Jet OLEDB:Database Password=pw;" this yields "C:\s.db" and "pw",
  // and an absent key gives an empty string.
  auto field = [&](std::string_view key) -> std::string {
    std::string lower = Lower(connectionText);
    size_t at = lower.find(Lower(key));
    if (at == std::string::npos) return {};
    size_t start = at + key.size();
    size_t end = connectionText.find(';', start);
    return connectionText.substr(start, end == std::string::npos ? std::string::npos : end - start);
  };
  gFile = field("Data Source=");
  std::string password = field("Database Password=");
  if (gFile.empty()) throw StoreError("a connection text without a data source");
  try {
    gDb = platform::OpenTableDb(gFile, password, false);
    // One transaction from open to close: every committed row is visible at once to the next
    // query, and the file is synced once instead of once per row (a save writes 121 rows).
    platform::RunStatement(gDb, "BEGIN");
  } catch (const platform::DbError& e) {
    platform::CloseTableDb(gDb);
    gDb = nullptr;
    throw StoreError(e.what());
  }
}

// Matching rows are read into memory ordered by rowid, so a cursor walk visits them in the order
// they were added. Table and column names are first resolved to the file's spelling, which throws
// on an unknown name.
void Query(const StoreQuery& query) {
  RequireStore();
  if (gQueryOpen) throw StoreError("a query is already open");
  try {
    gTable = RealTable(query.table);
    gColumns = platform::ColumnNames(gDb, gTable);
    std::string sql = "SELECT rowid";
    for (const std::string& c : gColumns) sql += ", " + platform::QuoteIdentifier(c);
    sql += " FROM " + platform::QuoteIdentifier(gTable);
    std::vector<platform::DbValue> values;
    for (size_t i = 0; i < query.where.size(); ++i) {
      const std::string& column = gColumns[ColumnIndex(query.where[i].first)];
      sql += i == 0 ? " WHERE " : " AND ";
      // Trailing blanks do not count on either side: ids are padded to four characters.
      sql += "rtrim(" + platform::QuoteIdentifier(column) + ") = rtrim(?)";
      values.push_back(platform::DbValue::Text(query.where[i].second));
    }
    sql += " ORDER BY rowid";
    platform::DbRows rows = platform::RunStatement(gDb, sql, values);
    gRows.clear();
    for (auto& dbRow : rows.rows) {
      Row row;
      // Column 0 of the statement is the rowid and the table's columns follow from index 1, hence
      // c + 1.
      row.rowid = dbRow[0].integer;
      for (size_t c = 0; c < gColumns.size(); ++c)
        row.columns.push_back(Column{gColumns[c], FromDb(dbRow[c + 1]), false});
      gRows.push_back(std::move(row));
    }
  } catch (const platform::DbError& e) {
    throw StoreError(e.what());
  }
  // The query counts as open only after every row is read; after an error it stays closed.
  gCurrent = 0;
  gQueryOpen = true;
}

void Query(std::string_view sql) {
  auto query = ParseQueryText(sql);
  if (!query) throw StoreError("not a query of the game: " + std::string(sql));
  Query(*query);
}

int RowCount() {
  RequireQuery();
  return static_cast<int>(gRows.size());
}

// This never throws: a closed query counts as at the end, which ends read loops instead of failing
// them.
bool AtEnd() { return !gQueryOpen || gCurrent >= gRows.size(); }

StoreValue Get(std::string_view column) {
  Row& row = CurrentRow();
  return row.columns[ColumnIndex(column)].value;
}

// The value lives only in memory until CommitRow writes the row.
void Set(std::string_view column, StoreValue value) {
  Row& row = CurrentRow();
  Column& c = row.columns[ColumnIndex(column)];
  c.value = std::move(value);
  c.changed = true;
}

// The new row starts all null with no marks and rowid 0, and it becomes the current row. It
// reaches the file only through CommitRow.
void AddRow() {
  RequireQuery();
  Row row;
  for (const std::string& c : gColumns) row.columns.push_back(Column{c, StoreValue{}, false});
  gRows.push_back(std::move(row));
  gCurrent = gRows.size() - 1;
}

void CommitRow() {
  Row& row = CurrentRow();
  std::vector<platform::DbValue> values;
  std::string sql;
  try {
    // A new row inserts only the columns Set gave it, or DEFAULT VALUES when none were set.
    if (row.rowid == 0) {
      std::string names, marks;
      for (const Column& c : row.columns) {
        if (!c.changed) continue;
        names += (names.empty() ? "" : ", ") + platform::QuoteIdentifier(c.name);
        marks += marks.empty() ? "?" : ", ?";
        values.push_back(ToDb(c.value));
      }
      sql = "INSERT INTO " + platform::QuoteIdentifier(gTable) +
            (names.empty() ? " DEFAULT VALUES" : " (" + names + ") VALUES (" + marks + ")");
      platform::RunStatement(gDb, sql, values);
      row.rowid = platform::LastInsertedRow(gDb);
    } else {
      std::string sets;
      for (const Column& c : row.columns) {
        if (!c.changed) continue;
        sets += (sets.empty() ? "" : ", ") + platform::QuoteIdentifier(c.name) + " = ?";
        values.push_back(ToDb(c.value));
      }
      // An unchanged existing row sends no statement.
      if (sets.empty()) return;
      values.push_back(platform::DbValue::Int(row.rowid));
      platform::RunStatement(
          gDb, "UPDATE " + platform::QuoteIdentifier(gTable) + " SET " + sets + " WHERE rowid = ?",
          values);
    }
  } catch (const platform::DbError& e) {
    throw StoreError(e.what());
  }
  // Marks clear only after the statement succeeded. After a failure they stay, so committing again
  // resends those columns.
  for (Column& c : row.columns) c.changed = false;
}

// The cursor stops at one past the last row, where AtEnd turns true, and further calls leave it
// there.
void Next() {
  RequireQuery();
  if (gCurrent < gRows.size()) ++gCurrent;
}

// The store stays open, so a new Query may run on the same file afterwards.
void CloseQuery() {
  gQueryOpen = false;
  gRows.clear();
  gColumns.clear();
  gTable.clear();
  gCurrent = 0;
}

void CloseStore() {
  CloseQuery();
  if (gDb) {
    try {
      // This ends the transaction that OpenStore began and writes every committed row to the file
      // in one step.
      platform::RunStatement(gDb, "COMMIT");
    } catch (const platform::DbError&) {
      // Nothing to keep: the connection closes and the file holds what was last committed.
    }
  }
  platform::CloseTableDb(gDb);
  gDb = nullptr;
  gFile.clear();
}

bool StoreIsOpen() { return gDb != nullptr; }

}  // namespace data
