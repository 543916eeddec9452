// The kept window scale: its file, rubbish in it, and the scale a start chooses from it.
#include "shell/display_settings.h"

#include <gtest/gtest.h>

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

TEST(DisplaySettings, OnlyAWholeScaleFromOneToSixteenIsRead) {
  struct Case {
    const char* text;
    std::optional<int> scale;
  } cases[] = {
      {"scale=2\n", 2},
      {"scale=16\r\n", 16},
      {"scale=1", 1},
      {"scale=0\n", std::nullopt},
      {"scale=17\n", std::nullopt},
      {"scale=-2\n", std::nullopt},
      {"scale=2x\n", std::nullopt},
      {"Scale=2\n", std::nullopt},
      {"", std::nullopt},
      {"\x01\xff", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(shell::ParseDisplayScale(c.text), c.scale) << c.text;
}

class DisplaySettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testing_support::MakeTempDir();
    platform::SetAppDir(dir_);
  }
  fs::path dir_;
};

TEST_F(DisplaySettingsFile, AMissingFileKeepsNoChoiceAndRubbishIsMarkedForRewriting) {
  shell::DisplaySettings none = shell::ReadDisplaySettings();
  EXPECT_EQ(none.scale, std::nullopt);
  EXPECT_FALSE(none.unreadable);

  WriteFile(dir_ / "Scale.cfg", "scale=many\n");
  shell::DisplaySettings rubbish = shell::ReadDisplaySettings();
  EXPECT_EQ(rubbish.scale, std::nullopt);
  EXPECT_TRUE(rubbish.unreadable);

  ASSERT_TRUE(shell::WriteDisplayScale(3));
  EXPECT_EQ(ReadFile(dir_ / "Scale.cfg"), "scale=3\n");
  EXPECT_EQ(shell::ReadDisplaySettings().scale, 3);
  EXPECT_FALSE(fs::exists(dir_ / "Config.cfg"));  // never inside the options file
}

// A start reads the kept scale, a scale on the command line is the new choice, and a file of
// rubbish is rewritten with the scale used (headless: as asked, else 1).
TEST_F(DisplaySettingsFile, AStartUsesTheKeptScaleAndRewritesRubbish) {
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
      {"rubbish", std::nullopt, 1, "scale=1\n"},
  };
  for (const Case& c : cases) {
    std::error_code ec;
    fs::remove(world / "Scale.cfg", ec);
    if (c.file) WriteFile(world / "Scale.cfg", c.file);
    shell::DemoError error;
    shell::StartPlayback(*shell::ParseDemo("1 end\n", error));  // ends in the first fade
    shell::SetBoxesAnswerThemselves(true);
    try {
      shell::StartProgram({false, true, c.asked});
    } catch (const shell::ProgramEnded&) {
    }
    EXPECT_EQ(platform::WindowScale(), c.used);
    EXPECT_EQ(c.after ? ReadFile(world / "Scale.cfg") : std::string(), c.after ? c.after : "")
        << (c.file ? c.file : "(none)");
    EXPECT_EQ(fs::exists(world / "Scale.cfg"), c.after != nullptr);
    shell::ReleaseGraphics();
    shell::StartLiveInput();
  }
}

}  // namespace
