// Drawing read back from the offscreen software renderer: colour key, tint, surfaces, text.
#include <gtest/gtest.h>

#include <set>

#include "graphics/device.h"
#include "platform/gfx.h"
#include "platform/text.h"
#include "support/bmp.h"
#include "support/test_support.h"

namespace {

using testing_support::MakeBmp;
using testing_support::Rgb;

// A colour without alpha; the defaulted == lets EXPECT_EQ compare whole pixels.
struct Pixel {
  int r, g, b;
  bool operator==(const Pixel&) const = default;
};

Pixel SceneAt(const std::vector<uint8_t>& rgba, int x, int y) {
  // The read-back is row-major RGBA with kScreenWidth pixels per row, so pixel (10, 20) starts at
  // byte (20 × kScreenWidth + 10) × 4. Alpha is not read.
  size_t i = (static_cast<size_t>(y) * platform::kScreenWidth + x) * 4;
  return {rgba[i], rgba[i + 1], rgba[i + 2]};
}

class Drawing : public ::testing::Test {
 protected:
  // One headless device serves every test of the suite; it is opened once here and closed after
  // the last test.
  static void SetUpTestSuite() {
    testing_support::OpenHeadlessDevice(testing_support::MakeTempDir());
  }
  static void TearDownTestSuite() { testing_support::CloseHeadlessDevice(); }
};

// A byte view over the string's own storage with no copy, so the string has to outlive the call
// that reads it.
std::span<const uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

TEST_F(Drawing, OpaqueBlackIsTransparentAndNearBlackIsDrawn) {
  // Three pixels: pure black, (1, 0, 0) and white.
  std::string bmp = MakeBmp(3, 1, {Rgb{0, 0, 0}, Rgb{1, 0, 0}, Rgb{255, 255, 255}});
  platform::Texture* t = platform::CreateKeyedTexture(Bytes(bmp), nullptr);
  ASSERT_NE(t, nullptr) << platform::LastVideoError();
  // A blue clear colour makes the transparent pixel show as blue rather than black.
  platform::ClearScene({0, 0, 200, 255});
  // A full white tint leaves the sprite's colours unchanged.
  platform::DrawSprite(t, nullptr, 10, 20, {255, 255, 255, 255});
  auto scene = platform::ReadTexturePixels(platform::BackBuffer());
  EXPECT_EQ(SceneAt(scene, 10, 20), (Pixel{0, 0, 200}));  // background shows through
  EXPECT_EQ(SceneAt(scene, 11, 20), (Pixel{1, 0, 0}));
  EXPECT_EQ(SceneAt(scene, 12, 20), (Pixel{255, 255, 255}));
  platform::DestroyTexture(t);
}

TEST_F(Drawing, SpritesAreTintedAndScaled) {
  std::string bmp = MakeBmp(1, 1, {Rgb{200, 100, 50}});
  platform::Texture* t = platform::CreateKeyedTexture(Bytes(bmp), nullptr);
  platform::ClearScene({0, 0, 0, 255});
  // The tint multiplies each channel: 200 × 128 / 255 is about 100, 100 × 255 / 255 stays 100, and
  // 50 × 0 is 0. Scale 2 makes the one pixel cover (5..6, 5..6), so (7, 7) keeps the black
  // background.
  platform::DrawSprite(t, nullptr, 5, 5, {128, 255, 0, 255}, 2);
  auto scene = platform::ReadTexturePixels(platform::BackBuffer());
  Pixel tinted = SceneAt(scene, 6, 6);  // inside the 2 × 2 scaled pixel
  EXPECT_NEAR(tinted.r, 100, 1);
  EXPECT_EQ(tinted.g, 100);
  EXPECT_EQ(tinted.b, 0);
  EXPECT_EQ(SceneAt(scene, 7, 7), (Pixel{0, 0, 0}));
  platform::DestroyTexture(t);
}

TEST_F(Drawing, CopySurfaceCopiesBlackToo) {
  // Surfaces have no colour key: a copied black pixel covers what was there.
  std::string bmp = MakeBmp(2, 1, {Rgb{0, 0, 0}, Rgb{9, 9, 9}});
  platform::Texture* s = platform::CreateSurfaceFromImage(Bytes(bmp), nullptr);
  ASSERT_NE(s, nullptr);
  platform::ClearScene({50, 50, 50, 255});
  // The source rectangle covers both pixels, which land at (3, 4) and (4, 4); (5, 4) is outside
  // and keeps the grey background.
  platform::CopySurface(s, {0, 0, 2, 1}, 3, 4, platform::BackBuffer());
  auto scene = platform::ReadTexturePixels(platform::BackBuffer());
  EXPECT_EQ(SceneAt(scene, 3, 4), (Pixel{0, 0, 0}));
  EXPECT_EQ(SceneAt(scene, 4, 4), (Pixel{9, 9, 9}));
  EXPECT_EQ(SceneAt(scene, 5, 4), (Pixel{50, 50, 50}));
  platform::DestroyTexture(s);
}

// The pixels of a 12 × 14 cell of the scene as a set of lit positions.
std::set<int> LitPixels(const std::vector<uint8_t>& scene, int left, int top) {
  std::set<int> lit;
  for (int y = top; y < top + 14; ++y)
    for (int x = left; x < left + 12; ++x)
      if (SceneAt(scene, x, y).r > 100) lit.insert((y - top) * 12 + (x - left));
  return lit;
}

TEST_F(Drawing, ChineseTextDrawsRealGlyphs) {
  // A font without Chinese would draw nothing, or the same empty box for every character.
  EXPECT_EQ(platform::TextLineWidth("游戏"), 24);
  platform::ClearScene({0, 0, 0, 255});
  graphics::DrawText("游戏", {255, 255, 255, 255}, {20, 420, 20, 420});
  auto scene = platform::ReadTexturePixels(platform::BackBuffer());
  std::set<int> first = LitPixels(scene, 20, 420);
  // Two characters 24 pixels wide leave 12 per character, so the second glyph's cell starts at x
  // 32.
  std::set<int> second = LitPixels(scene, 32, 420);
  // More than 20 lit pixels in each cell, and different sets, show real glyphs rather than an
  // empty or repeated box.
  EXPECT_GT(first.size(), 20u);
  EXPECT_GT(second.size(), 20u);
  EXPECT_NE(first, second);
}

TEST_F(Drawing, FailedTextureCreationsAreInjectable) {
  std::string bmp = MakeBmp(1, 1, {Rgb{1, 2, 3}});
  // Only the next creation is made to fail, and the one after it succeeds; bytes that are not a
  // picture fail without any injection.
  platform::FailNextTextureCreations(1);
  EXPECT_EQ(platform::CreateKeyedTexture(Bytes(bmp), nullptr), nullptr);
  platform::Texture* t = platform::CreateKeyedTexture(Bytes(bmp), nullptr);
  EXPECT_NE(t, nullptr);
  platform::DestroyTexture(t);
  EXPECT_EQ(platform::CreateKeyedTexture(Bytes("not a picture"), nullptr), nullptr);
}

}  // namespace
