// The hero panel: its buttons, the skill page cut to the class, the skill tool tips and the
// attribute points.
#include "shell/hero_panel.h"

#include <gtest/gtest.h>

#include "audio/sound.h"
#include "graphics/texture_store.h"
#include "platform/paths.h"
#include "platform/sound_device.h"
#include "shell/game_loop.h"
#include "shell/game_state.h"
#include "shell/system_menu.h"
#include "sim/stats.h"
#include "support/test_support.h"

namespace {

class HeroPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    shell::ResetGameState();
    shell::ResetLoopState();
    shell::Psys2 = shell::HeroPanelWindow{};
    shell::Psys1 = shell::SystemMenuPanel{};
    sim::HeroPanel = sim::HeroPanelRecord{};
    graphics::BodyPic = 1;
    shell::Hero.HP = 10;
    for (int n = 1; n <= 15; ++n) shell::Hero.M[n] = "??0";
  }
};

// Each of the three side-bar buttons opens the panel: SysB2 on the stats page, SysB4 on the skill
// page and SysB3 on neither. A second click on the same button while the panel is open closes the
// panel and clears both pages.
TEST_F(HeroPanel, SideBarButtonsOpenThePanelOnTheirPageAndCloseIt) {
  struct Case {
    const char* button;
    bool stats, skills;
  };
  for (const Case& c : {Case{"SysB2", true, false}, Case{"SysB3", false, false},
                        Case{"SysB4", false, true}}) {
    ASSERT_TRUE(shell::ClickPanelButton(c.button));
    EXPECT_TRUE(shell::Psys2.visible) << c.button;
    EXPECT_EQ(shell::Psys2.statsPage, c.stats) << c.button;
    EXPECT_EQ(shell::Psys2.skillPage, c.skills) << c.button;
    // A skill tip is opened before the closing click, so the check below also proves that closing
    // hides the info box that ShowSkillTip made visible.
    shell::ShowSkillTip(3);
    ASSERT_TRUE(shell::ClickPanelButton(c.button));  // open: the same button closes it all
    EXPECT_FALSE(shell::Psys2.visible || shell::Psys2.statsPage || shell::Psys2.skillPage ||
                 shell::Psys2.infoVisible)
        << c.button;
  }
  shell::Hero.HP = 0;  // a dead hero's buttons only close
  shell::ClickPanelButton("SysB2");
  EXPECT_FALSE(shell::Psys2.visible);
}

// The panel's own buttons: Sys2B2 and Sys2b4 show the stats and skill pages, Sys2b1 and Sys2B3
// hide them again without closing the panel, and Sys2b5 closes it. The names are case-sensitive as
// written.
TEST_F(HeroPanel, PanelButtonsShowAndHideThePages) {
  shell::ClickPanelButton("SysB3");
  shell::ClickPanelButton("Sys2B2");
  EXPECT_TRUE(shell::Psys2.statsPage);
  shell::ClickPanelButton("Sys2b4");
  EXPECT_TRUE(shell::Psys2.skillPage);
  shell::ClickPanelButton("Sys2b1");
  EXPECT_FALSE(shell::Psys2.statsPage);
  shell::ClickPanelButton("Sys2B3");
  EXPECT_FALSE(shell::Psys2.skillPage);
  EXPECT_TRUE(shell::Psys2.visible);
  shell::ClickPanelButton("Sys2b5");
  EXPECT_FALSE(shell::Psys2.visible);
  // ClickPanelButton returns false for a name it does not handle, so a demo or caller can tell an
  // unknown button from one that acted.
  EXPECT_FALSE(shell::ClickPanelButton("Command1"));
}

// The app dir is a fresh temporary folder that holds only the click sound, so each recorded play
// can be checked by its file name. The first two clicks happen with sound off and must record
// nothing. The next two clicks happen after SoundOn is set and must record one play each.
TEST_F(HeroPanel, SystemButtonPausesAndTheButtonsClickOnlyWithSoundOn) {
  auto dir = testing_support::MakeTempDir();
  std::filesystem::create_directories(dir / "Sound");
  std::filesystem::copy_file(testing_support::TestWorld() / "Sound" / "按键2.wav",
                             dir / "Sound" / "按键2.wav");
  platform::SetAppDir(dir);
  audio::OpenSound();
  platform::RecordSoundPlays(true);
  // SysB1 opens the system menu and pauses the game.
  shell::ClickPanelButton("SysB1");
  EXPECT_TRUE(shell::Psys1.visible);
  EXPECT_TRUE(shell::Paused);
  shell::ClickPanelButton("SysB2");
  EXPECT_TRUE(platform::TakeRecordedSoundPlays().empty());
  shell::Options.SoundOn = true;
  shell::ClickPanelButton("SysB1");
  shell::ClickPanelButton("Sys2b5");
  auto plays = platform::TakeRecordedSoundPlays();
  // One play for each of the two clicks made with sound on.
  ASSERT_EQ(plays.size(), 2u);
  for (const auto& play : plays) EXPECT_EQ(play.File.filename(), "按键2.wav");
  EXPECT_FALSE(shell::Paused);
  platform::RecordSoundPlays(false);
  audio::CloseSound();
}

// ShowWholeSkillPage runs before each cut, so every class is cut from the full page rather than
// from the previous class's result. Skills 1, 5, 6 and 11 and Line21 stay visible for all three
// classes.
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
    shell::ShowWholeSkillPage();
    shell::CutSkillPageToClass(c.zhiYe);
    std::vector<int> shown;
    // skillShown is indexed by skill number from 1 to 15, and index 0 is never read here.
    for (int n = 1; n <= 15; ++n)
      if (shell::Psys2.skillShown[static_cast<size_t>(n)]) shown.push_back(n);
    EXPECT_EQ(shown, c.shown) << c.zhiYe;
    std::vector<const char*> lines;
    for (const auto& [name, visible] : shell::Psys2.lineShown)
      if (visible) lines.push_back(name.c_str());
    // The test first compares the count of visible lines and then looks each expected line up by
    // name. Together these checks show that the visible set is exactly the expected list.
    EXPECT_EQ(lines.size(), c.linesShown.size()) << c.zhiYe;
    for (const char* line : c.linesShown) EXPECT_TRUE(shell::Psys2.lineShown[line]) << line;
  }
}

TEST_F(HeroPanel, SkillTipsNameTheLevelTheNextCostAndTheMagicCost) {
  shell::Hero.M[11] = "F12";
  EXPECT_EQ(shell::SkillTipLines(11)[0], "雷电术2级，下一级需要技能点：3点。 消耗MP：2");
  EXPECT_EQ(shell::SkillTipLines(11)[1], "召唤一条闪电，打击单个敌人");
  shell::Hero.M[1] = "??3";  // the top level shows no cost, a passive skill no magic
  EXPECT_EQ(shell::SkillTipLines(1)[0], "精准打击（被动）3级");
  EXPECT_EQ(shell::SkillTipLines(5)[0], "???");  // the hidden skill before a script grants it
  EXPECT_EQ(shell::SkillTipLines(5)[1], "???");
  // ShowSkillTip(11) puts the skill's description at infoLines[2] and sets the info box's top to
  // 280.
  shell::ShowSkillTip(11);
  EXPECT_TRUE(shell::Psys2.infoVisible);
  EXPECT_EQ(shell::Psys2.infoTop, 280);
  EXPECT_EQ(shell::Psys2.infoLines[2], "召唤一条闪电，打击单个敌人");
}

// Each case starts from a default PlayerRecord with 2 points and spends one point. For example,
// LDcAdd raises DcMax by 1, Heavy by 1 and HpMax by 3. One point is left afterwards, and the
// panel's Lspot label shows that count as text.
TEST_F(HeroPanel, AttributePointsRaiseTheirValues) {
  struct Case {
    const char* label;
    int dcMax, mcMax, dfMax, mfMax, heavy, hpMax, mpMax;
  };
  for (const Case& c : {Case{"LDcAdd", 1, 0, 0, 0, 1, 3, 0}, Case{"LMcAdd", 0, 1, 0, 0, 0, 0, 6},
                        Case{"LDfAdd", 0, 0, 1, 0, 3, 5, 0},
                        Case{"LMfAdd", 0, 0, 0, 1, 2, 2, 5}}) {
    // A fresh record is used so that each gain is measured from zero and no earlier case carries
    // over.
    shell::Hero = shell::PlayerRecord{};
    shell::Hero.LevelPoint = 2;
    shell::SpendAttributePoint(c.label);
    const auto& h = shell::Hero;
    EXPECT_EQ(std::vector<int>({h.DcMax, h.McMax, h.DfMax, h.MfMax, h.Heavy, h.HpMax, h.MpMax}),
              std::vector<int>({c.dcMax, c.mcMax, c.dfMax, c.mfMax, c.heavy, c.hpMax, c.mpMax}))
        << c.label;
    EXPECT_EQ(h.LevelPoint, 1);
    EXPECT_EQ(sim::HeroPanel.Lspot, "1");
  }
  shell::Hero.LevelPoint = 0;  // no points: nothing
  shell::SpendAttributePoint("LDcAdd");
  EXPECT_EQ(shell::Hero.DcMax, 0);
  shell::Hero.LevelPoint = 1;
  graphics::BodyPic = 103;  // transformed: nothing
  shell::SpendAttributePoint("LDcAdd");
  // While the hero is transformed, the point is not spent either.
  EXPECT_EQ(shell::Hero.LevelPoint, 1);
}

}  // namespace
