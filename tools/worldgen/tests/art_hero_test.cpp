// Tests of the hero sheet layout the game indexes by action, direction and step, and of the
// drawn head frames.
#include "art_hero.h"

#include <gtest/gtest.h>

#include "art_canvas.h"

namespace {

TEST(HeroSheet, FramesFollowActionThenDirectionThenStep) {
  struct Case {
    HeroAction Action;
    int Direction, Step, Frame;
  };
  const Case cases[] = {
      {HeroAction::Stand, 0, 1, 1},    {HeroAction::Stand, 7, 4, 32},
      {HeroAction::Walk, 0, 1, 33},    {HeroAction::Run, 2, 3, 80 + 12 + 3},
      {HeroAction::Attack, 7, 6, 176}, {HeroAction::Cast, 0, 1, 177},
      {HeroAction::Hit, 7, 3, 248},    {HeroAction::Die, 0, 1, 249},
      {HeroAction::Die, 7, 4, 280},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GetHeroFrame(c.Action, c.Direction, c.Step), c.Frame) << c.Frame;
  EXPECT_THROW(GetHeroFrame(HeroAction::Hit, 0, 4), std::out_of_range);
}

TEST(HeroSheet, EveryHeadIsDrawnWhole) {
  // A head touching its frame's border has been clipped by a lean or fall.
  const FrameSheet heads = DrawHeroHeads();
  ASSERT_EQ(heads.Pictures.size(), size_t(HeroFrameCount));
  ASSERT_EQ(heads.Offsets.size(), size_t(HeroFrameCount));
  for (int k = 0; k < HeroFrameCount; ++k) {
    const Image& head = heads.Pictures[k];
    int shown = 0, onBorder = 0;
    for (int y = 0; y < head.Height; ++y)
      for (int x = 0; x < head.Width; ++x) {
        const bool clear = IsClear(head, x, y);
        shown += !clear;
        onBorder += !clear && (x == 0 || y == 0 || x == head.Width - 1 || y == head.Height - 1);
      }
    EXPECT_GT(shown, 200) << "frame " << k + 1;
    EXPECT_EQ(onBorder, 0) << "frame " << k + 1;
  }
}

}  // namespace
