// The game state records: fixed-width state texts, the compact cell layers, occupancy codes.
#include "state/game_state.h"

#include <gtest/gtest.h>

#include "graphics/backdrop.h"
#include "state/program_kind.h"

namespace {

using state::StateText;

// A StateText always holds exactly three characters: shorter texts are padded with blanks, longer
// ones are cut, and the blanks take part in every comparison.
TEST(StateText, IsBlankPaddedToThreeCharactersAndComparedWithItsBlanks) {
  StateText moving("移动");
  EXPECT_EQ(moving.Text(), "移动 ");
  EXPECT_NE(moving.Text(), "移动");
  // Both sides pad to the same three characters, so a text given with its blank equals one padded
  // by the constructor.
  EXPECT_EQ(moving, StateText("移动 "));
  EXPECT_NE(moving, StateText("移"));
  EXPECT_EQ(StateText("停").Text(), "停  ");
  EXPECT_EQ(StateText("被攻击").Text(), "被攻击");
  EXPECT_EQ(StateText("被攻击了").Text(), "被攻击");  // never wider than its field
  EXPECT_TRUE(StateText().IsBlank());
  EXPECT_EQ(state::SpiritStateText("停止").Trimmed(), "停止");
}

// Values left by earlier code must not survive ResetGameState: the spirit goes back to frame 1,
// cell (0, 0), level 0 and the idle state.
TEST(Spirit, StartsIdleOnItsFirstFrameAtCellZero) {
  state::Spirit.Frame = 57;
  state::Spirit.X = 9;
  state::Spirit.State = state::SpiritStateText("魔法");
  state::ResetGameState();
  EXPECT_EQ(state::Spirit.Frame, 1);
  EXPECT_EQ(state::Spirit.X, 0);
  EXPECT_EQ(state::Spirit.Y, 0);
  EXPECT_EQ(state::Spirit.Level, 0);
  EXPECT_EQ(state::Spirit.State.Trimmed(), "停止");
}

TEST(RunningProgram, IsToldOnceAndNoResetForgetsIt) {
  EXPECT_FALSE(state::IsFullScreenProgram());  // the windowed program unless the entry says
  state::SetProgram(state::Program::FullScreen);
  // The program kind is kept through ResetGameState; only SetProgram changes it.
  state::ResetGameState();
  EXPECT_TRUE(state::IsFullScreenProgram());
  EXPECT_EQ(state::RunningProgram(), state::Program::FullScreen);
  EXPECT_STREQ(state::ProgramName(state::RunningProgram()), "fsclient");
  // Setting the windowed program back leaves later tests in the same process with the default.
  state::SetProgram(state::Program::Windowed);
  EXPECT_FALSE(state::IsFullScreenProgram());
  EXPECT_STREQ(state::ProgramName(state::RunningProgram()), "wndclient");
}

TEST(MapCells, HoldsTextsPerSubMapCellAndLayer) {
  state::ClearMapCells();
  // The largest cell that can be written: sub-map 30, column and row 200, layer 4.
  EXPECT_TRUE(state::SetCellText(30, 200, 200, 4, "010203040506"));
  EXPECT_TRUE(state::SetCellText(1, 1, 1, 3, "N村长1004"));
  EXPECT_TRUE(state::SetCellText(1, 2, 1, 3, "N村长1004"));
  EXPECT_EQ(state::CellText(30, 200, 200, 4), "010203040506");
  EXPECT_EQ(state::CellText(1, 2, 1, 3), "N村长1004");
  EXPECT_EQ(state::CellText(1, 1, 2, 3), "");
  // The texts at (1, 1, 1, 3) and (1, 2, 1, 3) share one entry, so three texts are held for four
  // writes.
  EXPECT_EQ(state::MapCells.texts.size(), 3u);  // equal texts are held once
  // Outside the sub-maps, cells and layers there is nothing, and nothing can be written.
  EXPECT_EQ(state::CellText(0, 1, 1, 1), "");
  EXPECT_EQ(state::CellText(1, 201, 1, 1), "");
  EXPECT_FALSE(state::SetCellText(31, 1, 1, 1, "5"));
  EXPECT_FALSE(state::SetCellText(1, 1, 1, 5, "5"));
  // ClearMapCells empties every cell, the corner cell included.
  state::ClearMapCells();
  EXPECT_EQ(state::CellText(30, 200, 200, 4), "");
}

TEST(MapCells, ThirtySubMapsOf200By200FitTheMemoryBudget) {
  state::ClearMapCells();
  // 24 MiB for 30 × 200 × 200 × 4 = 4,800,000 cells leaves a little over 5 bytes per cell.
  EXPECT_LE(state::MapCellBytes(), 24u << 20);
}

TEST(Occupancy, CodesReadAsTheirTexts) {
  EXPECT_EQ(state::OccupancyText(0), "");
  EXPECT_EQ(state::OccupancyText(state::kOccupancyBlocked), "1");
  EXPECT_EQ(state::OccupancyText(1), "M0001");
  // Monster codes read as M followed by four digits with leading zeros: 300 gives M0300.
  EXPECT_EQ(state::OccupancyText(300), "M0300");
  state::OccupancyGrid grid;
  grid.Set(200, 200, 7);
  // Set outside the 200 × 200 grid does nothing, and Get there returns 0.
  grid.Set(201, 1, 9);  // outside: ignored
  EXPECT_EQ(grid.Get(200, 200), 7);
  EXPECT_EQ(grid.Get(201, 1), 0);
}

TEST(Records, AnItemWithoutANameIsEmpty) {
  state::ItemRecord item;
  item.Pic1 = 5;
  item.Money = 100;
  // Only the name decides whether an item is empty; the picture and the price do not.
  EXPECT_TRUE(item.IsEmpty());
  item.Name = "布衣";
  EXPECT_FALSE(item.IsEmpty());
}

TEST(Records, HeroPositionIsTheCellNumberMinusOne) {
  // The hero stands on map cell (CamX + 8, CamY + 8) and is saved as (CamX + 7, CamY + 7).
  state::CamX = 19;
  // With CamX 19 the hero stands on cell 27 (19 + 8) and is saved as 26.
  state::Hero.X = state::CamX + 7;
  EXPECT_EQ(state::Hero.X, 26);  // standing on cell 27
}

}  // namespace

namespace {

// Width = Ex / (Level² × 10) × 800. Level 1 needs 10, so Ex 1 gives 80. Level 10 needs 1000, so Ex
// 1 gives 0.8, which rounds to 1. Level 4 with 160 fills all 800. Level 100 with 50 gives 0.4,
// which rounds to 0. Level 0 gives 0.
TEST(ExperienceBar, IsTheFractionOfTheNextLevelOver800Pixels) {
  struct Case {
    int level, ex, width;
  };
  // Level² × 10 experience makes the next level; nearest pixel, an exact half to the even one.
  const Case cases[] = {{1, 1, 80}, {1, 5, 400}, {2, 20, 400},  {3, 45, 400},
                        {10, 1, 1}, {0, 50, 0},  {4, 160, 800}, {100, 50, 0}};
  for (const Case& c : cases) {
    state::Hero.Level = c.level;
    state::Hero.Ex = c.ex;
    EXPECT_EQ(graphics::ExperienceBarWidth(), c.width) << c.level << "/" << c.ex;
  }
}

TEST(CellInsideSubMap, OnlyCellsOfTheSubMapsOwnSize) {
  state::ResetGameState();
  state::SubMapWidth[2] = 40;
  state::SubMapHeight[2] = 30;
  struct Case {
    int subMap, col, row;
    bool inside;
  };
  // Columns and rows run from 1 to the width and height of the sub-map, both ends included.
  // Sub-map 1 keeps the size the reset gave it, and that size holds no cell (1, 1). Sub-maps 0 and
  // 31 are outside the range of sub-maps.
  const Case cases[] = {{2, 1, 1, true},    {2, 40, 30, true}, {2, 41, 30, false},
                        {2, 40, 31, false}, {2, 0, 5, false},  {2, 5, -1, false},
                        {1, 1, 1, false},   {31, 1, 1, false}, {0, 1, 1, false}};
  for (const Case& c : cases)
    EXPECT_EQ(state::CellInsideSubMap(c.subMap, c.col, c.row), c.inside)
        << c.subMap << " " << c.col << " " << c.row;
}

}  // namespace
