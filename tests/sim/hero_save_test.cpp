// The hero's load and save as the menu and the system menu run them.
#include "sim/hero_save.h"

#include <gtest/gtest.h>

#include "data/save_file.h"
#include "data/seal.h"
#include "data/table_store.h"
#include "graphics/messages.h"
#include "graphics/texture_store.h"
#include "items/bank.h"
#include "menu/difficulty.h"
#include "menu/main_menu.h"
#include "platform/paths.h"
#include "shell/shutdown.h"
#include "sim/death.h"
#include "sim/stats.h"
#include "state/game_state.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;

// Each test gets its own app directory holding 280 identical offset lines in date/Rpg/1.zb, a Save
// folder and a sealed save of 侠客 in cheat mode.
class HeroSave : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testing_support::MakeTempDir();
    platform::SetAppDir(dir_);
    std::string offsets;
    for (int f = 1; f <= 280; ++f) offsets += "0,-40\r\n";
    testing_support::WriteFile(dir_ / "date/Rpg/1.zb", offsets);
    fs::create_directories(dir_ / "Save");
    save_ = dir_ / "Save/侠客.qxs";
    // The default mode mark 作弊 is what LoadHero turns into CheatMode.
    MakeSave("作弊", 0);
    state::ResetGameState();
    graphics::ClearMessages();
  }

  // The hero 侠客 at level 7 with this mode mark and event flag 20, wearing 布衣, with a
  // potion in bank place 1 and his first skill on F3.
  void MakeSave(const char* m20, int et20) {
    // The old file is removed so a second MakeSave builds a fresh database rather than adding
    // rows.
    fs::remove(save_);
    data::CreateSaveDatabase(save_, data::StorePassword());
    data::OpenStore(data::ConnectionText(save_.string()));
    // Save1 holds the single hero row; fields not set keep the database's defaults.
    data::Query(data::StoreQuery{"Save1", {}});
    data::AddRow();
    data::Set("ID", data::StoreValue::Text("侠客"));
    data::Set("Level", data::StoreValue::Number(7));
    data::Set("M20", data::StoreValue::Text(m20));
    data::Set("Et20", data::StoreValue::Number(et20));
    data::Set("M1", data::StoreValue::Text("F31"));
    data::CommitRow();
    data::CloseQuery();
    // Save2 holds one row for each of the 120 places, with a blank name for an empty one; place 61
    // comes back as the first bank entry and 62 as 空位.
    data::Query(data::StoreQuery{"Save2", {}});
    for (int slot = 1; slot <= 120; ++slot) {
      const char* name = slot == 5 ? "布衣" : slot == 61 ? "金创药" : " ";
      data::AddRow();
      data::Set("ID", data::StoreValue::Text("侠客"));
      data::Set("No", data::StoreValue::Number(slot));
      data::Set("Name", data::StoreValue::Text(name));
      data::Set("Pic2", data::StoreValue::Number(slot == 5 ? 1 : 0));
      data::CommitRow();
    }
    // The store is closed before sealing, and the tests expect the file to stay sealed after
    // loading and saving.
    data::CloseStore();
    data::Seal(save_);
  }
  fs::path dir_, save_;
};

// The hero is found by the name at the front of the roster line, and the line's closing mode word
// matches the cheat mark in the save.
TEST_F(HeroSave, LoadingARosterLineLoadsItsHero) {
  menu::LoadHero("侠客      战士 等级：7  2000-01-01 作弊", save_);
  EXPECT_EQ(state::HeroId, "侠客");
  EXPECT_EQ(state::Hero.Level, 7);
  EXPECT_TRUE(state::CheatMode);
  EXPECT_FALSE(state::ExpertMode);
  // The loaded state text keeps its trailing spaces.
  EXPECT_EQ(state::HeroState.Text(), "停  ");
  EXPECT_EQ(state::HeroItems[5].Name, "布衣");
  EXPECT_EQ(graphics::BodyPic, 1);
  EXPECT_TRUE(data::IsSealed(save_));
}

// A save in expert mode with event flag 20 set: the death panel shows the expert losses, the bank
// list is filled from places 61 onward, and the F3 key shows on skill 1.
TEST_F(HeroSave, LoadingFillsTheBankListKeyLabelsAndTheExpertsPanels) {
  MakeSave("专家", 1);
  items::ClearBankList();
  menu::LoadHero("侠客", save_);
  EXPECT_TRUE(state::ExpertMode);
  EXPECT_EQ(sim::PDead.Label17, "回到城镇（损失 10%经验、5%金钱）");
  EXPECT_EQ(sim::PDead.Label11, "原地复活（损失25%经验、20%金钱）");
  EXPECT_EQ(items::BankList[0], "金创药");
  EXPECT_EQ(items::BankList[1], "空位");
  EXPECT_EQ(sim::HeroPanel.Lsp[1], "F3");
  EXPECT_TRUE(menu::PLevel.unlocked[2]);
  EXPECT_FALSE(menu::PLevel.unlocked[3]);
  EXPECT_TRUE(menu::PLevel.visible);
}

// The money set after loading survives a save and a fresh load of the same file.
TEST_F(HeroSave, SavingSaysSoAndKeepsTheFileSealed) {
  menu::LoadHero("侠客", save_);
  state::Hero.Money = 1234;
  sim::SaveHero();
  EXPECT_EQ(graphics::LiveMessageTexts(), std::vector<std::string>{"游戏已存档"});
  EXPECT_TRUE(data::IsSealed(save_));
  state::ResetGameState();
  menu::LoadHero("侠客", save_);
  EXPECT_EQ(state::Hero.Money, 1234);
}

// A save whose file has vanished reports failure and does not create the file again.
TEST_F(HeroSave, AFailedSaveTellsThePlayer) {
  menu::LoadHero("侠客", save_);
  fs::remove(save_);  // the save went missing under the game
  sim::SaveHero();
  EXPECT_EQ(graphics::LiveMessageTexts(), std::vector<std::string>{"存档失败！"});
  EXPECT_FALSE(fs::exists(save_));
}

// A file that is not a save ends the program with the fatal exit code, prints the load-failure
// text to standard output and leaves the file as it was.
TEST_F(HeroSave, AnUnreadableSaveEndsTheGameWithTheLoadMessage) {
  testing_support::WriteFile(save_, "garbage");
  testing::internal::CaptureStdout();
  try {
    menu::LoadHero("侠客", save_);
    ADD_FAILURE() << "the game went on";
  } catch (const shell::ProgramEnded& ended) {
    EXPECT_EQ(ended.exitCode, shell::kExitFatal);
  }
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find(data::kSaveLoadFailed), std::string::npos) << out;
  EXPECT_EQ(ReadFile(save_), "garbage");
}

}  // namespace
