// Floating numbers: the list of 25, rising only while damage numbers are shown, and the digits'
// places, pictures and colours.
#include "graphics/floating_numbers.h"

#include <gtest/gtest.h>

#include "graphics/compose.h"
#include "graphics/texture_store.h"
#include "platform/gfx.h"
#include "platform/paths.h"
#include "state/game_state.h"
#include "support/bmp.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;
using graphics::AddFloatingText;
using graphics::FloatingNumbers;

// An RGB triple from the back buffer, with alpha left out, compared by value.
struct Pixel {
  int r, g, b;
  bool operator==(const Pixel&) const = default;
};

// Digit picture n is a 4 × 4 square of one colour that names it.
Pixel DigitColour(int n) { return {20 * n + 40, 200, 100}; }

class FloatingNumbersTest : public ::testing::Test {
 protected:
  // Digit pictures 0 to 10 are written once for the whole suite into a copy of the test world;
  // their red channel runs from 40 to 240, so it fits in a byte.
  static void SetUpTestSuite() {
    world_ = testing_support::CopyOfTestWorld();
    for (int n = 0; n <= 10; ++n) {
      const Pixel c = DigitColour(n);
      const testing_support::Rgb rgb{static_cast<uint8_t>(c.r), static_cast<uint8_t>(c.g),
                                     static_cast<uint8_t>(c.b)};
      testing_support::WriteFile(world_ / "date/Number" / (std::to_string(n) + ".bmp"),
                                 testing_support::MakeBmp(4, 4, std::vector(16, rgb)));
    }
  }
  // Textures are released before the device is closed, once after the last test.
  static void TearDownTestSuite() {
    graphics::ReleaseAllTextures();
    testing_support::CloseHeadlessDevice();
  }
  // Each test starts with an empty list, a reset game, damage numbers shown and no scroll.
  void SetUp() override {
    graphics::ClearFloatingNumbers();
    state::ResetGameState();
    state::Options.ShowDamage = true;
    graphics::ScrollX = 0;
    graphics::ScrollY = 0;
  }
  void TearDown() override { graphics::ClearFloatingNumbers(); }

  // The device with the digit pictures of this suite.
  static void OpenDevice() {
    // The device opens on world_ before the resident textures are loaded, so the digit pictures
    // come from this suite's copy of the world.
    testing_support::OpenHeadlessDevice(world_);
    platform::ForgetResolvedPaths();
    graphics::ReleaseAllTextures();
    graphics::LoadResidentTextures();
  }

  static Pixel SceneAt(const std::vector<uint8_t>& scene, int x, int y) {
    // The back buffer is row-major RGBA, four bytes a pixel and kScreenWidth pixels a row.
    size_t i = (static_cast<size_t>(y) * platform::kScreenWidth + x) * 4;
    return {scene[i], scene[i + 1], scene[i + 2]};
  }

  // Set once in SetUpTestSuite and shared by every test of the suite.
  static inline fs::path world_;
};

TEST_F(FloatingNumbersTest, ANumberTakesTheFirstFreeEntryAndTheTwentySixthIsLost) {
  // Entries 1 to 25 take the first 25 numbers, each starting at rise 1 with its given place
  // (number 25 has Y 50); the 26th finds no free entry.
  for (int n = 1; n <= 26; ++n) AddFloatingText(std::to_string(n), n, 2 * n, 255, 0, 0);
  EXPECT_EQ(FloatingNumbers[1].Text, "1");
  EXPECT_EQ(FloatingNumbers[1].Rise, 1);
  EXPECT_EQ(FloatingNumbers[25].Text, "25");
  EXPECT_EQ(FloatingNumbers[25].Y, 50);
  // Clearing entry 3 frees it, so the next number takes entry 3 rather than a later one.
  FloatingNumbers[3] = {};
  AddFloatingText("MISS", 7, 8, 255, 50, 50);
  EXPECT_EQ(FloatingNumbers[3].Text, "MISS");
  EXPECT_EQ(FloatingNumbers[3].X, 7);
}

TEST_F(FloatingNumbersTest, NumbersRiseTwoPixelsAFrameAndAreFreedAbove120) {
  OpenDevice();
  AddFloatingText("5", 10, 10, 255, 255, 255);
  // Rise starts at 1 and gains 2 a frame: after 59 frames it is 1 + 118 = 119.
  for (int f = 1; f < 60; ++f) graphics::DrawFloatingNumbers();
  EXPECT_EQ(FloatingNumbers[1].Rise, 119);
  // The 60th frame would take it to 121, above 120, so the entry is freed and its rise reads 0.
  graphics::DrawFloatingNumbers();
  EXPECT_EQ(FloatingNumbers[1].Rise, 0);
}

TEST_F(FloatingNumbersTest, WithDamageNumbersOffTheyNeitherRiseNorExpireAndAFullListStaysFull) {
  state::Options.ShowDamage = false;
  for (int n = 1; n <= 25; ++n) AddFloatingText("9", 1, 1, 255, 255, 255);
  // With damage numbers off, frames leave every rise at 1 and free nothing, so the added "new"
  // finds no entry.
  for (int f = 0; f < 200; ++f) graphics::DrawFloatingNumbers();
  EXPECT_EQ(FloatingNumbers[25].Rise, 1);
  AddFloatingText("new", 1, 1, 0, 0, 0);
  for (int n = 1; n <= 25; ++n) EXPECT_EQ(FloatingNumbers[n].Text, "9");
  state::Options.ShowDamage = true;
  OpenDevice();
  // Once they are shown again, one frame takes rise 1 to 3.
  graphics::DrawFloatingNumbers();
  EXPECT_EQ(FloatingNumbers[25].Rise, 3);
}

TEST_F(FloatingNumbersTest, DigitsStandTenPixelsApartAndMissStartsAtTheCellEdge) {
  OpenDevice();
  // Camera at (20, 30), sliding by (6, -4). "37" over cell X 22, Y 33: its cell's left edge is
  // (22 − 20) × 48 + 6 = 102 and after the first frame it stands at (33 − 30) × 32 − 4 − 3 = 89.
  state::CamX = 20;
  state::CamY = 30;
  graphics::ScrollX = 6;
  graphics::ScrollY = -4;
  AddFloatingText("37", 22, 33, 255, 255, 255);
  AddFloatingText("MISS", 25, 33, 255, 0, 0);   // drawn white whatever its colour
  AddFloatingText("x", 28, 33, 255, 255, 255);  // a non-digit shows as 0
  // The scene is cleared to black so every coloured pixel comes from the numbers.
  platform::ClearScene({0, 0, 0, 255});
  graphics::DrawFloatingNumbers();
  const auto scene = platform::ReadTexturePixels(platform::BackBuffer());
  // The first digit starts 10 pixels right of the cell edge, at 102 + 10 = 112, and the second 10
  // further on, at 122; x 111 and y 88 stay black.
  EXPECT_EQ(SceneAt(scene, 112, 89), DigitColour(3));
  EXPECT_EQ(SceneAt(scene, 122, 89), DigitColour(7));
  EXPECT_EQ(SceneAt(scene, 111, 89), (Pixel{0, 0, 0}));
  EXPECT_EQ(SceneAt(scene, 112, 88), (Pixel{0, 0, 0}));
  // MISS is one picture, number 10, drawn untinted from the cell edge (25 − 20) × 48 + 6 = 246,
  // and nothing follows it 10 pixels on.
  EXPECT_EQ(SceneAt(scene, 246, 89), DigitColour(10));
  EXPECT_EQ(SceneAt(scene, 246 + 10, 89), (Pixel{0, 0, 0}));
  // "x" over cell (28 − 20) × 48 + 6 = 390 shows digit 0 at 400.
  EXPECT_EQ(SceneAt(scene, 390 + 10, 89), DigitColour(0));
}

TEST_F(FloatingNumbersTest, DigitsAreTintedWithTheirColourAndFadeOverTheLastTwentyPixels) {
  OpenDevice();
  AddFloatingText("1", 0, 10, 0, 255, 0);
  platform::ClearScene({0, 0, 0, 255});
  graphics::DrawFloatingNumbers();  // rise 3, opaque
  auto scene = platform::ReadTexturePixels(platform::BackBuffer());
  // The tint multiplies the digit colour (60, 200, 100) by (0, 255, 0), leaving (0, 200, 0); the
  // cell edge is at x 0, so the digit starts at x 10.
  EXPECT_EQ(SceneAt(scene, 10, 10 * 32 - 3), (Pixel{0, 200, 0}));
  FloatingNumbers[1].Rise = 109;  // drawn at rise 111: alpha 1255 − 1110 = 145
  platform::ClearScene({0, 0, 0, 255});
  graphics::DrawFloatingNumbers();
  scene = platform::ReadTexturePixels(platform::BackBuffer());
  // Alpha is 1255 − 10 × rise: at rise 100 or less it is 255 or more, at 120 it is 55, so the fade
  // covers the last twenty pixels; 200 × 145 / 255 gives about 113, with blending rounding
  // allowed.
  EXPECT_NEAR(SceneAt(scene, 10, 10 * 32 - 111).g, 200 * 145 / 255, 2);
}

}  // namespace
