// The sub-map file: a text of items (the name, width W, height H, W × H × 4 cell layer texts
// column by column, then the sub-map's script) read into the map records of one sub-map.
// Plain code over the game state, no boxes and no files, so it can be tested and fuzzed alone.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace world {

constexpr int kMaxScriptItems = 999;  // script lines a sub-map file may hold

// A reading position in a text of items. Items are separated by commas or line ends (CR LF, LF
// or CR); blanks before an item are skipped; an item in double quotes runs to the closing quote
// (commas and line ends included) and anything after that quote up to the next separator is
// dropped. A separator at the very end of the text starts no further item. Works on GBK bytes
// as well as on UTF-8: neither ever uses a byte below 0x40 inside a Chinese character, so every
// comma, quote, blank and line end found is the file's own.
struct ItemCursor {
  std::string_view text;
  size_t pos = 0;
  int line = 1;  // line of the next item, for error texts
};

// True when no item is left.
bool AtEndOfItems(const ItemCursor& cursor);

// The next item (without its quotes), a view into the text; empty at the end.
std::string_view NextItem(ItemCursor& cursor);

// A whole number read from an item: optional blanks, an optional sign, digits and an optional
// fraction, which is dropped ("0027" is 27, "12.9" is 12). Nothing when the item is anything
// else or does not fit 32 bits.
std::optional<int> ParseWholeNumber(std::string_view item);

// True when the text's numeric value is 0: its leading number (sign, digits, fraction) has no
// digit other than 0, which includes texts that do not start with a number at all.
bool NumericValueIsZero(std::string_view text);

// A layer-1 or layer-2 text that is not empty but reads as the number 0: worth a warning.
struct CellWarning {
  int layer = 0;
  std::string text;
};

struct SubMapReadResult {
  bool ok = false;
  bool overLimit = false;  // the failure is a limit of the records (size, monsters, lines)
  std::string error;       // why it failed, with the line, for the log
  std::vector<CellWarning> warnings;  // in file order
};

// Reads the bytes of a sub-map file (GBK text) into sub-map `subMap` (1..30) of the loaded map,
// every text converted to UTF-8: its
// name, width and height, the four layers of each cell inside W × H, the occupancy template
// (walls and NPCs blocked, monster start places as monsters 1, 2, … of MonsterTemplates in
// file order, cells beyond W × H blocked), MonsterTemplateCount and the script, each item
// followed by CR LF. A monster start place naming no kind of MonsterKinds places nothing; every
// start place leaves layer 3 empty. Expects the sub-map's cells empty (LoadMap clears them).
// Fails on bytes that are not GBK, a missing or non-numeric width or height, a short file, more
// than 200 columns or rows,
// more than 300 monsters, more than 999 script items or more distinct texts than the cell store
// can hold; the records of the sub-map are then incomplete.
SubMapReadResult ReadSubMapText(std::string_view text, int subMap);

}  // namespace world
