// Our own settings file, and the kept window scale a start chooses from it.
#include "shell/display_settings.h"

#include <gtest/gtest.h>

#include "data/user_settings.h"
#include "platform/gfx.h"
#include "platform/paths.h"
#include "shell/event_pump.h"
#include "shell/shutdown.h"
#include "shell/startup.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::WriteFile;

class UserSettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testing_support::MakeTempDir();
    platform::SetAppDir(dir_);
    data::ResetUserSettingsState();
  }
  void TearDown() override { data::ResetUserSettingsState(); }
  fs::path dir_;
};

// Keys nobody reads are kept in their place; lines that are not key=value, and read values out
// of their range, are rubbish, dropped at the rewrite so that the defaults hold.
TEST_F(UserSettingsFile, RubbishIsRewrittenWithDefaultsAndUnknownKeysStay) {
  WriteFile(dir_ / "Settings.cfg", "future.key=x y\nnot a setting\nvolume=250\r\n\nscale=2\n");
  data::LoadUserSettings();
  EXPECT_TRUE(data::UserSettingsNeedRewriting());
  EXPECT_EQ(data::GetUserSettingInt("volume", 80, 0, 100), 80);
  EXPECT_EQ(data::GetUserSettingInt("scale", 0, 1, 16), 2);
  EXPECT_EQ(data::GetUserSettingInt("absent", 7, 0, 100), 7);
  data::RewriteUserSettingsIfRubbish();
  EXPECT_EQ(ReadFile(dir_ / "Settings.cfg"), "future.key=x y\nscale=2\n");
  EXPECT_FALSE(data::UserSettingsNeedRewriting());
  EXPECT_FALSE(fs::exists(dir_ / "Config.cfg"));  // never inside the options file
}

TEST_F(UserSettingsFile, AGoodFileIsNeverRewrittenAndWritesKeepTheOrder) {
  WriteFile(dir_ / "Settings.cfg", "b=1\na=0\n");
  data::LoadUserSettings();
  EXPECT_TRUE(data::GetUserSettingFlag("b", false));
  EXPECT_FALSE(data::GetUserSettingFlag("a", true));
  EXPECT_FALSE(data::UserSettingsNeedRewriting());
  ASSERT_TRUE(data::SetUserSettings({{"a", "1"}, {"c", "F1"}}));
  EXPECT_EQ(ReadFile(dir_ / "Settings.cfg"), "b=1\na=1\nc=F1\n");
  ASSERT_TRUE(data::RemoveUserSettings({"b", "c"}));
  EXPECT_EQ(ReadFile(dir_ / "Settings.cfg"), "a=1\n");
}

// The scale's own file of earlier versions is carried over once, into the new file.
TEST_F(UserSettingsFile, TheOldScaleFileIsCarriedOver) {
  WriteFile(dir_ / "Scale.cfg", "scale=3\n");
  data::LoadUserSettings();
  EXPECT_EQ(shell::ReadDisplaySettings().scale, 3);
  EXPECT_EQ(ReadFile(dir_ / "Settings.cfg"), "scale=3\n");
}

TEST_F(UserSettingsFile, OnlyAWholeScaleFromOneToSixteenIsKept) {
  struct Case {
    const char* text;
    std::optional<int> scale;
    bool unreadable;
  } cases[] = {
      {"scale=2\n", 2, false},          {"scale=16\r\n", 16, false}, {"scale=1", 1, false},
      {"scale=0\n", std::nullopt, true}, {"scale=17\n", std::nullopt, true},
      {"scale=-2\n", std::nullopt, true}, {"scale=2x\n", std::nullopt, true},
      {"Scale=2\n", std::nullopt, false}, {"", std::nullopt, false},
  };
  for (const Case& c : cases) {
    WriteFile(dir_ / "Settings.cfg", c.text);
    data::LoadUserSettings();
    shell::DisplaySettings read = shell::ReadDisplaySettings();
    EXPECT_EQ(read.scale, c.scale) << c.text;
    EXPECT_EQ(read.unreadable, c.unreadable) << c.text;
  }
  ASSERT_TRUE(shell::WriteDisplayScale(3));
  data::LoadUserSettings();
  EXPECT_EQ(shell::ReadDisplaySettings().scale, 3);
}

// A start reads the kept scale, a scale on the command line is the new choice, and a file of
// rubbish is rewritten with the scale used (headless: as asked, else 1).
TEST_F(UserSettingsFile, AStartUsesTheKeptScaleAndRewritesRubbish) {
  fs::path world = testing_support::CopyOfTestWorld();
  platform::SetAppDir(world);
  struct Case {
    const char* file;          // nullptr: no file
    std::optional<int> asked;  // --scale
    int used;
    const char* after;  // nullptr: still no file
  } cases[] = {
      {nullptr, std::nullopt, 1, nullptr},
      {"scale=2\n", std::nullopt, 2, "scale=2\n"},
      {"scale=2\n", 3, 3, "scale=3\n"},
      {"scale=rubbish\n", std::nullopt, 1, "scale=1\n"},
      {"rubbish\n", std::nullopt, 1, ""},
  };
  for (const Case& c : cases) {
    std::error_code ec;
    fs::remove(world / "Settings.cfg", ec);
    if (c.file) WriteFile(world / "Settings.cfg", c.file);
    shell::DemoError error;
    shell::StartPlayback(*shell::ParseDemo("1 end\n", error));  // ends in the first fade
    shell::SetBoxesAnswerThemselves(true);
    try {
      shell::StartProgram({false, true, c.asked});
    } catch (const shell::ProgramEnded&) {
    }
    EXPECT_EQ(platform::WindowScale(), c.used);
    EXPECT_EQ(c.after ? ReadFile(world / "Settings.cfg") : std::string(), c.after ? c.after : "")
        << (c.file ? c.file : "(none)");
    EXPECT_EQ(fs::exists(world / "Settings.cfg"), c.after != nullptr);
    shell::ReleaseGraphics();
    shell::StartLiveInput();
  }
}

}  // namespace
