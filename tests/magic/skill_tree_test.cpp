// The skill tree as the player meets it: learning through the question box (asked again on
// "是"), binding the hot keys, skill records of odd lengths, the cast started from standing
// with its cooldown, costs and aim, and a demo that learns, binds and selects by clicks.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "graphics/compose.h"
#include "graphics/messages.h"
#include "graphics/screen_effects.h"
#include "graphics/texture_store.h"
#include "magic/effects.h"
#include "magic/skills.h"
#include "platform/clock.h"
#include "platform/rnd.h"
#include "shell/demo.h"
#include "sim/combat.h"
#include "sim/life.h"
#include "sim/player.h"
#include "state/game_state.h"
#include "support/test_support.h"

namespace {

using state::Hero;

// Counts the screen-effect slots, numbered from 1, that hold a level-up glow.
int GlowsStarted() {
  int n = 0;
  for (int i = 1; i <= state::kScreenEffectCount; ++i)
    if (state::ScreenEffects[i].EffectKind == graphics::kLevelUpGlow) ++n;
  return n;
}

class SkillTree : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int n = 1; n <= 15; ++n) Hero.M[n] = "??0";
  }
};

// ---- learning ----------------------------------------------------------------------------------

TEST_F(SkillTree, TheQuestionOpensOnlyWithThePointsTheLevelAndThePredecessor) {
  struct Case {
    const char* what;
    int skill;
    const char* record;  // the record of `before`
    int before;
    int points;
    bool asks;
  };
  // Costs seen here: skill 11 costs 1 from level 0 and 2 from level 1. Skill 12 costs 3 and needs
  // skill 11 at level 2. Skill 5 cannot be learnt from level 0 and costs 2 from level 1. Skill 6
  // needs skill 1 at level 2 and costs 2. Level 3 is the top.
  const Case cases[] = {
      {"a root skill with its point", 11, "??0", 11, 1, true},
      {"too few points", 11, "??0", 11, 0, false},
      {"predecessor below level 2", 12, "??1", 11, 10, false},
      {"predecessor at level 2, exact cost", 12, "F12", 11, 3, true},
      {"predecessor at level 2, one point short", 12, "F12", 11, 2, false},
      {"already at level 3", 11, "F33", 11, 10, false},
      {"skill 5 before the script grants it", 5, "??0", 5, 10, false},
      {"skill 5 at level 1 costs 2", 5, "??1", 5, 2, true},
      {"skill 6 hangs on skill 1", 6, "??2", 1, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int n = 1; n <= 15; ++n) Hero.M[n] = "??0";
    // Resetting clears the question and the asked skill, so each case starts with no question
    // open.
    magic::ResetSkillsState();
    Hero.M[c.before] = c.record;
    Hero.SpPoint = c.points;
    magic::PressSkillIcon(c.skill, false);
    EXPECT_EQ(magic::QuestionShown, c.asks);
    // The pressed skill is recorded even when the question stays closed.
    EXPECT_EQ(magic::AskedSkill, c.skill);
  }
}

TEST_F(SkillTree, TheQuestionNamesTheSkillWithoutItsPassiveMarkAndHoldsTheIcons) {
  Hero.SpPoint = 1;
  magic::PressSkillIcon(1, false);
  EXPECT_EQ(magic::QuestionText, "学习『精准打击』这个技能吗");
  magic::PressSkillIcon(11, false);  // the icons do not react while it is open
  EXPECT_EQ(magic::AskedSkill, 1);
  // Closing without answering changes neither the record nor the points.
  magic::CloseSkillQuestion();
  EXPECT_FALSE(magic::QuestionShown);
  EXPECT_EQ(Hero.M[1], "??0");
}

TEST_F(SkillTree, ATransformedHeroCannotOpenTheQuestion) {
  Hero.SpPoint = 5;
  // A nonzero body picture counts as transformed. The press is refused before the skill is
  // recorded, which leaves AskedSkill at 0.
  graphics::BodyPic = 100;
  magic::PressSkillIcon(11, false);
  EXPECT_FALSE(magic::QuestionShown);
  EXPECT_EQ(magic::AskedSkill, 0);
}

TEST_F(SkillTree, YesPaysRaisesTheLevelKeepsTheKeyAndGlows) {
  Hero.M[11] = "F21";
  Hero.SpPoint = 5;
  magic::PressSkillIcon(11, false);
  // "F21" becomes "F22": the F2 binding stays and the level rises by one, costing 2 of the 5
  // points.
  magic::LearnAskedSkill();
  EXPECT_EQ(Hero.M[11], "F22");
  EXPECT_EQ(Hero.SpPoint, 3);
  EXPECT_FALSE(magic::QuestionShown);
  EXPECT_EQ(GlowsStarted(), 1);
}

TEST_F(SkillTree, YesAsksAgainWhatMayHaveChangedSinceTheQuestion) {
  struct Case {
    const char* what;
    void (*change)();
  };
  const Case cases[] = {
      {"the points were spent", [] { Hero.SpPoint = 2; }},
      {"the predecessor fell below level 2", [] { Hero.M[11] = "??1"; }},
      {"the skill reached level 3 meanwhile", [] { Hero.M[12] = "??3"; }},
      {"the hero was transformed meanwhile", [] { graphics::BodyPic = 101; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    magic::ResetSkillsState();
    graphics::BodyPic = 0;
    // Skill 11 at level 2 and 3 points make skill 12 learnable. Each case then breaks one
    // condition before the answer.
    Hero.M[11] = "??2";
    Hero.M[12] = "??0";
    Hero.SpPoint = 3;
    magic::PressSkillIcon(12, false);
    ASSERT_TRUE(magic::QuestionShown);
    c.change();
    std::string before = Hero.M[12];
    int points = Hero.SpPoint;
    // The answer checks the conditions again, so any one change stops it without paying, raising
    // the level or glowing, and it still closes the question.
    magic::LearnAskedSkill();
    EXPECT_EQ(Hero.M[12], before);
    EXPECT_EQ(Hero.SpPoint, points);
    EXPECT_FALSE(magic::QuestionShown);
    EXPECT_EQ(GlowsStarted(), 0);
  }
}

TEST_F(SkillTree, LearningSkillOneSixAndNineHasItsExtraEffects) {
  Hero.SpPoint = 100;
  Hero.Acc = 4;
  magic::PressSkillIcon(1, false);
  magic::LearnAskedSkill();
  EXPECT_EQ(Hero.Acc, 5);

  Hero.M[1] = "??2";
  // Each level of skill 6 sets its own regeneration interval: 6000, then 5000, then 3500.
  for (int interval : {6000, 5000, 3500}) {
    magic::PressSkillIcon(6, false);
    magic::LearnAskedSkill();
    EXPECT_EQ(state::RegenInterval, interval);
  }

  Hero.M[8] = "??2";
  magic::PressSkillIcon(9, false);
  // Skill 9 raises the spirit's level only when one is out, meaning its Level is nonzero. Its own
  // record rises either way.
  magic::LearnAskedSkill();  // no spirit out: none appears
  EXPECT_EQ(state::Spirit.Level, 0);
  state::Spirit.Level = 1;
  magic::PressSkillIcon(9, false);
  magic::LearnAskedSkill();
  EXPECT_EQ(state::Spirit.Level, 2);
  EXPECT_EQ(Hero.M[9], "??2");
}

// ---- key binding -------------------------------------------------------------------------------

TEST_F(SkillTree, BindingAKeyTakesItFromTheSkillThatHeldIt) {
  Hero.M[11] = "F31";
  Hero.M[12] = "F52";
  magic::PressSkillIcon(12, true);
  EXPECT_TRUE(magic::KeyStripShown);
  EXPECT_EQ(magic::BindingSkill, 12);
  // The strip opens with the skill's current key, F5, shown pressed.
  EXPECT_TRUE(magic::KeyPressed[5]);  // its own key shows pressed
  magic::PressKeyPlate(3);
  EXPECT_TRUE(magic::KeyPressed[3]);
  magic::BindKeyToSkill(3);
  EXPECT_EQ(Hero.M[11], "??1");
  EXPECT_EQ(Hero.M[12], "F32");
  EXPECT_FALSE(magic::KeyStripShown);
  for (int k = 1; k <= 8; ++k) EXPECT_FALSE(magic::KeyPressed[static_cast<size_t>(k)]) << k;
}

TEST_F(SkillTree, ARightClickGivesThePassiveNoticeOrNothingOnAnUnlearnedSkill) {
  Hero.M[2] = "??1";
  magic::PressSkillIcon(2, true);
  EXPECT_FALSE(magic::KeyStripShown);
  // A passive skill gets this notice in place of the key strip.
  EXPECT_EQ(graphics::Messages[1].Text, "被动技能，无须快捷键！");
  EXPECT_EQ(graphics::Messages[1].B, 0);
  graphics::ClearMessages();
  magic::PressSkillIcon(13, true);  // active but not learned
  EXPECT_FALSE(magic::KeyStripShown);
  // An unlearned active skill opens nothing and posts no message.
  EXPECT_EQ(graphics::Messages[1].Life, 0);
}

TEST_F(SkillTree, RecordsThatAreNotThreeCharactersReadSafelyAndComeBackWhole) {
  struct Case {
    const char* record;
    int level;
    const char* label;
    const char* afterBinding;  // bound to F4
  };
  // The level is read from the last character, and a non-digit counts as 0. The key label comes
  // only from a three-character record. Binding always writes a full three-character record.
  const Case cases[] = {
      {"", 0, "??", "F40"},
      {"2", 2, "??", "F42"},
      {"F3", 3, "??", "F43"},
      {"F1x", 0, "F1", "F40"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    Hero.M[13] = c.record;
    EXPECT_EQ(magic::SkillLevel(13), c.level);
    EXPECT_EQ(magic::SkillKeyLabel(13), c.label);
    magic::BindingSkill = 13;
    magic::BindKeyToSkill(4);
    EXPECT_EQ(Hero.M[13], c.afterBinding);
  }
  Hero.M[11] = "1";  // learning writes a whole record too
  Hero.SpPoint = 2;
  magic::PressSkillIcon(11, false);
  magic::LearnAskedSkill();
  EXPECT_EQ(Hero.M[11], "??2");
}

// ---- the cast trigger --------------------------------------------------------------------------

constexpr int64_t kNow = 20000;

// The hero standing on (13, 13) of a 30 × 30 sub-map, skill 11 selected, the right button held
// with the cursor on screen cell (10, 7): map cell (16, 13), east of him.
class CastTrigger : public ::testing::Test {
 protected:
  void SetUp() override {
    // On the virtual clock, the cooldown sums against kNow are exact.
    platform::SetClockMode(platform::ClockMode::Virtual, kNow);
    Hero.SubMap = 1;
    state::SubMapWidth[1] = state::SubMapHeight[1] = 30;
    state::CamX = state::CamY = 5;
    Hero.HP = Hero.HpMax = 50;
    Hero.Mp = Hero.MpMax = 20;
    Hero.McMax = 3;
    Hero.NowMc = 11;
    Hero.M[11] = "F11";
    Hero.Direction = 0;
    state::HeroState = "停";
    // A value of 1 means the right button is held, which is what makes TryStartCast go ahead.
    sim::CastHeld = 1;
    graphics::CursorCol = 10;
    graphics::CursorRow = 7;
    // Monsters 1 and 2 are alive and of kind 1, but they sit on no cell until a case places them.
    state::MonsterKinds.Add(state::MonsterKind{});
    state::MonsterCount = 2;
    for (int m = 1; m <= 2; ++m) {
      state::Monsters[m].Kind = 1;
      state::Monsters[m].Hp = 30;
      state::Monsters[m].State = "停";
    }
  }
  // Clearing the fed sequence stops draws from leaking into other tests.
  void TearDown() override { platform::FeedRndSequence({}); }

  static void PlaceMonster(int m, int col, int row) {
    state::Monsters[m].X = col;
    state::Monsters[m].Y = row;
    state::Occupancy.Set(col, row, static_cast<state::OccupancyCode>(m));
  }
};

TEST_F(CastTrigger, ACastFacesTheCursorAimsAtItsCellAndStartsTheAnimation) {
  state::HeroItems[1].Ex = 5;
  ASSERT_TRUE(sim::TryStartCast());
  EXPECT_EQ(state::HeroState.Trimmed(), "魔法");
  // The cast turns the hero to facing 2, toward the cursor cell east of him. It starts the
  // animation at tick 1, aims at map cell (16, 13) and stamps the cooldown.
  EXPECT_EQ(sim::ActionTick, 1);
  EXPECT_EQ(Hero.Direction, 2);
  EXPECT_EQ(sim::SpellX, 16);
  EXPECT_EQ(sim::SpellY, 13);
  EXPECT_EQ(magic::LastCastTick, kNow);
  // A weapon whose Ex is in range gains 1 per cast.
  EXPECT_EQ(state::HeroItems[1].Ex, 6);
  EXPECT_EQ(Hero.Mp, 20);  // the magic itself pays, when its effect starts
}

TEST_F(CastTrigger, RefusalsLeaveTheHeroStandingAndTheCooldownUntouched) {
  struct Case {
    const char* what;
    void (*set)();
  };
  const Case cases[] = {
      {"right button not held", [] { sim::CastHeld = 0; }},
      {"no skill selected", [] { Hero.NowMc = 0; }},
      {"no magic at all", [] { Hero.McMax = 0; }},
      {"exactly 1500 ms since the last cast", [] { magic::LastCastTick = kNow - 1500; }},
      {"not standing", [] { state::HeroState = "走"; }},
      {"paralysed", [] { sim::HeroParalysis = 10; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Rerunning SetUp restores everything the previous case changed. Paralysis is not set there,
    // so it is cleared by hand.
    SetUp();
    magic::ResetSkillsState();
    sim::HeroParalysis = 0;
    c.set();
    int64_t last = magic::LastCastTick;
    std::string state = state::HeroState.Trimmed();
    EXPECT_FALSE(sim::TryStartCast());
    EXPECT_EQ(state::HeroState.Trimmed(), state);
    EXPECT_EQ(magic::LastCastTick, last);
  }
  SetUp();
  sim::HeroParalysis = 0;
  magic::LastCastTick = kNow - 1501;
  EXPECT_TRUE(sim::TryStartCast());
}

TEST_F(CastTrigger, TheWeaponLearnsFromACastOnlyBetweenOneAndNineThousandNineHundredNinetyNine) {
  // Ex rises by one only from 1 to 9999, so 0 stays 0 and 10000 stays 10000.
  const std::pair<int, int> cases[] = {{0, 0}, {1, 2}, {9999, 10000}, {10000, 10000}};
  for (auto [before, after] : cases) {
    SCOPED_TRACE(before);
    magic::ResetSkillsState();
    // The previous case's cast left the hero casting, and a cast starts only from standing.
    state::HeroState = "停";
    state::HeroItems[1].Ex = before;
    ASSERT_TRUE(sim::TryStartCast());
    EXPECT_EQ(state::HeroItems[1].Ex, after);
  }
}

TEST_F(CastTrigger, TheAimFollowsMonstersAndTheMagicLock) {
  struct Case {
    const char* what;
    bool lock;
    int skill;
    int lockedBefore;
    void (*place)();
    int spellX, spellY, lockedAfter;
  };
  // The view spans columns 5..20, which is why a monster at 20 is kept and one at 21 is let go.
  // Its top row 5 counts as outside, while row 9 is inside. A lock set to 7 is past MonsterCount
  // 2. Skill 12 keeps the lock but aims at the cursor.
  const Case cases[] = {
      {"a monster on the cursor cell is locked", true, 11, 0, [] { PlaceMonster(1, 16, 13); }, 16,
       13, 1},
      {"without the lock nothing is locked", false, 11, 0, [] { PlaceMonster(1, 16, 13); }, 16, 13,
       0},
      {"the cursor on a monster's upper body aims one row down", true, 12, 0,
       [] { PlaceMonster(2, 16, 14); }, 16, 14, 2},
      {"an empty cell keeps to the locked monster in view", true, 11, 1,
       [] { PlaceMonster(1, 9, 9); }, 9, 9, 1},
      {"the whirlwind keeps to it too", true, 13, 1, [] { PlaceMonster(1, 20, 19); }, 20, 19, 1},
      {"the stone does not", true, 12, 1, [] { PlaceMonster(1, 9, 9); }, 16, 13, 1},
      {"a dead locked monster is let go", true, 11, 1,
       [] {
         PlaceMonster(1, 9, 9);
         state::Monsters[1].Hp = 0;
       },
       16, 13, 0},
      {"a locked monster right of the view is let go", true, 11, 1, [] { PlaceMonster(1, 21, 9); },
       16, 13, 0},
      {"a locked monster on the view's top edge is let go", true, 11, 1,
       [] { PlaceMonster(1, 9, 5); }, 16, 13, 0},
      {"a locked number past the monster list is let go", true, 11, 7, [] {}, 16, 13, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Occupancy is cleared first because SetUp does not touch it, and earlier placements would
    // stay.
    state::Occupancy.Clear();
    SetUp();
    magic::ResetSkillsState();
    state::Options.MagicLock = c.lock;
    Hero.NowMc = c.skill;
    magic::LockedTarget = c.lockedBefore;
    c.place();
    ASSERT_TRUE(sim::TryStartCast());
    EXPECT_EQ(sim::SpellX, c.spellX);
    EXPECT_EQ(sim::SpellY, c.spellY);
    EXPECT_EQ(magic::LockedTarget, c.lockedAfter);
  }
}

TEST_F(CastTrigger, HoldingTheButtonCastsAgainOnlyAfterTheCooldownAndTheSpiritSkillSummonsNothing) {
  Hero.NowMc = 9;
  Hero.M[9] = "F21";
  platform::FeedRndSequence({0.5});
  int casts = 0;
  // Casts can happen only on 25 ms ticks, so the first tick past the 1500 ms cooldown is 1525,
  // then 3050.
  for (int tick = 0; tick < 140; ++tick) {  // 25 ms a tick: 3.5 s of holding the button
    // A cast is counted as the step that turns a standing hero into a casting one.
    bool standing = state::HeroState == "停";
    sim::PlayerStep();
    if (standing && state::HeroState == "魔法") ++casts;
    platform::AdvanceVirtualClock(25);
  }
  EXPECT_EQ(casts, 3);  // at 0, 1525 and 3050 ms
  EXPECT_EQ(state::Spirit.Level, 0);
}

// ---- the demo line -----------------------------------------------------------------------------

TEST(SkillTreeDemo, ClickLinesTakeAnOptionalButtonAndWriteItBack) {
  struct Case {
    const char* line;
    bool right;
    const char* written;  // "" when the line is refused
  };
  const Case cases[] = {
      {"10 click McI(11)", false, "10 click McI(11)"},
      {"10 click McI(11) right", true, "10 click McI(11) right"},
      {"10 click McI(11) left", false, "10 click McI(11)"},
      {"10 click McI(11) middle", false, ""},
      {"10 click McI(11) right now", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    shell::DemoError error;
    auto demo = shell::ParseDemo(c.line, error);
    if (std::string(c.written).empty()) {
      EXPECT_FALSE(demo);
      EXPECT_EQ(error.line, 1);
      continue;
    }
    ASSERT_TRUE(demo) << error.message;
    ASSERT_EQ(demo->events.size(), 1u);
    EXPECT_EQ(demo->events[0].kind, shell::DemoEventKind::Click);
    EXPECT_EQ(demo->events[0].control, "McI(11)");
    EXPECT_EQ(demo->events[0].rightButton, c.right);
    EXPECT_EQ(shell::FormatDemoEvent(demo->events[0]), c.written);
  }
}

TEST(SkillTreeDemo, ANewHeroLearnsLightningBindsItToF3AndSelectsItByClicks) {
  namespace fs = std::filesystem;
  // The run works on a copy, so its saves leave the shared test world unchanged.
  fs::path world = testing_support::CopyOfTestWorld();
  fs::path dir = testing_support::MakeTempDir();
  // Builds a demo line that dumps the client's state at `ms` into the temp directory.
  auto dump = [&](int ms, const char* name) {
    return std::to_string(ms) + " dump " + (dir / name).string() + "\n";
  };
  // The script creates a new hero and opens the skill panel. It then clicks skill 11 and answers
  // yes. Next it right-clicks the skill and picks F(3), presses F3 while the panel is still open,
  // and closes the panel, dumping the state after each step.
  std::string demo =
      "300 keydown Return\n300 keyup Return\n900 keydown Return\n900 keyup Return\n"
      "1300 click ID\n1310 text 侠客\n1320 choose Cb 战士\n1330 click Command1\n"
      "1500 choose IdList 侠客      战士 等级：1   普通\n1510 click Command2\n"
      "1750 click I_Nm\n1900 keydown Return\n1910 keyup Return\n"
      "2000 click SysB4\n"
      "2100 click McI(11)\n" +
      dump(2110, "asked.json") + "2200 click Lsply\n" + dump(2210, "learnt.json") +
      "2300 click McI(11) right\n" + dump(2310, "strip.json") + "2400 click F(3)\n" +
      dump(2410, "bound.json") + "2500 keydown F3\n2510 keyup F3\n" +
      dump(2520, "underpanel.json") + "2550 click SysB4\n" + dump(2600, "selected.json") +
      "2700 end\n";
  testing_support::WriteFile(dir / "demo.txt", demo);
  // The client runs headless on the copied world and plays the script to its `end` line.
  auto run =
      testing_support::RunCommand({XIAYING_WNDCLIENT, "--headless", "--appdir", world.string(),
                                   "--play-demo", (dir / "demo.txt").string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  auto read = [&](const char* name) {
    return nlohmann::json::parse(testing_support::ReadFile(dir / name));
  };

  auto asked = read("asked.json");
  EXPECT_EQ(asked["panels"]["Psplyn"], true);
  EXPECT_EQ(asked["labels"]["Lsplynm"], "学习『雷电术』这个技能吗");

  auto learnt = read("learnt.json");
  EXPECT_EQ(learnt["panels"]["Psplyn"], false);
  EXPECT_EQ(learnt["hero"]["M11"], "??1");
  // The hero's only point paid for level 1.
  EXPECT_EQ(learnt["hero"]["SpPoint"], 0);

  auto strip = read("strip.json");
  EXPECT_EQ(strip["panels"]["Pf"], true);

  auto bound = read("bound.json");
  EXPECT_EQ(bound["panels"]["Pf"], false);
  EXPECT_EQ(bound["hero"]["M11"], "F31");
  // Binding shows on the skill's label as well as in the record.
  EXPECT_EQ(bound["labels"]["Lsp(11)"], "F3");

  auto underPanel = read("underpanel.json");
  EXPECT_EQ(underPanel["hero"]["NowMc"], 11);
  EXPECT_EQ(underPanel["panels"]["Qmc"], false);  // the open panel lies over its corner

  auto selected = read("selected.json");
  EXPECT_EQ(selected["panels"]["Psys2"], false);
  EXPECT_EQ(selected["hero"]["NowMc"], 11);
  EXPECT_EQ(selected["panels"]["Qmc"], true);
  // Once the panel is closed, the selected-skill corner shows skill 11's icon.
  EXPECT_EQ(selected["labels"]["Qmc"], "\\date\\mgc\\ico\\11.bmp");
}

}  // namespace
