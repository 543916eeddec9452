// The hero panel: its buttons, the skill page cut to the class, the skill tool tips and the
// attribute points.
#include "sim/hero_panel.h"

#include <gtest/gtest.h>

#include "audio/sound.h"
#include "graphics/texture_store.h"
#include "magic/skill_page.h"
#include "platform/paths.h"
#include "platform/sound_device.h"
#include "sim/stats.h"
#include "state/game_state.h"
#include "state/loop_state.h"
#include "support/test_support.h"
#include "sysmenu/system_menu.h"

namespace {

// Each test starts from reset game and loop state, a closed panel and system menu, an empty panel
// record, and a living hero whose fifteen skill entries all sit at level 0.
class HeroPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    state::ResetGameState();
    state::ResetLoopState();
    sim::Psys2 = sim::HeroPanelWindow{};
    sysmenu::Psys1 = sysmenu::SystemMenuPanel{};
    sim::HeroPanel = sim::HeroPanelRecord{};
    // Body picture 1 is an ordinary look; the last test sets 103, under which spending an
    // attribute point does nothing.
    graphics::BodyPic = 1;
    // A living hero: with HP at 0 the side-bar buttons only close the panel.
    state::Hero.HP = 10;
    for (int n = 1; n <= 15; ++n) state::Hero.M[n] = "??0";
  }
};

// Each side-bar button opens the panel on its own page (SysB2 stats, SysB4 skills, SysB3 neither),
// and a second click on it closes the window, both pages and any skill tip.
TEST_F(HeroPanel, SideBarButtonsOpenThePanelOnTheirPageAndCloseIt) {
  struct Case {
    const char* button;
    bool stats, skills;
  };
  for (const Case& c :
       {Case{"SysB2", true, false}, Case{"SysB3", false, false}, Case{"SysB4", false, true}}) {
    ASSERT_TRUE(sim::ClickPanelButton(c.button));
    EXPECT_TRUE(sim::Psys2.visible) << c.button;
    EXPECT_EQ(sim::Psys2.statsPage, c.stats) << c.button;
    EXPECT_EQ(sim::Psys2.skillPage, c.skills) << c.button;
    // A tip is opened here so that the closing check also covers infoVisible.
    magic::ShowSkillTip(3);
    ASSERT_TRUE(sim::ClickPanelButton(c.button));  // open: the same button closes it all
    EXPECT_FALSE(sim::Psys2.visible || sim::Psys2.statsPage || sim::Psys2.skillPage ||
                 sim::Psys2.infoVisible)
        << c.button;
  }
  state::Hero.HP = 0;  // a dead hero's buttons only close
  sim::ClickPanelButton("SysB2");
  EXPECT_FALSE(sim::Psys2.visible);
}

// The panel's own buttons: Sys2B2 and Sys2b4 show the stats and skill pages, Sys2b1 and Sys2B3
// hide them again while the window stays up, and Sys2b5 closes the window.
TEST_F(HeroPanel, PanelButtonsShowAndHideThePages) {
  sim::ClickPanelButton("SysB3");
  sim::ClickPanelButton("Sys2B2");
  EXPECT_TRUE(sim::Psys2.statsPage);
  sim::ClickPanelButton("Sys2b4");
  EXPECT_TRUE(sim::Psys2.skillPage);
  sim::ClickPanelButton("Sys2b1");
  EXPECT_FALSE(sim::Psys2.statsPage);
  sim::ClickPanelButton("Sys2B3");
  EXPECT_FALSE(sim::Psys2.skillPage);
  EXPECT_TRUE(sim::Psys2.visible);
  sim::ClickPanelButton("Sys2b5");
  EXPECT_FALSE(sim::Psys2.visible);
  // A name the panel does not handle is reported back as false.
  EXPECT_FALSE(sim::ClickPanelButton("Command1"));
}

TEST_F(HeroPanel, SystemButtonPausesAndTheButtonsClickOnlyWithSoundOn) {
  auto dir = testing_support::MakeTempDir();
  // Only the click sound is copied into the fresh app directory, so every recorded play must name
  // it.
  std::filesystem::create_directories(dir / "Sound");
  std::filesystem::copy_file(testing_support::TestWorld() / "Sound" / "按键2.wav",
                             dir / "Sound" / "按键2.wav");
  platform::SetAppDir(dir);
  audio::OpenSound();
  platform::RecordSoundPlays(true);
  sysmenu::ToggleSystemMenu();  // what the side bar's SysB1 runs
  EXPECT_TRUE(sysmenu::Psys1.visible);
  EXPECT_TRUE(state::Paused);
  sim::ClickPanelButton("SysB2");
  EXPECT_TRUE(platform::TakeRecordedSoundPlays().empty());
  // Until here sound is off, and the SysB2 click above recorded no play.
  state::Options.SoundOn = true;
  sysmenu::ToggleSystemMenu();  // what the side bar's SysB1 runs
  sim::ClickPanelButton("Sys2b5");
  auto plays = platform::TakeRecordedSoundPlays();
  // Both plays are recorded across the second toggle and the Sys2b5 click.
  ASSERT_EQ(plays.size(), 2u);
  for (const auto& play : plays) EXPECT_EQ(play.File.filename(), "按键2.wav");
  EXPECT_FALSE(state::Paused);
  // Recording and the opened sound are undone so they do not carry into other tests.
  platform::RecordSoundPlays(false);
  audio::CloseSound();
}

// Each class keeps its own set of the fifteen skills and of the panel's divider lines; skills 1,
// 5, 6 and 11 and Line21 are shown for all three.
TEST_F(HeroPanel, TheSkillPageIsCutToTheClass) {
  struct Case {
    const char* zhiYe;
    std::vector<int> shown;
    std::vector<const char*> linesShown;
  };
  const Case cases[] = {
      {"战士", {1, 2, 3, 4, 5, 6, 11}, {"Line11", "Line12", "Line13", "Line21"}},
      {"道士", {1, 5, 6, 7, 8, 9, 10, 11}, {"Line21", "Line22", "Line23", "Line24", "Line25"}},
      {"法师", {1, 5, 6, 11, 12, 13, 14, 15}, {"Line21", "Line31", "Line32", "Line33", "Line34"}},
  };
  for (const Case& c : cases) {
    // The whole page is shown again first, so each class is cut from the full page and not from
    // the previous case's cut.
    magic::ShowWholeSkillPage();
    magic::CutSkillPageToClass(c.zhiYe);
    std::vector<int> shown;
    for (int n = 1; n <= 15; ++n)
      if (sim::Psys2.skillShown[static_cast<size_t>(n)]) shown.push_back(n);
    EXPECT_EQ(shown, c.shown) << c.zhiYe;
    std::vector<const char*> lines;
    for (const auto& [name, visible] : sim::Psys2.lineShown)
      if (visible) lines.push_back(name.c_str());
    // The count check makes sure no line beyond the listed ones stays visible.
    EXPECT_EQ(lines.size(), c.linesShown.size()) << c.zhiYe;
    for (const char* line : c.linesShown) EXPECT_TRUE(sim::Psys2.lineShown[line]) << line;
  }
}

TEST_F(HeroPanel, SkillTipsNameTheLevelTheNextCostAndTheMagicCost) {
  state::Hero.M[11] = "F12";
  EXPECT_EQ(magic::SkillTipLines(11)[0], "雷电术2级，下一级需要技能点：3点。 消耗MP：2");
  EXPECT_EQ(magic::SkillTipLines(11)[1], "召唤一条闪电，打击单个敌人");
  state::Hero.M[1] = "??3";  // the top level shows no cost, a passive skill no magic
  EXPECT_EQ(magic::SkillTipLines(1)[0], "精准打击（被动）3级");
  EXPECT_EQ(magic::SkillTipLines(5)[0], "???");  // the hidden skill before a script grants it
  EXPECT_EQ(magic::SkillTipLines(5)[1], "???");
  magic::ShowSkillTip(11);
  EXPECT_TRUE(sim::Psys2.infoVisible);
  EXPECT_EQ(sim::Psys2.infoTop, 280);
  // The panel's info lines sit one place after SkillTipLines: its third line holds the tip's
  // second, the description.
  EXPECT_EQ(sim::Psys2.infoLines[2], "召唤一条闪电，打击单个敌人");
}

// Each attribute label spends one point and raises a set of values; LDcAdd, for one, gives 1
// DcMax, 1 Heavy and 3 HpMax.
TEST_F(HeroPanel, AttributePointsRaiseTheirValues) {
  struct Case {
    const char* label;
    int dcMax, mcMax, dfMax, mfMax, heavy, hpMax, mpMax;
  };
  for (const Case& c : {Case{"LDcAdd", 1, 0, 0, 0, 1, 3, 0}, Case{"LMcAdd", 0, 1, 0, 0, 0, 0, 6},
                        Case{"LDfAdd", 0, 0, 1, 0, 3, 5, 0}, Case{"LMfAdd", 0, 0, 0, 1, 2, 2, 5}}) {
    // A fresh record, so the expected values are the raises themselves.
    state::Hero = state::PlayerRecord{};
    state::Hero.LevelPoint = 2;
    sim::SpendAttributePoint(c.label);
    const auto& h = state::Hero;
    EXPECT_EQ(std::vector<int>({h.DcMax, h.McMax, h.DfMax, h.MfMax, h.Heavy, h.HpMax, h.MpMax}),
              std::vector<int>({c.dcMax, c.mcMax, c.dfMax, c.mfMax, c.heavy, c.hpMax, c.mpMax}))
        << c.label;
    EXPECT_EQ(h.LevelPoint, 1);
    // The points label shows the points left after the spend.
    EXPECT_EQ(sim::HeroPanel.Lspot, "1");
  }
  state::Hero.LevelPoint = 0;  // no points: nothing
  sim::SpendAttributePoint("LDcAdd");
  EXPECT_EQ(state::Hero.DcMax, 0);
  state::Hero.LevelPoint = 1;
  graphics::BodyPic = 103;  // transformed: nothing
  sim::SpendAttributePoint("LDcAdd");
  EXPECT_EQ(state::Hero.LevelPoint, 1);
}

}  // namespace
