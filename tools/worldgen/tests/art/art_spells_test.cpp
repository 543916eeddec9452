// Tests of the skills' effect pictures: each set has the pictures and offsets the game reads,
// the colour-keyed sets have no holes, and drawing is repeatable.
#include "art/art_spells.h"

#include <gtest/gtest.h>

#include <iterator>
#include <stdexcept>
#include <string>

#include "graphics/pack.h"
#include "output/offsets.h"

namespace {

struct Expected {
  int Set, Pictures;
  bool Bmp;
};
const Expected kSets[] = {{2, 48, false}, {3, 48, false}, {4, 32, false},  {5, 10, false},
                          {7, 6, false},  {8, 10, false}, {9, 6, true},    {10, 3, false},
                          {11, 8, false}, {12, 8, true},  {13, 12, false}, {15, 12, false}};

bool Shows(const Image& image, int x, int y) {
  if (x < 0 || y < 0 || x >= image.Width || y >= image.Height) return false;
  const uint8_t* p = &image.Rgba[(static_cast<size_t>(y) * image.Width + x) * 4];
  return p[3] > 0 && (p[0] | p[1] | p[2]) != 0;
}

TEST(SkillEffectArt, EverySetHasItsPicturesKindAndOffsets) {
  ASSERT_EQ(SkillEffectSets.size(), std::size(kSets));
  for (const Expected& e : kSets) {
    const SkillEffectSet set = DrawSkillEffectSet(e.Set, 1);
    ASSERT_EQ(set.Pictures.size(), size_t(e.Pictures)) << "set " << e.Set;
    EXPECT_EQ(set.Bmp, e.Bmp) << "set " << e.Set;
    // The snowflakes are placed by the spell itself and have no offset file.
    EXPECT_EQ(set.Offsets.size(), e.Set == 10 ? 0u : size_t(e.Pictures)) << "set " << e.Set;
    for (size_t i = 0; i < set.Pictures.size(); ++i) {
      int shown = 0;
      for (int y = 0; y < set.Pictures[i].Height; ++y)
        for (int x = 0; x < set.Pictures[i].Width; ++x) shown += Shows(set.Pictures[i], x, y);
      EXPECT_GT(shown, 20) << "set " << e.Set << " picture " << i + 1;
    }
  }
}

// The alpha-weighted mean x of a picture's shown pixels, where the game puts them: relative to
// the point the skill draws the set at.
double PlacedMeanX(const Image& image, const FrameOffset& offset) {
  double sum = 0, weight = 0;
  for (int y = 0; y < image.Height; ++y)
    for (int x = 0; x < image.Width; ++x) {
      const uint8_t a = image.Rgba[(static_cast<size_t>(y) * image.Width + x) * 4 + 3];
      sum += a * (offset.X + x + 0.5);
      weight += a;
    }
  return weight > 0 ? sum / weight : 1e9;
}

// Effects round the hero are drawn from the corner 24 pixels right of his feet; effects on a
// cell (and the taiji circle) from the cell's top-left, 24 pixels left of its middle.
TEST(SkillEffectArt, RoundEffectsAreCentredOnWhomTheyBelongTo) {
  struct Case {
    int Set, First, Last, CentreX;
  };
  const Case cases[] = {{4, 2, 4, -24}, {5, 1, 10, 24},  {7, 1, 6, -24}, {8, 1, 10, -24},
                        {11, 1, 8, 24}, {13, 1, 12, 24}, {15, 1, 12, 24}};
  for (const Case& c : cases) {
    const SkillEffectSet set = DrawSkillEffectSet(c.Set, 1);
    for (int i = c.First; i <= c.Last; ++i)
      EXPECT_NEAR(PlacedMeanX(set.Pictures[i - 1], set.Offsets[i - 1]), c.CentreX, 8)
          << "set " << c.Set << " picture " << i;
  }
}

TEST(SkillEffectArt, TheGameReadsTwoNumbersPerPictureFromTheOffsetFile) {
  const SkillEffectSet set = DrawSkillEffectSet(4, 1);
  const std::vector<uint8_t> bytes = MakeOffsetFile(set.Offsets);
  const std::string text(bytes.begin(), bytes.end());
  const auto offsets = graphics::ParseOffsets(text, 32);
  ASSERT_TRUE(offsets.has_value());
  for (size_t i = 0; i < set.Offsets.size(); ++i) {
    EXPECT_EQ((*offsets)[i].x, set.Offsets[i].X) << "picture " << i + 1;
    EXPECT_EQ((*offsets)[i].y, set.Offsets[i].Y) << "picture " << i + 1;
  }
  EXPECT_FALSE(graphics::ParseOffsets(text, 33).has_value());  // no pair left over for more
}

TEST(SkillEffectArt, ColourKeyedSetsHaveNoBlackInsideTheirShapes) {
  for (const Expected& e : kSets) {
    if (!e.Bmp) continue;
    for (const Image& picture : DrawSkillEffectSet(e.Set, 1).Pictures)
      for (int y = 0; y < picture.Height; ++y)
        for (int x = 0; x < picture.Width; ++x) {
          const uint8_t* p = &picture.Rgba[(static_cast<size_t>(y) * picture.Width + x) * 4];
          EXPECT_TRUE(p[3] == 0 || p[3] == 255) << "set " << e.Set;  // no soft, darkened edge
          if (Shows(picture, x, y)) continue;
          // A clear pixel walled in on four sides would be a pinhole in the shape.
          EXPECT_FALSE(Shows(picture, x - 1, y) && Shows(picture, x + 1, y) &&
                       Shows(picture, x, y - 1) && Shows(picture, x, y + 1))
              << "set " << e.Set << " at " << x << "," << y;
        }
  }
}

TEST(SkillEffectArt, DrawingTwiceGivesTheSameBytesAndUnknownSetsAreRefused) {
  for (int n : {3, 12}) {
    const SkillEffectSet a = DrawSkillEffectSet(n, 7), b = DrawSkillEffectSet(n, 7);
    ASSERT_EQ(a.Pictures.size(), b.Pictures.size());
    for (size_t i = 0; i < a.Pictures.size(); ++i)
      EXPECT_EQ(a.Pictures[i].Rgba, b.Pictures[i].Rgba) << "set " << n << " picture " << i + 1;
  }
  EXPECT_THROW(DrawSkillEffectSet(14, 1), std::out_of_range);
  EXPECT_THROW(DrawSkillEffectSet(1, 1), std::out_of_range);
}

}  // namespace
