// Tests of the map objects: each picture is its footprint's size, keyed on black, and stands
// on the bottom row of its cells (the game draws it from the top-left of the cell naming it).
#include "art/art_objects.h"

#include <gtest/gtest.h>

#include "art/art_canvas.h"

namespace {

TEST(ArtMapObjects, EveryObjectFillsItsFootprintAndStandsOnItsBottomRow) {
  for (int set = 1; set <= ObjectSetCount; ++set) {
    const std::vector<Image> pictures = DrawObjectSet(set, 1);
    ASSERT_EQ(pictures.size(), size_t(ObjectsPerSet));
    for (int object = 1; object <= ObjectsPerSet; ++object) {
      const Image& picture = pictures[object - 1];
      const ObjectSize size = GetObjectSize(set, object);
      ASSERT_EQ(picture.Width, size.Columns * 48) << set << "/" << object;
      ASSERT_EQ(picture.Height, size.Rows * 32) << set << "/" << object;
      int drawn = 0, lowest = -1;
      for (int y = 0; y < picture.Height; ++y)
        for (int x = 0; x < picture.Width; ++x)
          if (!IsClear(picture, x, y)) ++drawn, lowest = y;
      EXPECT_GT(drawn, 40) << set << "/" << object;
      EXPECT_GE(lowest, picture.Height - 32) << set << "/" << object;
    }
  }
}

TEST(ArtMapObjects, FootprintsOfSomeKnownObjects) {
  struct Case {
    int Set, Object, Columns, Rows;
    bool KeyedCorner;  // the top-left pixel is the transparent black
  };
  const Case cases[] = {
      {1, 1, 1, 1, false},  // a wall block fills its cell
      {1, 2, 1, 1, true},  {1, 55, 2, 2, true}, {1, 57, 1, 3, true}, {2, 1, 1, 2, true},
      {2, 4, 1, 1, true},  {2, 21, 2, 3, true}, {3, 1, 1, 1, false}, {3, 12, 2, 1, true},
      {4, 10, 1, 2, true}, {4, 13, 2, 1, true}, {4, 64, 1, 1, true},
  };
  for (const Case& c : cases) {
    const ObjectSize size = GetObjectSize(c.Set, c.Object);
    EXPECT_EQ(size.Columns, c.Columns) << c.Set << "/" << c.Object;
    EXPECT_EQ(size.Rows, c.Rows) << c.Set << "/" << c.Object;
    EXPECT_EQ(IsClear(DrawMapObject(c.Set, c.Object, 1), 0, 0), c.KeyedCorner)
        << c.Set << "/" << c.Object;
  }
}

TEST(ArtMapObjects, NumbersOutsideTheSetsAreRefused) {
  EXPECT_THROW(DrawMapObject(0, 1, 1), std::out_of_range);
  EXPECT_THROW(DrawMapObject(5, 1, 1), std::out_of_range);
  EXPECT_THROW(DrawMapObject(1, 65, 1), std::out_of_range);
  EXPECT_EQ(GetObjectSize(1, 65).Columns, 1);
}

}  // namespace
