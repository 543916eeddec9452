// Tests of the map plans and the map files built from them: plan errors name their line, the
// world's plans hang together, sub-map files have the game's format and the archive reads back.
#include "content/npc_scripts.h"
#include "maps/maps.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <set>

#include "cheat/journeys.h"
#include "content/csv_reader.h"
#include "maps/map_generate.h"
#include "output/table_files.h"
#include "platform/gbk.h"
#include "platform/zip_archive.h"
#include "tests/default_world.h"

namespace {

namespace fs = std::filesystem;

// The checkout's content folder, shared by the tests that read the real world.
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

std::string ErrorOf(const std::string& text) {
  try {
    // Plans are parsed here as map 1, sub-map 1.
    ParseMapPlan(text, "0101.txt", 1, 1);
  } catch (const MapPlanError& e) {
    return e.what();
  }
  // An empty string means the text parsed without an error.
  return "";
}

TEST(MapPlan, ReadsEveryKindOfLine) {
  SubMapPlan plan = ParseMapPlan(SmallPlan("gate 2 2 0101 5 4\nnpc 3 2 N01 1 7\n"
                                           "monster 5 2 鸡\nscript ;入村\n"),
                                 "0101.txt", 1, 1);
  EXPECT_EQ(plan.Name, "小村");
  EXPECT_EQ(plan.Width(), 6);
  EXPECT_EQ(plan.Height(), 5);
  // Columns and rows count from 1. Row 2 is "#..,.#", and its 4th character is ','.
  EXPECT_EQ(plan.GroundAt(4, 2), ',');
  ASSERT_EQ(plan.Gates.size(), 1u);
  EXPECT_EQ(plan.Gates[0].TargetCol, 5);
  ASSERT_EQ(plan.Npcs.size(), 1u);
  EXPECT_EQ(plan.Npcs[0].Sheet, 7);
  ASSERT_EQ(plan.Monsters.size(), 1u);
  EXPECT_EQ(plan.Monsters[0].Name, "鸡");
  // Script lines are kept exactly as written, with the "script " word removed.
  EXPECT_EQ(plan.Script, std::vector<std::string>{";入村"});
}

TEST(MapPlan, ErrorsNameTheFileAndLine) {
  struct Case {
    std::string text;
    std::string expected;
  };
  const Case cases[] = {
      {SmallPlan("", "######\n#..Q.#\n######\n"), "0101.txt:5: column 4"},
      {SmallPlan("", "######\n#...#\n######\n"), "0101.txt:5: row is 5"},
      {SmallPlan("monster 1 1 鸡\n"), "0101.txt:10: monster on a blocked cell"},
      {SmallPlan("gate 9 2 0101 2 2\n"), "0101.txt:10: gate outside the ground"},
      {SmallPlan("script #SAY 你好,再见\n"), "0101.txt:10: a comma"},
      {SmallPlan("door 2 2\n"), "0101.txt:10: unknown"},
      {SmallPlan("gate 2 2 01a1 2 2\n"), "0101.txt:10: \"a1\" is no number"},
      {"name x\nground\n#\n", "ground without its end line"},
  };
  // Each case matches a part of the message, so the file and line prefix can be tested on its own.
  for (const Case& c : cases)
    EXPECT_NE(ErrorOf(c.text).find(c.expected), std::string::npos)
        << c.expected << " / " << ErrorOf(c.text);
}

// Two linked sub-maps of map 1 that pass every check; each case breaks one thing.
std::vector<SubMapPlan> LinkedPlans(const std::string& firstEntries,
                                    const std::string& secondEntries) {
  std::string wide = "###############\n";
  std::string inside = "#.............#\n";
  std::string ground;
  ground += wide;
  for (int i = 0; i < 13; ++i) ground += inside;
  ground += wide;
  std::vector<SubMapPlan> plans = {ParseMapPlan(SmallPlan(firstEntries, ground), "0101.txt", 1, 1),
                                   ParseMapPlan(SmallPlan(secondEntries), "0102.txt", 1, 2)};
  plans[1].Name = "小屋";  // names are unique in a world
  return plans;
}

std::string CheckError(const std::vector<SubMapPlan>& plans) {
  try {
    // Only 鸡 and 野狗 count as known kinds. An unknown kind comes back as a warning rather than an
    // error, and only the first warning is returned.
    const std::vector<std::string> warnings = CheckMapPlans(plans, {"鸡", "野狗"});
    return warnings.empty() ? "" : "warning: " + warnings[0];
  } catch (const MapPlanError& e) {
    return e.what();
  }
}

TEST(MapPlan, TheWorldCheckFindsBrokenLinks) {
  // Gates in both directions, each arriving on a free cell that is not a gate, pass the check.
  EXPECT_EQ(CheckError(LinkedPlans("gate 2 2 0102 2 3\n", "gate 2 2 0101 3 3\n")), "");
  struct Case {
    std::string first, second, expected;
  };
  const Case cases[] = {
      {"gate 2 2 0102 2 3\n", "", "0102.txt has no gate back"},
      {"gate 2 2 0102 1 1\n", "gate 2 2 0101 3 3\n", "onto a blocked cell"},
      {"gate 2 2 0102 2 2\n", "gate 2 2 0101 3 3\n", "onto a gate of 0102.txt"},
      {"gate 2 2 0103 2 2\n", "", "leads to no planned sub-map"},
      {"monster 3 3 山贼\n", "", "warning: 0101.txt:20: no monster kind \"山贼\" yet"},
      {"spot 3 3\nspot 3 3\n", "", "two entries on one cell"},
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
  // [12][12] is cell (13, 13), the start cell that reachability is measured from.
  blockedStart[0].Ground[12][12] = '#';
  EXPECT_NE(CheckError(blockedStart).find("start cell (13, 13)"), std::string::npos);
  std::vector<SubMapPlan> gap = LinkedPlans("", "");
  // Sub-maps 1 and 3 leave number 2 unplanned.
  gap[1].SubMap = 3;
  EXPECT_NE(CheckError(gap).find("without gaps"), std::string::npos);
  std::vector<SubMapPlan> sameName = LinkedPlans("", "");
  sameName[1].Name = sameName[0].Name;
  EXPECT_NE(CheckError(sameName).find("0102.txt:1: the name 小村 is taken by 0101.txt"),
            std::string::npos);
  // A wall across the first plan cuts the arrival of the second plan's gate off from the start
  // cell; the error names the gate that leads there.
  std::vector<SubMapPlan> cut = LinkedPlans("gate 2 2 0102 2 3\nspot 3 2\n", "gate 2 2 0101 3 3\n");
  // Ground[5] is row 6. All 15 columns become wall, which splits rows 2 to 5, holding the arrival
  // (3, 3), from rows 7 to 14, holding the start (13, 13). The error is reported on 0102's gate
  // line, 10.
  for (int col = 1; col <= 15; ++col) cut[0].Ground[5][static_cast<size_t>(col - 1)] = '#';
  EXPECT_NE(CheckError(cut).find("0102.txt:10: the gate's arrival cell in 0101.txt at (3, 3) "
                                 "cannot be reached from (13, 13)"),
            std::string::npos)
      << CheckError(cut);
}

TEST(MapPlan, DrawingLinesBuildHousesAndObjects) {
  // "size 12 9 . T" makes a 12 × 9 ground whose edge cells read 'T', as the check of (1, 1) shows.
  // The box line draws ',' along row 8 from column 2 to 11.
  SubMapPlan plan = ParseMapPlan(
      "name 小镇\nsize 12 9 . T\nbox , 2 8 11 8\nhouse 3 2 5 3 2\nobject 9 3 1 50 1 2\n"
      "object 9 6 1 59 1 1 flat\nnpc 5 5 N01 1 2\n",
      "0101.txt", 1, 1);
  EXPECT_EQ(plan.GroundAt(1, 1), 'T');
  EXPECT_EQ(plan.GroundAt(4, 8), ',');
  EXPECT_EQ(plan.ObjectAt(3, 2), "10022");  // town style ridge, left end
  EXPECT_EQ(plan.ObjectAt(5, 4), "10031");  // the door in the middle of the wall row
  EXPECT_TRUE(plan.IsBlocked(5, 4));
  EXPECT_FALSE(plan.IsBlocked(5, 5));
  // Layer 2 holds a cell's blocking: "0" blocks, "1" is walkable and flat, and "" lets the cell's
  // object be drawn over the actors.
  EXPECT_EQ(MakeCellTexts(plan, 9, 3).Layers[2], "");   // the banner's top, over the actors
  EXPECT_EQ(MakeCellTexts(plan, 9, 4).Layers[2], "0");  // its foot blocks
  // Layer 1 carries the object code of the flat object placed at (9, 6).
  EXPECT_EQ(MakeCellTexts(plan, 9, 6).Layers[1], "10059");
  EXPECT_EQ(MakeCellTexts(plan, 9, 6).Layers[2], "1");  // flat: under the actors, walkable
  EXPECT_NE(ErrorOf("name x\nsize 5 5 . T\nhouse 3 3 4 3 1\n").find("0101.txt:3: the rectangle"),
            std::string::npos);
  EXPECT_NE(ErrorOf("name x\nsize 5 5 . T\ngenerate lake 3\n").find("0101.txt:3: generate cave"),
            std::string::npos);
  EXPECT_NE(ErrorOf("name x\nsize 5 5 . T\nbox Q 2 2 3 3\n").find("no ground character"),
            std::string::npos);
}

// A generated plan of each style with gates in far corners, a boss and a spawn.
SubMapPlan GeneratedPlan(const std::string& style, int seed) {
  // A 90 × 70 ground that is all rock before generation. The spawn line's 120 monsters plus the
  // monster line's one give the 121 checked below.
  return ParseMapPlan("name 洞\nsize 90 70 X X\ngenerate " + style + " " + std::to_string(seed) +
                          "\nscatter r 40 7\ngate 3 3 0102 5 5\ngate 87 67 0102 5 5\n"
                          "monster 45 35 鸡\nspot 80 10\nspawn 野狗 120\n",
                      "0201.txt", 2, 1);
}

TEST(MapGenerate, SameSeedSameGroundAndEveryPlaceReachable) {
  for (const char* style : {"cave", "forest", "dungeon"}) {
    SubMapPlan first = GeneratedPlan(style, 5), again = GeneratedPlan(style, 5),
               other = GeneratedPlan(style, 6);
    // Reachability below is measured from (40, 60), the cell given to GenerateMapPlan.
    GenerateMapPlan(first, {{40, 60}});
    GenerateMapPlan(again, {{40, 60}});
    GenerateMapPlan(other, {{40, 60}});
    // The same seed must give the same ground, and a different seed a different ground.
    EXPECT_EQ(first.Ground, again.Ground) << style;
    EXPECT_NE(first.Ground, other.Ground) << style;
    ASSERT_EQ(first.Monsters.size(), 121u) << style;
    const std::vector<uint8_t> reached = FindReachableCells(first, 40, 60);
    // Cells are stored row by row from 1: (3, 3) is index (3 − 1) × 90 + 3 − 1 = 182.
    auto isReached = [&](int col, int row) { return reached[(row - 1) * 90 + col - 1] != 0; };
    for (const PlanMonster& m : first.Monsters) EXPECT_TRUE(isReached(m.Col, m.Row)) << style;
    EXPECT_TRUE(isReached(3, 3) && isReached(87, 67) && isReached(80, 10)) << style;
    // The outer ring stays blocked whatever the style.
    for (int col = 1; col <= 90; ++col)
      EXPECT_TRUE(first.IsBlocked(col, 1) && first.IsBlocked(col, 70)) << style;
    for (int row = 1; row <= 70; ++row)
      EXPECT_TRUE(first.IsBlocked(1, row) && first.IsBlocked(90, row)) << style;
    int open = 0;
    for (int row = 1; row <= 70; ++row)
      for (int col = 1; col <= 90; ++col) open += !first.IsBlocked(col, row);
    // With 6300 cells, the open count must lie between 1260 and 5040.
    EXPECT_GT(open, 90 * 70 / 5) << style;      // a place to walk, not a corridor
    EXPECT_LT(open, 90 * 70 * 4 / 5) << style;  // and not an open field either
  }
}

TEST(MapGenerate, TheDesignersRoadsStayAndJoinTheGeneratedGround) {
  SubMapPlan plan = ParseMapPlan(
      "name 林\nsize 60 40 T T\nbox d 2 20 59 20\nbox o 20 5 30 10\ngenerate forest 9\n"
      "gate 2 20 0102 5 5\n",
      "0201.txt", 2, 1);
  // An empty list here means reachability is tested from the gate at (2, 20).
  GenerateMapPlan(plan, {});
  // The road row drawn by the box line, and the box of 'o' at columns 20 to 30 and rows 5 to 10,
  // survive generation.
  for (int col = 2; col <= 59; ++col) EXPECT_EQ(plan.GroundAt(col, 20), 'd') << col;
  EXPECT_EQ(plan.GroundAt(25, 7), 'o');
  const std::vector<uint8_t> reached = FindReachableCells(plan, 2, 20);
  int open = 0, walked = 0;
  for (int row = 1; row <= 40; ++row)
    for (int col = 1; col <= 60; ++col)
      if (!plan.IsBlocked(col, row)) ++open, walked += reached[(row - 1) * 60 + col - 1];
  EXPECT_EQ(walked, open);
}

TEST(MapGenerate, TooLittleRoomNamesTheLine) {
  SubMapPlan plan = ParseMapPlan("name 小\nsize 8 8 . T\nspawn 鸡 20\n", "0201.txt", 2, 1);
  try {
    GenerateMapPlan(plan, {});
    ADD_FAILURE() << "no error";
  } catch (const MapPlanError& e) {
    EXPECT_NE(std::string(e.what()).find("0201.txt:3: room for"), std::string::npos) << e.what();
  }
}

TEST(MapPlan, CellTextsFollowTheGround) {
  SubMapPlan plan = ParseMapPlan(SmallPlan("gate 2 2 0102 7 8\nnpc 3 2 N01 2 7\n"
                                           "monster 5 2 鸡\n"),
                                 "0101.txt", 1, 1);
  auto layers = [&](int col, int row) {
    CellTexts t = MakeCellTexts(plan, col, row);
    // The layers are copied into a vector so that each can be read by index.
    return std::vector<std::string>(std::begin(t.Layers), std::end(t.Layers));
  };
  EXPECT_EQ(layers(1, 1)[1], "10001");  // a wall: its object, blocked
  EXPECT_EQ(layers(1, 1)[2], "0");
  // A wall with open ground below lies under the actors, so one standing below keeps his head;
  // the bottom wall, with nothing below, is drawn over them.
  EXPECT_EQ(layers(4, 1)[2], "0-");
  EXPECT_EQ(layers(4, 5)[2], "0");
  // Layer 3 holds a gate as its target code "0102" followed by column 7 and row 8, each padded to
  // four digits.
  EXPECT_EQ(layers(2, 2)[3], "010200070008");
  EXPECT_EQ(layers(3, 2)[2], "N012007");
  EXPECT_EQ(layers(5, 2)[2], "M鸡");
  EXPECT_EQ(layers(4, 4)[2], "1");  // flowers, drawn flat
  // The ',' ground at (4, 2) draws from the brick floor tiles 140 to 155. The '%' at (4, 3) draws
  // one of four swamp tiles.
  const int brick = std::stoi(layers(4, 2)[0]);
  EXPECT_TRUE(brick >= 140 && brick <= 155) << brick;
  const int swamp = std::stoi(layers(4, 3)[0]);
  EXPECT_TRUE(swamp == 160 || swamp == 165 || swamp == 170 || swamp == 175) << swamp;
}

TEST(MapPlan, TheSubMapFileListsCellsColumnByColumn) {
  SubMapPlan plan =
      ParseMapPlan("name 小屋\nground\n##\n#T\nend\nscript ;甲\nscript #GOMAP\n", "0101.txt", 1, 1);
  // The ground is 2 × 2, so there are 9 lines: the name, the width, the height, four cells, and
  // then the two script lines.
  const std::string text = MakeSubMapText(plan);
  // Column 1 is two walls, then column 2: a wall above a tree.
  std::vector<std::string> lines;
  // Splits on CRLF. Any text after the last CRLF is dropped, so the count of 9 also means that
  // every line ends in CRLF.
  for (size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(text.substr(at, end - at));
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], "\"小屋\"");
  EXPECT_EQ(lines[1], "2");
  EXPECT_EQ(lines[2], "2");
  EXPECT_TRUE(lines[5].ends_with("\"10001\",\"0\",\"\"")) << lines[5];
  EXPECT_TRUE(lines[6].find("\"2000") != std::string::npos) << lines[6];
  EXPECT_EQ(lines[7], ";甲");
  EXPECT_EQ(lines[8], "#GOMAP");
}

// The world's plans as the map files are built from them, drawn once for the tests below.
const std::vector<SubMapPlan>& GetWorldPlans() {
  // A function-level static reads the plans once and shares them with every test below.
  static const std::vector<SubMapPlan> plans = ReadWorldPlans(ContentDir / MapPlanFolder);
  return plans;
}

const SubMapPlan* FindPlan(int map, int subMap) {
  for (const SubMapPlan& p : GetWorldPlans())
    if (p.Map == map && p.SubMap == subMap) return &p;
  return nullptr;
}

// Every journey of the cheat panel (the window's eighteen, of which the full-screen program
// offers the first fourteen) and a new hero's first cell land on a free cell from which the way
// out can be walked to.
TEST(WorldMaps, TheCheatPanelsJourneysLandOnFreeReachableCells) {
  struct Target {
    std::string Place;
    int Map, SubMap, Col, Row;
  };
  // A new hero starts on (13, 13) of map 1, sub-map 1.
  std::vector<Target> targets = {{"新角色", 1, 1, 13, 13}};
  for (const cheat::Journey& j : cheat::kJourneys) {
    int mapCode = 0, col = 0, row = 0;
    // The command's first number is a map and sub-map code: 0102 reads as 102, which is map 1,
    // sub-map 2. Every journey must have three numbers.
    ASSERT_EQ(std::sscanf(j.Command, "#move %4d %d %d", &mapCode, &col, &row), 3) << j.Place;
    targets.push_back({j.Place, mapCode / 100, mapCode % 100, col, row});
  }
  for (const Target& t : targets) {
    const SubMapPlan* plan = FindPlan(t.Map, t.SubMap);
    ASSERT_NE(plan, nullptr) << t.Place;
    EXPECT_FALSE(plan->IsBlocked(t.Col, t.Row)) << t.Place;
    ASSERT_FALSE(plan->Gates.empty()) << t.Place;
    const std::vector<uint8_t> reached = FindReachableCells(*plan, t.Col, t.Row);
    // The plan's first gate stands for the way out. Checks above make sure a gate exists.
    const PlanGate& out = plan->Gates[0];
    // Cells are stored row by row from 1, with Width cells per row.
    EXPECT_TRUE(reached[static_cast<size_t>((out.Row - 1) * plan->Width() + out.Col - 1)])
        << t.Place << ": the way out cannot be reached";
  }
}

TEST(WorldMaps, EveryCellHasItsFloorAndTheWorldHangsTogether) {
  // The map files were built: the default world's run made the archive and a header per map.
  ASSERT_TRUE(fs::is_regular_file(GetDefaultWorld() / "Ham.dll"));
  for (const SubMapPlan& p : GetWorldPlans())
    EXPECT_TRUE(fs::is_regular_file(GetDefaultWorld() / "map" / (std::to_string(p.Map) + ".Mxx")))
        << p.File;
  std::set<int> floors;
  std::map<std::pair<int, int>, std::set<std::pair<int, int>>> links;
  int npcs = 0;
  for (const SubMapPlan& p : GetWorldPlans()) {
    for (int row = 1; row <= p.Height(); ++row)
      for (int col = 1; col <= p.Width(); ++col) {
        const int floor = MakeFloorTile(p, col, row);
        // Every floor tile number lies between 1 and 230.
        ASSERT_TRUE(floor >= 1 && floor <= 230) << p.File << " " << col << "," << row;
        floors.insert(floor);
        const char g = p.GroundAt(col, row);
        // '_' ground, and rock drawn over a '_' rock floor, must use the tiles 115 to 139 or 219
        // to 230.
        if (g == '_' || (g == 'X' && p.RockFloor == '_')) {
          EXPECT_TRUE((floor >= 115 && floor <= 139) || (floor >= 219 && floor <= 230)) << floor;
        }
      }
    for (const PlanGate& g : p.Gates)
      links[{p.Map, p.SubMap}].insert({g.TargetMap, g.TargetSubMap});
    npcs += static_cast<int>(p.Npcs.size());
    // No sub-map may hold more than 300 monsters, the same limit the content check reports.
    EXPECT_LE(p.Monsters.size(), 300u) << p.File;
  }
  auto uses = [&](const std::vector<int>& family) {
    return std::any_of(family.begin(), family.end(), [&](int t) { return floors.count(t); });
  };
  EXPECT_TRUE(uses(GetGrassTiles()) && uses(GetBrickTiles()) && uses(GetSwampTiles()) &&
              uses(GetWaterTiles()) && uses(GetCaveTiles()));
  // Every sub-map can be walked to from the start through the gates.
  std::set<std::pair<int, int>> seen{{1, 1}};
  std::vector<std::pair<int, int>> todo{{1, 1}};
  while (!todo.empty()) {
    auto at = todo.back();
    todo.pop_back();
    for (auto next : links[at])
      if (seen.insert(next).second) todo.push_back(next);
  }
  // Reaching as many sub-maps as there are plans means none is left unreachable by gates.
  EXPECT_EQ(seen.size(), GetWorldPlans().size());
  // At least 39 NPCs: 4 plus 7 in each of 5 towns.
  EXPECT_GE(npcs, 4 + 5 * 7);
}

TEST(WorldMaps, TownsHaveTheirSevenMastersAndEveryNpcHasATableRow) {
  std::set<std::pair<std::string, std::string>> rows;
  // Each script is keyed by its NPC code and the name of its sub-map, because one code may stand
  // in several places.
  for (const NpcScriptSource& npc : ReadNpcScripts(ContentDir)) rows.insert({npc.Code, npc.SubMap});
  for (const SubMapPlan& p : GetWorldPlans()) {
    for (const PlanNpc& n : p.Npcs)
      EXPECT_TRUE(rows.count({n.Code, p.Name})) << p.File << ":" << n.Line << " " << n.Code;
    // Each of the five towns needs at least seven NPCs, no monsters, and a #GOMAP script line.
    for (const char* town : {"镇安村", "齐扬城", "神秘家园", "小渔村", "新月村"})
      if (p.Name == town) {
        EXPECT_GE(p.Npcs.size(), 7u) << town;
        EXPECT_TRUE(p.Monsters.empty()) << town;
        EXPECT_TRUE(std::count(p.Script.begin(), p.Script.end(), "#GOMAP")) << town;
      }
  }
  std::set<std::string> names;
  for (const SubMapPlan& p : GetWorldPlans()) names.insert(p.Name);
  // The reverse check: no script may name a sub-map that has no plan.
  for (const auto& [code, place] : rows) EXPECT_TRUE(names.count(place)) << code << " " << place;
}

TEST(MapArchive, MembersReadBackAndTheBytesAreRepeatable) {
  const std::vector<OutputFile> members = {{"0101.map", {'a', ',', 'b'}},
                                           {"0102.map", std::vector<uint8_t>(5000, 'x')}};
  const std::vector<uint8_t> zip = MakeZipArchive(members);
  // Building the same members twice must give identical bytes.
  EXPECT_EQ(zip, MakeZipArchive(members));
  const fs::path dir = fs::temp_directory_path() / ("maps_test_" + std::to_string(getpid()));
  fs::create_directories(dir);
  // WriteFileReplacing and ExtractZipMember return an empty string on success.
  ASSERT_EQ(WriteFileReplacing(dir / "Ham.dll", zip), "");
  // The member is asked for as 0102.MAP although it is stored as 0102.map, so this passes only if
  // names match regardless of case.
  EXPECT_EQ(platform::ExtractZipMember(dir / "Ham.dll", "0102.MAP", dir / "map" / "0102.map"), "");
  std::vector<uint8_t> back;
  ASSERT_TRUE(ReadFileBytes(dir / "map" / "0102.map", back));
  EXPECT_EQ(back, members[1].Bytes);
  fs::remove_all(dir);
}

TEST(MapArchive, SubMapFilesAreGbk) {
  const fs::path dir = fs::temp_directory_path() / ("maps_gbk_" + std::to_string(getpid()));
  ASSERT_EQ(platform::ExtractZipMember(GetDefaultWorld() / "Ham.dll", "0101.map", dir / "0101.map"),
            "");
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(ReadFileBytes(dir / "0101.map", bytes));
  // GbkToUtf8 gives no value when the bytes are not valid GBK. A value therefore proves the member
  // is GBK.
  std::optional<std::string> text = platform::GbkToUtf8(std::string(bytes.begin(), bytes.end()));
  ASSERT_TRUE(text);
  // The member begins with the quoted sub-map name, then its width 44 and height 40, each line
  // ending in CRLF.
  EXPECT_TRUE(text->starts_with("\"无名村\"\r\n44\r\n40\r\n")) << text->substr(0, 40);
  fs::remove_all(dir);
}

}  // namespace
