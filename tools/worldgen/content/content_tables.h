// content_tables: the one reader of the designers' tables, tables/items.csv and
// tables/monsters.csv. Each file is parsed once per run into plain records that the art, the
// sounds, the maps, the table files and the linter all read.
#pragma once
#include <filesystem>
#include <span>
#include <string>
#include <vector>

// The sources, relative to the content folder.
inline constexpr const char* ItemSource = "tables/items.csv";
inline constexpr const char* MonsterSource = "tables/monsters.csv";

// One row of the item table. Number fields left empty are 0.
struct ItemRecord {
  int Line = 0;  // the file line the row starts on, for messages
  std::string Name, Type2;
  int Type = 0, Pic1 = 0, Pic2 = 0, Hp = 0, Mp = 0, Dc = 0, DcMax = 0, DcSpeed = 0, Mc = 0,
      McMax = 0, Df = 0, DfMax = 0, Mf = 0, MfMax = 0, Nb = 0, XiHP = 0, MaBi = 0, zd = 0,
      Luck = 0, Acc = 0, Weight = 0, Money = 0, NdDc = 0, NdLevel = 0, NdMc = 0;
  // Number columns whose field is not a whole number: the field is left 0 and the table's
  // Errors say why. Drawing skips such a row; the linter checks its other fields.
  std::vector<std::string> BadColumns;
};

// One row of the monster table: a kind at one difficulty (Level 1..3 once checked).
struct MonsterRecord {
  int Line = 0;
  int Level = 0;
  std::string MonName, Wav, Items;
  int Pic = 0, Hp = 0, Dc = 0, DcMax = 0, Df = 0, DfMax = 0, mf = 0, MfMax = 0, Nb = 0, Ex = 0,
      Eye = 0, Type = 0, ActType = 0, XiHP = 0, MaBi = 0, zd = 0, DcSpeed = 0, StepSpeed = 0,
      DcSleep = 0, R = 0, G = 0, B = 0, A = 0, Event = 0;
  std::vector<std::string> BadColumns;  // as ItemRecord's
};

// A column of a table: its name in the source and in the game's table, and the record field it
// fills (Text for a text column, Number for a number column; the other is null).
template <typename Record>
struct RecordColumn {
  const char* Name;
  std::string Record::*Text;
  int Record::*Number;
  bool IsText() const { return Text != nullptr; }
};

// The columns of the game's Item table, in the order the file holds them; the source has
// exactly these.
std::span<const RecordColumn<ItemRecord>> GetItemRecordColumns();
// The columns of the game's Mon1..Mon3 tables, in file order; the source has these and Level,
// which picks the table a row goes into.
std::span<const RecordColumn<MonsterRecord>> GetMonsterRecordColumns();
inline constexpr const char* MonsterLevelColumn = "Level";

// A table as read. Invariants: Read is false when the file is missing or unreadable (Rows is
// then empty and Errors[0] says why); HeaderOk is false when the header has an unknown, a
// doubled or a missing column (Errors[0] says which; the rows are still read, a missing
// column's fields left empty, so a half-written table still shows what it has).
template <typename Record>
struct LoadedTable {
  std::string Source;  // relative to the content folder: ItemSource or MonsterSource
  bool Read = false;
  bool HeaderOk = false;
  std::vector<Record> Rows;
  std::vector<std::string> Errors;  // "<file name>:<line>: <what>", in reading order
};

using ItemTable = LoadedTable<ItemRecord>;
using MonsterTable = LoadedTable<MonsterRecord>;

// Reads tables/items.csv (tables/monsters.csv) under contentDir. Never throws for bad content:
// an unreadable file, the first wrong column of the header, and each field that is no whole
// number are one line of Errors each, naming the file, the line and the column.
ItemTable LoadItemTable(const std::filesystem::path& contentDir);
MonsterTable LoadMonsterTable(const std::filesystem::path& contentDir);

// A content folder with its tables read: made once by whoever runs a build or a check and
// handed to every step. The map plans and the NPC scripts are read from Dir by their own steps.
struct WorldContent {
  std::filesystem::path Dir;
  ItemTable Items;
  MonsterTable Monsters;
};

WorldContent LoadWorldContent(const std::filesystem::path& contentDir);
