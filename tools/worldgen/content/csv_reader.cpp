// csv_reader: one pass over the text, a small state machine of plain and quoted fields.
#include "content/csv_reader.h"

#include <charconv>
#include <fstream>
#include <iterator>

namespace {

[[noreturn]] void Fail(const std::string& file, int line, const std::string& what) {
  throw CsvError(file + ":" + std::to_string(line) + ": " + what);
}

// A row's fields and the line it started on; a line holding nothing at all reads as no fields.
struct RawRow {
  int Line = 0;
  std::vector<std::string> Fields;
  bool Blank = true;
};

// Reads one row starting at `at`; advances `at` past its line break and `line` by the lines used.
RawRow ReadRow(std::string_view text, size_t& at, int& line, const std::string& file) {
  RawRow row;
  row.Line = line;
  std::string field;
  bool quoted = false;     // inside a quoted field
  bool wasQuoted = false;  // the current field was quoted and is closed
  while (at < text.size()) {
    const char c = text[at++];
    if (quoted) {
      if (c == '"') {
        if (at < text.size() && text[at] == '"') {
          field += '"';
          ++at;
        } else {
          quoted = false;
          wasQuoted = true;
        }
      } else {
        if (c == '\n') ++line;
        field += c;
      }
      continue;
    }
    if (c == '\r' && at < text.size() && text[at] == '\n') continue;  // CR LF ends the row below
    if (c == '\n') {
      ++line;
      if (!row.Blank || wasQuoted || !field.empty()) row.Fields.push_back(std::move(field));
      return row;
    }
    row.Blank = false;
    if (c == ',') {
      row.Fields.push_back(std::move(field));
      field.clear();
      wasQuoted = false;
    } else if (c == '"') {
      if (wasQuoted || !field.empty()) Fail(file, line, "a quote inside an unquoted field");
      quoted = true;
    } else {
      if (wasQuoted) Fail(file, line, "text after a closing quote");
      field += c;
    }
  }
  if (quoted) Fail(file, row.Line, "a quoted field is never closed");
  if (!row.Blank || wasQuoted || !field.empty()) row.Fields.push_back(std::move(field));
  return row;
}

}  // namespace

CsvTable ParseCsvText(std::string_view text, const std::string& file) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  CsvTable table;
  table.File = file;
  size_t at = 0;
  int line = 1;
  bool haveHeader = false;
  while (at < text.size()) {
    RawRow row = ReadRow(text, at, line, file);
    if (row.Blank && row.Fields.empty()) continue;
    if (!haveHeader) {
      for (const std::string& name : row.Fields)
        if (name.empty()) Fail(file, row.Line, "an empty column name in the header");
      table.Header = std::move(row.Fields);
      haveHeader = true;
      continue;
    }
    if (row.Fields.size() != table.Header.size())
      Fail(file, row.Line,
           std::to_string(row.Fields.size()) + " fields, the header has " +
               std::to_string(table.Header.size()));
    table.Rows.push_back(CsvRow{row.Line, std::move(row.Fields)});
  }
  if (!haveHeader) Fail(file, 1, "no header row");
  return table;
}

CsvTable ReadCsvFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw CsvError(path.string() + ": cannot read");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw CsvError(path.string() + ": cannot read");
  return ParseCsvText(text, path.filename().string());
}

int ParseCsvInt(const CsvTable& table, const CsvRow& row, size_t column) {
  const std::string& text = row.Fields.at(column);
  if (text.empty()) return 0;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size())
    Fail(table.File, row.Line,
         "column " + table.Header.at(column) + ": '" + text + "' is not a whole number");
  return value;
}
