// Tests of the creature catalogue: one row per creature, found by sheet and by name, and every
// kind of the checkout's monster table has its row.
#include "creatures/creature_catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/content_tables.h"

namespace {

TEST(CreatureCatalogue, SheetsAndNamesAreEachOneRow) {
  std::set<int> sheets;
  std::set<std::string> names;
  for (const CreatureRow& row : GetCreatureCatalogue()) {
    EXPECT_TRUE(sheets.insert(row.Sheet).second) << "sheet " << row.Sheet << " twice";
    if (*row.Name) {
      EXPECT_TRUE(names.insert(row.Name).second) << row.Name << " twice";
    }
    EXPECT_EQ(FindCreatureBySheet(row.Sheet), &row);
  }
  EXPECT_EQ(FindCreatureBySheet(50), nullptr);  // drawn as a slime
  EXPECT_EQ(FindCreatureByName("影子"), nullptr);
  EXPECT_EQ(FindCreatureByName(""), nullptr);  // the unnamed spirit is never found by name
  ASSERT_NE(FindCreatureByName("野狗"), nullptr);
  EXPECT_EQ(FindCreatureByName("野狗")->Sheet, 2);
  EXPECT_EQ(FindCreatureByName("野狗")->Voice, VoiceFamily::Dog);
}

TEST(CreatureCatalogue, EveryKindOfTheMonsterTableHasItsRow) {
  const MonsterTable table = LoadMonsterTable(std::filesystem::path(XIAYING_SOURCE_DIR) / "content");
  ASSERT_FALSE(table.Rows.empty());
  for (const MonsterRecord& kind : table.Rows) {
    const CreatureRow* row = FindCreatureBySheet(kind.Pic);
    ASSERT_NE(row, nullptr) << kind.MonName << ": no row for sheet " << kind.Pic;
    EXPECT_EQ(std::string(row->Name), kind.MonName) << "sheet " << kind.Pic;
  }
}

}  // namespace
