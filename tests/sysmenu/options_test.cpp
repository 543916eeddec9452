// The options file: reading lines of every shape, the defaults, and the rewrite by rename.
#include "sysmenu/options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "platform/paths.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing_support::ReadFile;
using testing_support::WriteFile;

// Items 1 and 5 are on: the sound and the damage numbers.
constexpr const char* kDefaultsLine = "1,0,0,0,1,0,0,0";

// Only file names are listed, so a test can check that no temporary file is left behind.
std::set<std::string> FilesIn(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename());
  return names;
}

class OptionsFile : public ::testing::Test {
 protected:
  // Each test gets a fresh folder as the app folder, so no Config.cfg from another test is found.
  void SetUp() override {
    dir = testing_support::MakeTempDir();
    platform::SetAppDir(dir);
    state::Options = {};
  }
  void TearDown() override { state::Options = {}; }
  fs::path dir;
};

TEST_F(OptionsFile, TheTableFollowsTheFileOrder) {
  EXPECT_EQ(std::string(sysmenu::OptionItems[0].Caption), "游戏音效");
  EXPECT_EQ(std::string(sysmenu::OptionItems[7].Control), "LshowID");
  for (int k = 0; k < sysmenu::kOptionCount; ++k) {
    state::Options = {};
    // Flag is a pointer to a member of OptionFlags, so each row of the table switches its own
    // field.
    state::Options.*sysmenu::OptionItems[k].Flag = true;
    std::string expected = "0,0,0,0,0,0,0,0";
    // Item k is the character at 2k in the line; for example, k = 3 gives "0,0,0,1,0,0,0,0".
    expected[2 * k] = '1';
    EXPECT_EQ(sysmenu::OptionsLine(), expected) << sysmenu::OptionItems[k].Control;
  }
  state::Options = sysmenu::DefaultOptions();
  EXPECT_EQ(sysmenu::OptionsLine(), kDefaultsLine);
}

TEST_F(OptionsFile, TheDefaultsLineGivesSoundAndDamageNumbersOnly) {
  WriteFile(dir / "Config.cfg", "1,0,0,0,1,0,0,0\r\n");
  // This leftover true shows that ReadOptions sets every flag from the file.
  state::Options.ShowHeroId = true;  // left over from before: the file decides
  sysmenu::ReadOptions();
  const state::OptionFlags& o = state::Options;
  EXPECT_TRUE(o.SoundOn && o.ShowDamage);
  EXPECT_FALSE(o.ShowMonsterHp || o.ShowItemNames || o.AutoPickup || o.MagicLock || o.ShowMinimap ||
               o.ShowHeroId);
}

TEST_F(OptionsFile, EachItemIsOnUnlessItIsZeroAndMissingOrUnreadableItemsTakeTheirDefaults) {
  struct Case {
    const char* what;
    std::string file;
    const char* options;
  };
  // Worked cases: "0,1,1" fills items 4 to 8 with the defaults, so item 5 is on. In "0,,1,,,1,,"
  // the empty item 5 takes its default 1. The bare line feed ends the first line after " 0 ,\t1",
  // and the blanks around the digits are ignored.
  const Case cases[] = {
      {"all on", "1,1,1,1,1,1,1,1\r\n", "1,1,1,1,1,1,1,1"},
      {"all off", "0,0,0,0,0,0,0,0\r\n", "0,0,0,0,0,0,0,0"},
      {"2 counts as on", "0,2,0,0,0,0,0,0\r\n", "0,1,0,0,0,0,0,0"},
      {"words count as on", "0,yes,0,0,0,0,0,0\r\n", "0,1,0,0,0,0,0,0"},
      {"short line", "0,1,1\r\n", "0,1,1,0,1,0,0,0"},
      {"empty items", "0,,1,,,1,,\r\n", "0,0,1,0,1,1,0,0"},
      {"control bytes", "\x01\x7f,\0,0,1,0,0,0,0\r\n"s, "1,0,0,1,0,0,0,0"},
      {"empty file", "", kDefaultsLine},
      {"blanks and a bare line feed", " 0 ,\t1\n0,0,0,0,0,0\n", "0,1,0,0,1,0,0,0"},
      {"only the first line counts", "0\r\n1,1,1,1,1,1,1,1\r\n", "0,0,0,0,1,0,0,0"},
      {"extra items are ignored", "0,0,0,0,0,0,0,0,1\r\n", "0,0,0,0,0,0,0,0"},
  };
  for (const Case& c : cases) {
    WriteFile(dir / "Config.cfg", c.file);
    sysmenu::ReadOptions();
    EXPECT_EQ(sysmenu::OptionsLine(), c.options) << c.what;
    // Reading never rewrites a file that exists, even when its line differs from the options it
    // gives.
    EXPECT_EQ(ReadFile(dir / "Config.cfg"), c.file) << c.what << ": rewritten only at a change";
  }
}

TEST_F(OptionsFile, AMissingFileIsWrittenAtOnceWithTheDefaults) {
  sysmenu::ReadOptions();
  EXPECT_EQ(sysmenu::OptionsLine(), kDefaultsLine);
  // A missing file is written at once with the defaults and a CR LF line end, and nothing else is
  // left in the folder.
  EXPECT_EQ(ReadFile(dir / "Config.cfg"), "1,0,0,0,1,0,0,0\r\n");
  EXPECT_EQ(FilesIn(dir), std::set<std::string>{"Config.cfg"});
}

TEST_F(OptionsFile, AChangeReplacesTheFileByRenameAndLeavesNoTemporaryFile) {
  WriteFile(dir / "Config.cfg", "0,1,1\r\n");
  // A second name for the old file: writing in place would change what it shows.
  fs::create_hard_link(dir / "Config.cfg", dir / "before");
  sysmenu::ReadOptions();
  state::Options.ShowMinimap = true;
  ASSERT_TRUE(sysmenu::WriteOptions());
  // The short line is completed with the defaults, and then item 7 is switched on.
  EXPECT_EQ(ReadFile(dir / "Config.cfg"), "0,1,1,0,1,0,1,0\r\n");
  EXPECT_EQ(ReadFile(dir / "before"), "0,1,1\r\n");
  EXPECT_EQ(FilesIn(dir), (std::set<std::string>{"Config.cfg", "before"}));
}

TEST_F(OptionsFile, TheFileIsFoundAndKeptUnderItsOwnSpelling) {
  // The lookup ignores case; ForgetResolvedPaths drops any name remembered before, so this
  // spelling is searched for.
  WriteFile(dir / "config.CFG", "0,0,0,0,0,0,0,0\r\n");
  platform::ForgetResolvedPaths();
  sysmenu::ReadOptions();
  EXPECT_EQ(sysmenu::OptionsLine(), "0,0,0,0,0,0,0,0");
  state::Options.AutoPickup = true;
  ASSERT_TRUE(sysmenu::WriteOptions());
  EXPECT_EQ(FilesIn(dir), std::set<std::string>{"config.CFG"});
  EXPECT_EQ(ReadFile(dir / "config.CFG"), "0,0,0,1,0,0,0,0\r\n");
}

// The folder does not exist: reading falls back to the defaults, writing fails, and nothing is
// created in the parent folder.
TEST_F(OptionsFile, AFolderThatCannotBeWrittenGivesTheDefaultsAndNoFile) {
  platform::SetAppDir(dir / "missing");
  sysmenu::ReadOptions();
  EXPECT_EQ(sysmenu::OptionsLine(), kDefaultsLine);
  EXPECT_FALSE(sysmenu::WriteOptions());
  EXPECT_TRUE(FilesIn(dir).empty());
}

}  // namespace
