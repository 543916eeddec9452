// The testers' heroedit tool on a real save file: it changes the number fields it is given,
// refuses text columns and unknown names, and leaves the save sealed and readable.
#include <gtest/gtest.h>

#include <cstdlib>

#include "data/save_file.h"
#include "data/seal.h"
#include "data/table_store.h"
#include "shell/game_state.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;

// A sealed save of the hero 游侠 at level 3.
fs::path MakeSealedSave() {
  const fs::path save = testing_support::MakeTempDir() / "游侠.qxs";
  data::CreateSaveDatabase(save, data::StorePassword());
  data::OpenStore(data::ConnectionText(save.string()));
  data::Query(data::StoreQuery{"Save1", {}});
  data::AddRow();
  data::Set("ID", data::StoreValue::Text("游侠"));
  data::Set("Level", data::StoreValue::Number(3));
  data::CommitRow();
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
  ASSERT_EQ(RunHeroedit(save, "GoMain=33 GoSub=1 GoX=24 GoY=70 MapS=4 Level=30 Et7=2"), 0);
  EXPECT_TRUE(data::IsSealed(save));
  shell::ResetGameState();
  data::ReadSave(save, "游侠");
  EXPECT_EQ(shell::Hero.GoMain, 33);
  EXPECT_EQ(shell::Hero.GoSub, 1);
  EXPECT_EQ(shell::Hero.GoX, 24);
  EXPECT_EQ(shell::Hero.GoY, 70);
  EXPECT_EQ(shell::Hero.MapS, 4);
  EXPECT_EQ(shell::Hero.Level, 30);
  EXPECT_EQ(shell::Hero.Et[7], 2);
}

TEST(Heroedit, RefusesTextColumnsUnknownNamesAndBadNumbersWithoutTouchingTheSave) {
  const fs::path save = MakeSealedSave();
  const std::string before = testing_support::ReadFile(save);
  for (const char* fields : {"ID=5", "M20=1", "Colour=3", "Level=三十", "Level=", "=4", "Level"})
    EXPECT_EQ(RunHeroedit(save, fields), 2) << fields;
  EXPECT_EQ(testing_support::ReadFile(save), before);
}

}  // namespace
