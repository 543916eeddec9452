// Reading a sub-map file's items into the map records.
#include "world/sub_map_file.h"

#include <limits>

#include "platform/gbk.h"
#include "state/game_state.h"

namespace world {

namespace {

// Parses one sub-map file, which is a list of items split by commas and line ends, into the shared
// map records for one sub-map slot. ReadSubMapText clears the slot, reads the name, width and
// height, then four layer items for each cell, and finally gathers every remaining item as a
// script line. Layer-3 codes block cells or place monsters in the slot's occupancy template.
// Non-ASCII items are converted from GBK one at a time. NextItem and ParseWholeNumber also serve
// the map header reader.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsSeparator(char c) { return c == ',' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Counts "\n", "\r\n" and a lone "\r" as one line end each, so "a\r\nb\rc" gives 2.
int CountLineEnds(std::string_view text) {
  int lines = 0;
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
      ++lines;
  return lines;
}

// Steps over the separator that ends an item, if any.
void SkipSeparator(ItemCursor& c) {
  if (c.pos >= c.text.size()) return;
  char s = c.text[c.pos];
  if (s == ',') {
    ++c.pos;
  } else if (s == '\r') {
    ++c.pos;
    if (c.pos < c.text.size() && c.text[c.pos] == '\n') ++c.pos;
    // A "\r\n" pair is stepped over as one separator and counts as one line.
    ++c.line;
  } else if (s == '\n') {
    ++c.pos;
    ++c.line;
  }
}

// An item as UTF-8. Most items (numbers, codes) are ASCII and the same in both; the others are
// converted one by one, which costs far less than converting a whole map file. False when the
// bytes are not GBK.
bool ItemToUtf8(std::string_view item, std::string& converted, std::string_view& out) {
  bool ascii = true;
  for (char c : item) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  if (ascii) {
    out = item;
    return true;
  }
  std::optional<std::string> utf8 = platform::GbkToUtf8(item);
  if (!utf8) return false;
  converted = std::move(*utf8);
  // out points into converted, so it stays valid only until the next conversion into the same
  // string; callers copy the name or append script items before reading on.
  out = converted;
  return true;
}

std::string LineText(int line) { return "line " + std::to_string(line) + ": "; }

SubMapReadResult Fail(std::string error, bool overLimit = false) {
  SubMapReadResult r;
  r.error = std::move(error);
  r.overLimit = overLimit;
  return r;
}

// What layer 3 of a cell asks of the loader.
void PlaceCellCode(int subMap, int col, int row, std::string_view code, int& monsters,
                   SubMapReadResult& result) {
  state::OccupancyGrid& grid = state::OccupancyTemplates[subMap];
  // "0", "0-" or any code starting with N blocks the cell; any other code not starting with M
  // leaves the grid as it is.
  if (code == "0" || code == "0-" || code.starts_with('N')) {
    grid.Set(col, row, state::kOccupancyBlocked);
    return;
  }
  if (!code.starts_with('M')) return;
  // A monster start place: the monster takes the cell, the code itself is not kept.
  std::string_view name = code.substr(1);
  // The kind is found by the name after the M: for "Mwolf", kinds 1..MonsterKindCount are searched
  // for the MonName "wolf", and the first match wins. With no match, nothing is placed and no
  // error is set.
  for (int k = 1; k <= state::MonsterKindCount; ++k) {
    const state::MonsterKind& kind = state::MonsterKinds[k];
    if (kind.MonName != name) continue;
    // The limit is checked before the count is raised, so the monster that would go past
    // kMaxMonsters fails the read instead of being placed.
    if (monsters == state::kMaxMonsters) {
      result.overLimit = true;
      result.error = "more than " + std::to_string(state::kMaxMonsters) + " monsters";
      return;
    }
    ++monsters;
    state::MonsterInstance& m = state::MonsterTemplates[subMap][monsters];
    m = state::MonsterInstance{};
    m.X = col;
    m.Y = row;
    m.Kind = k;
    m.Hp = kind.Hp;
    m.State = "停";
    m.Direction = 0;
    m.Step = 1;
    m.OffsetX = m.OffsetY = 0;
    // The grid cell holds the monster's 1-based index in this sub-map's template list, the same
    // index used in MonsterTemplates.
    grid.Set(col, row, static_cast<state::OccupancyCode>(monsters));
    return;
  }
}

}  // namespace

bool AtEndOfItems(const ItemCursor& cursor) { return cursor.pos >= cursor.text.size(); }

// Leading blanks are skipped, but an unquoted item keeps its trailing blanks. A quoted item runs
// to the next quote and may span commas and line ends, which still count as lines. Text between
// the closing quote and the next separator is dropped, so `"a,b"x,c` gives a,b and then c. An
// unclosed quote takes the rest of the text. At the end of the text the result is empty.
std::string_view NextItem(ItemCursor& c) {
  const std::string_view text = c.text;
  while (c.pos < text.size() && IsBlank(text[c.pos])) ++c.pos;
  if (c.pos >= text.size()) return {};
  std::string_view item;
  if (text[c.pos] == '"') {
    size_t start = c.pos + 1;
    size_t end = text.find('"', start);
    if (end == std::string_view::npos) end = text.size();
    item = text.substr(start, end - start);
    c.line += CountLineEnds(item);
    c.pos = end < text.size() ? end + 1 : end;
    while (c.pos < text.size() && !IsSeparator(text[c.pos])) ++c.pos;
  } else {
    size_t start = c.pos;
    while (c.pos < text.size() && !IsSeparator(text[c.pos])) ++c.pos;
    item = text.substr(start, c.pos - start);
  }
  SkipSeparator(c);
  return item;
}

// Trims blanks and accepts one sign, digits and an optional fraction that is read but ignored. So
// "12.7" gives 12 and "-.5" gives 0, while "." and "1e3" give nothing. A value past the int
// maximum also gives nothing.
std::optional<int> ParseWholeNumber(std::string_view item) {
  while (!item.empty() && IsBlank(item.front())) item.remove_prefix(1);
  while (!item.empty() && IsBlank(item.back())) item.remove_suffix(1);
  bool negative = false;
  if (!item.empty() && (item.front() == '+' || item.front() == '-')) {
    negative = item.front() == '-';
    item.remove_prefix(1);
  }
  long long value = 0;
  size_t i = 0;
  int digits = 0;
  for (; i < item.size() && IsDigit(item[i]); ++i, ++digits) {
    value = value * 10 + (item[i] - '0');
    if (value > std::numeric_limits<int>::max()) return std::nullopt;
  }
  if (i < item.size() && item[i] == '.')
    for (++i; i < item.size() && IsDigit(item[i]); ++i) ++digits;
  if (i != item.size() || digits == 0) return std::nullopt;
  return static_cast<int>(negative ? -value : value);
}

// Reads an optional sign, then digits with at most one point, and stops at the first other
// character; it returns false as soon as a non-zero digit appears. So "0.00" and "-0.0" are true,
// while "0.10" is false.
bool NumericValueIsZero(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  bool point = false;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c == '.' && !point) {
      point = true;
    } else if (IsDigit(c)) {
      if (c != '0') return false;
    } else {
      break;
    }
  }
  return true;
}

SubMapReadResult ReadSubMapText(std::string_view text, int subMap) {
  // An out-of-range slot is refused before any record is touched.
  if (subMap < 1 || subMap > state::kMaxSubMaps)
    return Fail(
        "sub-map " + std::to_string(subMap) + " outside 1.." + std::to_string(state::kMaxSubMaps),
        true);
  // The slot's earlier contents are cleared first, so a re-read starts from empty records.
  state::OccupancyTemplates[subMap].Clear();
  state::MonsterTemplateCount[subMap] = 0;
  state::SubMapScripts[subMap].clear();
  state::SubMapWidth[subMap] = 0;
  state::SubMapHeight[subMap] = 0;

  ItemCursor c{text};
  if (AtEndOfItems(c)) return Fail("empty file");
  std::string converted;
  std::string_view name;
  if (!ItemToUtf8(NextItem(c), converted, name)) return Fail(LineText(1) + "not GBK text");
  state::SubMapNames[subMap] = std::string(name);
  int size[2] = {0, 0};
  for (int& side : size) {
    // The line is taken before NextItem, so an error names the line where the item began.
    int line = c.line;
    if (AtEndOfItems(c)) return Fail(LineText(line) + "the file ends before the map's size");
    std::string_view item = NextItem(c);
    std::optional<int> n = ParseWholeNumber(item);
    if (!n) return Fail(LineText(line) + "\"" + std::string(item) + "\" is not a number");
    if (*n < 0 || *n > state::kMaxMapSide)
      return Fail(LineText(line) + "size " + std::to_string(*n) + " outside 0.." +
                      std::to_string(state::kMaxMapSide),
                  true);
    side = *n;
  }
  const int width = size[0], height = size[1];
  state::SubMapWidth[subMap] = width;
  state::SubMapHeight[subMap] = height;

  // Cells beyond the sub-map are walls to everything that walks.
  state::OccupancyGrid& grid = state::OccupancyTemplates[subMap];
  // Every cell of the full kMaxMapSide square outside width × height is blocked: with width 3 and
  // height 2, the cells (4, 1) and (1, 3) are blocked.
  for (int row = 1; row <= state::kMaxMapSide; ++row)
    for (int col = 1; col <= state::kMaxMapSide; ++col)
      if (col > width || row > height) grid.Set(col, row, state::kOccupancyBlocked);

  SubMapReadResult result;
  int monsters = 0;
  // Items run column by column: a 2 × 2 map reads (1,1), (1,2), (2,1), (2,2), with four layer
  // items each.
  for (int col = 1; col <= width; ++col) {
    for (int row = 1; row <= height; ++row) {
      for (int layer = 1; layer <= 4; ++layer) {
        int line = c.line;
        if (AtEndOfItems(c))
          return Fail(LineText(line) + "the file ends inside cell (" + std::to_string(col) + ", " +
                      std::to_string(row) + ")");
        std::string_view item;
        if (!ItemToUtf8(NextItem(c), converted, item)) return Fail(LineText(line) + "not GBK text");
        // A warning does not stop the read, and an empty item never warns.
        if (layer <= 2 && !item.empty() && NumericValueIsZero(item))
          result.warnings.push_back({layer, std::string(item)});
        // A layer-3 M code is not stored as cell text; it only places the monster. Any other
        // layer-3 code is stored and then applied to the grid.
        if (layer == 3 && item.starts_with('M')) {
          PlaceCellCode(subMap, col, row, item, monsters, result);
          if (!result.error.empty()) {
            result.error = LineText(line) + result.error;
            return result;
          }
          continue;
        }
        // A refusal by SetCellText is reported as going over the map's limits.
        if (!state::SetCellText(subMap, col, row, layer, item))
          return Fail(LineText(line) + "more different cell texts than the map can hold", true);
        if (layer == 3) PlaceCellCode(subMap, col, row, item, monsters, result);
      }
    }
  }
  state::MonsterTemplateCount[subMap] = monsters;

  std::string& script = state::SubMapScripts[subMap];
  // Every item left after the cells becomes a script line with "\r\n" after it, so "a", "b" gives
  // "a\r\nb\r\n". The count is checked before each item is read, so exactly kMaxScriptItems items
  // are accepted.
  for (int n = 0; !AtEndOfItems(c); ++n) {
    if (n == kMaxScriptItems)
      return Fail(
          LineText(c.line) + "more than " + std::to_string(kMaxScriptItems) + " script lines",
          true);
    int line = c.line;
    std::string_view item;
    if (!ItemToUtf8(NextItem(c), converted, item)) return Fail(LineText(line) + "not GBK text");
    script += item;
    script += "\r\n";
  }
  // ok is set only here, and any warnings gathered are returned with the successful result.
  result.ok = true;
  return result;
}

}  // namespace world
