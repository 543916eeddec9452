// Save files: a round trip of every field, the position rule, empty slots, seals and atomicity.
#include "data/save_file.h"

#include <gtest/gtest.h>

#include "data/record_columns.h"
#include "data/seal.h"
#include "data/table_store.h"
#include "platform/clock.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;

// A save with one hero row and 120 empty item rows, as a new hero's save is made.
fs::path NewSave(const std::string& id) {
  // The file is named after the hero id with the .qxs suffix, the same form SaveDataPath builds,
  // and starts as the empty save of that id.
  fs::path file = testing_support::MakeTempDir() / (id + ".qxs");
  testing_support::WriteEmptySave(file, id);
  return file;
}

// A hero with a distinct value in every field.
void FillHero() {
  state::ResetGameState();
  state::PlayerRecord& h = state::Hero;
  h.ID = "侠客";
  h.ZhiYe = "道士";
  int v = 1;
  // Each int column gets the next counter value (1, 2, 3 …) through its member pointer, so a value
  // read back into the wrong column shows as a mismatch.
  for (const data::HeroIntColumn& c : data::HeroIntColumns()) h.*c.field = v++;
  // Set after the loop, so MapS holds 4 whatever the counter gave it.
  h.MapS = 4;
  for (int i = 1; i <= state::kEventFlags; ++i) h.Et[i] = 100 + i;
  // Skill slots get three-character texts such as "F12" for i = 10 and "F02" for i = 9, so
  // neighbouring slots differ.
  for (int i = 1; i <= 15; ++i) h.M[i] = "F" + std::to_string(i % 9) + "2";
  h.M[16] = "甲";
  h.M[20] = "专家";
  state::ItemRecord cloth;
  cloth.Name = "布衣";
  cloth.Type2 = "衣";
  int w = 7;
  for (const data::ItemIntColumn& c : data::ItemIntColumns()) cloth.*c.field = w++;
  state::HeroItems[5] = cloth;
  // Slot 120 is the last slot, and renaming it shows that each slot keeps its own name.
  state::HeroItems[120] = cloth;
  state::HeroItems[120].Name = "回城卷";
  state::CamX = 26 - 7;  // standing on cell (27, 31)
  state::CamY = 30 - 7;
}

TEST(SaveFile, EveryFieldRoundTrips) {
  fs::path file = NewSave("侠客");
  FillHero();
  // Snapshots are taken before the write because ResetGameState wipes Hero and HeroItems before
  // the read.
  state::PlayerRecord saved = state::Hero;
  auto savedItems = state::HeroItems;
  data::WriteSave(file);
  state::ResetGameState();
  // The row saved as "侠客" is still found, and the ID comes back without the blanks, since it is
  // compared to the unpadded saved ID.
  data::ReadSave(file, "侠客  ");  // the roster gives four characters, blank-padded
  const state::PlayerRecord& h = state::Hero;
  EXPECT_EQ(h.ID, saved.ID);
  EXPECT_EQ(h.ZhiYe, saved.ZhiYe);
  for (const data::HeroIntColumn& c : data::HeroIntColumns()) {
    // X and Y are not restored from the counter values FillHero gave them: the saved position
    // comes from the camera, CamX + 7 = 26 and CamY + 7 = 30, and is checked below.
    if (std::string_view(c.name) == "X" || std::string_view(c.name) == "Y") continue;
    EXPECT_EQ(h.*c.field, saved.*c.field) << c.name;
  }
  EXPECT_EQ(h.X, 26);  // cell number − 1 of the cell he stood on
  EXPECT_EQ(h.Y, 30);
  // The camera is rebuilt from the position: 26 − 7 = 19 and 30 − 7 = 23.
  EXPECT_EQ(state::CamX, 19);
  EXPECT_EQ(state::CamY, 23);
  EXPECT_EQ(h.MapS, 4);
  for (int i = 1; i <= state::kEventFlags; ++i) EXPECT_EQ(h.Et[i], saved.Et[i]) << i;
  for (int i = 1; i <= state::kModeTexts; ++i) EXPECT_EQ(h.M[i], saved.M[i]) << i;
  for (int slot = 1; slot <= state::kHeroItemSlots; ++slot) {
    const state::ItemRecord& a = state::HeroItems[slot];
    const state::ItemRecord& b = savedItems[slot];
    // ASSERT stops at the first wrong name, since the other fields of that slot would be compared
    // against a different item.
    ASSERT_EQ(a.Name, b.Name) << slot;
    // For an empty slot only the name is compared.
    if (b.IsEmpty()) continue;
    EXPECT_EQ(a.Type2, b.Type2) << slot;
    for (const data::ItemIntColumn& c : data::ItemIntColumns())
      EXPECT_EQ(a.*c.field, b.*c.field) << slot << " " << c.name;
  }
}

TEST(SaveFile, SavingTwiceLeavesTheFileSealedOnce) {
  fs::path file = NewSave("侠客");
  FillHero();
  data::WriteSave(file);
  size_t once = ReadFile(file).size();
  data::WriteSave(file);
  EXPECT_EQ(ReadFile(file).size(), once);
  EXPECT_TRUE(data::IsSealed(file));
  data::Unseal(file);
  // The seal adds exactly 20 bytes, and the second save replaced it rather than adding another.
  EXPECT_EQ(ReadFile(file).size() + 20, once);
  // A successful save leaves no ".saving" file behind.
  EXPECT_FALSE(fs::exists(file.string() + ".saving"));
}

TEST(SaveFile, ShortSkillSlotsReadAsUnbound) {
  fs::path file = NewSave("甲");
  // The sealed file is unsealed so the store can open it directly and write short texts into M1
  // and M2.
  data::Unseal(file);
  data::OpenStore(data::ConnectionText(file.string()));
  // Save1 holds the single hero row, so a query with no where clause selects it.
  data::Query(data::StoreQuery{"Save1", {}});
  data::Set("M1", data::StoreValue::Text("2"));
  data::Set("M2", data::StoreValue::Text(""));
  data::CommitRow();
  data::CloseStore();
  // The unsealed file loads as well.
  data::ReadSave(file, "甲");
  EXPECT_EQ(state::Hero.M[1], "??2");
  EXPECT_EQ(state::Hero.M[2], "??0");
  EXPECT_EQ(state::Hero.M[3], "??0");
}

TEST(SaveFile, AFailedLoadChangesNothing) {
  fs::path file = NewSave("侠客");
  std::string before = ReadFile(file);
  FillHero();
  // A load that finds no row must neither change the game state nor rewrite the file, not even its
  // seal.
  EXPECT_THROW(data::ReadSave(file, "别人"), data::SaveError);  // no such hero row
  EXPECT_EQ(state::Hero.ID, "侠客");                            // the loaded hero stays
  EXPECT_EQ(ReadFile(file), before);
  // A file that is not a database and a file that does not exist also fail with SaveError.
  testing_support::WriteFile(file, "not a database at all, sealed or not");
  EXPECT_THROW(data::ReadSave(file, "侠客"), data::SaveError);
  EXPECT_THROW(data::ReadSave(file.parent_path() / "none.qxs", "侠客"), data::SaveError);
}

TEST(SaveFile, AFailedSaveLeavesThePreviousSaveWholeAndSealed) {
  fs::path file = NewSave("侠客");
  FillHero();
  data::WriteSave(file);
  std::string before = ReadFile(file);
  // Level 99 would show if any part of the failed save reached the file.
  state::Hero.ID = "别人";  // no row of that name: the save fails half-way
  state::Hero.Level = 99;
  EXPECT_THROW(data::WriteSave(file), data::SaveError);
  EXPECT_EQ(ReadFile(file), before);
  EXPECT_FALSE(fs::exists(file.string() + ".saving"));
  // The store is closed even though the save threw.
  EXPECT_FALSE(data::StoreIsOpen());
  data::ReadSave(file, "侠客");
  // Level is the 29th hero int column, so FillHero's counter gave it 29 in the first save.
  EXPECT_EQ(state::Hero.Level, 29);  // as saved the first time
}

TEST(SaveFile, TheSaveDateIsTheDayOfSaving) {
  platform::FreezeWallClock(true);
  // With the clock frozen, the save date is its fixed day, written year-month-day.
  EXPECT_EQ(data::SaveDateText(), "2000-01-01");
  platform::FreezeWallClock(false);
  // The id is trimmed of blanks on both sides before the path is built.
  EXPECT_EQ(data::SaveDataPath(" 侠客 "), "\\Save\\侠客.qxs");
}

}  // namespace
