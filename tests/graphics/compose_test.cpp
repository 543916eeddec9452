// Frame composition: NPC codes, the view window of a step, the equipment-set aura, and the
// order of the passes as the sprites drawn show it.
#include "graphics/compose.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "data/game_tables.h"
#include "graphics/texture_store.h"
#include "platform/gfx.h"
#include "state/game_state.h"
#include "support/test_support.h"

namespace {

TEST(Compose, NpcCodesGiveNameFirstFrameAndSheet) {
  graphics::NpcCode npc;
  ASSERT_TRUE(graphics::ParseNpcCode("N老村长1003", npc));
  EXPECT_EQ(npc.name, "老村长");
  EXPECT_EQ(npc.firstFrame, 1);
  EXPECT_EQ(npc.sheet, 3);
  ASSERT_TRUE(graphics::ParseNpcCode("N5012", npc));  // a nameless NPC
  EXPECT_EQ(npc.name, "");
  EXPECT_EQ(npc.sheet, 12);
  for (const char* bad : {"", "N", "N12", "M0001", "N名字x003", "N名字1abc", "N名字1000"})
    EXPECT_FALSE(graphics::ParseNpcCode(bad, npc)) << bad;
}

TEST(Compose, AStepWidensTheViewOnTheSideThePictureComesFrom) {
  struct Case {
    int direction, col0, col1, row0, row1;
  };
  for (const Case& c : {Case{-1, 0, 14, 0, 13}, Case{0, 0, 14, 0, 14}, Case{1, -1, 14, 0, 14},
                        Case{3, -1, 14, -1, 13}, Case{5, 0, 15, -1, 13}, Case{7, 0, 15, 0, 14}}) {
    graphics::SetViewForStep(c.direction);
    EXPECT_EQ(graphics::ViewCol0, c.col0) << c.direction;
    EXPECT_EQ(graphics::ViewCol1, c.col1) << c.direction;
    EXPECT_EQ(graphics::ViewRow0, c.row0) << c.direction;
    EXPECT_EQ(graphics::ViewRow1, c.row1) << c.direction;
  }
}

TEST(Compose, TheSetAuraNeedsMatchingHelmetNecklaceAndTwoRingsOrBracelets) {
  struct Case {
    std::vector<std::pair<int, const char*>> worn;
    int aura, r, g, b;
  };
  const Case cases[] = {
      {{{2, "魔血头盔"}, {4, "魔血项链"}, {6, "魔血手镯"}, {9, "魔血戒指"}}, 5, 255, 0, 0},
      {{{2, "法神头盔"}, {4, "法神项链"}, {7, "法神手镯"}, {8, "法神戒指"}}, 5, 100, 100, 255},
      {{{2, "无名头盔"}, {4, "无名项链"}, {6, "无名手镯"}, {8, "无名戒指"}}, 5, 255, 255, 255},
      // Only a matching helmet and necklace: off, but the colour still follows the helmet.
      {{{2, "剧毒头盔"}, {4, "剧毒项链"}, {6, "魔血手镯"}}, 0, 0, 255, 0},
  };
  for (const Case& c : cases) {
    state::ResetGameState();
    graphics::AuraR = graphics::AuraG = graphics::AuraB = 7;
    for (auto [slot, name] : c.worn) state::HeroItems[slot].Name = name;
    graphics::UpdateSetAura();
    EXPECT_EQ(graphics::SetAura, c.aura) << c.worn[0].second;
    EXPECT_EQ(graphics::AuraR, c.r) << c.worn[0].second;
    EXPECT_EQ(graphics::AuraG, c.g) << c.worn[0].second;
    EXPECT_EQ(graphics::AuraB, c.b) << c.worn[0].second;
  }
  state::ResetGameState();  // helmet and necklace differ: the colour is left alone
  state::HeroItems[2].Name = "魔血头盔";
  graphics::UpdateSetAura();
  EXPECT_EQ(graphics::SetAura, 0);
  EXPECT_EQ(graphics::AuraG, 255);
}

}  // namespace

// ---- the passes, checked through the sprites drawn -------------------------------------------

namespace {

// A 30 × 30 grass field of the test world with the hero on (13, 13) facing south and a chicken
// right of him, in screen cell (8, 7).
class ComposePasses : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::OpenHeadlessDevice(testing_support::TestWorld());
    state::ResetGameState();
    data::LoadMonsterKinds(1);
    state::SubMapCount = 1;
    state::SubMapWidth[1] = state::SubMapHeight[1] = 30;
    for (int col = 1; col <= 30; ++col)
      for (int row = 1; row <= 30; ++row) state::SetCellText(1, col, row, 1, "16");
    state::Hero.SubMap = 1;
    state::CamX = state::CamY = 5;
    state::Hero.HP = state::Hero.HpMax = 10;
    state::Hero.McMax = 1;
    state::Hero.Level = 1;
    state::Hero.Direction = 4;
    state::HeroFrame = 17;
    state::HeroState = "停";
    graphics::RefreshHeroSheets();
    graphics::ScrollX = graphics::ScrollY = 0;
    graphics::SetViewForStep(-1);
    graphics::SetAura = 0;
    state::MonsterCount = 1;
    state::MonsterInstance& chicken = state::Monsters[1];
    chicken = {};
    chicken.X = 14;
    chicken.Y = 13;
    chicken.Kind = 1;
    chicken.Hp = 5;
    chicken.Frame = 1;
    chicken.R = chicken.G = chicken.B = chicken.A = 255;
    chicken.State = "停";
    state::Occupancy.Set(14, 13, 1);
  }
  void TearDown() override {
    platform::RecordSpriteDraws(false);
    testing_support::CloseHeadlessDevice();
  }

  // The sprites of one composed frame.
  static std::vector<platform::SpriteDraw> Compose() {
    platform::RecordSpriteDraws(true);
    graphics::ComposeFrame();
    auto draws = platform::TakeRecordedSpriteDraws();
    platform::RecordSpriteDraws(false);
    return draws;
  }
  // Where `texture` was drawn, in drawing order.
  static std::vector<size_t> Positions(const std::vector<platform::SpriteDraw>& draws,
                                       const platform::Texture* texture) {
    std::vector<size_t> at;
    for (size_t i = 0; i < draws.size(); ++i)
      if (draws[i].texture == texture) at.push_back(i);
    return at;
  }
};

TEST_F(ComposePasses, TheHeroIsDrawnAgainOverAMonsterOnHisRight) {
  auto draws = Compose();
  auto body = Positions(draws, graphics::BodyFrame(17));
  auto chicken = Positions(draws, graphics::MonsterFrame(1, 1));
  ASSERT_EQ(body.size(), 2u);
  ASSERT_EQ(chicken.size(), 1u);
  EXPECT_LT(body[0], chicken[0]);
  EXPECT_GT(body[1], chicken[0]);
}

TEST_F(ComposePasses, ADeadHeroIsDrawnOnceUnderTheActors) {
  state::Hero.HP = 0;
  auto draws = Compose();
  auto body = Positions(draws, graphics::BodyFrame(17));
  auto chicken = Positions(draws, graphics::MonsterFrame(1, 1));
  ASSERT_EQ(body.size(), 1u);
  ASSERT_EQ(chicken.size(), 1u);
  EXPECT_LT(body[0], chicken[0]);
}

TEST_F(ComposePasses, AStepDrawsTheColumnScrollingIn) {
  for (int row = 1; row <= 30; ++row) state::SetCellText(1, 5, row, 2, "10001");  // screen col -1
  auto objectsAtLeftEdge = [] {
    int count = 0;
    for (const auto& d : Compose())
      if (d.texture == graphics::ObjectFrame(1, 1) && d.x == -48 + graphics::ScrollX) ++count;
    return count;
  };
  graphics::ScrollX = 24;
  EXPECT_EQ(objectsAtLeftEdge(), 0);
  graphics::SetViewForStep(2);         // stepping east: the column on the left slides out last
  EXPECT_EQ(objectsAtLeftEdge(), 14);  // rows 0..13
}

TEST_F(ComposePasses, CheatModeHidesTheOrbAndTheAura) {
  graphics::LoadResidentTextures();
  graphics::SetAura = 5;
  auto shown = Compose();
  EXPECT_EQ(Positions(shown, graphics::GameTexture(9)).size(), 1u);
  EXPECT_EQ(Positions(shown, graphics::TzTexture()).size(), 1u);
  state::CheatMode = true;
  auto hidden = Compose();
  EXPECT_TRUE(Positions(hidden, graphics::GameTexture(9)).empty());
  EXPECT_TRUE(Positions(hidden, graphics::TzTexture()).empty());
}

TEST_F(ComposePasses, TheTargetBarOfAKindWithoutHealthIsEmpty) {
  graphics::LoadResidentTextures();
  auto barPictures = [] {
    graphics::TargetBar = {1, 10};
    return Positions(Compose(), graphics::GameTexture(15)).size();
  };
  EXPECT_EQ(barPictures(), 2u);  // the blue ground and the health over it
  state::MonsterKinds[state::Monsters[1].Kind].Hp = 0;
  EXPECT_EQ(barPictures(), 1u);
  state::MonsterCount = 0;  // a target that names no monster shows no bar at all
  EXPECT_EQ(barPictures(), 0u);
}

TEST_F(ComposePasses, AnOccupancyCodeNamingNoMonsterIsIgnored) {
  state::Occupancy.Set(15, 15, 7);  // monster 7 does not exist
  auto draws = Compose();
  EXPECT_EQ(Positions(draws, graphics::MonsterFrame(1, 1)).size(), 1u);
}

// ---- the floor canvas and the tinted monster frames, checked through the pixels --------------

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

Rgb SceneAt(const std::vector<uint8_t>& scene, int x, int y) {
  const size_t at = (static_cast<size_t>(y) * platform::kScreenWidth + x) * 4;
  return {scene[at], scene[at + 1], scene[at + 2]};
}

// The pixels of screen cell (j, i) of the back buffer, the view slid by (dx, dy).
std::vector<Rgb> CellPixels(const std::vector<uint8_t>& scene, int j, int i, int dx = 0,
                            int dy = 0) {
  std::vector<Rgb> cell;
  for (int y = i * 32 + dy; y < i * 32 + dy + 32; ++y)
    for (int x = j * 48 + dx; x < j * 48 + dx + 48; ++x) cell.push_back(SceneAt(scene, x, y));
  return cell;
}

TEST_F(ComposePasses, AFloorCellChangedBetweenFramesShowsItsNewTile) {
  state::SetCellText(1, 17, 17, 1, "17");  // screen cell (11, 11), clear of actors and bars
  graphics::ComposeFrame();
  auto scene = platform::ReadTexturePixels(platform::BackBuffer());
  const std::vector<Rgb> tile17 = CellPixels(scene, 11, 11);
  ASSERT_NE(CellPixels(scene, 12, 11), tile17);  // the two tiles look different

  state::SetCellText(1, 18, 17, 1, "17");  // screen cell (12, 11), nothing else changed
  graphics::ComposeFrame();
  scene = platform::ReadTexturePixels(platform::BackBuffer());
  EXPECT_EQ(CellPixels(scene, 12, 11), tile17);
}

TEST_F(ComposePasses, TheFloorSlidesWithTheScroll) {
  state::SetCellText(1, 17, 17, 1, "17");  // screen cell (11, 11) among grass
  graphics::ComposeFrame();
  const std::vector<Rgb> still =
      CellPixels(platform::ReadTexturePixels(platform::BackBuffer()), 11, 11);
  graphics::SetViewForStep(3);  // stepping south-east: the picture slides in from there
  graphics::ScrollX = 24;
  graphics::ScrollY = 16;
  graphics::ComposeFrame();
  auto scene = platform::ReadTexturePixels(platform::BackBuffer());
  EXPECT_EQ(CellPixels(scene, 11, 11, 24, 16), still);
  EXPECT_NE(CellPixels(scene, 11, 11), still);
}

TEST_F(ComposePasses, ATintedMonsterShowsItsFrameTimesItsTintAndTheCopyGoesWithTheFrames) {
  auto composeScene = [] {
    graphics::ComposeFrame();
    return platform::ReadTexturePixels(platform::BackBuffer());
  };
  state::MonsterInstance& chicken = state::Monsters[1];
  state::Occupancy.Set(14, 13, 0);
  const auto ground = composeScene();
  state::Occupancy.Set(14, 13, 1);
  const auto white = composeScene();
  const int liveWithFrame = platform::LiveTextureCount();
  chicken.R = chicken.B = 80;  // poisoned
  const auto tinted = composeScene();
  EXPECT_EQ(platform::LiveTextureCount(), liveWithFrame + 1);  // its tinted copy

  int chickenPixels = 0;
  for (int y = 100; y < 330; ++y)
    for (int x = 300; x < 530; ++x) {
      const Rgb g = SceneAt(ground, x, y), w = SceneAt(white, x, y), t = SceneAt(tinted, x, y);
      if (w == g) {
        ASSERT_EQ(t, g) << x << "," << y;
        continue;
      }
      ++chickenPixels;
      ASSERT_EQ(t, (Rgb{w.r * 80 / 255, w.g, w.b * 80 / 255})) << x << "," << y;
    }
  EXPECT_GT(chickenPixels, 100);

  composeScene();  // the copy is made once
  EXPECT_EQ(platform::LiveTextureCount(), liveWithFrame + 1);
  graphics::FlushMonsterFrames();
  EXPECT_EQ(platform::LiveTextureCount(), liveWithFrame - 1);
}

}  // namespace
