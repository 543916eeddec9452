// Tests of the hero sheet layout the game indexes by action, direction and step, of the drawn
// head and body frames, and of the cloth robe's icon.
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

// The lowest drawn row of a picture.
int FindBottomRow(const Image& image) {
  for (int y = image.Height - 1; y >= 0; --y)
    for (int x = 0; x < image.Width; ++x)
      if (!IsClear(image, x, y)) return y;
  return -1;
}

TEST(HeroSheet, EveryBodyMeetsItsHeadAtTheNeck) {
  const FrameSheet heads = DrawHeroHeads();
  for (BodyLook look : {BodyLook::Bare, BodyLook::ClothRobe}) {
    const FrameSheet bodies = DrawHeroBodies(look);
    ASSERT_EQ(bodies.Pictures.size(), size_t(HeroFrameCount));
    for (HeroAction action : {HeroAction::Stand, HeroAction::Walk, HeroAction::Run,
                              HeroAction::Attack, HeroAction::Cast, HeroAction::Hit})
      for (int direction = 0; direction < 8; ++direction)
        for (int step = 1; step <= GetHeroStepCount(action); ++step) {
          const int k = GetHeroFrame(action, direction, step) - 1;
          const Image& body = bodies.Pictures[k];
          const int headMiddle = heads.Offsets[k].X + heads.Pictures[k].Width / 2;
          EXPECT_GT(headMiddle, bodies.Offsets[k].X) << "frame " << k + 1;
          EXPECT_LT(headMiddle, bodies.Offsets[k].X + body.Width) << "frame " << k + 1;
          // The feet stand on the cell's bottom row (31), a stride's reach either way.
          const int feet = bodies.Offsets[k].Y + body.Height - 1;
          EXPECT_GE(feet, 29) << "frame " << k + 1;
          EXPECT_LE(feet, 37) << "frame " << k + 1;
          // Bodies are cropped to what was drawn, so the offset is the body's top: the
          // shoulders, while no hand is raised above them.
          if (action == HeroAction::Attack || action == HeroAction::Cast) continue;
          const int chin = heads.Offsets[k].Y + FindBottomRow(heads.Pictures[k]);
          EXPECT_LE(bodies.Offsets[k].Y, chin + 1) << "frame " << k + 1;  // no gap at the neck
          EXPECT_GE(bodies.Offsets[k].Y, chin - 8) << "frame " << k + 1;  // nor a sunk head
        }
  }
}

TEST(ItemIcon, TheClothRobeIsAPictureOnBlack) {
  const Image icon = DrawClothRobeIcon();
  ASSERT_EQ(icon.Width, 30);
  ASSERT_EQ(icon.Height, 30);
  EXPECT_TRUE(IsClear(icon, 0, 0));
  EXPECT_TRUE(IsClear(icon, 29, 29));
  EXPECT_FALSE(IsClear(icon, 15, 15));
}

}  // namespace
