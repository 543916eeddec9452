// Tests of the panel button topic: each picture is written where the game looks for it, as a
// BMP of the size the panel draws it at, and the two states of a button differ.
#include "art/art_buttons.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "build_world.h"
#include "output/file_output.h"
#include "output/image_writer.h"

namespace {

namespace fs = std::filesystem;

// One file the panel-button topic must write: its path under the output folder and the pixel size
// its BMP header must state.
struct Expected {
  std::string Path;
  int Width, Height;
};

// The full list comes to 57 files: 15 skill icons, 9 buttons and 8 hot-key plates in two states
// each, and 8 difficulty plates.
std::vector<Expected> ListButtonFiles() {
  std::vector<Expected> files;
  for (int n = 1; n <= 15; ++n)
    files.push_back({"date/Mgc/ico/" + std::to_string(n) + ".bmp", 32, 32});
  for (int n = 1; n <= 9; ++n)
    for (int state = 1; state <= 2; ++state)
      files.push_back({"date/button/bt" + std::to_string(n * 10 + state) + ".dat", 36, 36});
  for (int n = 1; n <= 8; ++n)
    for (int state = 1; state <= 2; ++state)
      files.push_back({"date/button/F" + std::to_string(n * 10 + state) + ".dat", 32, 20});
  for (const char* level :
       {"level1", "level2", "level3", "level12", "level22", "level32", "level20", "level30"})
    files.push_back({"date/button/" + std::string(level) + ".dat", 120, 36});
  return files;
}

// Reads a little-endian 32-bit value; the top byte is widened to unsigned before its shift by 24,
// so a set high bit does not overflow a signed int.
int32_t ReadI32(const std::vector<uint8_t>& bytes, size_t at) {
  return static_cast<int32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                              static_cast<uint32_t>(bytes[at + 3]) << 24);
}

TEST(ArtButtons, EveryPictureIsABmpOfItsSize) {
  std::vector<OutputFile> files;
  BuildTopic(WorldTopic::PanelButtons, WorldInputs{LoadWorldContent("unused"), 1}, files);
  // A folder per process keeps test runs started at the same time apart; it is cleared before
  // writing and removed at the end.
  const fs::path out = fs::temp_directory_path() / ("worldgen_buttons_" + std::to_string(getpid()));
  fs::remove_all(out);
  ASSERT_EQ(WriteWorld(files, out), "");
  const std::vector<Expected> expected = ListButtonFiles();
  // Equal counts mean the topic writes no file outside the list.
  EXPECT_EQ(files.size(), expected.size());
  for (const Expected& file : expected) {
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadFileBytes(out / file.Path, bytes)) << file.Path;
    // 54 bytes hold the BMP file and info headers, which give the width at byte 18, the height at
    // 22 and the bit count at 28.
    ASSERT_GE(bytes.size(), 54u) << file.Path;
    EXPECT_EQ(bytes[0], 'B') << file.Path;
    EXPECT_EQ(bytes[1], 'M') << file.Path;
    EXPECT_EQ(ReadI32(bytes, 18), file.Width) << file.Path;
    EXPECT_EQ(ReadI32(bytes, 22), file.Height) << file.Path;
    EXPECT_EQ(bytes[28], 24) << file.Path;  // bits per pixel
  }
  fs::remove_all(out);
}

TEST(ArtButtons, IconsDifferAndEachStateChangesThePicture) {
  for (int n = 2; n <= SkillIconCount; ++n)
    EXPECT_NE(DrawSkillIcon(n).Rgba, DrawSkillIcon(n - 1).Rgba) << n;
  for (int n = 1; n <= PanelButtonCount; ++n)
    EXPECT_NE(DrawPanelButton(n, false).Rgba, DrawPanelButton(n, true).Rgba) << n;
  for (int n = 1; n <= HotKeyCount; ++n)
    EXPECT_NE(DrawHotKeyPlate(n, false).Rgba, DrawHotKeyPlate(n, true).Rgba) << n;
  for (int level = 1; level <= DifficultyCount; ++level) {
    const Image open = DrawDifficultyButton(level, ButtonLook::Open);
    EXPECT_NE(DrawDifficultyButton(level, ButtonLook::Locked).Rgba, open.Rgba) << level;
    EXPECT_NE(DrawDifficultyButton(level, ButtonLook::Pressed).Rgba, open.Rgba) << level;
  }
  // The dark ground behind a symbol is never the game's transparent black.
  const Image icon = DrawSkillIcon(1);
  // Row 16, column 2 of the 32-wide icon: its red or green byte, at (16 * 32 + 2) * 4 = 2056 and
  // the next, must not both be zero.
  EXPECT_NE(icon.Rgba[(16 * 32 + 2) * 4] | icon.Rgba[(16 * 32 + 2) * 4 + 1], 0);
}

}  // namespace
