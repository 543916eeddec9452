// Tests of whole worldgen runs: the default world (built once per test run by the tool) has
// every file the game reads at start-up in the right shape and nothing else; runs of the small
// test world are repeatable from the seed and touch nothing but their own files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "art/art_armour.h"
#include "art/art_form_sheets.h"
#include "art/art_weapons.h"
#include "build_world.h"
#include "output/file_output.h"
#include "output/table_files.h"
#include "sound/sound_files.h"
#include "tests/default_world.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder, removed when the test ends.
struct TempFolder {
  fs::path Path;
  TempFolder() {
    static int count = 0;
    Path = fs::temp_directory_path() /
           ("worldgen_test_" + std::to_string(getpid()) + "_" + std::to_string(++count));
    fs::remove_all(Path);
    fs::create_directories(Path);
  }
  ~TempFolder() { fs::remove_all(Path); }
};

std::vector<uint8_t> ReadAll(const fs::path& path) {
  std::vector<uint8_t> bytes;
  EXPECT_TRUE(ReadFileBytes(path, bytes)) << path;
  return bytes;
}

// The checkout's content: the expected lists are read from it.
const fs::path ContentDir = fs::path(XIAYING_SOURCE_DIR) / "content";

// The small world of the game's own tests: cheap enough to build in-process several times.
const fs::path SmallContentDir = fs::path(XIAYING_SOURCE_DIR) / "tests" / "world_content";

// The small world built from seed 1, shared by the tests of one process that only read it.
const std::vector<OutputFile>& GetSmallWorld() {
  static const std::vector<OutputFile> files = BuildWorld(WorldInputs{LoadWorldContent(SmallContentDir), 1});
  return files;
}

std::vector<std::string> ListExpectedFiles() {
  std::vector<std::string> paths = {"date/Game.Mxx",     "date/Game.dat",    "date/Rpg/Head.Mxx",
                                    "date/Rpg/Head.dat", "date/Rpg/Head.zb", "date/Mgc/Tz.tga",
                                    "date/Mgc/Sp.bmp",   "Help/help.htm"};
  // The hero's layers: every armour's body sheet, the seven transformation forms, every weapon.
  std::vector<std::string> heroSheets;
  for (const HeroBodySheet& body : ListHeroBodySheets(LoadItemTable(ContentDir)))
    heroSheets.push_back("date/Rpg/" + std::to_string(body.Sheet));
  for (int form = 0; form < FormCount; ++form)
    heroSheets.push_back("date/Rpg/" + std::to_string(FirstFormSheet + form));
  for (const HeroWeaponSheet& weapon : ListHeroWeaponSheets(LoadItemTable(ContentDir)))
    heroSheets.push_back("date/Weapon/" + std::to_string(weapon.Sheet));
  for (const std::string& sheet : heroSheets)
    for (const char* ending : {".Mxx", ".dat", ".zb"}) paths.push_back(sheet + ending);
  for (int n = 1; n <= 53; ++n) paths.push_back("date/NPC/" + std::to_string(n) + ".zb");
  for (int n = 1; n <= 119; ++n) paths.push_back("date/Mon/" + std::to_string(n) + ".zb");
  for (int n = 0; n <= 10; ++n) paths.push_back("date/Number/" + std::to_string(n) + ".bmp");
  // The gold piles and an icon for every icon number of the item table.
  for (int n : ListDrawnArt(LoadWorldContent(ContentDir)).ItemIcons)
    paths.push_back("date/Item/" + std::to_string(n) + ".bmp");
  for (const std::string& sound : ListSoundFiles(LoadMonsterTable(ContentDir))) paths.push_back(sound);
  for (int n = 1; n <= 15; ++n) paths.push_back("date/Mgc/ico/" + std::to_string(n) + ".bmp");
  const int effectPictures[] = {0, 8, 6, 4, 8, 7, 8, 8, 8, 6, 7};
  for (int kind = 1; kind <= 10; ++kind)
    for (int i = 1; i <= effectPictures[kind]; ++i)
      paths.push_back("date/Mgc/sp" + std::to_string(kind) + "/" + std::to_string(i) + ".tga");
  // The skills' effect sets: pictures and offsets; the snowflakes have no offsets, the summoning
  // sigil and the rolling stone are BMP.
  const int skillPictures[] = {0, 0, 48, 48, 32, 10, 0, 6, 10, 6, 3, 8, 8, 12, 0, 12};
  for (int set = 1; set <= 15; ++set) {
    const std::string folder = "date/Mgc/" + std::to_string(set) + "/";
    for (int i = 1; i <= skillPictures[set]; ++i)
      paths.push_back(folder + std::to_string(i) + (set == 9 || set == 12 ? ".bmp" : ".tga"));
    if (skillPictures[set] > 0 && set != 10) paths.push_back(folder + "xy.txt");
  }
  for (const char* kind : {"bt", "F"})
    for (int n = 1; n <= (kind[0] == 'F' ? 8 : 9); ++n)
      for (int state = 1; state <= 2; ++state)
        paths.push_back("date/button/" + std::string(kind) + std::to_string(n) +
                        std::to_string(state) + ".dat");
  for (const char* level :
       {"level1", "level2", "level3", "level12", "level22", "level32", "level20", "level30"})
    paths.push_back("date/button/" + std::string(level) + ".dat");
  paths.push_back("Ham.dll");
  // The default world's maps and how many sub-maps each has: a header each, a minimap each.
  const std::pair<int, int> maps[] = {{1, 2},  {2, 3},  {3, 3},  {4, 3},  {5, 3},  {6, 3},
                                      {7, 3},  {8, 3},  {12, 2}, {13, 3}, {14, 3}, {33, 2},
                                      {35, 2}, {36, 3}, {42, 2}, {43, 3}, {47, 3}, {51, 3}};
  for (auto [map, subMaps] : maps) {
    paths.push_back("map/" + std::to_string(map) + ".Mxx");
    for (int sub = 1; sub <= subMaps; ++sub) {
      char minimap[32];
      std::snprintf(minimap, sizeof minimap, "map/%02d%02d.dat", map, sub);
      paths.push_back(minimap);
    }
  }
  // The map art: floor tiles, object sets, NPC and monster sheets, death pictures.
  std::vector<std::string> packs = {"date/floor"};
  for (int set = 1; set <= 4; ++set) packs.push_back("date/fj/" + std::to_string(set));
  for (int n = 1; n <= 53; ++n) packs.push_back("date/NPC/" + std::to_string(n));
  for (int n = 1; n <= 46; ++n) packs.push_back("date/Mon/" + std::to_string(n));
  packs.push_back("date/Mon/83");
  for (const std::string& pack : packs)
    for (const char* ending : {".Mxx", ".dat"}) paths.push_back(pack + ending);
  for (int type = 1; type <= 2; ++type)
    for (int i = 1; i <= 8; ++i)
      paths.push_back("date/Dead/" + std::to_string(type) + "/" + std::to_string(i) + ".tga");
  return paths;
}

// The bytes of a file of the default world.
std::vector<uint8_t> ReadWorldFile(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (!ReadFileBytes(GetDefaultWorld() / path, bytes))
    throw std::runtime_error("worldgen made no " + path);
  return bytes;
}

size_t CountLines(const std::vector<uint8_t>& text) {
  size_t lines = 0;
  for (size_t i = 0; i + 1 < text.size(); ++i) lines += text[i] == '\r' && text[i + 1] == '\n';
  return lines;
}

// The width and height in the header of pack entry n (1-based).
std::pair<int, int> ReadEntrySize(const std::string& base, int n) {
  const std::vector<uint8_t> indexBytes = ReadWorldFile(base + ".Mxx");
  const std::string index(indexBytes.begin(), indexBytes.end());
  const std::vector<uint8_t> data = ReadWorldFile(base + ".dat");
  const size_t start = std::stoul(index.substr((n - 1) * 11, 9));
  auto u32 = [&](size_t at) {
    return data[at] | data[at + 1] << 8 | data[at + 2] << 16 | data[at + 3] << 24;
  };
  return {u32(start + 18), u32(start + 22)};
}

TEST(World, WritesEveryStartUpFileAndNothingElse) {
  std::vector<std::string> expected = ListExpectedFiles();
  // The tool also writes the table files and the save template beside the generated files.
  for (const char* table : {ItemTablePath, NpcTablePath, MonsterTablePath, SaveTemplatePath})
    expected.push_back(table);
  for (const std::string& path : expected)
    EXPECT_TRUE(fs::is_regular_file(GetDefaultWorld() / path)) << path;
  size_t written = 0;
  for (const auto& entry : fs::recursive_directory_iterator(GetDefaultWorld()))
    written += entry.is_regular_file();
  EXPECT_EQ(written, expected.size());  // also: no temporary files left behind
}

TEST(World, SheetsHaveTheFrameCountsTheGameIndexes) {
  EXPECT_EQ(ReadWorldFile("date/Game.Mxx").size(), 16u * 11);
  EXPECT_EQ(ReadWorldFile("date/Rpg/Head.Mxx").size(), 281u * 11);
  EXPECT_EQ(CountLines(ReadWorldFile("date/Rpg/Head.zb")), 280u);
  for (const std::string body : {"date/Rpg/0", "date/Rpg/1"}) {
    EXPECT_EQ(ReadWorldFile(body + ".Mxx").size(), 281u * 11) << body;
    EXPECT_EQ(CountLines(ReadWorldFile(body + ".zb")), 280u) << body;
  }
  EXPECT_GT(ReadEntrySize("date/Rpg/1", 1).second, 40);  // a whole standing body
  EXPECT_EQ(CountLines(ReadWorldFile("date/NPC/53.zb")), 12u);
  EXPECT_EQ(CountLines(ReadWorldFile("date/Mon/119.zb")), 208u);
  const std::vector<uint8_t> npc = ReadWorldFile("date/NPC/1.zb");
  EXPECT_EQ(std::string(npc.begin(), npc.begin() + 7), "0,-48\r\n");
}

TEST(World, MapArtPacksHoldEveryEntryAtTheSizeItIsDrawnAt) {
  struct Case {
    const char* Pack;
    int Entries, Entry, Width, Height;
  };
  const Case cases[] = {{"date/floor", 230, 230, 48, 32}, {"date/fj/1", 64, 1, 48, 32},
                        {"date/fj/2", 64, 21, 96, 96},    {"date/NPC/1", 12, 12, 48, 80},
                        {"date/Mon/1", 208, 208, 64, 64}, {"date/Mon/3", 208, 1, 80, 80}};
  for (const Case& c : cases) {
    EXPECT_EQ(ReadWorldFile(std::string(c.Pack) + ".Mxx").size(), (c.Entries + 1u) * 11) << c.Pack;
    EXPECT_EQ(ReadEntrySize(c.Pack, c.Entry), std::make_pair(c.Width, c.Height)) << c.Pack;
  }
  // The bandit's larger frames are anchored by their own offsets: feet on the cell's bottom.
  const std::vector<uint8_t> bandit = ReadWorldFile("date/Mon/3.zb");
  EXPECT_EQ(std::string(bandit.begin(), bandit.begin() + 9), "-16,-48\r\n");
}

TEST(World, GamePackPicturesHaveTheSizesTheInterfaceDrawsAt) {
  struct Case {
    int Entry, Width, Height;
  };
  const Case cases[] = {{1, 400, 200}, {4, 400, 200}, {7, 190, 190}, {8, 180, 40},
                        {9, 39, 39},   {10, 39, 39},  {11, 100, 10}, {12, 100, 10},
                        {13, 38, 3},   {14, 40, 5},   {15, 230, 22}};
  for (const Case& c : cases)
    EXPECT_EQ(ReadEntrySize("date/Game", c.Entry), std::make_pair(c.Width, c.Height))
        << "entry " << c.Entry;
}

TEST(World, SameSeedGivesTheSameBytesAndAnotherSeedChangesThem) {
  TempFolder first, second;
  ASSERT_EQ(WriteWorld(GetSmallWorld(), first.Path), "");
  ASSERT_EQ(WriteWorld(BuildWorld(WorldInputs{LoadWorldContent(SmallContentDir), 1}), second.Path), "");
  ASSERT_GT(GetSmallWorld().size(), 1u);
  for (const OutputFile& file : GetSmallWorld())
    EXPECT_TRUE(ReadAll(first.Path / file.Path) == ReadAll(second.Path / file.Path)) << file.Path;
  size_t written = 0;
  for (const auto& entry : fs::recursive_directory_iterator(second.Path))
    written += entry.is_regular_file();
  EXPECT_EQ(written, GetSmallWorld().size());  // the second run made no file the first did not
  const std::vector<OutputFile> other = BuildWorld(WorldInputs{LoadWorldContent(SmallContentDir), 2});
  ASSERT_EQ(other[1].Path, GetSmallWorld()[1].Path);
  EXPECT_NE(other[1].Bytes, GetSmallWorld()[1].Bytes) << other[1].Path;
}

TEST(World, RebuildingKeepsThePlayersFilesAndReplacesOurs) {
  TempFolder out;
  const std::vector<std::pair<std::string, std::string>> players = {
      {"Save/1.sav", "progress"}, {"Config.cfg", "volume=3"}, {"date/Rpg/Head.bak", "mine"}};
  for (const auto& [path, text] : players)
    ASSERT_EQ(WriteFileReplacing(out.Path / path, std::vector<uint8_t>(text.begin(), text.end())),
              "");
  ASSERT_EQ(WriteFileReplacing(out.Path / "date/Mgc/Sp.bmp", {'o', 'l', 'd'}), "");
  ASSERT_EQ(WriteWorld(GetSmallWorld(), out.Path), "");
  for (const auto& [path, text] : players)
    EXPECT_EQ(ReadAll(out.Path / path), std::vector<uint8_t>(text.begin(), text.end())) << path;
  const auto sparkle = std::find_if(GetSmallWorld().begin(), GetSmallWorld().end(),
                                    [](const OutputFile& f) { return f.Path == "date/Mgc/Sp.bmp"; });
  ASSERT_NE(sparkle, GetSmallWorld().end());
  EXPECT_EQ(ReadAll(out.Path / "date/Mgc/Sp.bmp"), sparkle->Bytes);
}

TEST(World, AWriteFailureNamesTheFile) {
  TempFolder out;
  ASSERT_EQ(WriteFileReplacing(out.Path / "date", {'x'}), "");  // a file where a folder must go
  const std::string error = WriteWorld({OutputFile{"date/Mgc/Sp.bmp", {1, 2, 3}}}, out.Path);
  EXPECT_NE(error.find("date"), std::string::npos) << error;
}

}  // namespace
