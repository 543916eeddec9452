// csv_reader: the strict reader of the designers' table sources (UTF-8 CSV with a header row).
#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A malformed source; the text names the file and the line ("items.csv:7: ...").
struct CsvError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One data row: Line is the file line the row starts on (1 is the header).
struct CsvRow {
  int Line = 0;
  std::vector<std::string> Fields;
};

// A read file. Invariant: every row has exactly Header.size() fields.
struct CsvTable {
  std::string File;  // the name errors use
  std::vector<std::string> Header;
  std::vector<CsvRow> Rows;
};

// Parses CSV text: fields split by commas, rows by LF or CR LF; a field in double quotes may
// hold commas, line breaks and doubled quotes (""). Blank lines are skipped; a leading UTF-8
// byte-order mark is ignored. Throws CsvError naming `file` and the line of a row with the wrong
// number of fields, a stray quote or an unclosed quoted field, or of an empty or missing header.
CsvTable ParseCsvText(std::string_view text, const std::string& file);

// Reads and parses a file; errors name the file by its file name. Throws CsvError when the file
// cannot be read.
CsvTable ReadCsvFile(const std::filesystem::path& path);

// The whole number in a field: an optional '-' and decimal digits fitting 32 bits; an empty field
// is 0. Throws CsvError naming the file, the row's line and the column otherwise.
int ParseCsvInt(const CsvTable& table, const CsvRow& row, size_t column);
