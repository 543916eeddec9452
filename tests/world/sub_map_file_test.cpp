// The sub-map file reader: items, numbers, cells, monster start places, scripts and limits.
#include "world/sub_map_file.h"

#include <gtest/gtest.h>

#include "state/game_state.h"
#include "world/map_fixture.h"

namespace {

using map_fixture::Cell;
using map_fixture::Gbk;
using map_fixture::SubMapText;

std::vector<std::string> AllItems(std::string_view text) {
  // Items are read until AtEndOfItems; a trailing comma gives no empty last item, while "a,,b"
  // keeps the empty one in the middle.
  world::ItemCursor c{text};
  std::vector<std::string> items;
  while (!world::AtEndOfItems(c)) items.emplace_back(world::NextItem(c));
  return items;
}

TEST(SubMapItems, CommasLineEndsQuotesAndBlanks) {
  struct Case {
    std::string text;
    std::vector<std::string> items;
  };
  // CR, LF and CR LF all end an item; quotes keep commas and line ends inside; leading blanks are
  // dropped; text after a closing quote is dropped up to the next comma; an unclosed quote runs to
  // the end.
  const Case cases[] = {
      {"a,b\r\nc", {"a", "b", "c"}}, {"a\nb\rc\r\n", {"a", "b", "c"}},
      {"\"x,y\",z", {"x,y", "z"}},   {"\"two\r\nlines\",z", {"two\r\nlines", "z"}},
      {"  a,  b", {"a", "b"}},       {"\"q\"junk,r", {"q", "r"}},
      {"a,,b", {"a", "", "b"}},      {"a,", {"a"}},
      {"\"open", {"open"}},          {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(AllItems(c.text), c.items) << c.text;
}

TEST(SubMapItems, LinesAreCountedForErrors) {
  world::ItemCursor c{"a\r\n\"b\r\nc\"\r\nd"};
  world::NextItem(c);
  world::NextItem(c);
  EXPECT_EQ(c.line, 4);
  EXPECT_EQ(world::NextItem(c), "d");
}

TEST(SubMapItems, WholeNumbersDropTheFraction) {
  struct Case {
    const char* item;
    std::optional<int> value;
  };
  // Leading zeros, blanks and a sign are accepted and the fraction is cut off: "12.9" gives 12 and
  // ".5" gives 0. Exponents, trailing letters, empty text and 99999999999, which is beyond int,
  // give no value.
  const Case cases[] = {{"27", 27},
                        {"0027", 27},
                        {"12.9", 12},
                        {" 5 ", 5},
                        {"-3", -3},
                        {".5", 0},
                        {"abc", std::nullopt},
                        {"", std::nullopt},
                        {"1e3", std::nullopt},
                        {"5x", std::nullopt},
                        {"99999999999", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(world::ParseWholeNumber(c.item), c.value) << c.item;
}

TEST(SubMapItems, NumericValueZeroIsTheWarningTest) {
  struct Case {
    const char* text;
    bool zero;
  };
  // A leading number is read as far as it goes, so "12abc" is not zero; text with no number at
  // all, such as "abc", counts as zero.
  const Case cases[] = {{"0", true},   {"00", true},    {"0.0", true},    {"-0", true},
                        {"abc", true}, {"12", false},   {"12abc", false}, {"0.5", false},
                        {" 7", false}, {"10012", false}};
  for (const Case& c : cases) EXPECT_EQ(world::NumericValueIsZero(c.text), c.zero) << c.text;
}

class SubMapFile : public ::testing::Test {
 protected:
  void SetUp() override {
    state::ResetGameState();
    map_fixture::SetMonsterKinds();
  }
};

TEST_F(SubMapFile, CellsAreReadColumnByColumnIntoTheirLayers) {
  // Layer 1 is 10 * col + row, so (2,3) gives "23"; column 2 gets "10007" on layer 2; row 3 gets
  // "0" and (1,1) the N name on layer 3; only (2,2) gets a layer 4 text.
  auto cells = [](int col, int row) {
    return Cell{std::to_string(10 * col + row), col == 2 ? "10007" : "",
                row == 3 ? "0" : (col == 1 && row == 1 ? "N甲1003" : ""),
                col == 2 && row == 2 ? "010200050006" : ""};
  };
  // The text is read into sub-map 4, so all checks below use index 4.
  world::SubMapReadResult r =
      world::ReadSubMapText(Gbk(SubMapText("村口", 2, 3, cells, {"#SAY 你好,侠客", "#GOMAP"})), 4);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_TRUE(r.warnings.empty());
  EXPECT_EQ(state::SubMapNames[4], "村口");
  EXPECT_EQ(state::SubMapWidth[4], 2);
  EXPECT_EQ(state::SubMapHeight[4], 3);
  EXPECT_EQ(state::CellText(4, 2, 3, 1), "23");
  EXPECT_EQ(state::CellText(4, 2, 1, 2), "10007");
  EXPECT_EQ(state::CellText(4, 2, 2, 4), "010200050006");
  EXPECT_EQ(state::CellText(4, 1, 1, 3), "N甲1003");
  const state::OccupancyGrid& grid = state::OccupancyTemplates[4];
  EXPECT_EQ(grid.Get(1, 1), state::kOccupancyBlocked);  // an NPC
  EXPECT_EQ(grid.Get(2, 3), state::kOccupancyBlocked);  // a wall
  EXPECT_EQ(grid.Get(2, 2), 0);
  // The grid is kept for cells beyond the 2 × 3 sub-map and reports them as blocked.
  EXPECT_EQ(grid.Get(3, 1), state::kOccupancyBlocked);  // beyond the sub-map's width
  EXPECT_EQ(grid.Get(1, 4), state::kOccupancyBlocked);  // beyond its height
  EXPECT_EQ(state::CellText(4, 3, 1, 1), "");
  // A comma cuts a script line in two.
  EXPECT_EQ(state::SubMapScripts[4], "#SAY 你好\r\n侠客\r\n#GOMAP\r\n");
}

TEST_F(SubMapFile, MonsterStartPlacesBecomeNumberedMonsters) {
  auto cells = [](int col, int row) {
    // Column 1 is read before column 2, so (1,2) becomes M0001 before (2,1); the unknown name at
    // (2,2) takes no number, so the dog at (3,1) is M0003.
    Cell c;
    if (col == 1 && row == 2) c[2] = "M鸡";
    if (col == 2 && row == 1) c[2] = "M鸡";
    if (col == 2 && row == 2) c[2] = "M狐狸";  // no such kind
    if (col == 3 && row == 1) c[2] = "M野狗";
    return c;
  };
  ASSERT_TRUE(world::ReadSubMapText(Gbk(SubMapText("山", 3, 2, cells)), 1).ok);
  // The same text read into sub-map 2 gives the same numbering, because each sub-map counts from
  // one.
  ASSERT_TRUE(world::ReadSubMapText(Gbk(SubMapText("山", 3, 2, cells)), 2).ok);
  for (int s : {1, 2}) {
    EXPECT_EQ(state::MonsterTemplateCount[s], 3);
    const state::OccupancyGrid& grid = state::OccupancyTemplates[s];
    EXPECT_EQ(state::OccupancyText(grid.Get(1, 2)), "M0001");
    EXPECT_EQ(state::OccupancyText(grid.Get(2, 1)), "M0002");
    EXPECT_EQ(state::OccupancyText(grid.Get(3, 1)), "M0003");
    EXPECT_EQ(grid.Get(2, 2), 0);  // the unknown name leaves the cell free
    for (int col = 1; col <= 3; ++col)
      for (int row = 1; row <= 2; ++row) EXPECT_EQ(state::CellText(s, col, row, 3), "");
  }
  // The dog's template takes its Hp of 15 from kind 2 and starts in state 停 at step 1.
  const state::MonsterInstance& dog = state::MonsterTemplates[2][3];
  EXPECT_EQ(dog.X, 3);
  EXPECT_EQ(dog.Y, 1);
  EXPECT_EQ(dog.Kind, 2);
  EXPECT_EQ(dog.Hp, 15);
  EXPECT_EQ(dog.State, state::StateText("停"));
  EXPECT_EQ(dog.Step, 1);
  EXPECT_EQ(state::MonsterTemplates[1][1].Hp, 5);
}

TEST_F(SubMapFile, ZeroFloorsAndObjectsAreWarnedOfAndKept) {
  // Column 1 warns of its zero floor, but its layer 2 "12" does not; column 2's "石头" is no number
  // and counts as zero. The warnings come in reading order, and the zero floor is kept in the
  // cell.
  auto cells = [](int col, int) {
    if (col == 1) return Cell{"0", "12", "", ""};
    if (col == 2) return Cell{"16", "石头", "", ""};
    return Cell{"16", "", "", ""};
  };
  world::SubMapReadResult r = world::ReadSubMapText(Gbk(SubMapText("洞", 3, 1, cells)), 1);
  ASSERT_TRUE(r.ok);
  ASSERT_EQ(r.warnings.size(), 2u);
  EXPECT_EQ(r.warnings[0].layer, 1);
  EXPECT_EQ(r.warnings[0].text, "0");
  EXPECT_EQ(r.warnings[1].layer, 2);
  EXPECT_EQ(r.warnings[1].text, "石头");
  EXPECT_EQ(state::CellText(1, 1, 1, 1), "0");
}

TEST_F(SubMapFile, BrokenFilesAndLimitsAreRefused) {
  auto monsters = [](int, int) { return Cell{"", "", "M鸡", ""}; };
  std::vector<std::string> lines999(999, "#SAY"), lines1000(1000, "#SAY");
  struct Case {
    std::string what, text;
    bool overLimit;
    std::string error;
  };
  // A size of 151 × 2 puts a monster in each of 302 cells and is refused, while 150 × 2 gives
  // exactly 300 and passes; 1000 script lines are refused and 999 pass. Only the over-limit cases
  // set overLimit. The "not GBK" text is passed raw, with a lone 0x81 byte in its cell.
  const Case cases[] = {
      {"width not a number", "\"a\"\r\nwide\r\n3\r\n", false, "line 2: \"wide\" is not a number"},
      {"no height", "\"a\"\r\n3\r\n", false, "line 3: the file ends before"},
      {"short", SubMapText("a", 2, 2).substr(0, 30), false, "the file ends inside cell"},
      {"empty", "", false, "empty file"},
      {"not GBK", "\"a\"\r\n1\r\n1\r\n\"\x81\",\"\",\"\",\"\"", false, "line 4: not GBK text"},
      {"too wide", SubMapText("a", 201, 1), true, "size 201"},
      {"negative height", "\"a\"\r\n1\r\n-1\r\n", true, "size -1"},
      {"301 monsters", Gbk(SubMapText("a", 151, 2, monsters)), true, "more than 300 monsters"},
      {"1000 script lines", SubMapText("a", 1, 1, {}, lines1000), true, "more than 999"},
  };
  for (const Case& c : cases) {
    world::SubMapReadResult r = world::ReadSubMapText(c.text, 1);
    EXPECT_FALSE(r.ok) << c.what;
    EXPECT_EQ(r.overLimit, c.overLimit) << c.what;
    EXPECT_NE(r.error.find(c.error), std::string::npos) << c.what << ": " << r.error;
  }
  EXPECT_TRUE(world::ReadSubMapText(Gbk(SubMapText("a", 150, 2, monsters)), 1).ok);
  EXPECT_EQ(state::MonsterTemplateCount[1], 300);
  EXPECT_TRUE(world::ReadSubMapText(Gbk(SubMapText("a", 1, 1, {}, lines999)), 1).ok);
  // Sub-map 0 is refused even for a valid text.
  EXPECT_FALSE(world::ReadSubMapText("\"a\"\r\n1\r\n1\r\n", 0).ok);  // no sub-map 0
}

}  // namespace
