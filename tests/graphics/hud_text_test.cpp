// The HUD texts: their words, colours and places, and the name padding.
#include "graphics/hud_text.h"

#include <gtest/gtest.h>

#include <functional>

#include "graphics/device.h"
#include "platform/gfx.h"
#include "state/game_state.h"
#include "state/loop_state.h"
#include "support/test_support.h"

namespace {

// Padding counts characters, not bytes: shorter names get blanks in front up to four, longer names
// are left as they are, and an empty name becomes four blanks.
TEST(PadName4, PutsBlanksInFrontOfNamesShorterThanFourCharacters) {
  struct Case {
    const char* name;
    const char* padded;
  };
  const Case cases[] = {{"王", "   王"},
                        {"骷髅王", " 骷髅王"},
                        {"半兽人王", "半兽人王"},
                        {"邪恶钳虫王", "邪恶钳虫王"},
                        {"", "    "},
                        {"ab", "  ab"}};
  for (const Case& c : cases) EXPECT_EQ(graphics::PadName4(c.name), c.padded) << c.name;
}

class HudText : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // An empty directory is enough for these tests, since they only draw text.
    testing_support::OpenHeadlessDevice(testing_support::MakeTempDir());
  }
  static void TearDownTestSuite() { testing_support::CloseHeadlessDevice(); }
  void SetUp() override { state::ResetGameState(); }

  // The back buffer after drawing on black.
  static std::vector<uint8_t> Drawn(const std::function<void()>& draw) {
    // Black underneath lets two drawings be compared pixel for pixel.
    platform::ClearScene({0, 0, 0, 255});
    draw();
    return platform::ReadTexturePixels(platform::BackBuffer());
  }
};

TEST_F(HudText, EachTextIsDrawnWithItsWordsColourAndPlace) {
  state::Hero.HP = 57;
  state::Hero.HpMax = 120;
  state::Hero.Mp = 8;
  state::Hero.MpMax = 30;
  state::Fps = 38;
  state::Hero.SubMap = 2;
  state::SubMapNames[2] = "镇安村";
  state::CamX = 19;
  state::CamY = 23;
  // Two kinds are added so that kind 2 exists and can be named for monster 4.
  state::MonsterKinds.Add(state::MonsterKind{});
  state::MonsterKinds.Add(state::MonsterKind{});
  state::MonsterKinds[2].MonName = "鹿";
  state::Monsters[4].Kind = 2;
  struct Case {
    const char* what;
    std::function<void()> draw;
    std::string text;
    graphics::Colour colour;
    int left, top;
  };
  const graphics::Colour white{255, 255, 255, 255}, red{255, 0, 0, 255};
  // The position text adds 7 to the camera, 19 + 7 = 26 and 23 + 7 = 30, and the target name is
  // padded to four characters as PadName4 does.
  const Case cases[] = {
      {"hp", graphics::DrawHpText, "57/120", {0, 0, 255, 255}, 103, 26},
      {"mp", graphics::DrawMpText, "8/30", red, 103, 42},
      {"fps", graphics::DrawFpsText, "38", red, 8, 8},
      {"position", graphics::DrawPositionText, "镇安村 (26,30)", white, 14, 384},
      {"target", [] { graphics::DrawTargetName(4); }, "   鹿", white, 330, 20},
  };
  for (const Case& c : cases) {
    // Each HUD function must draw exactly what DrawText draws for the expected text, colour and
    // place, so words, colour and place are checked at once.
    const auto want = Drawn([&] { graphics::DrawText(c.text, c.colour, {c.left, c.top, 0, 0}); });
    EXPECT_TRUE(Drawn(c.draw) == want) << c.what;
  }
}

TEST_F(HudText, ATargetThatNamesNoMonsterKindDrawsNothing) {
  const auto blank = Drawn([] {});
  // Monster 0, monster 5 whose kind 9 has no row, and monster 301 each draw nothing.
  for (int monster : {0, 5, 301}) {
    state::Monsters[5].Kind = 9;  // no such row
    EXPECT_TRUE(Drawn([&] { graphics::DrawTargetName(monster); }) == blank) << monster;
  }
}

}  // namespace
