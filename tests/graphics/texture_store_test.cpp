// The texture store: lazy sets, the texture-failure rule and the hero's sheets.
#include "graphics/texture_store.h"

#include <gtest/gtest.h>

#include "platform/gfx.h"
#include "shell/shutdown.h"
#include "state/game_state.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;
using testing_support::WriteFile;

// Frame f gets x + f and a fixed y, so OffsetFile(280, 100, 7) gives frame 1 x = 101 and frame 280
// x = 380.
std::string OffsetFile(int frames, int x, int y) {
  std::string text;
  for (int f = 1; f <= frames; ++f)
    text += std::to_string(x + f) + "," + std::to_string(y) + "\r\n";
  return text;
}

class TextureStore : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test gets a fresh copy of the world, so files it rewrites never reach the next test.
    world_ = testing_support::CopyOfTestWorld();
    testing_support::OpenHeadlessDevice(world_);
    graphics::ReleaseAllTextures();
    state::ResetGameState();
  }
  void TearDown() override { graphics::ReleaseAllTextures(); }
  static void TearDownTestSuite() { testing_support::CloseHeadlessDevice(); }
  fs::path world_;
};

TEST_F(TextureStore, ReadsThePackEntryAsATexture) {
  // The path uses backslashes and its own letter case; "\\date\\Game" below reads the same entry.
  platform::Texture* orb = graphics::ReadPackTexture("\\DATE\\game", 9);
  ASSERT_NE(orb, nullptr);
  EXPECT_EQ(platform::TextureWidth(orb), 39);
  EXPECT_EQ(platform::TextureHeight(orb), 39);
  platform::DestroyTexture(orb);
}

TEST_F(TextureStore, AFailureWithMoreThan300MonsterFramesFlushesThemAndRetries) {
  // At 301 monster frames, which is more than 300, a failed creation flushes the monster frames,
  // sets the count to 0 and tries again.
  graphics::MonsterFrameCount = 301;
  platform::FailNextTextureCreations(2);  // the first try and its retry
  platform::Texture* t = graphics::ReadPackTexture("\\date\\Game", 9);
  EXPECT_NE(t, nullptr);
  EXPECT_EQ(graphics::MonsterFrameCount, 0);
  platform::DestroyTexture(t);
}

TEST_F(TextureStore, AFailureWith300MonsterFramesEndsTheGame) {
  // At exactly 300 there is no flush: the failure ends the program with kExitFatal and prints the
  // message box text.
  graphics::MonsterFrameCount = 300;
  platform::FailNextTextureCreations(2);
  testing::internal::CaptureStdout();
  try {
    graphics::ReadPackTexture("\\date\\Game", 9);
    ADD_FAILURE() << "the game went on";
  } catch (const shell::ProgramEnded& ended) {
    EXPECT_EQ(ended.exitCode, shell::kExitFatal);
  }
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("游戏纹理创建错误！纹理空间不足！或文件损坏！\\n\\n"
                     "您的机器可能不适合使用D3D模式！或您的系统设置有问题！\\n"
                     "仔细阅读本游戏的帮助文档可能会帮助您解决该问题。"),
            std::string::npos)
      << out;
}

TEST_F(TextureStore, BrokenDataEndsTheGameCleanly) {
  struct Case {
    const char* what;
    fs::path file;
    std::string content;
  };
  const Case cases[] = {
      {"missing index", "date/Game.Mxx", ""},
      {"index slot garbage", "date/Game.Mxx", std::string(200, 'x')},
      {"data truncated", "date/Game.dat", "BM"},
  };
  for (const Case& c : cases) {
    // Each case breaks its own fresh copy. An empty content means the file is deleted rather than
    // rewritten.
    fs::path world = testing_support::CopyOfTestWorld();
    testing_support::OpenHeadlessDevice(world);
    if (c.content.empty())
      fs::remove(world / c.file);
    else
      WriteFile(world / c.file, c.content);
    testing::internal::CaptureStdout();
    EXPECT_THROW(graphics::ReadPackTexture("\\date\\Game", 9), shell::ProgramEnded) << c.what;
    // Every breakage ends through ProgramEnded after a "box: " line on stdout.
    EXPECT_NE(testing::internal::GetCapturedStdout().find("box: "), std::string::npos) << c.what;
  }
}

TEST_F(TextureStore, ResidentTexturesLoadFromTheBuiltWorld) {
  graphics::LoadResidentTextures();
  EXPECT_NE(graphics::HeadFrame(280), nullptr);
  EXPECT_NE(graphics::DigitTexture(10), nullptr);
  EXPECT_NE(graphics::GameTexture(15), nullptr);
  EXPECT_NE(graphics::TzTexture(), nullptr);
  // Entry 8 of the game pack is not loaded as a resident texture.
  EXPECT_EQ(graphics::GameTexture(8), nullptr);  // not a resident entry
  EXPECT_EQ(graphics::MonsterOffset(119, 208).x, graphics::MonsterOffset(1, 1).x);
  // Set and frame numbers outside a loaded set return null instead of failing.
  EXPECT_EQ(graphics::NpcSheetFrame(0, 1), nullptr);  // numbers outside a set draw nothing
  EXPECT_EQ(graphics::MonsterFrame(120, 1), nullptr);
  graphics::ReleaseAllTextures();
  // Releasing everything leaves no texture counted.
  EXPECT_EQ(graphics::LoadedTextureCount(), 0);
}

TEST_F(TextureStore, RefreshHeroSheetsFollowsTheEquipment) {
  WriteFile(world_ / "date/Weapon/3.zb", OffsetFile(280, 100, 7));
  WriteFile(world_ / "date/Rpg/1.zb", OffsetFile(280, 200, 9));
  state::HeroItems[1].Name = "铁剑";
  state::HeroItems[1].Pic2 = 3;
  state::HeroItems[5].Name = "布衣";
  state::HeroItems[5].Pic2 = 1;
  // The weapon sheet follows slot 1's Pic2 and the body sheet follows slot 5's, each with its
  // offsets read from the .zb file: body frame 280 is 200 + 280 = 480.
  graphics::RefreshHeroSheets();
  EXPECT_EQ(graphics::WeaponPic, 3);
  EXPECT_EQ(graphics::WeaponOffsets[1].x, 101);
  EXPECT_EQ(graphics::BodyPic, 1);
  EXPECT_EQ(graphics::BodyOffsets[280].x, 480);

  // Taking the weapon off: no weapon sheet, the old offsets stay (nothing draws them).
  state::HeroItems[1] = state::ItemRecord{};
  // An empty slot 1 sets WeaponPic to 0 and does not read any offsets.
  graphics::RefreshHeroSheets();
  EXPECT_EQ(graphics::WeaponPic, 0);
  EXPECT_EQ(graphics::WeaponOffsets[1].x, 101);
}

TEST_F(TextureStore, AMissingOffsetFileEndsTheGame) {
  state::HeroItems[5].Pic2 = 77;  // no such body sheet in the test world
  // Stdout is captured only to keep the fatal message out of the test output.
  testing::internal::CaptureStdout();
  EXPECT_THROW(graphics::RefreshHeroSheets(), shell::ProgramEnded);
  testing::internal::GetCapturedStdout();
}

}  // namespace
