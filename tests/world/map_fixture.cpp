// Small hand-made maps for the world tests.
#include "world/map_fixture.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <cstdio>

#include "platform/gbk.h"
#include "state/game_state.h"
#include "support/test_support.h"

namespace map_fixture {

// Cells are written column by column, with the row inside the column: for a width of 2 and a
// height of 3 the order is (1,1), (1,2), (1,3), (2,1), (2,2), (2,3).
std::string SubMapText(const std::string& name, int width, int height, const CellPlan& cell,
                       const std::vector<std::string>& script) {
  std::string text =
      "\"" + name + "\"\r\n" + std::to_string(width) + "\r\n" + std::to_string(height) + "\r\n";
  for (int col = 1; col <= width; ++col)
    for (int row = 1; row <= height; ++row) {
      // Without a plan every cell is four empty layers, written as "","","","".
      Cell c = cell ? cell(col, row) : Cell{};
      text += "\"" + c[0] + "\",\"" + c[1] + "\",\"" + c[2] + "\",\"" + c[3] + "\"\r\n";
    }
  for (const std::string& line : script) text += line + "\r\n";
  return text;
}

std::string Gbk(const std::string& utf8) {
  std::optional<std::string> gbk = platform::Utf8ToGbk(utf8);
  // A text that cannot be converted marks the test as failed but still yields an empty string, so
  // the caller carries on.
  EXPECT_TRUE(gbk) << utf8;
  return gbk.value_or("");
}

void WriteMap(const std::filesystem::path& appDir, int map,
              const std::vector<std::string>& subMapTexts, const std::string& header) {
  testing_support::WriteFile(
      appDir / "map" / (std::to_string(map) + ".Mxx"),
      (header.empty() ? std::to_string(subMapTexts.size()) : header) + "\r\n");
  int error = 0;
  // ZIP_CREATE opens an existing archive or creates one, so several maps can be added to one
  // archive one call at a time.
  zip_t* archive = zip_open((appDir / "Ham.dll").c_str(), ZIP_CREATE, &error);
  ASSERT_NE(archive, nullptr) << error;
  // The archive reads the member bytes when it is closed: keep them alive until then.
  std::vector<std::string> members;
  // zip_source_buffer is given freep 0 and only keeps a pointer, which is read at zip_close; the
  // reserve keeps the vector from reallocating, which would move the strings and could change
  // their data addresses.
  members.reserve(subMapTexts.size());
  for (size_t i = 0; i < subMapTexts.size(); ++i) {
    members.push_back(Gbk(subMapTexts[i]));
    char name[32];
    // The member name is the map and the 1-based text index, two digits each: map 3, third text
    // gives "0303.map".
    std::snprintf(name, sizeof name, "%02d%02d.map", map, static_cast<int>(i) + 1);
    zip_source_t* source =
        zip_source_buffer(archive, members.back().data(), members.back().size(), 0);
    // ZIP_FL_OVERWRITE replaces a member of the same name that an earlier call added.
    ASSERT_GE(zip_file_add(archive, name, source, ZIP_FL_OVERWRITE), 0) << name;
  }
  ASSERT_EQ(zip_close(archive), 0);
}

void SetMonsterKinds() {
  state::MonsterKinds.Clear();
  state::MonsterKind chicken;
  chicken.MonName = "鸡";
  chicken.Hp = 5;
  chicken.R = 10;
  chicken.G = 20;
  chicken.B = 30;
  chicken.A = 40;
  state::MonsterKinds.Add(chicken);
  state::MonsterKind dog;
  dog.MonName = "野狗";
  dog.Hp = 15;
  state::MonsterKinds.Add(dog);
  // MonsterKindCount is set by hand next to the two Add calls.
  state::MonsterKindCount = 2;
}

}  // namespace map_fixture
