// Tests of the NPC and monster sheets (frame layout, sizes, feet on the cell, nothing clipped),
// the death pictures, and which sheets a monster table asks for.
#include "art/art_creatures.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <numeric>

#include "art/art_canvas.h"
#include "output/file_output.h"

namespace {

namespace fs = std::filesystem;

// The drawn box of a picture: the first and last drawn column and row.
struct Extent {
  int Left = 1 << 20, Top = 1 << 20, Right = -1, Bottom = -1;
};

Extent MeasureExtent(const Image& image) {
  Extent e;
  for (int y = 0; y < image.Height; ++y)
    for (int x = 0; x < image.Width; ++x)
      if (!IsClear(image, x, y)) {
        e.Left = std::min(e.Left, x), e.Top = std::min(e.Top, y);
        e.Right = std::max(e.Right, x), e.Bottom = std::max(e.Bottom, y);
      }
  return e;
}

TEST(ArtMonsterSheet, FramesFollowActionThenDirectionThenStep) {
  struct Case {
    MonsterAction Action;
    int Direction, Step, Frame;
  };
  const Case cases[] = {
      {MonsterAction::Stand, 0, 1, 1},   {MonsterAction::Stand, 7, 4, 32},
      {MonsterAction::Move, 0, 1, 33},   {MonsterAction::Move, 7, 6, 80},
      {MonsterAction::Attack, 2, 3, 95}, {MonsterAction::Attack, 7, 6, 128},
      {MonsterAction::Die, 0, 1, 129},   {MonsterAction::Die, 3, 2, 160},
      {MonsterAction::Die, 7, 10, 208},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GetMonsterFrame(c.Action, c.Direction, c.Step), c.Frame) << c.Frame;
  EXPECT_THROW(GetMonsterFrame(MonsterAction::Stand, 0, 5), std::out_of_range);
  EXPECT_THROW(GetMonsterFrame(MonsterAction::Die, 8, 1), std::out_of_range);
}

TEST(ArtMonsterSheet, EveryFrameIsWholeWithItsFeetOnTheCell) {
  // One sheet of each family, the biggest boss among them.
  for (int sheet : {1, 2, 3, 83, 50, 4, 20, 37, 45, 6, 12, 29, 46}) {
    const std::vector<Image> frames = DrawMonsterSheet(sheet);
    const FrameSize size = GetMonsterSheetFrameSize(sheet);
    ASSERT_EQ(frames.size(), size_t(MonsterFramesPerSheet)) << sheet;
    for (int k = 0; k < MonsterFramesPerSheet; ++k) {
      const Image& frame = frames[k];
      ASSERT_EQ(frame.Width, size.Width) << sheet << " frame " << k + 1;
      ASSERT_EQ(frame.Height, size.Height) << sheet << " frame " << k + 1;
      const Extent e = MeasureExtent(frame);
      // Nothing cut by the frame's edge; the shadow at the feet touches the bottom rows.
      EXPECT_GT(e.Left, 0) << sheet << " frame " << k + 1;
      EXPECT_GT(e.Top, 0) << sheet << " frame " << k + 1;
      EXPECT_LT(e.Right, size.Width - 1) << sheet << " frame " << k + 1;
      EXPECT_GE(e.Bottom, size.Height - 5) << sheet << " frame " << k + 1;
    }
  }
  EXPECT_EQ(GetCreatureFamily(3), CreatureFamily::Bandit);
  EXPECT_EQ(GetCreatureFamily(50), CreatureFamily::Slime);
}

TEST(ArtMonsterSheet, EveryKindOfTheTableIsItsOwnCreatureAndMoves) {
  std::vector<std::vector<uint8_t>> standing;
  for (int sheet = 1; sheet <= 46; ++sheet) {
    const std::vector<Image> frames = DrawMonsterSheet(sheet);
    ASSERT_EQ(frames.size(), size_t(MonsterFramesPerSheet)) << sheet;
    EXPECT_NE(GetCreatureFamily(sheet), CreatureFamily::Slime) << sheet;
    const Image& stand = frames[GetMonsterFrame(MonsterAction::Stand, 4, 1) - 1];
    for (const std::vector<uint8_t>& other : standing)
      EXPECT_NE(stand.Rgba, other) << "sheet " << sheet << " stands like an earlier sheet";
    standing.push_back(stand.Rgba);
    // Each action animates: its steps are not all one picture.
    for (MonsterAction action : {MonsterAction::Stand, MonsterAction::Move,
                                 MonsterAction::Attack, MonsterAction::Die}) {
      const Image& first = frames[GetMonsterFrame(action, 3, 1) - 1];
      bool moves = false;
      for (int step = 2; step <= GetMonsterStepCount(action); ++step)
        moves = moves || frames[GetMonsterFrame(action, 3, step) - 1].Rgba != first.Rgba;
      EXPECT_TRUE(moves) << "sheet " << sheet << " action " << int(action);
    }
    // The facings differ, and the dead lie lower than they stood.
    EXPECT_NE(frames[GetMonsterFrame(MonsterAction::Stand, 2, 1) - 1].Rgba,
              frames[GetMonsterFrame(MonsterAction::Stand, 6, 1) - 1].Rgba) << sheet;
    for (int direction : {0, 3, 6}) {
      // Lying down: lower, or spread flatter than it stood.
      const Extent dead = MeasureExtent(frames[GetMonsterFrame(MonsterAction::Die, direction, 10) - 1]);
      const Extent alive = MeasureExtent(frames[GetMonsterFrame(MonsterAction::Stand, direction, 1) - 1]);
      EXPECT_TRUE(dead.Top > alive.Top ||
                  (dead.Right - dead.Left) * (alive.Bottom - alive.Top) >
                      (alive.Right - alive.Left) * (dead.Bottom - dead.Top))
          << "sheet " << sheet << " facing " << direction;
    }
  }
}

TEST(ArtMonsterSheet, BossesAreBiggerThanTheirKin) {
  const std::pair<int, int> bossAndKin[] = {{11, 8}, {15, 14}, {22, 19}, {29, 28},
                                            {33, 30}, {42, 40}, {46, 44}};
  for (const auto& [boss, kin] : bossAndKin) {
    auto height = [](int sheet) {
      const Image frame = DrawMonsterSheet(sheet)[GetMonsterFrame(MonsterAction::Stand, 4, 1) - 1];
      const Extent e = MeasureExtent(frame);
      return e.Bottom - e.Top;
    };
    EXPECT_GT(height(boss), height(kin) + 4) << boss << " against " << kin;
  }
}

TEST(ArtMonsterSheet, TheSameSheetIsTheSameBytesEveryTime) {
  for (int sheet : {13, 22, 46}) {
    const std::vector<Image> a = DrawMonsterSheet(sheet), b = DrawMonsterSheet(sheet);
    for (size_t k = 0; k < a.size(); ++k) ASSERT_EQ(a[k].Rgba, b[k].Rgba) << sheet << " " << k;
  }
}

TEST(ArtNpcSheet, TwelveFramesStandingOnTheCellInThreeFacings) {
  for (int sheet : {1, 9, 12, 53}) {
    const std::vector<Image> frames = DrawNpcSheet(sheet);
    ASSERT_EQ(frames.size(), size_t(NpcFramesPerSheet));
    for (int k = 0; k < NpcFramesPerSheet; ++k) {
      ASSERT_EQ(frames[k].Width, NpcFrameWidth);
      ASSERT_EQ(frames[k].Height, NpcFrameHeight);
      const Extent e = MeasureExtent(frames[k]);
      EXPECT_GE(e.Bottom, NpcFrameHeight - 5) << sheet << " frame " << k + 1;
      EXPECT_GT(e.Top, 0) << sheet << " frame " << k + 1;
      EXPECT_TRUE(IsClear(frames[k], 0, 0));
    }
    // Each group of four is one facing breathing: its steps differ only a little, the groups
    // differ in facing.
    EXPECT_NE(frames[0].Rgba, frames[2].Rgba);
    EXPECT_NE(frames[0].Rgba, frames[4].Rgba);
    EXPECT_NE(frames[4].Rgba, frames[8].Rgba);
  }
  EXPECT_EQ(DrawNpcSheet(13)[0].Rgba, DrawNpcSheet(1)[0].Rgba);
  EXPECT_THROW(DrawNpcSheet(54), std::out_of_range);
}

TEST(ArtDeathPictures, EightCentredPicturesFadingOut) {
  for (int type : {1, 2, 5}) {
    const std::vector<Image> pictures = DrawDeathPictures(type, 1);
    ASSERT_EQ(pictures.size(), size_t(DeathPictureCount));
    std::vector<long> cover;  // the summed alpha of each picture
    for (const Image& p : pictures) {
      ASSERT_EQ(p.Width, DeathPictureWidth);
      ASSERT_EQ(p.Height, DeathPictureHeight);
      EXPECT_EQ(p.Rgba[3], 0) << "the corner is clear";
      long sum = 0;
      for (size_t a = 3; a < p.Rgba.size(); a += 4) sum += p.Rgba[a];
      cover.push_back(sum);
    }
    EXPECT_GT(cover.front(), 0) << type;
    EXPECT_LT(cover.back(), cover.front()) << type;
  }
}

TEST(ArtCreatureList, TheMonsterTableNamesTheSheetsAndDeathTypes) {
  const CreatureArtList checkout = ListCreatureArt(LoadMonsterTable(fs::path(XIAYING_SOURCE_DIR) / "content"));
  // The 46 kinds of the default world have sheets 1..46 of their own; 83 is the spirit's.
  std::vector<int> sheets(46);
  std::iota(sheets.begin(), sheets.end(), 1);
  sheets.push_back(83);
  EXPECT_EQ(checkout.MonsterSheets, sheets);
  EXPECT_EQ(checkout.DeathTypes, (std::vector<int>{1, 2}));

  const fs::path folder = fs::temp_directory_path() / ("art_creatures_" + std::to_string(getpid()));
  const std::string table =
      "MonName,Pic,Type\n"
      "a,7,3\n"
      "b,74,0\n"    // the item table's file: never a sheet
      "c,120,-1\n"  // beyond the game's sheets
      "d,x,y\n"     // not numbers: the table check's to report
      "e,7,3\n";
  ASSERT_EQ(WriteFileReplacing(folder / "tables/monsters.csv",
                               std::vector<uint8_t>(table.begin(), table.end())),
            "");
  const CreatureArtList listed = ListCreatureArt(LoadMonsterTable(folder));
  EXPECT_EQ(listed.MonsterSheets, (std::vector<int>{7, 83}));
  EXPECT_EQ(listed.DeathTypes, (std::vector<int>{1, 2, 3}));
  const CreatureArtList none = ListCreatureArt(LoadMonsterTable(folder / "missing"));
  EXPECT_EQ(none.MonsterSheets, (std::vector<int>{83}));
  fs::remove_all(folder);
}

}  // namespace
