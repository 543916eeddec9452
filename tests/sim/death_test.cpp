// The hero over time and at his death: locks, regeneration, pools, poison, paralysis,
// invisibility, the tint, dying, the death panel and the two revivals.
#include "sim/death.h"

#include <gtest/gtest.h>

#include "graphics/device.h"
#include "graphics/floating_numbers.h"
#include "graphics/messages.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/paths.h"
#include "platform/rnd.h"
#include "shell/event_pump.h"
#include "shell/interface.h"
#include "shell/shutdown.h"
#include "sim/hero_panel.h"
#include "sim/life.h"
#include "sim/player.h"
#include "state/game_state.h"
#include "support/test_support.h"
#include "sysmenu/system_menu.h"
#include "ui/controls.h"
#include "world/map_fixture.h"
#include "world/transitions.h"

namespace {

using state::Hero;

// Compares all four channels, alpha included, of the hero's tint.
bool TintIs(int r, int g, int b, int a) {
  const platform::Colour& t = graphics::HeroTint;
  return t.r == r && t.g == g && t.b == b && t.a == a;
}

// A living hero of 100 HP and MP on cell (13, 13) at 10 s of the virtual clock, his last
// regeneration and pool points just given.
class Life : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetClockMode(platform::ClockMode::Virtual, 10000);
    platform::ReleaseAllInput();
    state::CamX = state::CamY = 5;
    Hero.SubMap = 1;
    state::SubMapWidth[1] = state::SubMapHeight[1] = 30;
    Hero.HpMax = Hero.MpMax = 100;
    Hero.HP = Hero.Mp = 50;
    state::RegenInterval = 8000;
    // Both last-given ticks equal the current clock, so no regeneration or pool point is due until
    // its interval has passed.
    sim::LastRegenTick = sim::LastPoolTick = 10000;
    state::HeroState = "停";
  }
  void TearDown() override { platform::FeedRndSequence({}); }
};

TEST_F(Life, LocksFillOnlyWhileTheHeroLives) {
  struct Case {
    int hp, mp, hpAfter, mpAfter;
  };
  // The locks fill HP and MP to their maxima only when HP is above 0. A dead hero keeps 0 HP and
  // MP 7.
  for (const Case& c : {Case{5, 7, 100, 100}, Case{0, 7, 0, 7}}) {
    Hero.HP = c.hp;
    Hero.Mp = c.mp;
    sim::HpLock = sim::MpLock = true;
    sim::PeriodicEffects();
    EXPECT_EQ(Hero.HP, c.hpAfter) << c.hp;
    EXPECT_EQ(Hero.Mp, c.mpAfter) << c.hp;
  }
}

TEST_F(Life, PoolsPayOnePointEvery32Ms) {
  sim::HpPool = 5;
  sim::MpPool = 2;
  platform::AdvanceVirtualClock(31);
  sim::PeriodicEffects();
  EXPECT_EQ(Hero.HP, 50);  // 31 ms are not enough
  platform::AdvanceVirtualClock(1);
  sim::PeriodicEffects();
  // The pool clock has moved to the current millisecond, so a second call in the same millisecond
  // pays nothing.
  sim::PeriodicEffects();  // the same millisecond: nothing more
  EXPECT_EQ(Hero.HP, 51);
  EXPECT_EQ(Hero.Mp, 51);
  EXPECT_EQ(sim::HpPool, 4);
  EXPECT_EQ(sim::MpPool, 1);
  // A full value empties its pool.
  Hero.HP = Hero.HpMax;
  platform::AdvanceVirtualClock(32);
  sim::PeriodicEffects();
  // At full HP the HP pool is emptied instead of paid out. The MP pool still pays its last point:
  // 51 → 52.
  EXPECT_EQ(sim::HpPool, 0);
  EXPECT_EQ(Hero.HP, 100);
  EXPECT_EQ(sim::MpPool, 0);
  EXPECT_EQ(Hero.Mp, 52);
}

TEST_F(Life, RegenerationGivesAPointAfterItsIntervalAndFloatsIt) {
  // Exactly 8000 ms is not yet enough. A point comes only once more than RegenInterval has passed,
  // here at 18001.
  platform::AdvanceVirtualClock(8000);
  sim::PeriodicEffects();
  EXPECT_EQ(Hero.HP, 50);
  platform::AdvanceVirtualClock(1);
  sim::PeriodicEffects();
  EXPECT_EQ(Hero.HP, 51);
  EXPECT_EQ(Hero.Mp, 51);
  EXPECT_EQ(sim::LastRegenTick, 18001);
  const graphics::FloatingNumber& f = graphics::FloatingNumbers[1];
  EXPECT_EQ(f.Text, "1");
  // The white number floats at (12, 12), one less than the hero's cell (13, 13) in each axis.
  EXPECT_EQ(f.X, 12);
  EXPECT_EQ(f.Y, 12);
  EXPECT_EQ(f.R + f.G + f.B, 3 * 255);
  // At full HP the point is cut and nothing floats.
  Hero.HP = Hero.HpMax;
  Hero.Mp = Hero.MpMax;
  platform::AdvanceVirtualClock(8001);
  sim::PeriodicEffects();
  EXPECT_EQ(Hero.HP, 100);
  EXPECT_EQ(Hero.Mp, 100);
  EXPECT_EQ(graphics::FloatingNumbers[2].Rise, 0);
}

TEST_F(Life, PoisonBitesEverySixtiethTickForOneToThreePoints) {
  struct Case {
    std::vector<double> rolls;
    int hp, bite, hpAfter;
  };
  // The counter goes 62 → 61 with no bite, then 61 → 60 bites. A first roll below 0.5 bites 1 and
  // uses one roll. Otherwise a second roll below 0.6 bites 2, and anything else bites 3. HP stops
  // at 0, as in 2 − 3. The trailing 0.123 shows exactly which rolls were used.
  for (const Case& c : {Case{{0.49}, 10, 1, 9}, Case{{0.5, 0.59}, 10, 2, 8},
                        Case{{0.5, 0.6}, 10, 3, 7}, Case{{0.9, 0.9}, 2, 3, 0}}) {
    graphics::ClearFloatingNumbers();
    Hero.HP = c.hp;
    sim::HeroPoison = 62;
    platform::FeedRndSequence({0.99});
    sim::PeriodicEffects();  // 61 left: no bite, no roll
    EXPECT_EQ(Hero.HP, c.hp);
    EXPECT_TRUE(TintIs(50, 255, 50, 255));
    std::vector<double> rolls = c.rolls;
    rolls.push_back(0.123);
    platform::FeedRndSequence(rolls);
    sim::PeriodicEffects();
    EXPECT_EQ(sim::HeroPoison, 60);
    EXPECT_EQ(Hero.HP, c.hpAfter) << c.bite;
    const graphics::FloatingNumber& f = graphics::FloatingNumbers[1];
    EXPECT_EQ(f.Text, std::to_string(c.bite));
    EXPECT_TRUE(f.R == 255 && f.G == 255 && f.B == 0);
    EXPECT_DOUBLE_EQ(platform::Rnd(), 0.123) << "rolls taken for a bite of " << c.bite;
  }
}

TEST_F(Life, TintFollowsPoisonParalysisAndLifeDrain) {
  struct Case {
    platform::Colour before;
    int poison, paralysis;
    platform::Colour after;
  };
  const platform::Colour red{255, 100, 100, 255}, white{255, 255, 255, 255};
  // Paralysis turns the tint grey (90, 90, 90) and outweighs poison. Poison turns white to green
  // but leaves a red drain tint as it is. With no effects, grey returns to white and red stays
  // red. PeriodicEffects returns false while the hero is paralysed.
  for (const Case& c :
       {Case{{90, 90, 90, 255}, 0, 0, white}, Case{white, 5, 0, {50, 255, 50, 255}},
        Case{red, 5, 0, red}, Case{red, 0, 0, red},
        Case{{50, 255, 50, 255}, 0, 2, {90, 90, 90, 255}}, Case{white, 5, 2, {90, 90, 90, 255}}}) {
    graphics::HeroTint = c.before;
    sim::HeroPoison = c.poison;
    sim::HeroParalysis = c.paralysis;
    EXPECT_EQ(sim::PeriodicEffects(), c.paralysis == 0);
    EXPECT_TRUE(TintIs(c.after.r, c.after.g, c.after.b, c.after.a))
        << int(c.before.g) << " poison " << c.poison << " paralysis " << c.paralysis;
  }
}

TEST_F(Life, InvisibilityFadesTheHeroForItsTicks) {
  sim::HeroInvisible = 2;
  int alphas[3];
  // Two invisible ticks give alpha 100 twice. The third call finds none left and restores 255.
  for (int& a : alphas) {
    sim::PeriodicEffects();
    a = graphics::HeroTint.a;
  }
  EXPECT_EQ(alphas[0], 100);
  EXPECT_EQ(alphas[1], 100);
  EXPECT_EQ(alphas[2], 255);
}

TEST_F(Life, AParalysedHeroAtZeroHpDiesOnlyWhenTheParalysisEnds) {
  Hero.HP = 0;
  sim::HeroParalysis = 2;
  // While paralysed, a hero at 0 HP stays in "停" and no death panel opens. He dies on the step
  // after the paralysis ends.
  sim::PlayerStep();
  sim::PlayerStep();
  EXPECT_EQ(state::HeroState, state::StateText("停"));
  EXPECT_FALSE(sim::PDead.visible);
  sim::PlayerStep();
  EXPECT_EQ(state::HeroState, state::StateText("死亡"));
  EXPECT_TRUE(sim::PDead.visible);
}

TEST_F(Life, DeathStartsTheDyingAndOpensTheDeathPanelInsteadOfTheOthers) {
  Hero.HP = 0;
  sysmenu::Psys1.visible = true;
  sim::Psys2.visible = sim::Psys2.statsPage = true;
  sim::ActionTick = 7;
  // Death closes the system menu, the hero panel and its stats page, restarts the action tick at
  // 1, turns on item names and posts one message.
  sim::CheckHeroDeath();
  EXPECT_EQ(state::HeroState, state::StateText("死亡"));
  EXPECT_EQ(sim::ActionTick, 1);
  EXPECT_FALSE(sysmenu::Psys1.visible);
  EXPECT_FALSE(sim::Psys2.visible || sim::Psys2.statsPage);
  EXPECT_TRUE(sim::PDead.visible);
  EXPECT_TRUE(state::Options.ShowItemNames);
  ASSERT_EQ(graphics::LiveMessageTexts().size(), 1u);
  EXPECT_EQ(graphics::LiveMessageTexts()[0], "你死了！");
  // Dying once: the next check of the dying hero changes nothing.
  sim::ActionTick = 5;
  sim::CheckHeroDeath();
  EXPECT_EQ(sim::ActionTick, 5);
  EXPECT_EQ(graphics::LiveMessageTexts().size(), 1u);
}

TEST_F(Life, DeathRollsOnceForEachBagItemBelowType99) {
  auto put = [](int slot, int type) {
    state::HeroItems[slot].Name = "物品" + std::to_string(slot);
    state::HeroItems[slot].Type = type;
  };
  put(1, 3);    // worn: never dropped
  put(21, 1);   // rolls 0.9: kept
  put(30, 99);  // a quest item: never rolled
  put(44, 2);   // rolls 0.01: dropped
  put(56, 98);  // rolls 0.5: kept
  put(57, 1);   // the quick bar: never rolled
  Hero.HP = 0;
  platform::FeedRndSequence({0.9, 0.01, 0.5, 0.777});
  sim::CheckHeroDeath();
  EXPECT_DOUBLE_EQ(platform::Rnd(), 0.777);
  for (int slot : {1, 21, 30, 56, 57}) EXPECT_FALSE(state::HeroItems[slot].IsEmpty()) << slot;
  EXPECT_TRUE(state::HeroItems[44].IsEmpty());
}

TEST_F(Life, ReviveInPlaceIsOfferedAboveTwiceTheLevelSquared) {
  struct Case {
    int ex;
    bool expert, offered;
  };
  // At level 10 the limit is 2 × 10² = 200. Ex 201 is offered the revival and 200 is not, in
  // either mode.
  for (const Case& c : {Case{200, false, false}, Case{201, false, true}, Case{200, true, false},
                        Case{201, true, true}, Case{0, false, false}}) {
    sim::ResetDeathState();
    state::ExpertMode = c.expert;
    Hero.Level = 10;
    Hero.Ex = c.ex;
    sim::OpenDeathPanel();
    EXPECT_EQ(sim::PDead.label11Shown, c.offered) << c.ex << " expert " << c.expert;
  }
}

TEST_F(Life, ReviveInPlaceTakesItsLossCuresPoisonAndStandsTheHeroUp) {
  struct Case {
    bool expert;
    int ex, money, exAfter, moneyAfter;
  };
  // From 1000, a normal revival costs 120 experience and 100 money. Expert mode costs 200 of each.
  for (const Case& c : {Case{false, 1000, 1000, 880, 900}, Case{true, 1000, 1000, 800, 800}}) {
    state::ExpertMode = c.expert;
    Hero.Level = 10;
    Hero.Ex = c.ex;
    Hero.Money = c.money;
    Hero.HP = 0;
    Hero.HpMax = 55;
    Hero.Mp = 7;
    sim::HeroPoison = 300;
    sim::HpPool = 4;
    sim::CheckHeroDeath();
    ASSERT_TRUE(sim::RunDeathPanelAction({"Label11", ""}));
    EXPECT_FALSE(sim::PDead.visible);
    EXPECT_EQ(Hero.Ex, c.exAfter) << c.expert;
    EXPECT_EQ(Hero.Money, c.moneyAfter) << c.expert;
    // HP comes back at 30% of HpMax 55, with the fraction dropped: 16.5 → 16. MP and the HP pool
    // are left as they were, and poison is cured.
    EXPECT_EQ(Hero.HP, 16);
    EXPECT_EQ(Hero.Mp, 7);
    EXPECT_EQ(sim::HpPool, 4);
    EXPECT_EQ(sim::HeroPoison, 0);
    EXPECT_EQ(state::HeroState, state::StateText("停"));
    EXPECT_EQ(state::HeroFrame, 1);
    EXPECT_EQ(sim::ActionTick, 0);
    EXPECT_TRUE(state::Options.ShowItemNames);
    // A second click queued before the panel closed costs nothing.
    sim::RunDeathPanelAction({"Label11", ""});
    EXPECT_EQ(Hero.Ex, c.exAfter);
  }
}

TEST_F(Life, ReviveInPlaceIsRefusedWhenNotOffered) {
  Hero.Level = 10;
  Hero.Ex = 150;
  Hero.HP = 0;
  sim::CheckHeroDeath();
  // Ex 150 is not above 200, so the revival is not offered. The action is still reported as
  // handled, but it leaves the hero dead and his experience untouched.
  EXPECT_TRUE(sim::RunDeathPanelAction({"Label11", ""}));
  EXPECT_TRUE(sim::PDead.visible);
  EXPECT_EQ(Hero.HP, 0);
  EXPECT_EQ(Hero.Ex, 150);
}

TEST_F(Life, RevivalGivesThirtyPercentOfHpMaxButAtLeastOne) {
  struct Case {
    int hpMax, hp;
  };
  // 30% of HpMax with fractions dropped, but never below 1: 0.3, 0.9 and 1.2 all give 1, 10 gives
  // 3 and 55 gives 16.
  for (const Case& c : {Case{1, 1}, Case{3, 1}, Case{4, 1}, Case{10, 3}, Case{55, 16}}) {
    Hero.HpMax = c.hpMax;
    Hero.HP = 0;
    Hero.Ex = 1000000;
    state::HeroState = "停";
    sim::CheckHeroDeath();
    sim::ReviveInPlace();
    EXPECT_EQ(Hero.HP, c.hp) << c.hpMax;
  }
}

TEST_F(Life, QuittingFromTheDeathPanelEndsTheProgram) {
  Hero.HP = 0;
  sim::CheckHeroDeath();
  try {
    sim::RunDeathPanelAction({"Label18", ""});
    // RunDeathPanelAction ends the program by throwing ProgramEnded. Reaching this line means it
    // returned instead.
    ADD_FAILURE() << "the program went on";
  } catch (const shell::ProgramEnded& ended) {
    EXPECT_EQ(ended.exitCode, shell::kExitNormal);
  }
}

TEST_F(Life, ThePanelIsDrawnInTheViewDumpedAndClickedByName) {
  testing_support::OpenHeadlessDevice(testing_support::MakeTempDir());
  Hero.Level = 10;
  Hero.Ex = 150;  // not enough to come back where he lies
  Hero.HP = 0;
  sim::CheckHeroDeath();
  graphics::RepaintWindow();
  EXPECT_FALSE(ui::FindControl("Label11"));
  for (const char* label : {"Label17", "Label18"}) {
    auto rect = ui::FindControl(label);
    ASSERT_TRUE(rect) << label;
    // Each button must lie wholly inside the 15 × 48 by 14 × 32 pixel view.
    EXPECT_TRUE(rect->x >= 0 && rect->x + rect->width <= 15 * 48 && rect->y >= 0 &&
                rect->y + rect->height <= 14 * 32)
        << label;
  }
  auto panels = shell::PanelVisibility();
  EXPECT_TRUE(panels["PDead"]);
  EXPECT_FALSE(panels["Label11"]);
  EXPECT_EQ(shell::ControlTexts()["Label18"].lines, std::vector<std::string>{"放弃存档，退出游戏"});
  Hero.Ex = 1000;
  sim::OpenDeathPanel();
  graphics::RepaintWindow();
  ASSERT_TRUE(ui::FindControl("Label11"));
  EXPECT_TRUE(shell::PanelVisibility()["Label11"]);
  shell::DemoError error;
  // A demo line clicks Label11 by name at time 10, and WaitForEvents plays it. HP 30 is 30% of the
  // fixture's 100, and Ex 1000 → 880 is the normal revival cost.
  auto demo = shell::ParseDemo("10 click Label11\n", error);
  ASSERT_TRUE(demo) << error.message;
  shell::StartPlayback(*demo);
  shell::WaitForEvents(10);
  EXPECT_FALSE(sim::PDead.visible);
  EXPECT_EQ(Hero.HP, 30);
  EXPECT_EQ(Hero.Ex, 880);
  // Switches back to live input, so later tests are not fed by the finished demo.
  shell::StartLiveInput();
  testing_support::CloseHeadlessDevice();
}

// The return to town, on a small world whose return point is cell (4, 6) of sub-map 2.
class ReturnToTown : public Life {
 protected:
  void SetUp() override {
    Life::SetUp();
    auto dir = testing_support::MakeTempDir();
    map_fixture::WriteMap(
        dir, 1,
        {map_fixture::SubMapText("田野", 12, 12), map_fixture::SubMapText("镇安村", 12, 12)});
    platform::SetAppDir(dir);
    platform::ForgetResolvedPaths();
    map_fixture::SetMonsterKinds();
    // World entry is done by a move command string, which puts the hero on sub-map 1 before each
    // revival.
    ASSERT_TRUE(world::MoveTo("#move 0101 9 9"));
    Hero.GoMain = 1;
    Hero.GoSub = 2;
    Hero.GoX = 4;
    Hero.GoY = 6;
    Hero.Level = 10;
    Hero.HpMax = 100;
  }
  void TearDown() override {
    // Releases the minimap picture loaded by the moves, before the base teardown runs.
    world::ReleaseMinimapPicture();
    Life::TearDown();
  }
};

TEST_F(ReturnToTown, TakesItsLossAndKeepsThePoison) {
  struct Case {
    bool expert;
    int ex, money, exAfter, moneyAfter;
  };
  // At level 10 the return costs 24 experience in normal mode and 80 in expert mode, stopping at 0
  // (10 → 0, 79 → 0). Money loses 1% or 5% with fractions dropped: 1000 → 990, 99 → 99, 1000 → 950
  // and 99 → 95.
  for (const Case& c : {Case{false, 1000, 1000, 976, 990}, Case{true, 1000, 1000, 920, 950},
                        Case{false, 10, 99, 0, 99}, Case{true, 79, 99, 0, 95}}) {
    ASSERT_TRUE(world::MoveTo("#move 0101 9 9"));
    state::ExpertMode = c.expert;
    Hero.Ex = c.ex;
    Hero.Money = c.money;
    Hero.HP = 0;
    sim::HeroPoison = 300;
    sim::CheckHeroDeath();
    ASSERT_TRUE(sim::RunDeathPanelAction({"Label17", ""}));
    EXPECT_FALSE(sim::PDead.visible);
    EXPECT_EQ(Hero.Ex, c.exAfter) << c.expert << " " << c.ex;
    EXPECT_EQ(Hero.Money, c.moneyAfter) << c.expert << " " << c.money;
    EXPECT_EQ(Hero.HP, 30);
    // Unlike the revival in place, returning to town keeps the poison.
    EXPECT_EQ(sim::HeroPoison, 300);
    EXPECT_EQ(Hero.SubMap, 2);
    // The hero lands on the return cell (4, 6) of sub-map 2, with the camera set 8 cells up and
    // left of him.
    EXPECT_EQ(state::CamX + 8, 4);
    EXPECT_EQ(state::CamY + 8, 6);
    EXPECT_EQ(state::HeroState, state::StateText("停"));
  }
}

}  // namespace
