// Screen effects: slots, each kind's lifetime, picture and place, sounds, and the
// transformation by a spirit item with its end by time and by a save.
#include "graphics/screen_effects.h"

#include <gtest/gtest.h>

#include "audio/sound.h"
#include "graphics/compose.h"
#include "graphics/texture_store.h"
#include "magic/effects.h"
#include "magic/transformation.h"
#include "platform/gfx.h"
#include "platform/paths.h"
#include "platform/sound_device.h"
#include "sim/stats.h"
#include "state/game_state.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;
using graphics::AddScreenEffect;
using state::Hero;
using state::ScreenEffects;

// A 4 × 4 uncompressed true-colour TGA of one colour, top row first.
std::string MakeTga(uint8_t r, uint8_t g, uint8_t b) {
  // The 18-byte header starts zeroed. Byte 2 is the image type, bytes 12 and 14 are the low bytes
  // of the width and the height, byte 16 is 24 bits per pixel, and bit 0x20 of byte 17 puts the
  // top row first. The 16 pixels then follow in blue, green, red order.
  std::string tga(18, '\0');
  tga[2] = 2;  // uncompressed true colour
  tga[12] = 4;
  tga[14] = 4;
  tga[16] = 24;
  tga[17] = 0x20;  // rows from the top
  for (int p = 0; p < 16; ++p)
    tga += {static_cast<char>(b), static_cast<char>(g), static_cast<char>(r)};
  return tga;
}

// Picture i of kind k is one colour that names both.
platform::Colour PictureColour(int kind, int picture) {
  // Green is 20 × kind and blue is 25 × picture, so kind 3, picture 2 draws as (200, 60, 50). A
  // sampled pixel therefore shows which kind and which picture was drawn.
  return {200, static_cast<uint8_t>(20 * kind), static_cast<uint8_t>(25 * picture), 255};
}

struct Pixel {
  int r, g, b;
  bool operator==(const Pixel&) const = default;
};

Pixel SceneAt(int x, int y) {
  // The whole back buffer is read again on each call. Pixels are 4 bytes each, in rows of
  // kScreenWidth.
  static std::vector<uint8_t> scene;
  scene = platform::ReadTexturePixels(platform::BackBuffer());
  size_t i = (static_cast<size_t>(y) * platform::kScreenWidth + x) * 4;
  return {scene[i], scene[i + 1], scene[i + 2]};
}

void RunFrames(int frames) {
  for (int f = 0; f < frames; ++f) graphics::RunScreenEffects();
}

class ScreenEffectsTest : public ::testing::Test {
 protected:
  // Runs once for the whole suite on one copied world. It writes a picture for every frame of
  // kinds 1 to 10, gives form sheets 101 to 107 the cloth robe's pack, index and offsets, and adds
  // the two sound files the effects play.
  static void SetUpTestSuite() {
    world_ = testing_support::CopyOfTestWorld().string();
    const fs::path world(world_);
    for (int kind = 1; kind <= 10; ++kind)
      for (int i = 1; i <= graphics::SpFrameCount(kind); ++i) {
        const platform::Colour c = PictureColour(kind, i);
        testing_support::WriteFile(
            world / ("date/mgc/sp" + std::to_string(kind)) / (std::to_string(i) + ".tga"),
            MakeTga(c.r, c.g, c.b));
      }
    // The forms wear copies of the cloth robe's sheet; the sounds are copies of a click.
    for (int form = 101; form <= 107; ++form)
      for (const char* ending : {".Mxx", ".dat", ".zb"})
        fs::copy_file(world / ("date/Rpg/1" + std::string(ending)),
                      world / ("date/Rpg/" + std::to_string(form) + ending),
                      fs::copy_options::overwrite_existing);
    for (const char* sound : {"升级.wav", "变身.wav"})
      fs::copy_file(world / "Sound/按键1.wav", world / "Sound" / sound,
                    fs::copy_options::overwrite_existing);
  }
  static void TearDownTestSuite() { testing_support::CloseHeadlessDevice(); }

  // The device is reopened and the caches are dropped before the state is reset, so each test
  // loads its files afresh. The cloth robe in slot 5 makes BodyPic 1 before any transformation.
  void SetUp() override {
    testing_support::OpenHeadlessDevice(world_);
    platform::ForgetResolvedPaths();
    graphics::ReleaseAllTextures();
    state::ResetGameState();
    graphics::ClearScreenEffects();
    state::GameLevel = 1;
    state::HeroItems[5].Name = "布衣";
    state::HeroItems[5].Pic2 = 1;
    graphics::RefreshHeroSheets();
    Hero.ZhiYe = "法师";
    Hero.HP = 50, Hero.HpMax = 60, Hero.Mp = 30, Hero.MpMax = 40;
    Hero.Dc = 3, Hero.DcMax = 8, Hero.Mc = 5, Hero.McMax = 12;
    Hero.Df = 2, Hero.DfMax = 6, Hero.Mf = 1, Hero.MfMax = 4;
    Hero.Nb = 3, Hero.Acc = 7, Hero.DcSpeed = 1, Hero.XiHP = 1, Hero.MaBi = 2, Hero.zd = 2;
    Hero.Luck = 4;
    // own_ takes its snapshot after every value is set, so ExpectOwnValues compares against
    // exactly these numbers.
    own_ = Hero;
    graphics::ScrollX = 0;
    graphics::ScrollY = 0;
  }
  void TearDown() override {
    graphics::ClearScreenEffects();
    graphics::ReleaseAllTextures();
  }

  // Every fighting value the transformation replaces is the hero's own again.
  void ExpectOwnValues() {
    EXPECT_EQ(Hero.Dc, own_.Dc);
    EXPECT_EQ(Hero.DcMax, own_.DcMax);
    EXPECT_EQ(Hero.Mc, own_.Mc);
    EXPECT_EQ(Hero.McMax, own_.McMax);
    EXPECT_EQ(Hero.Df, own_.Df);
    EXPECT_EQ(Hero.DfMax, own_.DfMax);
    EXPECT_EQ(Hero.Mf, own_.Mf);
    EXPECT_EQ(Hero.MfMax, own_.MfMax);
    EXPECT_EQ(Hero.Nb, own_.Nb);
    EXPECT_EQ(Hero.Acc, own_.Acc);
    EXPECT_EQ(Hero.DcSpeed, own_.DcSpeed);
    EXPECT_EQ(Hero.XiHP, own_.XiHP);
    EXPECT_EQ(Hero.MaBi, own_.MaBi);
    EXPECT_EQ(Hero.zd, own_.zd);
    EXPECT_EQ(graphics::BodyPic, 1);
    EXPECT_FALSE(magic::HeroTransformed());
  }

  static inline std::string world_;
  state::PlayerRecord own_;
};

// Slots are counted from 1. Filling every slot with kind 4 at x = i leaves each slot's X equal to
// its number.
TEST_F(ScreenEffectsTest, AnEffectTakesTheFirstFreeSlotAndIsDroppedWhenAllAreBusy) {
  EXPECT_FALSE(AddScreenEffect(0, 1, 1, 0));  // kinds that cannot be shown take no slot
  EXPECT_FALSE(AddScreenEffect(11, 1, 1, 0));
  for (int i = 1; i <= state::kScreenEffectCount; ++i) EXPECT_TRUE(AddScreenEffect(4, i, 2, 0));
  EXPECT_FALSE(AddScreenEffect(1, 0, 0, 0));
  // Emptying slot 7 checks that a new effect takes the first free slot rather than one past the
  // last used.
  ScreenEffects[7] = {};
  EXPECT_TRUE(AddScreenEffect(3, 30, 40, 2));
  const state::ScreenEffect& e = ScreenEffects[7];
  EXPECT_EQ(e.EffectKind, 3);
  EXPECT_EQ(e.X, 30);
  EXPECT_EQ(e.Y, 40);
  EXPECT_EQ(e.Param, 2);
  EXPECT_EQ(e.Tick, 0);
  // Slot 8 is untouched and still holds X = 8 from the fill.
  EXPECT_EQ(ScreenEffects[8].X, 8);
}

TEST_F(ScreenEffectsTest, EachKindRunsItsFramesAndThenFreesItsSlot) {
  struct Case {
    int kind, frames;  // frames until the slot is free
  };
  const Case cases[] = {{1, 47}, {2, 23}, {3, 101}, {4, 23}, {5, 20},
                        {6, 23}, {7, 23}, {8, 23},  {9, 29}, {10, 20}};
  for (const Case& c : cases) {
    graphics::ClearScreenEffects();
    ASSERT_TRUE(AddScreenEffect(c.kind, 10, 10, 0));
    // The buff-end puff (kind 2) advances only under RunBuffEndEffects. The slot must still be
    // busy after frames − 1 steps and free after the next one.
    auto step = c.kind == 2 ? graphics::RunBuffEndEffects : graphics::RunScreenEffects;
    for (int f = 1; f < c.frames; ++f) step();
    EXPECT_EQ(ScreenEffects[1].EffectKind, c.kind) << "kind " << c.kind;
    step();
    EXPECT_EQ(ScreenEffects[1].EffectKind, 0) << "kind " << c.kind;
  }
}

TEST_F(ScreenEffectsTest, TheBuffEndPuffAndTheOtherKindsAreSteppedByTheirOwnPass) {
  AddScreenEffect(2, 0, 0, 0);
  AddScreenEffect(4, 10, 10, 0);
  // One pass each shows that each runner steps only its own kinds: slot 1 holds kind 2 and slot 2
  // holds kind 4.
  graphics::RunScreenEffects();
  EXPECT_EQ(ScreenEffects[1].Tick, 0);
  EXPECT_EQ(ScreenEffects[2].Tick, 1);
  graphics::RunBuffEndEffects();
  EXPECT_EQ(ScreenEffects[1].Tick, 1);
  EXPECT_EQ(ScreenEffects[2].Tick, 1);
}

TEST_F(ScreenEffectsTest, ParalysisSparksCycleTheirFourPicturesEveryFiveFrames) {
  AddScreenEffect(3, 10, 10, 0);
  std::vector<int> params;
  for (int f = 1; f <= 25; ++f) {
    graphics::RunScreenEffects();
    if (f % 5 == 0) params.push_back(ScreenEffects[1].Param);
  }
  // After 5, 10, 15, 20 and 25 frames Param reads 1, 2, 3, 0 and 1 again, so it wraps after
  // picture 3.
  EXPECT_EQ(params, (std::vector<int>{1, 2, 3, 0, 1}));
}

TEST_F(ScreenEffectsTest, EachKindDrawsItsPictureAtItsPlace) {
  // The view: camera at (20, 30), sliding by (6, -4); cell effects belong to cell (25, 36),
  // whose cell point is (5 × 48 + 6, 6 × 32 − 4) = (246, 188).
  state::CamX = 20;
  state::CamY = 30;
  graphics::ScrollX = 6;
  graphics::ScrollY = -4;
  struct Case {
    int kind, x, y, frames, picture, left, top;
  };
  const Case cases[] = {
      {1, 0, 0, 7, 2, 320, 120},   {2, 0, 0, 9, 3, 308, 200},  {3, 25, 36, 10, 3, 186, 108},
      {4, 25, 36, 6, 3, 186, 108}, {5, 25, 36, 4, 2, 166, 98}, {6, 25, 36, 22, 8, 171, 68},
      {7, 25, 36, 3, 2, 161, 58},  {8, 0, 0, 10, 4, 302, 150}, {9, 25, 36, 20, 1, 158, 76},
      {10, 8, 8, 3, 2, 328, 134},  // on the view, not slid
  };
  for (const Case& c : cases) {
    graphics::ClearScreenEffects();
    AddScreenEffect(c.kind, c.x, c.y, 0);
    auto step = c.kind == 2 ? graphics::RunBuffEndEffects : graphics::RunScreenEffects;
    for (int f = 1; f < c.frames; ++f) step();
    // The scene is cleared just before the checked frame, so only that frame's drawing shows.
    platform::ClearScene({0, 0, 0, 255});
    step();
    const platform::Colour want = PictureColour(c.kind, c.picture);
    EXPECT_EQ(SceneAt(c.left, c.top), (Pixel{want.r, want.g, want.b})) << "kind " << c.kind;
    // The pixel at (left, top) and the one 3 further in both carry the picture colour, and the
    // pixel diagonally outside is black. This pins the 4 × 4 picture's corner to exactly (left,
    // top).
    EXPECT_EQ(SceneAt(c.left + 3, c.top + 3), (Pixel{want.r, want.g, want.b})) << "kind " << c.kind;
    EXPECT_EQ(SceneAt(c.left - 1, c.top - 1), (Pixel{0, 0, 0})) << "kind " << c.kind;
  }
}

TEST_F(ScreenEffectsTest, TheTransformationShowsItsPicturesOnlyForItsFirst23Frames) {
  AddScreenEffect(8, 0, 0, 2);
  RunFrames(23);
  platform::ClearScene({0, 0, 0, 255});
  RunFrames(1);
  EXPECT_EQ(SceneAt(297, 155), (Pixel{0, 0, 0}));
  // With a form given (Param 2) the slot outlives the 23 frames of pictures and keeps kind 8 while
  // drawing nothing.
  EXPECT_EQ(ScreenEffects[1].EffectKind, 8);
}

TEST_F(ScreenEffectsTest, TheGlowAndTheTransformationPlayTheirSoundsOnlyWithSoundOn) {
  audio::OpenSound();
  ASSERT_TRUE(platform::SoundDeviceIsOpen());
  platform::RecordSoundPlays(true);
  // Taking the records once empties whatever was recorded before, so the counts below see only
  // these effects.
  platform::TakeRecordedSoundPlays();
  state::Options.SoundOn = true;
  AddScreenEffect(1, 0, 0, 0);
  AddScreenEffect(8, 0, 0, 0);
  RunFrames(1);
  auto plays = platform::TakeRecordedSoundPlays();
  // The glow sounds on its first frame and the transformation on its second, each only once.
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].File.filename(), "升级.wav");
  RunFrames(1);
  plays = platform::TakeRecordedSoundPlays();
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].File.filename(), "变身.wav");
  RunFrames(20);
  EXPECT_TRUE(platform::TakeRecordedSoundPlays().empty());

  graphics::ClearScreenEffects();
  state::Options.SoundOn = false;
  AddScreenEffect(1, 0, 0, 0);
  AddScreenEffect(8, 0, 0, 0);
  RunFrames(3);
  EXPECT_TRUE(platform::TakeRecordedSoundPlays().empty());
  platform::RecordSoundPlays(false);
  audio::CloseSound();
}

TEST_F(ScreenEffectsTest, ASpiritTransformsTheHeroAtTheTwelfthFrameFor900Frames) {
  // Param 3 picks form 3, whose sheet is number 103.
  ASSERT_TRUE(AddScreenEffect(8, 0, 0, 3));  // 恶蛆之灵
  EXPECT_TRUE(graphics::TransformationEffectRunning());
  RunFrames(11);
  ExpectOwnValues();
  RunFrames(1);
  EXPECT_TRUE(magic::HeroTransformed());
  EXPECT_EQ(Hero.Dc, 10);
  EXPECT_EQ(Hero.DcMax, 25);
  EXPECT_EQ(Hero.Df, 3);
  EXPECT_EQ(Hero.DfMax, 8);
  EXPECT_EQ(Hero.Mf, 3);
  EXPECT_EQ(Hero.MfMax, 8);
  EXPECT_EQ(Hero.Nb, 2);
  EXPECT_EQ(Hero.XiHP, 0);
  EXPECT_EQ(Hero.MaBi, 0);
  EXPECT_EQ(Hero.Acc, 10);
  EXPECT_EQ(Hero.DcSpeed, 5);
  EXPECT_EQ(Hero.zd, 0);
  EXPECT_EQ(Hero.Mc, 0);
  EXPECT_EQ(Hero.McMax, 0);
  // Luck is not among the replaced values and keeps the hero's 4. The panel shows the new Dc as
  // "10-25".
  EXPECT_EQ(Hero.Luck, 4);
  EXPECT_EQ(graphics::BodyPic, 103);
  EXPECT_EQ(sim::HeroPanel.Ldc, "10-25");

  Hero.HP = 20;  // what happens to him meanwhile stays
  // 913 − 12 − 1 = 900 more frames brings the count to frame 912, and the form still holds.
  RunFrames(913 - 12 - 1);
  EXPECT_TRUE(magic::HeroTransformed());
  RunFrames(1);  // the twelfth frame after the wrap at 901
  ExpectOwnValues();
  EXPECT_EQ(Hero.HP, 20);
  EXPECT_EQ(sim::HeroPanel.Ldc, "3-8");
  // Param is cleared at the change back, so the replayed animation's twelfth frame applies no
  // form.
  EXPECT_EQ(ScreenEffects[1].Param, 0);
  RunFrames(10);
  // 913 + 10 = 923 frames; the slot frees on frame 924, which is 901 + 23.
  EXPECT_EQ(ScreenEffects[1].EffectKind, 8);  // the animation plays out once more
  RunFrames(1);
  EXPECT_EQ(ScreenEffects[1].EffectKind, 0);
  EXPECT_FALSE(graphics::TransformationEffectRunning());
}

TEST_F(ScreenEffectsTest, SavingWhileTransformedGivesBackTheHerosOwnValuesFirst) {
  AddScreenEffect(8, 0, 0, 7);
  RunFrames(40);
  ASSERT_EQ(Hero.DcMax, 90);
  // The save puts the hero's own values back and restarts the effect at Tick 0 with Param 0. Its
  // pictures then replay without a form.
  magic::TakeOutTemporaryEffects();
  ExpectOwnValues();
  EXPECT_EQ(ScreenEffects[1].Tick, 0);
  EXPECT_EQ(ScreenEffects[1].Param, 0);
  magic::TakeOutTemporaryEffects();  // a second save changes nothing
  ExpectOwnValues();
  // The replayed animation's twelfth frame does not turn the hero into anything.
  RunFrames(22);
  ExpectOwnValues();
  // The slot frees on the 23rd replayed frame, as an effect with no form does.
  RunFrames(1);
  EXPECT_EQ(ScreenEffects[1].EffectKind, 0);
}

TEST_F(ScreenEffectsTest, ASaveBeforeTheTwelfthFrameLeavesTheSpiritToAct) {
  AddScreenEffect(8, 0, 0, 1);
  RunFrames(5);
  magic::TakeOutTemporaryEffects();
  // Before frame 12 no form is in force yet, so the save leaves Tick and Param as they were.
  EXPECT_EQ(ScreenEffects[1].Tick, 5);
  EXPECT_EQ(ScreenEffects[1].Param, 1);
  RunFrames(7);
  EXPECT_TRUE(magic::HeroTransformed());
  // XiHP 10 is form 1's value, applied at the twelfth frame as usual.
  EXPECT_EQ(Hero.XiHP, 10);
}

TEST_F(ScreenEffectsTest, EffectsWithoutAFormOrBesideARunningFormChangeNothing) {
  // A monster whose ActType is 8 shows the transformation's pictures at the hero: no form.
  Hero.Mc = Hero.McMax = 0;
  // own_ is taken again so the check compares against the lowered Mc.
  own_ = Hero;
  AddScreenEffect(8, 27, 31, 0);
  RunFrames(23);
  ExpectOwnValues();
  EXPECT_EQ(ScreenEffects[1].EffectKind, 0);

  // A second spirit effect while a form is in force only plays out.
  AddScreenEffect(8, 0, 0, 4);
  RunFrames(12);
  // Form 4 is now in force (sheet 104).
  ASSERT_EQ(Hero.DcMax, 50);
  AddScreenEffect(8, 0, 0, 7);
  RunFrames(12);
  // Slot 2's twelfth frame leaves the running form's values and sheet as they were.
  EXPECT_EQ(Hero.DcMax, 50);
  EXPECT_EQ(graphics::BodyPic, 104);
  RunFrames(11);
  // Slot 2 frees after 12 + 11 = 23 frames, while slot 1 stays busy because its form is still
  // running.
  EXPECT_EQ(ScreenEffects[2].EffectKind, 0);
  EXPECT_EQ(ScreenEffects[1].EffectKind, 8);
}

TEST_F(ScreenEffectsTest, ALevelUpWhileTransformedKeepsItsDefenceAfterTheChangeBack) {
  AddScreenEffect(8, 0, 0, 5);
  RunFrames(12);
  Hero.Df += 1;  // the level-up of every fifteenth level
  Hero.DfMax += 1;
  // RaiseSnapshotDefence adds the level-up to the saved values, so EndTransformation gives back
  // the own defence plus 1.
  magic::RaiseSnapshotDefence(1, 1);
  magic::EndTransformation();
  EXPECT_EQ(Hero.Df, own_.Df + 1);
  EXPECT_EQ(Hero.DfMax, own_.DfMax + 1);
  magic::RaiseSnapshotDefence(1, 1);  // not transformed: nothing to keep
  // The call made after the form ended left the snapshot at own_.Df + 1.
  EXPECT_EQ(magic::TransformSnapshot.Df, own_.Df + 1);
}

TEST(TransformForms, TheSevenFormsAndTheirItems) {
  // Forms are numbered 1 to 7; numbers outside that range find none.
  EXPECT_EQ(magic::FindTransformForm(0), nullptr);
  EXPECT_EQ(magic::FindTransformForm(8), nullptr);
  const magic::TransformForm* bat = magic::FindTransformForm(1);
  ASSERT_NE(bat, nullptr);
  EXPECT_STREQ(bat->Item, "蝙蝠之灵");
  EXPECT_EQ(bat->XiHP, 10);
  const magic::TransformForm* demon = magic::FindTransformForm(7);
  ASSERT_NE(demon, nullptr);
  EXPECT_STREQ(demon->Item, "血魔之灵");
  EXPECT_EQ(demon->MfMax, 25);
  EXPECT_EQ(demon->MaBi, 3);
}

}  // namespace
