// Gates taken at the end of a walk or a run, on a small two-sub-map world.
#include <gtest/gtest.h>

#include "platform/input.h"
#include "platform/paths.h"
#include "sim/movement.h"
#include "sim/player.h"
#include "state/game_state.h"
#include "support/test_support.h"
#include "world/map_fixture.h"
#include "world/transitions.h"

namespace {

using map_fixture::Cell;

// Sub-map 1: a 12 × 12 field whose cells (7, 5) and (6, 5) may hold gates; sub-map 2: a yard.
void WriteWorld(const std::filesystem::path& dir, bool gateOnEndCell) {
  auto field = [gateOnEndCell](int col, int row) {
    if (col == 6 && row == 5) return Cell{"16", "", "", "010200030004"};
    if (col == 7 && row == 5 && gateOnEndCell) return Cell{"16", "", "", "010200080009"};
    return Cell{"16", "", "", ""};
  };
  map_fixture::WriteMap(
      dir, 1,
      {map_fixture::SubMapText("田野", 12, 12, field), map_fixture::SubMapText("院子", 12, 12)});
}

class Gates : public ::testing::TestWithParam<bool> {};

TEST_P(Gates, ARunTakesTheEndCellsGateElseThePassedOne) {
  bool gateOnEndCell = GetParam();
  auto dir = testing_support::MakeTempDir();
  WriteWorld(dir, gateOnEndCell);
  platform::SetAppDir(dir);
  platform::ForgetResolvedPaths();
  platform::ReleaseAllInput();
  state::ResetGameState();
  sim::ResetPlayerState();
  map_fixture::SetMonsterKinds();
  ASSERT_TRUE(world::MoveTo("#move 0101 5 5"));
  state::Hero.HP = state::Hero.HpMax = 10;  // a full hero: regeneration may not cut him
  state::Hero.Direction = 2;
  state::HeroState = "跑";
  sim::CheckPath();
  for (int tick = 0; tick < 18; ++tick) sim::PlayerStep();
  EXPECT_EQ(state::Hero.SubMap, 2);
  EXPECT_EQ(sim::HeroCol(), gateOnEndCell ? 8 : 3);
  EXPECT_EQ(sim::HeroRow(), gateOnEndCell ? 9 : 4);
  world::ReleaseMinimapPicture();
}

INSTANTIATE_TEST_SUITE_P(EndCellOrPassedCell, Gates, ::testing::Bool());

}  // namespace
