// The testers' heroedit tool on a real save file: it changes the number fields it is given,
// sets skill records, refuses the other text columns and unknown names, and leaves the save
// sealed and readable.
#include <gtest/gtest.h>

#include <cstdlib>

#include "data/save_file.h"
#include "data/seal.h"
#include "data/table_store.h"
#include "state/game_state.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;

// A sealed save of the hero 游侠 at level 3 with 120 empty item slots, in the Save folder of
// `appDir`.
fs::path MakeSealedSave(const fs::path& appDir = testing_support::MakeTempDir()) {
  fs::create_directories(appDir / "Save");
  const fs::path save = appDir / "Save/游侠.qxs";
  data::CreateSaveDatabase(save, data::StorePassword());
  data::OpenStore(data::ConnectionText(save.string()));
  data::Query(data::StoreQuery{"Save1", {}});
  data::AddRow();
  data::Set("ID", data::StoreValue::Text("游侠"));
  data::Set("Level", data::StoreValue::Number(3));
  data::CommitRow();
  data::CloseQuery();
  data::Query(data::StoreQuery{"Save2", {}});
  for (int slot = 1; slot <= 120; ++slot) {
    data::AddRow();
    data::Set("ID", data::StoreValue::Text("游侠"));
    data::Set("No", data::StoreValue::Number(slot));
    data::Set("Name", data::StoreValue::Text(" "));
    data::CommitRow();
  }
  data::CloseQuery();
  data::CloseStore();
  data::Seal(save);
  return save;
}

int RunHeroedit(const fs::path& save, const std::string& fields) {
  const std::string command =
      std::string(XIAYING_HEROEDIT) + " '" + save.string() + "' " + fields + " 2>/dev/null";
  return WEXITSTATUS(std::system(command.c_str()));
}

TEST(Heroedit, SetsTheReturnPointAndLevelAndKeepsTheSaveSealed) {
  const fs::path save = MakeSealedSave();
  ASSERT_EQ(RunHeroedit(save, "GoMain=33 GoSub=1 GoX=24 GoY=70 MapS=4 Level=30 Et7=2 M9=F13 "
                              "'M2=??1'"),
            0);
  EXPECT_TRUE(data::IsSealed(save));
  state::ResetGameState();
  data::ReadSave(save, "游侠");
  EXPECT_EQ(state::Hero.GoMain, 33);
  EXPECT_EQ(state::Hero.GoSub, 1);
  EXPECT_EQ(state::Hero.GoX, 24);
  EXPECT_EQ(state::Hero.GoY, 70);
  EXPECT_EQ(state::Hero.MapS, 4);
  EXPECT_EQ(state::Hero.Level, 30);
  EXPECT_EQ(state::Hero.Et[7], 2);
  EXPECT_EQ(state::Hero.M[9], "F13");
  EXPECT_EQ(state::Hero.M[2], "??1");
}

TEST(Heroedit, PutsANewItemOfTheWorldsTableIntoASlot) {
  const fs::path save = MakeSealedSave(testing_support::CopyOfTestWorld());
  ASSERT_EQ(RunHeroedit(save, "Slot5=布衣 Slot21=木剑"), 0);
  state::ResetGameState();
  data::ReadSave(save, "游侠");
  const state::ItemRecord& robe = state::HeroItems[5];
  EXPECT_EQ(robe.Name, "布衣");
  EXPECT_EQ(robe.Type, 12);
  EXPECT_EQ(robe.Pic2, 1);
  EXPECT_EQ(robe.DfMax, 1);
  EXPECT_EQ(robe.Money, 65 / 2);  // a new item is worth half its price
  EXPECT_EQ(state::HeroItems[21].Name, "木剑");
  EXPECT_TRUE(state::HeroItems[6].IsEmpty());
}

TEST(Heroedit, RefusesTextColumnsUnknownNamesItemsAndBadNumbersWithoutTouchingTheSave) {
  const fs::path save = MakeSealedSave(testing_support::CopyOfTestWorld());
  const std::string before = testing_support::ReadFile(save);
  for (const char* fields : {"ID=5", "M20=1", "M9=F93", "M9=F14", "M16=F11", "M9=F1", "Colour=3",
                             "Level=三十", "Level=", "=4", "Level",
                             "Slot5=仙丹", "Slot121=布衣", "Level=3 Slot5=仙丹"})
    EXPECT_EQ(RunHeroedit(save, fields), 2) << fields;
  EXPECT_EQ(testing_support::ReadFile(save), before);
}

}  // namespace
