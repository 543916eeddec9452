// The hero's movement: aiming, keys, the path check, the slide of a walk and a run, gates,
// footsteps, and the key map's skill and quick-bar keys.
#include "sim/movement.h"

#include <gtest/gtest.h>

#include "graphics/compose.h"
#include "graphics/messages.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/rnd.h"
#include "script/dialogue.h"
#include "shell/dialogs.h"
#include "shell/game_input.h"
#include "sim/combat.h"
#include "sim/player.h"
#include "state/game_state.h"
#include "support/test_support.h"

namespace {

using state::Hero;

// A 30 × 30 sub-map with the hero on cell (13, 13) facing south, nothing blocked.
class Movement : public ::testing::Test {
 protected:
  void SetUp() override {
    state::ResetGameState();
    sim::ResetPlayerState();
    graphics::ScrollX = graphics::ScrollY = 0;
    graphics::SetViewForStep(-1);
    graphics::ClearMessages();
    platform::ReleaseAllInput();
    script::Pspt.visible = false;
    Hero.SubMap = 1;
    state::SubMapWidth[1] = 30;
    state::SubMapHeight[1] = 30;
    state::CamX = 5;  // hero on (CamX + 8, CamY + 8) = (13, 13)
    state::CamY = 5;
    Hero.HP = Hero.HpMax = 10;  // a full hero: regeneration may not cut him
    Hero.Direction = 4;
    state::HeroState = "停";
  }
  void TearDown() override { platform::ReleaseAllInput(); }

  static void Block(int col, int row) { state::Occupancy.Set(col, row, state::kOccupancyBlocked); }
  static void Hold(platform::Key key) {
    platform::InputEvent press;
    press.kind = platform::InputKind::KeyDown;
    press.key = key;
    platform::ApplyInputEvent(press);
  }
  static void PointAt(int col, int row) {
    graphics::CursorCol = col;
    graphics::CursorRow = row;
  }
  // Runs player steps until the hero stands again; returns the ticks taken.
  static int StepUntilStanding() {
    int ticks = 0;
    do {
      sim::PlayerStep();
      ++ticks;
    } while (!(state::HeroState == "停") && ticks < 100);
    return ticks;
  }
};

TEST_F(Movement, AimingFacesTheCursorAndWalksOnlyNextToTheHero) {
  struct Case {
    int col, row, direction;
    const char* state;
  };
  const Case cases[] = {
      {8, 7, 2, "走"},   {12, 7, 2, "跑"}, {10, 6, 2, "跑"}, {3, 7, 6, "跑"}, {7, 9, 4, "跑"},
      {7, 2, 0, "跑"},   {8, 6, 1, "走"},  {6, 8, 5, "走"},  {6, 6, 7, "走"}, {8, 8, 3, "走"},
      {12, 12, 3, "跑"}, {7, 12, 4, "跑"}, {2, 1, 7, "跑"},
  };
  for (const Case& c : cases) {
    state::HeroState = "停";
    PointAt(c.col, c.row);
    sim::AimAtCursor();
    EXPECT_EQ(Hero.Direction, c.direction) << c.col << "," << c.row;
    EXPECT_EQ(state::HeroState, state::StateText(c.state)) << c.col << "," << c.row;
  }
  Hero.Direction = 1;  // the hero's own cell changes nothing
  state::HeroState = "停";
  PointAt(7, 7);
  sim::AimAtCursor();
  EXPECT_EQ(Hero.Direction, 1);
  EXPECT_EQ(state::HeroState, state::StateText("停"));
}

TEST_F(Movement, KeysRunAndTheFirstMatchingCombinationWins) {
  struct Case {
    std::vector<platform::Key> keys;
    int direction;
  };
  using namespace platform;
  const Case cases[] = {
      {{KeyW, KeyS}, 0}, {{KeyW, KeyA, KeyD}, 7}, {{KeyS, KeyD}, 3}, {{KeyA}, 6}, {{KeyD}, 2}};
  for (const Case& c : cases) {
    platform::ReleaseAllInput();
    state::HeroState = "停";
    for (Key k : c.keys) Hold(k);
    sim::ReadMoveKeys();
    EXPECT_EQ(Hero.Direction, c.direction);
    EXPECT_EQ(state::HeroState, state::StateText("跑"));
  }
  platform::ReleaseAllInput();
  state::HeroState = "停";
  script::Pspt.visible = true;  // a dialogue keeps the hero where he is
  Hold(KeyW);
  sim::ReadMoveKeys();
  EXPECT_EQ(state::HeroState, state::StateText("停"));
}

TEST_F(Movement, BlockedCellsShortenARunOrStopAWalk) {
  Hero.Direction = 2;
  state::HeroState = "跑";
  Block(15, 13);  // the run's second cell
  sim::CheckPath();
  EXPECT_EQ(state::HeroState, state::StateText("走"));
  Block(14, 13);
  sim::CheckPath();
  EXPECT_EQ(state::HeroState, state::StateText("停"));
  // A diagonal step passes between two blocked cells; the sub-map's edge blocks.
  Hero.Direction = 3;
  Block(14, 14);
  state::HeroState = "走";
  state::Occupancy.Set(14, 14, 0);
  Block(13, 14);
  sim::CheckPath();
  EXPECT_EQ(state::HeroState, state::StateText("走"));
  EXPECT_TRUE(sim::CellBlocked(0, 5));
  EXPECT_TRUE(sim::CellBlocked(31, 5));
  EXPECT_FALSE(sim::CellBlocked(30, 30));
}

TEST_F(Movement, AWalkMovesOneCellInTwentyFourTicksAndSlidesBackToZero) {
  PointAt(8, 7);
  sim::MoveHeld = 1;
  sim::PlayerStep();  // standing input turns the hero east and starts the walk
  EXPECT_EQ(state::CamX, 6);
  EXPECT_EQ(graphics::ViewCol0, -1);
  sim::MoveHeld = 0;
  int ticks = 1 + StepUntilStanding();
  EXPECT_EQ(ticks, 24);
  EXPECT_EQ(state::CamX, 6);
  EXPECT_EQ(graphics::ScrollX, 0);
  EXPECT_EQ(graphics::ScrollY, 0);
  EXPECT_EQ(sim::ActionTick, 0);
}

TEST_F(Movement, ARunMovesTwoCellsInEighteenTicks) {
  Hold(platform::KeyS);
  sim::PlayerStep();
  platform::ReleaseAllInput();
  int ticks = 1 + StepUntilStanding();
  EXPECT_EQ(ticks, 18);
  EXPECT_EQ(state::CamY, 7);
  EXPECT_EQ(graphics::ScrollY, 0);
  EXPECT_EQ(graphics::ViewRow0, -1);
  EXPECT_EQ(state::HeroFrame, 80 + 6 * 4 + 6);  // the run's sixth picture facing south
}

TEST_F(Movement, TheEndCellsGateWinsOverThePassedOne) {
  Hero.MainMap = 1;
  state::SetCellText(1, 13, 14, 4, "010200050006");  // passed over
  EXPECT_EQ(sim::GateMoveText(13, 14), "#MOVE 0102 0005 0006");
  EXPECT_EQ(sim::GateMoveText(13, 16), "");
  state::SetCellText(1, 13, 15, 4, "010300070008");  // the end cell
  EXPECT_EQ(sim::GateMoveText(13, 15), "#MOVE 0103 0007 0008");
}

TEST_F(Movement, FootstepsFollowTheGround) {
  struct Case {
    int tile;
    const char* sound;
  };
  for (const Case& c :
       {Case{16, "Sound\\草地.wav"}, Case{105, "Sound\\走.wav"}, Case{114, "Sound\\草地.wav"},
        Case{140, "Sound\\砖地.wav"}, Case{165, "Sound\\沼地.wav"}, Case{166, "Sound\\走.wav"},
        Case{218, "Sound\\水地.wav"}, Case{0, "Sound\\走.wav"}})
    EXPECT_STREQ(sim::FootstepSound(c.tile), c.sound) << c.tile;
}

TEST_F(Movement, HotKeysSelectTheBoundSkill) {
  for (int n = 1; n <= 15; ++n) Hero.M[n] = "??0";
  Hero.M[4] = "F41";
  Hero.M[9] = "F22";
  Hero.M[11] = "F31";
  sim::SelectSkillByKey(3);
  EXPECT_EQ(Hero.NowMc, 11);
  sim::SelectSkillByKey(4);
  EXPECT_TRUE(sim::QiSlashOn);
  sim::SelectSkillByKey(4);
  EXPECT_FALSE(sim::QiSlashOn);
  sim::SelectSkillByKey(2);
  EXPECT_EQ(state::Spirit.Level, 2);
  sim::SelectSkillByKey(2);
  EXPECT_EQ(state::Spirit.Level, 0);
  sim::SelectSkillByKey(5);  // bound to nothing
  EXPECT_EQ(Hero.NowMc, 9);
  EXPECT_EQ(graphics::LiveMessageTexts(),
            (std::vector<std::string>{"震气斩开启", "震气斩关闭", "精灵召唤", "召唤停止"}));
}

TEST_F(Movement, StandingHitAndDyingAnimationsStepThroughTheirFrames) {
  Hero.Direction = 2;
  // Standing: four pictures, one every ten ticks, round again after 39 ticks.
  std::vector<int> standing;
  for (int tick = 0; tick < 45; ++tick) {
    sim::PlayerStep();
    if (tick == 1 || tick == 10 || tick == 20 || tick == 30 || tick == 40)
      standing.push_back(state::HeroFrame);
  }
  EXPECT_EQ(standing, (std::vector<int>{9, 10, 11, 12, 9}));
  // Being hit: three pictures over ticks 0..8; the tenth step stands him up.
  state::HeroState = "被攻击";
  sim::ActionTick = 0;
  sim::ActionStep = 0;
  int ticks = StepUntilStanding();
  EXPECT_EQ(ticks, 10);
  EXPECT_EQ(state::HeroFrame, 224 + 3 * 2 + 3);
  // Dying: the last picture stays and the state ends blank.
  state::HeroState = "死亡";
  sim::ActionTick = 1;
  sim::ActionStep = 0;
  for (int tick = 0; tick < 20; ++tick) sim::PlayerStep();
  EXPECT_TRUE(state::HeroState.IsBlank());
  EXPECT_EQ(state::HeroFrame, 248 + 4 * 2 + 4);
}

TEST_F(Movement, ScreenshotNamesAreDateTimeAndANumber) {
  platform::FreezeWallClock(true);
  platform::FeedRndSequence({0.5});
  EXPECT_EQ(shell::ScreenshotName(), "20001100049.bmp");
  platform::FreezeWallClock(false);
}

}  // namespace

namespace {

TEST(Screenshot, F9WritesTheGameViewIntoThePicFolder) {
  // The folder is made as "pic" when missing; one already there is used whatever its case.
  for (const char* existing : {"", "Pic"}) {
    auto dir = testing_support::MakeTempDir();
    if (*existing) std::filesystem::create_directory(dir / existing);
    testing_support::OpenHeadlessDevice(dir);
    shell::SetBoxesAnswerThemselves(true);
    platform::FreezeWallClock(true);
    platform::FeedRndSequence({0.0});
    shell::OnGameKeyDown(platform::KeyF9);
    platform::FreezeWallClock(false);
    shell::SetBoxesAnswerThemselves(false);
    testing_support::CloseHeadlessDevice();
    auto folder = dir / (*existing ? existing : "pic");
    auto shot = folder / "2000110000.bmp";
    ASSERT_TRUE(std::filesystem::exists(shot)) << shot;
    EXPECT_EQ(testing_support::ReadFile(shot).substr(0, 2), "BM");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir),
                            std::filesystem::directory_iterator()),
              1);  // no second folder beside the first
  }
}

TEST(Screenshot, TwoShotsInTheSameSecondWithTheSameNumberMakeTwoFiles) {
  // Demo playback: the clock stands at 2000-01-01 00:00:00 and the seeded numbers may repeat.
  auto dir = testing_support::MakeTempDir();
  testing_support::OpenHeadlessDevice(dir);
  shell::SetBoxesAnswerThemselves(true);
  platform::FreezeWallClock(true);
  platform::FeedRndSequence({0.0, 0.0, 0.0});
  for (int shot = 0; shot < 3; ++shot) shell::OnGameKeyDown(platform::KeyF9);
  platform::FreezeWallClock(false);
  shell::SetBoxesAnswerThemselves(false);
  testing_support::CloseHeadlessDevice();
  for (const char* name : {"2000110000.bmp", "2000110000_2.bmp", "2000110000_3.bmp"})
    EXPECT_TRUE(std::filesystem::exists(dir / "pic" / name)) << name;
}

}  // namespace
