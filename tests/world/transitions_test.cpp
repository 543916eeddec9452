// Moves between maps and sub-maps, entering a sub-map, the return point and the minimap picture.
#include "world/transitions.h"

#include <gtest/gtest.h>

#include "magic/effects.h"
#include "platform/paths.h"
#include "sim/hero_panel.h"
#include "state/game_state.h"
#include "support/bmp.h"
#include "support/test_support.h"
#include "sysmenu/system_menu.h"
#include "world/map_fixture.h"
#include "world/map_load.h"
#include "world/minimap.h"

namespace {

namespace fs = std::filesystem;
using map_fixture::Cell;
using map_fixture::SubMapText;

Cell TownCell(int col, int row) {
  // Layer 3 puts the chicken at (5,5) and the dog at (6,5); every other cell is a plain 16 floor.
  if (col == 5 && row == 5) return {"16", "", "M鸡", ""};
  if (col == 6 && row == 5) return {"16", "", "M野狗", ""};
  return {"16", "", "", ""};
}

// Map 1: the town (40 × 40, a chicken and a dog) and a road; map 2: a city and a fishing village.
class Transitions : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testing_support::MakeTempDir();
    map_fixture::WriteMap(
        dir_, 1,
        {SubMapText("镇安村", 40, 40, TownCell), SubMapText("山道", 10, 10, [](int c, int r) {
           return c == 3 && r == 3 ? Cell{"16", "", "M鸡", ""} : Cell{};
         })});
    // Both maps are written before the app folder is set and the state reset, so no map is loaded
    // yet.
    map_fixture::WriteMap(dir_, 2, {SubMapText("齐扬城", 10, 10), SubMapText("小渔村", 10, 10)});
    platform::SetAppDir(dir_);
    platform::ForgetResolvedPaths();
    state::ResetGameState();
    map_fixture::SetMonsterKinds();
  }
  void TearDown() override { world::ReleaseMinimapPicture(); }
  fs::path dir_;
};

TEST_F(Transitions, AMoveInsideTheLoadedMapDoesNotReloadIt) {
  // The text 0101 means map 1 and sub-map 1; the camera is the position minus 8, so x 27 and y 31
  // give 19 and 23.
  ASSERT_TRUE(world::MoveTo("#move 0101 27 31"));
  EXPECT_EQ(state::Hero.MainMap, 1);
  EXPECT_EQ(state::Hero.SubMap, 1);
  EXPECT_EQ(state::CamX, 19);
  EXPECT_EQ(state::CamY, 23);
  EXPECT_EQ(state::CamX + 7, 26);  // the position a save would write
  // Without its files the map could not be loaded again.
  fs::remove(dir_ / "Ham.dll");
  fs::remove(dir_ / "map/1.Mxx");
  ASSERT_TRUE(world::MoveTo("#move 0102 3 4"));
  EXPECT_EQ(state::Hero.SubMap, 2);
  EXPECT_EQ(state::SubMapNames[1], "镇安村");
  ASSERT_TRUE(world::MoveTo("#move 0101 0027 0031"));
  EXPECT_EQ(state::CamX, 19);
}

TEST_F(Transitions, AMoveToAnotherMapLoadsIt) {
  // "#MOVE" in upper case works the same as "#move"; moving to map 2 loads its sub-maps into slot
  // 1 onward.
  ASSERT_TRUE(world::MoveTo("#MOVE 0202 4 6"));
  EXPECT_EQ(state::Hero.MainMap, 2);
  EXPECT_EQ(state::Hero.SubMap, 2);
  EXPECT_EQ(state::SubMapNames[1], "齐扬城");
  ASSERT_TRUE(world::MoveTo("#move 0101 27 31"));
  EXPECT_EQ(state::Hero.MainMap, 1);
  EXPECT_EQ(state::SubMapNames[1], "镇安村");
  // Moving back reloads map 1 and enters the town, which has two monsters.
  EXPECT_EQ(state::MonsterCount, 2);
}

TEST_F(Transitions, AnMeMoveOnlyMovesTheCamera) {
  ASSERT_TRUE(world::MoveTo("#move 0101 27 31"));
  state::Monsters[1].Hp = 1;
  // Both "me" forms keep the current sub-map and only set the camera: 5 - 8 = -3 and 9 - 8 = 1.
  // The Hp of 1 left on a monster shows that the sub-map was not entered again.
  for (const char* text : {"#MOVE me 5 9", "#move ME02 5 9"}) {
    ASSERT_TRUE(world::MoveTo(text)) << text;
    EXPECT_EQ(state::Hero.SubMap, 1) << text;
    EXPECT_EQ(state::CamX, -3) << text;
    EXPECT_EQ(state::CamY, 1) << text;
    EXPECT_EQ(state::Monsters[1].Hp, 1) << text;  // the sub-map was not entered again
  }
}

TEST_F(Transitions, EnteringASubMapPutsEverythingBackAtTheStart) {
  ASSERT_TRUE(world::MoveTo("#move 0101 27 31"));
  state::MonsterInstance& chicken = state::Monsters[1];
  chicken.Hp = 0;
  chicken.State = "死亡";
  chicken.X = 9;
  chicken.Direction = 5;
  chicken.PoisonTicks = 9;
  chicken.Frame = 77;
  state::Occupancy.Set(5, 5, 0);
  state::Occupancy.Set(9, 5, 1);
  state::CorpseGrid.Set(9, 5, 1);
  state::ItemGrid.Set(2, 2, 1);
  state::GroundItems[1].Name = "金币";
  state::GroundItemCount = 1;
  magic::LockedTarget = 1;
  sim::Psys2.visible = true;

  // Entering sub-map 1 again rebuilds everything from the templates and kinds: monster places, Hp,
  // state and frames, occupancy, corpses, ground items and the locked target.
  world::EnterSubMap(1);
  EXPECT_FALSE(sim::Psys2.visible);
  EXPECT_EQ(chicken.X, 5);
  EXPECT_EQ(chicken.Y, 5);
  EXPECT_EQ(chicken.Hp, 5);
  EXPECT_EQ(chicken.State, state::StateText("停"));
  EXPECT_EQ(chicken.Direction, 0);
  EXPECT_EQ(chicken.PoisonTicks, 0);
  EXPECT_EQ(chicken.Frame, 1);
  EXPECT_EQ(chicken.AnimStep, 1);
  EXPECT_EQ(chicken.R, 10);
  EXPECT_EQ(chicken.A, 40);
  EXPECT_EQ(state::Monsters[2].Kind, 2);
  // Slots past MonsterCount are cleared to kind 0.
  EXPECT_EQ(state::Monsters[3].Kind, 0);
  EXPECT_EQ(state::MonsterCount, 2);
  EXPECT_EQ(state::OccupancyText(state::Occupancy.Get(5, 5)), "M0001");
  EXPECT_EQ(state::Occupancy.Get(9, 5), 0);
  // Column 41 lies beyond the town's width of 40, so it reads as blocked.
  EXPECT_EQ(state::Occupancy.Get(41, 1), state::kOccupancyBlocked);  // beyond the town
  EXPECT_EQ(state::CorpseGrid.Get(9, 5), 0);
  EXPECT_EQ(state::ItemGrid.Get(2, 2), 0);
  EXPECT_TRUE(state::GroundItems[1].IsEmpty());
  EXPECT_EQ(state::GroundItemCount, 0);
  EXPECT_EQ(magic::LockedTarget, 0);

  world::EnterSubMap(2);
  EXPECT_EQ(state::MonsterCount, 1);
  EXPECT_EQ(state::Monsters[1].X, 3);
  // The road has one chicken at (3,3); the town's second slot is cleared.
  EXPECT_EQ(state::Monsters[2].Kind, 0);  // the town's dog is not here
}

TEST_F(Transitions, MalformedOrImpossibleMovesChangeNothing) {
  ASSERT_TRUE(world::MoveTo("#move 0101 27 31"));
  // Refused: sub-map 3 where map 1 has two, sub-map 0, sub-map 9 of map 2, short or lettered map
  // codes, x that is no number or 0, y of 201, a missing y, empty text and a six-digit code. Each
  // leaves map, sub-map, camera and loaded names as they were.
  const char* refused[] = {
      "#move 0103 5 5",  "#move 0100 5 5", "#move 0209 5 5",   "#move 01 5 5", "#move 01a1 5 5",
      "#move 0101 x 5",  "#move 0101 0 5", "#move 0101 5 201", "#move 0101 5", "",
      "#move 010101 5 5"};
  for (const char* text : refused) {
    EXPECT_FALSE(world::MoveTo(text)) << text;
    EXPECT_EQ(state::Hero.MainMap, 1) << text;
    EXPECT_EQ(state::Hero.SubMap, 1) << text;
    EXPECT_EQ(state::CamX, 19) << text;
    EXPECT_EQ(state::SubMapNames[1], "镇安村") << text;  // map 2 was not loaded
  }
  // Entering a sub-map that map 1 lacks changes nothing.
  world::EnterSubMap(3);
  EXPECT_EQ(state::Hero.SubMap, 1);
  // No move is accepted while a map is loading.
  world::MapLoading = true;
  EXPECT_FALSE(world::MoveTo("#move 0102 5 5"));
  world::MapLoading = false;
  EXPECT_EQ(state::Hero.SubMap, 1);
}

TEST_F(Transitions, TheReturnPointLeadsBack) {
  state::Hero.GoMain = 2;
  state::Hero.GoSub = 2;
  state::Hero.GoX = 4;
  state::Hero.GoY = 6;
  // The return point sends the hero to map 2, sub-map 2, with the camera at 4 - 8 = -4 and 6 - 8 =
  // -2.
  ASSERT_TRUE(world::GoToReturnPoint());
  EXPECT_EQ(state::Hero.MainMap, 2);
  EXPECT_EQ(state::Hero.SubMap, 2);
  EXPECT_EQ(state::CamX, -4);
  EXPECT_EQ(state::CamY, -2);
}

TEST_F(Transitions, SetReturnPointRaisesTheTownReachedOnly) {
  struct Case {
    const char* move;
    int before, after;
  };
  // SetReturnPoint stores the current place as the return point and raises MapS only to a higher
  // town number: the town 0101 gives 1, 0201 gives 2 and 0202 gives 4, while the road 0102 leaves
  // 2 unchanged, and 3 or 5 are never lowered.
  const Case cases[] = {{"#move 0101 7 9", 0, 1}, {"#move 0101 7 9", 3, 3},
                        {"#move 0202 7 9", 2, 4}, {"#move 0202 7 9", 5, 5},
                        {"#move 0102 7 9", 2, 2}, {"#move 0201 7 9", 1, 2}};
  for (const Case& c : cases) {
    ASSERT_TRUE(world::MoveTo(c.move)) << c.move;
    state::Hero.MapS = static_cast<uint8_t>(c.before);
    world::SetReturnPoint();
    EXPECT_EQ(state::Hero.MapS, c.after) << c.move << " from " << c.before;
    EXPECT_EQ(state::Hero.GoMain, state::Hero.MainMap);
    EXPECT_EQ(state::Hero.GoSub, state::Hero.SubMap);
    EXPECT_EQ(state::Hero.GoX, 7);
    EXPECT_EQ(state::Hero.GoY, 9);
  }
  EXPECT_EQ(world::TownNumber("新月村"), 5);
  // Town names must match exactly: a trailing blank gives 0.
  EXPECT_EQ(world::TownNumber("新月村 "), 0);
}

class Minimap : public Transitions {
 protected:
  // The headless device is closed once, after the last test of the suite.
  static void TearDownTestSuite() { testing_support::CloseHeadlessDevice(); }
};

TEST_F(Minimap, TheSubMapsPictureIsShownUnderTheMarker) {
  testing_support::OpenHeadlessDevice(dir_);
  // A 200 × 200 picture is stored as map/0101.dat, the minimap of map 1, sub-map 1.
  testing_support::WriteFile(
      dir_ / "map/0101.dat",
      testing_support::MakeBmp(200, 200, std::vector<testing_support::Rgb>(200 * 200, {0, 90, 0})));
  state::Options.ShowMinimap = true;
  ASSERT_TRUE(world::MoveTo("#move 0101 27 31"));
  ASSERT_NE(world::MinimapPicture, nullptr);
  EXPECT_EQ(platform::TextureWidth(world::MinimapPicture), 200);
  // The picture is offset by 10 - 5 * camera: CamX 19 gives -85 and CamY 23 gives -105.
  EXPECT_EQ(world::MinimapPictureLeft, 10 - 5 * 19);
  EXPECT_EQ(world::MinimapPictureTop, 10 - 5 * 23);
  EXPECT_EQ(world::MinimapX, 614);
  // A failed move leaves the offset as it was; the later "me" move with camera x 1 gives 10 - 5 =
  // 5.
  EXPECT_FALSE(world::MoveTo("#move 0101 ME 9"));  // x "ME": not a number
  EXPECT_EQ(world::MinimapPictureLeft, 10 - 5 * 19);
  ASSERT_TRUE(world::MoveTo("#move ME 9 9"));
  EXPECT_EQ(world::MinimapPictureLeft, 10 - 5 * 1);
  // The road has no .dat file, so the picture is released and the pointer is null.
  ASSERT_TRUE(world::MoveTo("#move 0102 5 5"));
  EXPECT_EQ(world::MinimapPicture, nullptr);  // the road has no minimap
}

}  // namespace
