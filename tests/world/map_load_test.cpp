// Loading maps from the header and the archive: what is read, what stays in the map folder, and
// how missing or oversized maps end the game.
#include "world/map_load.h"

#include <gtest/gtest.h>

#include <functional>

#include "data/game_tables.h"
#include "platform/gbk.h"
#include "platform/paths.h"
#include "platform/zip_archive.h"
#include "shell/shutdown.h"
#include "sim/hero_panel.h"
#include "support/test_support.h"
#include "sysmenu/system_menu.h"
#include "world/map_fixture.h"
#include "world/minimap.h"

namespace {

namespace fs = std::filesystem;
using map_fixture::Cell;
using map_fixture::SubMapText;
using testing_support::ReadFile;
using testing_support::WriteFile;

class MapLoad : public ::testing::Test {
 protected:
  // Every test, and each case in the loop that calls SetUp again, gets a fresh folder, forgotten
  // cached paths and reset game state, so earlier files and earlier maps cannot leak in.
  void SetUp() override {
    dir_ = testing_support::MakeTempDir();
    platform::SetAppDir(dir_);
    platform::ForgetResolvedPaths();
    state::ResetGameState();
    map_fixture::SetMonsterKinds();
  }
  // Loads a map that must end the game; returns the boxes it showed.
  std::string FailingLoad(int map) {
    testing::internal::CaptureStdout();
    try {
      world::LoadMap(map);
      ADD_FAILURE() << "the map loaded";
    } catch (const shell::ProgramEnded& ended) {
      EXPECT_EQ(ended.exitCode, shell::kExitFatal);
    }
    // MapLoading must be cleared again even when the load ends the game.
    EXPECT_FALSE(world::MapLoading);
    return testing::internal::GetCapturedStdout();
  }
  fs::path dir_;
};

auto MonsterAt(int col, int row, const char* name) {
  // Every cell gets "16" on layer 1; only the given cell also gets the monster name on layer 3.
  return [=](int c, int r) { return c == col && r == row ? Cell{"16", "", name, ""} : Cell{"16"}; };
}

TEST_F(MapLoad, TheHeaderSaysHowManySubMapsAreRead) {
  // The header says 2 while three texts are written, so the third sub-map is neither read nor
  // extracted.
  map_fixture::WriteMap(
      dir_, 3,
      {SubMapText("甲", 4, 3, MonsterAt(2, 2, "M鸡")),
       SubMapText("乙", 5, 5, MonsterAt(4, 1, "M野狗"), {"#GOMAP"}), SubMapText("丙", 2, 2)},
      "2");
  sim::Psys2.visible = true;
  world::BorderPanelsVisible = world::MinimapShown = false;
  world::LoadMap(3);
  EXPECT_FALSE(sim::Psys2.visible);  // the loading picture took the screen
  EXPECT_TRUE(world::BorderPanelsVisible);
  EXPECT_TRUE(world::MinimapShown);
  EXPECT_EQ(state::Hero.MainMap, 3);
  EXPECT_EQ(state::SubMapCount, 2);
  EXPECT_EQ(state::SubMapNames[1], "甲");
  EXPECT_EQ(state::SubMapNames[2], "乙");
  EXPECT_EQ(state::SubMapNames[3], "");
  EXPECT_EQ(state::SubMapWidth[3], 0);
  EXPECT_EQ(state::CellText(3, 1, 1, 1), "");
  EXPECT_EQ(state::SubMapScripts[2], "#GOMAP\r\n");
  // Monsters are numbered per sub-map.
  EXPECT_EQ(state::OccupancyText(state::OccupancyTemplates[1].Get(2, 2)), "M0001");
  EXPECT_EQ(state::OccupancyText(state::OccupancyTemplates[2].Get(4, 1)), "M0001");
  // Kind 2 is the second kind that SetMonsterKinds adds, the one named in the text.
  EXPECT_EQ(state::MonsterTemplates[2][1].Kind, 2);
  // The extracted sub-map files stay in the map folder after loading.
  EXPECT_TRUE(fs::exists(dir_ / "map/0301.map"));
  EXPECT_TRUE(fs::exists(dir_ / "map/0302.map"));
  EXPECT_FALSE(fs::exists(dir_ / "map/0303.map"));
  EXPECT_FALSE(world::MapLoading);
}

TEST_F(MapLoad, LoadingAnotherMapEmptiesTheFirst) {
  map_fixture::WriteMap(dir_, 1,
                        {SubMapText("甲", 3, 3, MonsterAt(1, 1, "M鸡")), SubMapText("乙", 2, 2)});
  map_fixture::WriteMap(dir_, 2, {SubMapText("丙", 2, 2)});
  world::LoadMap(1);
  world::LoadMap(2);
  // Loading map 2 must clear what map 1 left: its second name, its monster count and the occupancy
  // of both of its sub-maps.
  EXPECT_EQ(state::SubMapCount, 1);
  EXPECT_EQ(state::SubMapNames[2], "");
  EXPECT_EQ(state::MonsterTemplateCount[1], 0);
  EXPECT_EQ(state::OccupancyTemplates[1].Get(1, 1), 0);
  EXPECT_EQ(state::OccupancyTemplates[2].Get(1, 1), 0);
}

TEST_F(MapLoad, ExtractedFilesStayAndAreReplacedOnTheNextLoad) {
  const std::string text = SubMapText("甲", 2, 2);
  map_fixture::WriteMap(dir_, 1, {text});
  WriteFile(dir_ / "map/0101.map", "an old, edited copy");
  world::LoadMap(1);
  // An older copy in the map folder is overwritten with the archive's GBK bytes, and no .part file
  // is left behind.
  EXPECT_EQ(ReadFile(dir_ / "map/0101.map"), *platform::Utf8ToGbk(text));
  EXPECT_FALSE(fs::exists(dir_ / "map/0101.map.part"));
}

TEST_F(MapLoad, AZeroFloorShowsItsWarningBoxAndLoadingGoesOn) {
  // Cell (1,1) has a floor of "0" and cell (1,2) a layer 2 of "0"; each gives its own box with the
  // layer and the text, and the load still finishes.
  map_fixture::WriteMap(dir_, 1, {SubMapText("甲", 1, 2, [](int, int row) {
                          return row == 1 ? Cell{"0"} : Cell{"16", "0"};
                        })});
  testing::internal::CaptureStdout();
  world::LoadMap(1);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("box: 侠影江湖 | 1 0\n"), std::string::npos) << out;
  EXPECT_NE(out.find("box: 侠影江湖 | 2 0\n"), std::string::npos) << out;
  EXPECT_EQ(state::SubMapCount, 1);
}

TEST_F(MapLoad, MissingOrBrokenFilesEndTheGame) {
  struct Case {
    std::string what;
    std::function<void(const fs::path&)> make;
    const char* box;
  };
  const std::string good = SubMapText("甲", 2, 2);
  // "no header" writes map 2 while map 1 is loaded; a header that is no number counts as missing
  // files, while header counts of 31 and 0 and a width of 201 count as too large.
  const Case cases[] = {
      {"no header", [&](const fs::path& d) { map_fixture::WriteMap(d, 2, {good}); },
       world::kMapFilesMissing},
      {"no archive", [&](const fs::path& d) { WriteFile(d / "map/1.Mxx", "1\r\n"); },
       world::kMapFilesMissing},
      {"header names a sub-map the archive lacks",
       [&](const fs::path& d) { map_fixture::WriteMap(d, 1, {good}, "2"); },
       world::kMapFilesMissing},
      {"header not a number",
       [&](const fs::path& d) { map_fixture::WriteMap(d, 1, {good}, "many"); },
       world::kMapFilesMissing},
      {"short sub-map",
       [&](const fs::path& d) { map_fixture::WriteMap(d, 1, {good.substr(0, 20)}); },
       world::kMapFilesMissing},
      {"archive is no zip",
       [&](const fs::path& d) {
         WriteFile(d / "map/1.Mxx", "1\r\n");
         WriteFile(d / "Ham.dll", "PK but not really");
       },
       world::kMapFilesMissing},
      {"31 sub-maps", [&](const fs::path& d) { map_fixture::WriteMap(d, 1, {good}, "31"); },
       world::kMapTooLarge},
      {"no sub-maps", [&](const fs::path& d) { map_fixture::WriteMap(d, 1, {good}, "0"); },
       world::kMapTooLarge},
      {"a sub-map wider than 200",
       [&](const fs::path& d) { map_fixture::WriteMap(d, 1, {SubMapText("宽", 201, 1)}); },
       world::kMapTooLarge},
  };
  for (const Case& c : cases) {
    // SetUp runs again for each case, so each case starts with an empty folder and reset state.
    SetUp();
    c.make(dir_);
    std::string out = FailingLoad(1);
    EXPECT_NE(out.find(std::string("box: 侠影江湖 | ") + c.box + "\n"), std::string::npos)
        << c.what << ": " << out;
  }
}

TEST(ZipMembers, OnlyPlainNamesAreExtracted) {
  struct Case {
    const char* name;
    bool safe;
  };
  const Case cases[] = {{"0101.map", true}, {"../0101.map", false}, {"/etc/passwd", false},
                        {"..", false},      {"a\\b.map", false},    {"C:x.map", false},
                        {"", false},        {"map/0101.map", false}};
  // Of these names, only the bare file name passes: parent steps, absolute and drive paths,
  // backslashes, the empty name and subfolders are all refused.
  for (const Case& c : cases) EXPECT_EQ(platform::IsSafeMemberName(c.name), c.safe) << c.name;
  fs::path dir = testing_support::MakeTempDir();
  map_fixture::WriteMap(dir, 1, {SubMapText("甲", 1, 1)});
  // Extracting an unsafe name gives a non-empty result and writes no file.
  EXPECT_NE(platform::ExtractZipMember(dir / "Ham.dll", "../0101.map", dir / "x.map"), "");
  EXPECT_FALSE(fs::exists(dir / "x.map"));
}

// The test world's own maps: they load, the start cell is free and the monsters stand.
TEST(WorldMaps, TheBuiltWorldsMapsLoad) {
  fs::path world = testing_support::CopyOfTestWorld();
  platform::SetAppDir(world);
  platform::ForgetResolvedPaths();
  state::ResetGameState();
  // Monster kinds are loaded before the map so its monster start places can be matched to kinds.
  data::LoadMonsterKinds(1);
  world::LoadMap(1);
  EXPECT_GE(state::SubMapCount, 2);
  EXPECT_EQ(state::SubMapNames[1], "镇安村");
  // Cell (13,13) of the first sub-map must be inside it and free.
  EXPECT_TRUE(state::CellInsideSubMap(1, 13, 13));
  EXPECT_EQ(state::OccupancyTemplates[1].Get(13, 13), 0);
  int monsters = 0;
  for (int s = 1; s <= state::SubMapCount; ++s) monsters += state::MonsterTemplateCount[s];
  EXPECT_GT(monsters, 0);
  world::LoadMap(2);
  EXPECT_EQ(state::SubMapNames[1], "齐扬城");
}

}  // namespace
