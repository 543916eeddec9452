// The hero roster: line padding, creating heroes with their start values, refusals, deleting.
#include "menu/roster.h"

#include <gtest/gtest.h>

#include "data/save_file.h"
#include "data/seal.h"
#include "data/table_store.h"
#include "platform/paths.h"
#include "shell/dialogs.h"
#include "shell/shutdown.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;

// Each case traces the padding. 侠客帮主 is eight GBK bytes, so one pad byte makes nine and the field
// separator adds a second blank. 侠 is two bytes, so seven pad bytes plus the separator give eight
// blanks. The level is padded to two characters, so 1 gets one pad plus the separator and 12 gets
// only the separator, while 100 runs past the width unpadded.
TEST(RosterLine, PadsTheNameToNineBytesAndTheLevelToTwoDigits) {
  struct Case {
    const char* id;
    int level;
    const char* line;
  };
  const Case cases[] = {
      {"侠客帮主", 1, "侠客帮主  战士 等级：1  2000-01-01 普通"},
      {"侠", 1, "侠        战士 等级：1  2000-01-01 普通"},
      {"侠客", 12, "侠客      战士 等级：12 2000-01-01 普通"},
      {"侠客", 100, "侠客      战士 等级：100 2000-01-01 普通"},
      {"ab", 5, "ab        战士 等级：5  2000-01-01 普通"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(menu::RosterLine(c.id, "战士", c.level, "2000-01-01", "普通"), c.line) << c.id;
}

// Each test gets a new temporary app folder holding only the save template date/Sk.dat, so heroes
// made in one test never show up in another.
class Roster : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testing_support::MakeTempDir();
    platform::SetAppDir(dir_);
    // The template is written inside date, so that folder has to exist first.
    fs::create_directories(dir_ / "date");
    // CreateHero builds each new save from this file; the missing-template test removes it to
    // force a refusal.
    data::CreateSaveDatabase(dir_ / "date/Sk.dat", data::StorePassword());
    // Roster is a global list that outlives a single test, so it is emptied before each one.
    menu::Roster.clear();
    // Dialog boxes answer at once instead of waiting for a click, which lets DeleteHero's
    // confirmation go through without input.
    shell::SetBoxesAnswerThemselves(true);
  }
  fs::path dir_;
};

TEST_F(Roster, EachRefusalHasItsMessage) {
  // A hero is listed first so the duplicate-name case has something to collide with.
  ASSERT_EQ(menu::CreateHero("侠客帮", "战士", false), std::nullopt);
  struct Case {
    const char* name;
    const char* zhiYe;
    const char* refusal;
  };
  // Blank names, names with non-Chinese characters or path symbols, names longer than four
  // characters, a taken name (even under another class), and a missing or placeholder class each
  // return their own message instead of creating a save.
  const Case cases[] = {
      {"", "战士", "角色名称不能为空！"},
      {"  ", "战士", "角色名称不能为空！"},
      {"abc", "战士", "角色名只能用中文"},
      {"侠a", "战士", "角色名只能用中文"},
      {"侠客帮主大", "战士", "角色名只能用中文"},  // more than the box's four characters
      {"a/b", "道士", "角色名只能用中文"},
      {"..", "道士", "角色名只能用中文"},
      {"a'", "道士", "角色名只能用中文"},
      {"a\tb", "道士", "角色名只能用中文"},
      {"侠客帮", "法师", "这个角色已经存在"},
      {"侠客", "选择", "请选择一个职业"},
      {"侠客", "", "请选择一个职业"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(menu::CreateHero(c.name, c.zhiYe, false), std::string(c.refusal)) << c.name;
  // Only the hero made at the start is listed; no refused name added a line.
  EXPECT_EQ(menu::Roster.size(), 1u);
}

TEST_F(Roster, ANamePrefixOfAListedHeroIsStillFree) {
  // The taken-name check compares whole names: 侠客 is accepted even though 侠客帮 begins with it.
  ASSERT_EQ(menu::CreateHero("侠客帮", "战士", false), std::nullopt);
  EXPECT_EQ(menu::CreateHero("侠客", "道士", true), std::nullopt);
  EXPECT_EQ(menu::CreateHero("ab", "法师", false), std::nullopt);  // even GBK length passes
  // Roster[0] is the ASCII name ab. Its line has an empty date column between two separators, and
  // the false last argument gives 普通.
  ASSERT_EQ(menu::Roster.size(), 3u);
  EXPECT_EQ(menu::Roster[0].line,
            "ab        法师 等级：1  "
            " 普通");
}

TEST_F(Roster, ANewHeroLoadsWithTheStartValuesOfHisClass) {
  struct Case {
    const char* zhiYe;
    int hp, mp, dc, dcMax, mc, mcMax, df, dfMax, mf, mfMax, heavy;
  };
  // Start values for each class, in the order of the Case fields. HP and MP fill both the current
  // and the maximum value, as the comparison below shows.
  const Case cases[] = {{"战士", 30, 30, 1, 3, 0, 1, 1, 2, 0, 1, 35},
                        {"道士", 28, 35, 1, 2, 1, 2, 1, 1, 1, 1, 30},
                        {"法师", 25, 40, 0, 1, 1, 3, 0, 1, 1, 3, 25}};
  const char* names[] = {"甲", "乙", "丙"};
  for (int i = 0; i < 3; ++i) {
    const Case& c = cases[i];
    // Only the third hero is created with the last argument true, and that reads back as 专家 in
    // M[20].
    ASSERT_EQ(menu::CreateHero(names[i], c.zhiYe, i == 2), std::nullopt);
    fs::path file = dir_ / "Save" / (std::string(names[i]) + ".qxs");
    EXPECT_TRUE(data::IsSealed(file));
    // ReadSave loads the file into the global state::Hero and state::HeroItems, which the checks
    // below read.
    data::ReadSave(file, names[i]);
    const state::PlayerRecord& h = state::Hero;
    EXPECT_EQ(h.ZhiYe, c.zhiYe);
    EXPECT_EQ((std::vector<int>{h.HP, h.HpMax, h.Mp, h.MpMax, h.Dc, h.DcMax, h.Mc, h.McMax, h.Df,
                                h.DfMax, h.Mf, h.MfMax, h.Heavy}),
              (std::vector<int>{c.hp, c.hp, c.mp, c.mp, c.dc, c.dcMax, c.mc, c.mcMax, c.df, c.dfMax,
                                c.mf, c.mfMax, c.heavy}))
        << c.zhiYe;
    // Position, map and the remaining counters are the same for every class.
    EXPECT_EQ((std::vector<int>{h.MainMap, h.SubMap, h.X, h.Y, h.GoMain, h.GoSub, h.GoX, h.GoY,
                                h.Acc, h.Nb, h.DcSpeed, h.Level, h.Ex, h.LevelPoint, h.SpPoint,
                                h.Direction, h.Money, h.Et[1], h.Et[40]}),
              (std::vector<int>{1, 1, 13, 13, 1, 1, 13, 13, 5, 0, 5, 1, 1, 1, 1, 3, 50, 0, 0}));
    EXPECT_EQ(h.M[20], i == 2 ? "专家" : "普通");
    EXPECT_EQ(h.M[1], "??0");
    // Slot 5 holds the single starting item; every other slot from 1 to 120 has to be empty.
    const state::ItemRecord& clothes = state::HeroItems[5];
    EXPECT_EQ(clothes.Name, "布衣");
    EXPECT_EQ(clothes.Type2.Text(), "衣");
    EXPECT_EQ((std::vector<int>{clothes.Type, clothes.Pic1, clothes.Pic2, clothes.DfMax,
                                clothes.Weight, clothes.Money}),
              (std::vector<int>{12, 32, 1, 1, 3, 65}));
    for (int slot = 1; slot <= 120; ++slot) {
      if (slot == 5) continue;
      EXPECT_TRUE(state::HeroItems[slot].IsEmpty()) << slot;
    }
  }
}

// An existing AB.qxs blocks the name ab even though only the letter case differs, and that file
// keeps its contents.
TEST_F(Roster, ASaveIsNeverReplacedEvenDifferingInCase) {
  fs::create_directories(dir_ / "Save");
  testing_support::WriteFile(dir_ / "Save/AB.qxs", "someone else's save");
  EXPECT_EQ(menu::CreateHero("ab", "战士", false), std::string("这个角色已经存在"));
  EXPECT_EQ(testing_support::ReadFile(dir_ / "Save/AB.qxs"), "someone else's save");
}

TEST_F(Roster, AFileThatIsNoSaveStopsTheGameAndStaysAsItWas) {
  ASSERT_EQ(menu::CreateHero("侠客", "战士", false), std::nullopt);
  testing_support::WriteFile(dir_ / "Save/坏.qxs", "not a save");
  // Capture starts before the scan because the message about the unreadable file reaches standard
  // output before ProgramEnded is thrown.
  testing::internal::CaptureStdout();
  EXPECT_THROW(menu::ScanRoster(), shell::ProgramEnded);
  EXPECT_NE(testing::internal::GetCapturedStdout().find(menu::kRosterUnreadable),
            std::string::npos);
  // The scan stops the program but leaves the bad file byte for byte as it was.
  EXPECT_EQ(testing_support::ReadFile(dir_ / "Save/坏.qxs"), "not a save");
}

TEST_F(Roster, DeletingRemovesTheSaveAndItsLine) {
  ASSERT_EQ(menu::CreateHero("侠客", "战士", false), std::nullopt);
  ASSERT_EQ(menu::CreateHero("剑客", "道士", false), std::nullopt);
  // Capturing before DeleteHero catches the confirmation question that the self-answering box
  // prints.
  testing::internal::CaptureStdout();
  ASSERT_EQ(menu::Roster[0].line.rfind("侠客", 0), 0u);  // file-name order
  // Index 0 is 侠客 here, and deleting it returns true once the question is answered.
  EXPECT_TRUE(menu::DeleteHero(0));
  EXPECT_NE(testing::internal::GetCapturedStdout().find(
                "确实要废掉 [侠客] 这位大侠的武功吗？（删除存档）"),
            std::string::npos);
  EXPECT_FALSE(fs::exists(dir_ / "Save/侠客.qxs"));
  ASSERT_EQ(menu::Roster.size(), 1u);
  // An index past the end of the list deletes nothing and returns false.
  EXPECT_FALSE(menu::DeleteHero(5));
}

TEST_F(Roster, AMissingTemplateRefusesWithoutAHalfSave) {
  fs::remove(dir_ / "date/Sk.dat");
  EXPECT_EQ(menu::CreateHero("侠客", "战士", false),
            std::string("角色存档无法建立，游戏资源文件可能缺少！"));
  // fs::is_empty throws if the folder is missing, so this also checks that Save exists but holds
  // no partial file.
  EXPECT_TRUE(fs::is_empty(dir_ / "Save"));
}

}  // namespace

namespace {

// An installed game: the data folder is only read; each player's heroes live in his own folder.
TEST_F(Roster, HeroesOfAReadOnlyDataFolderLiveInEachPlayersOwnFolder) {
  // Two separate temporary folders stand for two players' own folders, and both end in xiaying.
  fs::path first = testing_support::MakeTempDir() / "xiaying";
  fs::path second = testing_support::MakeTempDir() / "xiaying";
  platform::UseWritableRoot(first);
  // An empty string from PrepareWritableRoot means the folder is ready.
  ASSERT_EQ(platform::PrepareWritableRoot(), "");
  ASSERT_EQ(menu::CreateHero("侠客", "战士", false), std::nullopt);
  EXPECT_TRUE(data::IsSealed(first / "Save" / "侠客.qxs"));
  // The new save goes under the player's root, and nothing is written to the app folder.
  EXPECT_FALSE(fs::exists(dir_ / "Save"));
  EXPECT_EQ(menu::Roster.size(), 1u);

  platform::UseWritableRoot(second);
  ASSERT_EQ(platform::PrepareWritableRoot(), "");
  // ScanRoster rebuilds the list from the current root, so the second player sees none of the
  // first player's heroes.
  menu::ScanRoster();
  EXPECT_TRUE(menu::Roster.empty());
  ASSERT_EQ(menu::CreateHero("侠客", "法师", false), std::nullopt);  // his own hero, same name
  // Reading both files shows two saves named 侠客 side by side, each keeping its own class.
  data::ReadSave(second / "Save" / "侠客.qxs", "侠客");
  EXPECT_EQ(state::Hero.ZhiYe, "法师");
  data::ReadSave(first / "Save" / "侠客.qxs", "侠客");
  EXPECT_EQ(state::Hero.ZhiYe, "战士");
  platform::SetAppDir(dir_);
}

}  // namespace
