// Tests of the map plans and the map files built from them: plan errors name their line, the
// world's plans hang together, sub-map files have the game's format and the archive reads back.
#include "maps.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <set>

#include "platform/gbk.h"
#include "platform/zip_archive.h"

namespace {

namespace fs = std::filesystem;

const fs::path ContentDir = fs::path(XIAYING_SOURCE_DIR) / "content";

// A small walled plan: a 6 × 5 ground with a free inside.
std::string SmallPlan(const std::string& entries, const std::string& ground =
                                                      "######\n"
                                                      "#..,.#\n"
                                                      "#.~%.#\n"
                                                      "#..:.#\n"
                                                      "######\n") {
  return "# a test plan\nname 小村\nground\n" + ground + "end\n" + entries;
}

// Returns the message of the MapPlanError that parsing throws, or an empty string when the text
// parses; any other exception type escapes to the test. The text is parsed as file 0101.txt, map
// 1, sub-map 1.
std::string ErrorOf(const std::string& text) {
  try {
    ParseMapPlan(text, "0101.txt", 1, 1);
  } catch (const MapPlanError& e) {
    return e.what();
  }
  return "";
}

TEST(MapPlan, ReadsEveryKindOfLine) {
  SubMapPlan plan = ParseMapPlan(SmallPlan("gate 2 2 0101 5 4\nnpc 3 2 N01 1 7\n"
                                           "monster 5 2 鸡\nscript ;入村\n"),
                                 "0101.txt", 1, 1);
  EXPECT_EQ(plan.Name, "小村");
  EXPECT_EQ(plan.Width(), 6);
  EXPECT_EQ(plan.Height(), 5);
  // Cells are counted from 1: row 2 is "#..,.#", and its fourth character is ','.
  EXPECT_EQ(plan.GroundAt(4, 2), ',');
  ASSERT_EQ(plan.Gates.size(), 1u);
  EXPECT_EQ(plan.Gates[0].TargetCol, 5);
  ASSERT_EQ(plan.Npcs.size(), 1u);
  EXPECT_EQ(plan.Npcs[0].Sheet, 7);
  ASSERT_EQ(plan.Monsters.size(), 1u);
  EXPECT_EQ(plan.Monsters[0].Name, "鸡");
  // A script line is kept as written, leading ';' included.
  EXPECT_EQ(plan.Script, std::vector<std::string>{";入村"});
}

TEST(MapPlan, ErrorsNameTheFileAndLine) {
  struct Case {
    std::string text;
    std::string expected;
  };
  const Case cases[] = {
      {SmallPlan("", "######\n#..x.#\n######\n"), "0101.txt:5: column 4"},
      {SmallPlan("", "######\n#...#\n######\n"), "0101.txt:5: row is 5"},
      {SmallPlan("monster 1 1 鸡\n"), "0101.txt:10: monster on a blocked cell"},
      {SmallPlan("gate 9 2 0101 2 2\n"), "0101.txt:10: gate outside the ground"},
      {SmallPlan("script #SAY 你好,再见\n"), "0101.txt:10: a comma"},
      {SmallPlan("door 2 2\n"), "0101.txt:10: unknown"},
      {SmallPlan("gate 2 2 01a1 2 2\n"), "0101.txt:10: \"a1\" is no number"},
      {"name x\nground\n#\n", "ground without its end line"},
  };
  // Only a substring of the message is required; ErrorOf runs a second time only to print the full
  // message when the check fails.
  for (const Case& c : cases)
    EXPECT_NE(ErrorOf(c.text).find(c.expected), std::string::npos)
        << c.expected << " / " << ErrorOf(c.text);
}

// Two linked sub-maps of map 1 that pass every check; each case breaks one thing.
std::vector<SubMapPlan> LinkedPlans(const std::string& firstEntries,
                                    const std::string& secondEntries) {
  // The first sub-map is 15 × 15: a wall row, 13 rows with free cells in columns 2 to 14, and
  // another wall row. The second uses the default 6 × 5 ground as sub-map 2 of map 1.
  std::string wide = "###############\n";
  std::string inside = "#.............#\n";
  std::string ground;
  ground += wide;
  for (int i = 0; i < 13; ++i) ground += inside;
  ground += wide;
  return {ParseMapPlan(SmallPlan(firstEntries, ground), "0101.txt", 1, 1),
          ParseMapPlan(SmallPlan(secondEntries), "0102.txt", 1, 2)};
}

std::string CheckError(const std::vector<SubMapPlan>& plans) {
  try {
    // Only 鸡 and 野狗 are known monster kinds here, so a plan naming 山贼 fails.
    CheckMapPlans(plans, {"鸡", "野狗"});
  } catch (const MapPlanError& e) {
    return e.what();
  }
  return "";
}

TEST(MapPlan, TheWorldCheckFindsBrokenLinks) {
  // The passing pair: 0101's gate at (2, 2) leads to the free cell (2, 3) of 0102, and 0102's gate
  // at (2, 2) leads back to (3, 3) of 0101. Each failing case below changes one part of this.
  // Target (1, 1) of 0102 is a wall, and target (2, 2) is 0102's own gate cell.
  EXPECT_EQ(CheckError(LinkedPlans("gate 2 2 0102 2 3\n", "gate 2 2 0101 3 3\n")), "");
  struct Case {
    std::string first, second, expected;
  };
  const Case cases[] = {
      {"gate 2 2 0102 2 3\n", "", "0102.txt has no gate back"},
      {"gate 2 2 0102 1 1\n", "gate 2 2 0101 3 3\n", "onto a blocked cell"},
      {"gate 2 2 0102 2 2\n", "gate 2 2 0101 3 3\n", "onto a gate of 0102.txt"},
      {"gate 2 2 0103 2 2\n", "", "leads to no planned sub-map"},
      {"monster 3 3 山贼\n", "", "no monster kind \"山贼\""},
      {"monster 3 3 鸡\nnpc 3 3 N01 1 1\n", "", "two entries on one cell"},
  };
  for (const Case& c : cases)
    EXPECT_NE(CheckError(LinkedPlans(c.first, c.second)).find(c.expected), std::string::npos)
        << c.expected << " / " << CheckError(LinkedPlans(c.first, c.second));

  std::vector<SubMapPlan> open = LinkedPlans("", "");
  open[1].Ground[0][3] = '.';
  EXPECT_NE(CheckError(open).find("0102.txt:4: cell (4, 1) of the edge"), std::string::npos)
      << CheckError(open);
  std::vector<SubMapPlan> blockedStart = LinkedPlans("", "");
  // [12][12] is cell (13, 13) of 0101. The check treats that cell as a start cell and reports it
  // once it is walled.
  blockedStart[0].Ground[12][12] = '#';
  EXPECT_NE(CheckError(blockedStart).find("start cell (13, 13)"), std::string::npos);
  std::vector<SubMapPlan> gap = LinkedPlans("", "");
  // Sub-maps 1 and 3 of map 1 with no sub-map 2 between them.
  gap[1].SubMap = 3;
  EXPECT_NE(CheckError(gap).find("without gaps"), std::string::npos);
}

TEST(MapPlan, CellTextsFollowTheGround) {
  SubMapPlan plan = ParseMapPlan(SmallPlan("gate 2 2 0102 7 8\nnpc 3 2 N01 2 7\n"
                                           "monster 5 2 鸡\n"),
                                 "0101.txt", 1, 1);
  auto layers = [&](int col, int row) {
    CellTexts t = MakeCellTexts(plan, col, row);
    // Copies the layer texts into a vector so each layer can be compared by index.
    return std::vector<std::string>(std::begin(t.Layers), std::end(t.Layers));
  };
  EXPECT_EQ(layers(1, 1)[1], "10001");  // a wall: its object, blocked
  EXPECT_EQ(layers(1, 1)[2], "0");
  // The gate layer joins the target sub-map 0102 with column 7 and row 8, each written as four
  // digits: "0007" and "0008".
  EXPECT_EQ(layers(2, 2)[3], "010200070008");
  EXPECT_EQ(layers(3, 2)[2], "N012007");
  EXPECT_EQ(layers(5, 2)[2], "M鸡");
  EXPECT_EQ(layers(4, 4)[2], "1");  // flowers, drawn flat
  // (4, 2) is ',' and (4, 3) is '%'. Each picks one tile from its family, so any member of the
  // family is accepted instead of a single number.
  const int brick = std::stoi(layers(4, 2)[0]);
  EXPECT_TRUE(brick >= 140 && brick <= 155) << brick;
  const int swamp = std::stoi(layers(4, 3)[0]);
  EXPECT_TRUE(swamp == 160 || swamp == 165 || swamp == 170 || swamp == 175) << swamp;
}

TEST(MapPlan, TheSubMapFileListsCellsColumnByColumn) {
  SubMapPlan plan =
      ParseMapPlan("name 小屋\nground\n##\n#T\nend\nscript ;甲\nscript #GOMAP\n", "0101.txt", 1, 1);
  const std::string text = MakeSubMapText(plan);
  // Column 1 is two walls, then column 2: a wall above a tree.
  std::vector<std::string> lines;
  // Splits on "\r\n". Text after the last CRLF is dropped, so the count below also needs the final
  // script line to end in CRLF.
  for (size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(text.substr(at, end - at));
  // Nine lines: the name, the width and the height, four cells of the 2 × 2 ground, and two script
  // lines.
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], "\"小屋\"");
  EXPECT_EQ(lines[1], "2");
  EXPECT_EQ(lines[2], "2");
  // lines[5] is the fourth cell, column 2 of row 1: a wall.
  EXPECT_TRUE(lines[5].ends_with("\"10001\",\"0\",\"\"")) << lines[5];
  EXPECT_TRUE(lines[6].find("\"2000") != std::string::npos) << lines[6];
  EXPECT_EQ(lines[7], ";甲");
  EXPECT_EQ(lines[8], "#GOMAP");
}

TEST(MapPlan, TheWorldsPlansPassAndUseEveryFloorFamily) {
  std::vector<OutputFile> files;
  // BuildMapFiles reads and checks the whole world, so a broken plan in the content throws here.
  ASSERT_NO_THROW(BuildMapFiles(ContentDir, files));
  const std::vector<SubMapPlan> plans = ReadMapPlans(ContentDir / MapPlanFolder);
  std::set<int> maps, floors;
  std::set<std::string> names;
  int npcs = 0, monsters = 0, gates = 0;
  for (const SubMapPlan& p : plans) {
    maps.insert(p.Map);
    names.insert(p.Name);
    npcs += static_cast<int>(p.Npcs.size());
    monsters += static_cast<int>(p.Monsters.size());
    gates += static_cast<int>(p.Gates.size());
    for (int row = 1; row <= p.Height(); ++row)
      for (int col = 1; col <= p.Width(); ++col)
        if (!IsBlockedGround(p.GroundAt(col, row)))
          floors.insert(std::stoi(MakeCellTexts(p, col, row).Layers[0]));
  }
  EXPECT_GE(maps.size(), 2u);
  EXPECT_GE(plans.size(), 4u);
  EXPECT_GT(npcs, 0);
  EXPECT_GT(monsters, 0);
  EXPECT_GT(gates, 0);
  EXPECT_TRUE(names.count("镇安村") && names.count("齐扬城"));
  auto uses = [&](const std::vector<int>& family) {
    return std::any_of(family.begin(), family.end(), [&](int t) { return floors.count(t); });
  };
  EXPECT_TRUE(uses(GetGrassTiles()));
  EXPECT_TRUE(uses(GetBrickTiles()));
  EXPECT_TRUE(uses(GetSwampTiles()));
  EXPECT_TRUE(uses(GetWaterTiles()));
}

TEST(MapArchive, MembersReadBackAndTheBytesAreRepeatable) {
  const std::vector<OutputFile> members = {{"0101.map", {'a', ',', 'b'}},
                                           {"0102.map", std::vector<uint8_t>(5000, 'x')}};
  const std::vector<uint8_t> zip = MakeZipArchive(members);
  // The same members must give byte-for-byte the same archive.
  EXPECT_EQ(zip, MakeZipArchive(members));
  const fs::path dir = fs::temp_directory_path() / ("maps_test_" + std::to_string(getpid()));
  fs::create_directories(dir);
  ASSERT_EQ(WriteFileReplacing(dir / "Ham.dll", zip), "");
  // The member is asked for as "0102.MAP" although it was stored as "0102.map", so the lookup has
  // to match regardless of letter case.
  EXPECT_EQ(platform::ExtractZipMember(dir / "Ham.dll", "0102.MAP", dir / "map" / "0102.map"), "");
  std::vector<uint8_t> back;
  ASSERT_TRUE(ReadFileBytes(dir / "map" / "0102.map", back));
  EXPECT_EQ(back, members[1].Bytes);
  fs::remove_all(dir);
}

TEST(MapArchive, SubMapFilesAreGbk) {
  std::vector<OutputFile> files;
  BuildMapFiles(ContentDir, files);
  const fs::path dir = fs::temp_directory_path() / ("maps_gbk_" + std::to_string(getpid()));
  // The archive is taken to be the last file that BuildMapFiles returns.
  ASSERT_EQ(WriteFileReplacing(dir / "Ham.dll", files.back().Bytes), "");
  ASSERT_EQ(platform::ExtractZipMember(dir / "Ham.dll", "0101.map", dir / "0101.map"), "");
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(ReadFileBytes(dir / "0101.map", bytes));
  std::optional<std::string> text = platform::GbkToUtf8(std::string(bytes.begin(), bytes.end()));
  ASSERT_TRUE(text);
  // After GBK decoding, the sub-map file opens with its quoted name, then width 40 and height 30,
  // each line ending in CRLF.
  EXPECT_TRUE(text->starts_with("\"镇安村\"\r\n40\r\n30\r\n")) << text->substr(0, 40);
  fs::remove_all(dir);
}

}  // namespace
