// Tests of the sound effects: the ring of game-sound channels, missing files and the click
// channel, on the dummy audio driver with the clicks worldgen built for the test world.
#include "audio/sound.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/paths.h"
#include "platform/sound_device.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;

class Sound : public testing::Test {
 protected:
  // A data folder whose Sound folder holds ten waves "1.wav" .. "10.wav" (copies of a click).
  void SetUp() override {
    const fs::path dir = testing_support::MakeTempDir();
    fs::create_directories(dir / "Sound");
    for (int n = 1; n <= 10; ++n)
      fs::copy_file(testing_support::TestWorld() / "Sound" / "按键1.wav",
                    dir / "Sound" / (std::to_string(n) + ".wav"));
    fs::copy_file(testing_support::TestWorld() / "Sound" / "按键2.wav",
                  dir / "Sound" / "按键2.wav");
    platform::SetAppDir(dir);
    platform::ForgetResolvedPaths();
    audio::SoundChannels = 8;
    audio::SoundChannel = 0;
    audio::OpenSound();
    ASSERT_TRUE(platform::SoundDeviceIsOpen());
    platform::RecordSoundPlays(true);
  }

  void TearDown() override {
    platform::RecordSoundPlays(false);
    audio::CloseSound();
  }

  static std::string Wave(int n) { return "Sound\\" + std::to_string(n) + ".wav"; }
};

// The channels and files of the recorded plays, "channel:file" each.
std::vector<std::string> TakePlays() {
  std::vector<std::string> plays;
  for (const platform::SoundPlay& play : platform::TakeRecordedSoundPlays())
    plays.push_back(std::to_string(play.Channel) + ":" + play.File.filename().string());
  return plays;
}

TEST_F(Sound, EffectsRunRoundTheRingAndTheTenthCutsTheFirst) {
  for (int n = 1; n <= 10; ++n) audio::PlayEffect(Wave(n));
  EXPECT_EQ(TakePlays(),
            (std::vector<std::string>{"1:1.wav", "2:2.wav", "3:3.wav", "4:4.wav", "5:5.wav",
                                      "6:6.wav", "7:7.wav", "8:8.wav", "0:9.wav", "1:10.wav"}));
  EXPECT_EQ(audio::SoundChannel, 1);
  EXPECT_EQ(platform::SoundChannelFile(1).filename(), "10.wav");
  EXPECT_EQ(platform::SoundChannelFile(0).filename(), "9.wav");
}

TEST_F(Sound, AMissingFilePlaysNothingLeavesItsChannelClosedAndTheRingMovesOn) {
  for (int n = 1; n <= 9; ++n) audio::PlayEffect(Wave(n));  // channel 0 is the last used
  TakePlays();
  audio::PlayEffect("Sound\\无此声.wav");  // channel 1, which held "1.wav"
  audio::PlayEffect(Wave(10));
  EXPECT_EQ(TakePlays(), std::vector<std::string>{"2:10.wav"});
  EXPECT_TRUE(platform::SoundChannelFile(1).empty());
}

TEST_F(Sound, AZeroRingSizeBecomesOne) {
  struct Case {
    int channels, lastUsed, expected;
  };
  const Case cases[] = {{0, 0, 1}, {0, 1, 0}, {8, 7, 8}, {8, 8, 0}};
  for (const Case& c : cases) {
    audio::SoundChannels = c.channels;
    audio::SoundChannel = c.lastUsed;
    audio::PlayEffect(Wave(1));
    EXPECT_EQ(audio::SoundChannel, c.expected) << c.channels << " " << c.lastUsed;
    EXPECT_EQ(audio::SoundChannels, c.channels == 0 ? 1 : c.channels);
  }
}

TEST_F(Sound, ClicksPlayOnTheirOwnChannelAndANewClickCutsTheLast) {
  audio::PlayEffect(Wave(1));
  audio::PlayClick("sound\\按键2.WAV");  // data paths ignore case
  audio::PlayClick("Sound\\3.wav");
  audio::PlayClick("Sound\\无此声.wav");
  EXPECT_EQ(TakePlays(), (std::vector<std::string>{"1:1.wav", "9:按键2.wav", "9:3.wav"}));
  EXPECT_TRUE(platform::SoundChannelFile(platform::kClickChannel).empty());
  EXPECT_EQ(audio::SoundChannel, 1);  // clicks leave the ring alone
  EXPECT_EQ(platform::SoundChannelFile(1).filename(), "1.wav");
}

TEST(SoundDevice, ClosedDevicePlaysNothing) {
  audio::CloseSound();
  platform::RecordSoundPlays(true);
  audio::PlayEffect("Sound\\按键1.wav");
  audio::PlayClick("Sound\\按键1.wav");
  EXPECT_TRUE(platform::TakeRecordedSoundPlays().empty());
  platform::RecordSoundPlays(false);
}

}  // namespace
