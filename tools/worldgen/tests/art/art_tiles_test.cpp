// Tests of the floor tiles: every number is a whole opaque tile, the footstep bands show their
// ground, and the tiles of one ground join each other without a seam.
#include "art/art_tiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "art/art_canvas.h"

namespace {

const std::vector<Image>& GetTiles() {
  static const std::vector<Image> tiles = DrawFloorTiles(1);
  return tiles;
}

const Image& GetTile(int n) { return GetTiles()[static_cast<size_t>(n - 1)]; }

int Difference(const Image& a, int ax, int ay, const Image& b, int bx, int by) {
  int sum = 0;
  for (int c = 0; c < 3; ++c)
    sum += std::abs(a.Rgba[(ay * a.Width + ax) * 4 + c] - b.Rgba[(by * b.Width + bx) * 4 + c]);
  return sum;
}

// The mean colour step from the right column of `left` to the left column of `right`.
double MeasureSideSeam(const Image& left, const Image& right) {
  double sum = 0;
  for (int y = 0; y < FloorTileHeight; ++y)
    sum += Difference(left, FloorTileWidth - 1, y, right, 0, y);
  return sum / FloorTileHeight;
}

// The mean colour step from the bottom row of `top` to the top row of `bottom`.
double MeasureTopSeam(const Image& top, const Image& bottom) {
  double sum = 0;
  for (int x = 0; x < FloorTileWidth; ++x)
    sum += Difference(top, x, FloorTileHeight - 1, bottom, x, 0);
  return sum / FloorTileWidth;
}

// The biggest mean colour step between two neighbouring columns (or rows) inside a tile: a join
// of two tiles that steps no more looks like any line inside a tile, not like a seam.
double MeasureInsideStep(const Image& tile, bool rows) {
  double biggest = 0;
  const int lines = rows ? FloorTileHeight : FloorTileWidth;
  const int length = rows ? FloorTileWidth : FloorTileHeight;
  for (int k = 0; k + 1 < lines; ++k) {
    double sum = 0;
    for (int i = 0; i < length; ++i)
      sum += rows ? Difference(tile, i, k, tile, i, k + 1) : Difference(tile, k, i, tile, k + 1, i);
    biggest = std::max(biggest, sum / length);
  }
  return biggest;
}

TEST(ArtFloorTiles, EveryNumberIsAnOpaqueTileWithoutTheKeyColour) {
  ASSERT_EQ(GetTiles().size(), size_t(FloorTileCount));
  for (int n = 1; n <= FloorTileCount; ++n) {
    const Image& tile = GetTile(n);
    ASSERT_EQ(tile.Width, 48) << n;
    ASSERT_EQ(tile.Height, 32) << n;
    int clear = 0;
    for (int y = 0; y < tile.Height; ++y)
      for (int x = 0; x < tile.Width; ++x) clear += IsClear(tile, x, y);
    EXPECT_EQ(clear, 0) << "tile " << n;
  }
}

TEST(ArtFloorTiles, FootstepBandsShowTheirGround) {
  struct Case {
    int Tile;
    Ground Shows;
  };
  const Case cases[] = {
      {1, Ground::Dirt},    {15, Ground::Dirt},   {16, Ground::Grass},  {75, Ground::Grass},
      {76, Ground::Sand},   {96, Ground::Grass},  {105, Ground::Dirt},  {110, Ground::Dirt},
      {114, Ground::Grass}, {115, Ground::Cave},  {140, Ground::Brick}, {155, Ground::Brick},
      {156, Ground::Wood},  {160, Ground::Swamp}, {161, Ground::Dirt},  {175, Ground::Swamp},
      {176, Ground::Wood},  {200, Ground::Water}, {205, Ground::Sand},  {214, Ground::Water},
      {218, Ground::Water}, {219, Ground::Cave},  {230, Ground::Cave},  {231, Ground::Dirt},
  };
  for (const Case& c : cases) EXPECT_EQ(GetTileGround(c.Tile), c.Shows) << "tile " << c.Tile;
}

TEST(ArtFloorTiles, TilesOfOneGroundJoinWithoutASeam) {
  // Each ground's tiles, both ways round, in both directions: the step across the join is no
  // bigger than the steps inside the tiles.
  const std::vector<std::vector<int>> grounds = {{16, 40, 75, 99, 112},
                                                 {140, 147, 155},
                                                 {200, 204, 214, 218},
                                                 {160, 165, 175},
                                                 {176, 190, 157},
                                                 {1, 105, 163},
                                                 {76, 210},
                                                 {115, 225}};
  for (const std::vector<int>& tiles : grounds)
    for (int a : tiles)
      for (int b : tiles) {
        const Image &left = GetTile(a), &right = GetTile(b);
        EXPECT_LE(MeasureSideSeam(left, right),
                  std::max(MeasureInsideStep(left, false), MeasureInsideStep(right, false)))
            << a << " | " << b;
        EXPECT_LE(MeasureTopSeam(left, right),
                  std::max(MeasureInsideStep(left, true), MeasureInsideStep(right, true)))
            << a << " over " << b;
      }
  // The measure does tell grounds apart.
  EXPECT_GT(MeasureSideSeam(GetTile(16), GetTile(200)), MeasureInsideStep(GetTile(16), false) * 2);
}

TEST(ArtFloorTiles, TheSeedChangesTheTilesAndNothingElseDoes) {
  EXPECT_EQ(DrawFloorTile(30, 1).Rgba, GetTile(30).Rgba);
  EXPECT_NE(DrawFloorTile(30, 2).Rgba, GetTile(30).Rgba);
  EXPECT_NE(GetTile(30).Rgba, GetTile(31).Rgba);  // variants of one ground differ
}

}  // namespace
