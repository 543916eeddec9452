// The table store: one connection and one query at a time, shared by every caller, over the
// game's password-protected database files. Every use opens, works and closes before anything
// else touches it: OpenStore, Query, Get / Set / CommitRow / Next / AddRow, CloseQuery,
// CloseStore.
//
// Rows committed reach the file together when the store closes (one transaction per open).
//
// Queries are records (a table and text conditions), never SQL built from names or ids: the
// store turns them into prepared statements with bound values. The query texts the game's
// tables were designed around ("Select * from Item where name='…'") are accepted too, for the
// fixed texts of tests and tools.
#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace data {

// A store failure (missing file, wrong password, no such table or column, no current row).
// Callers show their own message; the text names the file, table or column, never the key.
struct StoreError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A column value as read: a number or a text. Columns never set read as 0 and "".
struct StoreValue {
  bool isText = false;
  int64_t number = 0;
  std::string text;
  bool isNull = true;

  static StoreValue Number(int64_t v) { return {false, v, {}, false}; }
  static StoreValue Text(std::string v) { return {true, 0, std::move(v), false}; }

  // As a whole number: a text reads as its leading number (0 when none).
  int AsInt() const;
  // As text: a number reads as its decimal digits.
  std::string AsText() const;
};

// A query: every row of `table`, or those whose columns equal the texts (trailing blanks on
// either side ignored), in the order the rows were added.
struct StoreQuery {
  std::string table;
  std::vector<std::pair<std::string, std::string>> where;
};

// The connection text of a database file, with the store password of the settings.
std::string ConnectionText(const std::string& fullPath);

// The store password: the setting XIAYING_STORE_KEY, else the game's own default.
std::string StorePassword();

// Parses one of the fixed query texts: "Select * from T", "… where C='v'", "… where C='v' and
// D='w'"; T may stand in square brackets. Nothing for any other text.
std::optional<StoreQuery> ParseQueryText(std::string_view sql);

void OpenStore(const std::string& connectionText);
void Query(const StoreQuery& query);
void Query(std::string_view sql);  // a fixed query text; any other text is a StoreError
int RowCount();
bool AtEnd();  // no current row (past the last, or none selected)
StoreValue Get(std::string_view column);
void Set(std::string_view column, StoreValue value);
void AddRow();
void CommitRow();
void Next();
void CloseQuery();
void CloseStore();

// True while a connection is open (tests).
bool StoreIsOpen();

}  // namespace data
