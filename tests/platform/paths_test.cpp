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
