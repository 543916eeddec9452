// Tests of the screen-effect pictures: how many each kind has, that they show something soft
// and centred where the game anchors the kind, and that they animate.
#include "art/art_effects.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The x of the cell's centre inside each kind's picture, from where the game draws the kind:
// screen kinds centre on the hero (x 360), cell kinds on their cell, whose centre lies 24 pixels
// left of the cell point the game's offsets start from.
struct Anchor {
  int Kind, Pictures, CentreX;
};
const Anchor kAnchors[] = {{1, 8, 360 - 320}, {2, 6, 360 - 308},
                           {3, 4, 60 - 24},   {4, 8, 60 - 24},
                           {5, 7, 80 - 24},   {6, 8, 75 - 24},
                           {7, 8, 85 - 24},   {8, 8, 360 - 296},
                           {9, 6, 88 - 24},   {10, 7, 8 * 48 - 24 - (8 * 48 - 56)}};

// The alpha-weighted mean x of a picture's shown pixels, and how many show.
std::pair<double, int> MeanX(const Image& image) {
  double sum = 0, weight = 0;
  int shown = 0;
  for (int y = 0; y < image.Height; ++y)
    for (int x = 0; x < image.Width; ++x) {
      const uint8_t a = image.Rgba[(static_cast<size_t>(y) * image.Width + x) * 4 + 3];
      sum += a * (x + 0.5);
      weight += a;
      shown += a > 0;
    }
  return {weight > 0 ? sum / weight : -1, shown};
}

TEST(ScreenEffectArt, EveryKindHasItsPicturesCentredOnItsAnchor) {
  for (const Anchor& a : kAnchors) {
    const std::vector<Image> pictures = DrawScreenEffectPictures(a.Kind, 1);
    ASSERT_EQ(pictures.size(), size_t(a.Pictures)) << "kind " << a.Kind;
    for (size_t i = 0; i < pictures.size(); ++i) {
      const auto [meanX, shown] = MeanX(pictures[i]);
      EXPECT_GT(shown, 60) << "kind " << a.Kind << " picture " << i + 1;
      EXPECT_NEAR(meanX, a.CentreX, 10) << "kind " << a.Kind << " picture " << i + 1;
    }
  }
}

TEST(ScreenEffectArt, PicturesAreSoftNeverHolesAndChangeFromPictureToPicture) {
  for (const Anchor& a : kAnchors) {
    const std::vector<Image> pictures = DrawScreenEffectPictures(a.Kind, 1);
    int soft = 0, holes = 0;
    for (const Image& picture : pictures)
      for (size_t i = 0; i < picture.Rgba.size(); i += 4) {
        const uint8_t* p = &picture.Rgba[i];
        soft += p[3] > 0 && p[3] < 255;
        // A clear pixel must be black; an opaque black one would be cut out by the game.
        holes += (p[3] == 0) != (p[0] == 0 && p[1] == 0 && p[2] == 0);
      }
    EXPECT_GT(soft, 100) << "kind " << a.Kind;
    EXPECT_EQ(holes, 0) << "kind " << a.Kind;
    for (size_t i = 1; i < pictures.size(); ++i)
      EXPECT_NE(pictures[i].Rgba, pictures[i - 1].Rgba) << "kind " << a.Kind << " picture " << i;
  }
}

TEST(ScreenEffectArt, TheSeedDecidesTheDetailsAndKindsOutsideTheListAreRefused) {
  EXPECT_EQ(DrawScreenEffectPictures(3, 5)[0].Rgba, DrawScreenEffectPictures(3, 5)[0].Rgba);
  EXPECT_NE(DrawScreenEffectPictures(3, 5)[0].Rgba, DrawScreenEffectPictures(3, 6)[0].Rgba);
  EXPECT_THROW(DrawScreenEffectPictures(0, 1), std::out_of_range);
  EXPECT_THROW(DrawScreenEffectPictures(11, 1), std::out_of_range);
}

}  // namespace
