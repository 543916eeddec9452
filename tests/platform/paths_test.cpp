// The data path resolver: mixed case and backslashes become the real files under AppDir.
#include "platform/paths.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;
using testing_support::MakeTempDir;
using testing_support::WriteFile;

TEST(ResolvePath, MatchesEachComponentWithoutCase) {
  fs::path dir = MakeTempDir();
  WriteFile(dir / "date" / "Item" / "1.BMP", "x");
  WriteFile(dir / "Save" / "侠客.qxs", "x");
  platform::SetAppDir(dir);
  struct Case {
    const char* dataPath;
    fs::path expected;
  };
  const Case cases[] = {
      {"\\date\\Item\\1.bmp", dir / "date" / "Item" / "1.BMP"},
      {"Date\\item\\1.bmp", dir / "date" / "Item" / "1.BMP"},
      {"/DATE/ITEM/1.bmp", dir / "date" / "Item" / "1.BMP"},
      {"\\save\\侠客.qxs", dir / "Save" / "侠客.qxs"},
      // A file that does not exist yet keeps its spelling under the matched folders.
      {"\\DATE\\item\\new.bmp", dir / "date" / "Item" / "new.bmp"},
      {"\\date\\NoSuch\\Deeper.txt", dir / "date" / "NoSuch" / "Deeper.txt"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::ResolvePath(c.dataPath), c.expected) << c.dataPath;
}

TEST(ResolvePath, RefusesToLeaveTheDataFolder) {
  platform::SetAppDir(MakeTempDir());
  EXPECT_TRUE(platform::ResolvePath("\\date\\..\\..\\etc\\passwd").empty());
  EXPECT_TRUE(platform::ResolvePath("..").empty());
}

}  // namespace

namespace {

TEST(WritableRoot, TheDataFolderWhenWritableElseThePlayersOwnFolder) {
  const fs::path data = "/usr/share/games/xiaying";
  struct Case {
    bool writable;
    const char* xdg;
    const char* home;
    const char* root;
  } cases[] = {
      {true, "/home/a/.data", "/home/a", "/usr/share/games/xiaying"},
      {false, "/home/a/.data", "/home/a", "/home/a/.data/xiaying"},
      {false, nullptr, "/home/b", "/home/b/.local/share/xiaying"},
      {false, "", "/home/b", "/home/b/.local/share/xiaying"},
      {false, "relative/dir", "/home/b", "/home/b/.local/share/xiaying"},  // not absolute: unset
      {false, nullptr, nullptr, "/usr/share/games/xiaying"},               // nowhere else to go
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::ChooseWritableRoot(data, c.writable, c.xdg, c.home), fs::path(c.root))
        << c.writable << " " << (c.xdg ? c.xdg : "(unset)");
}

TEST(WritableRoot, FirstStartMakesThePlayersFolderWithTheDefaultOptions) {
  fs::path data = MakeTempDir();
  WriteFile(data / "Config.cfg", "1,1,1,1,1,1,1,0\r\n");
  platform::SetAppDir(data);
  EXPECT_EQ(platform::WritableRoot(), data);  // a writable data folder keeps everything
  EXPECT_EQ(platform::PrepareWritableRoot(), "");

  fs::path player = MakeTempDir() / "share" / "xiaying";
  platform::UseWritableRoot(player);
  EXPECT_EQ(platform::PrepareWritableRoot(), "");
  EXPECT_EQ(testing_support::ReadFile(player / "Config.cfg"), "1,1,1,1,1,1,1,0\r\n");
  EXPECT_EQ(platform::ResolveWritablePath("\\Save\\侠客.qxs"), player / "Save" / "侠客.qxs");
  EXPECT_EQ(platform::ResolvePath("\\config.CFG"), data / "Config.cfg");
  // The player's own options are never overwritten by the defaults again.
  WriteFile(player / "Config.cfg", "0,0,0,0,0,0,0,0\r\n");
  EXPECT_EQ(platform::PrepareWritableRoot(), "");
  EXPECT_EQ(testing_support::ReadFile(player / "Config.cfg"), "0,0,0,0,0,0,0,0\r\n");

  // A folder that cannot be made (a file stands in its way) is reported, nothing written.
  fs::path blocked = MakeTempDir();
  WriteFile(blocked / "xiaying", "not a folder");
  platform::UseWritableRoot(blocked / "xiaying" / "inner");
  EXPECT_NE(platform::PrepareWritableRoot(), "");
  EXPECT_EQ(testing_support::ReadFile(blocked / "xiaying"), "not a folder");
  platform::SetAppDir(data);
}

}  // namespace
