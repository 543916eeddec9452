// Monster behaviour: noticing, wandering, chasing, stepping, attacking, resting, hit reactions,
// poison and snow, the scan order, dying with its reward and the corpse, and bad data.
#include "sim/monsters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "data/save_file.h"
#include "data/table_store.h"
#include "graphics/device.h"
#include "graphics/floating_numbers.h"
#include "magic/effects.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/rnd.h"
#include "script/dialogue.h"
#include "shell/demo.h"
#include "shell/event_pump.h"
#include "shell/interface.h"
#include "sim/hero_save.h"
#include "sim/life.h"
#include "state/game_state.h"
#include "state/loop_state.h"
#include "state/program_kind.h"
#include "support/test_support.h"
#include "ui/controls.h"

namespace {

using state::Hero;
using state::Monsters;

// Every AttackTick set to kNow reads as the monster having just seen the hero.
constexpr int kNow = 100000;                 // the virtual clock during every test
constexpr int kHeroCol = 28, kHeroRow = 28;  // CamX = CamY = 20
// Kind numbers follow the order in which SetUp adds the kinds.
constexpr int kClose = 1, kRanged = 2, kStory = 3;
constexpr double kSentinel = 0.123456;  // fed last: what a turn did not draw is still there

// A 60 × 60 open sub-map with the hero on (28, 28) and three kinds: a close fighter (Eye 5), a
// caster of screen effect 4 (Eye 6), and a boss whose death tells a story (event 30).
class Monster : public ::testing::Test {
 protected:
  // A 60 × 60 sub-map under a virtual clock held at kNow, with a level-1 hero at 10 of 10 HP.
  void SetUp() override {
    platform::SetClockMode(platform::ClockMode::Virtual, kNow);
    Hero.SubMap = 1;
    state::SubMapWidth[1] = state::SubMapHeight[1] = 60;
    state::CamX = state::CamY = 20;
    Hero.HP = Hero.HpMax = 10;
    Hero.Level = 1;
    AddKind("野狼", 0, 5, 0);
    AddKind("妖道", 4, 6, 0);
    AddKind("金魔", 0, 5, 30);
  }
  // Any values left unread are dropped so they cannot feed the next test.
  void TearDown() override { platform::FeedRndSequence({}); }

  // Every kind shares 500 Hp, step and swing speed 2, a rest of 30 steps, 50 experience and a tint
  // of 200 on all channels, which poison later overrides and restores.
  static void AddKind(const char* name, int actType, int eye, int event) {
    state::MonsterKind k;
    k.MonName = name;
    k.Wav = name;
    k.Hp = 500;
    k.ActType = actType;
    k.Eye = eye;
    k.Event = event;
    k.StepSpeed = 2;
    k.DcSpeed = 2;
    k.DcSleep = 30;
    k.Ex = 50;
    k.R = k.G = k.B = k.A = 200;
    state::MonsterKinds.Add(k);
    // The count is refreshed after each add so the scan knows every kind.
    state::MonsterKindCount = state::MonsterKinds.Count();
  }

  // A new monster of `kind` on (col, row), in `st` at step `step`, facing `direction`.
  static int Place(int kind, int col, int row, const char* st = "停", int step = 5,
                   int direction = 0) {
    // MonsterCount is the last index in use, so the new monster takes the next one; its index goes
    // into the occupancy grid, which is where the scan finds it.
    int n = ++state::MonsterCount;
    state::MonsterInstance& m = Monsters[n];
    // The record is cleared so nothing from an earlier case stays on it.
    m = {};
    m.X = col;
    m.Y = row;
    m.Kind = kind;
    m.Hp = 500;
    m.State = st;
    m.Step = step;
    m.Direction = direction;
    m.Frame = 1;
    m.AnimStep = 1;
    m.AttackTick = kNow;
    state::Occupancy.Set(col, row, static_cast<state::OccupancyCode>(n));
    return n;
  }

  // Runs `ticks` monster steps.
  static void Ticks(int ticks) {
    for (int t = 0; t < ticks; ++t) sim::MonsterStep();
  }

  // Feeds `values` and then the sentinel.
  static void Feed(std::vector<double> values) {
    values.push_back(kSentinel);
    platform::FeedRndSequence(std::move(values));
  }
  // Whether the turn drew exactly what was fed before the sentinel.
  static bool DrewExactlyTheFed() { return platform::Rnd() == kSentinel; }

  // Counts effects of the given kind on one cell over indexes 1 to kScreenEffectCount; the tests
  // use it to see whether a caster's effect 4 landed on the hero's cell.
  static int ScreenEffectsOfKind(int kind, int col, int row) {
    int found = 0;
    for (int s = 1; s <= state::kScreenEffectCount; ++s) {
      const state::ScreenEffect& e = state::ScreenEffects[s];
      if (e.EffectKind == kind && e.X == col && e.Y == row) ++found;
    }
    return found;
  }
};

// Direction 0 is north, counted clockwise to 7; east (2) adds 6 to OffsetX, and south-west (5)
// takes 6 from OffsetX and adds 4 to OffsetY.
TEST_F(Monster, SlidingMovesTheOffsetsOneNotchBackTowardTheCell) {
  const int dx[8] = {0, 6, 6, 6, 0, -6, -6, -6};
  const int dy[8] = {-4, -4, 0, 4, 4, 4, 0, -4};
  for (int d = 0; d < 8; ++d) {
    state::MonsterInstance m;
    m.Direction = d;
    m.OffsetX = 100;
    m.OffsetY = 100;
    sim::SlideMonster(m);
    EXPECT_EQ(m.OffsetX, 100 + dx[d]) << d;
    EXPECT_EQ(m.OffsetY, 100 + dy[d]) << d;
  }
}

// A standing monster advances its step and checks for the hero only when the step becomes 1 or 20;
// the hero is in sight when neither coordinate differs by more than Eye (5 for the fighter, so (5,
// -5) is seen and (6, 0) is not), he is visible and alive.
TEST_F(Monster, AStandingMonsterNoticesTheHeroOnlyAtSteps1And20WithinItsEye) {
  struct Case {
    int kind, stepBefore, dx, dy;
    bool invisible;
    int heroHp;
    const char* after;  // a close fighter that notices steps toward the hero at once
  };
  const Case cases[] = {
      {kClose, 0, 5, -5, false, 10, "移动"},  {kClose, 19, 5, 0, false, 10, "移动"},
      {kClose, 4, 2, 0, false, 10, "停"},     {kClose, 0, 6, 0, false, 10, "停"},
      {kClose, 0, 2, 0, true, 10, "停"},      {kClose, 0, 2, 0, false, 0, "停"},
      {kRanged, 0, -6, 6, false, 10, "攻击"}, {kRanged, 0, 7, 0, false, 10, "停"},
  };
  for (const Case& c : cases) {
    state::Occupancy.Clear();
    state::MonsterCount = 0;
    state::ScreenEffects = {};
    sim::HeroInvisible = c.invisible ? 1 : 0;
    Hero.HP = c.heroHp;
    int m = Place(c.kind, kHeroCol + c.dx, kHeroRow + c.dy, "停", c.stepBefore);
    // AttackTick starts at 0, so a monster that notices is shown by its stamp of kNow.
    Monsters[m].AttackTick = 0;
    platform::FeedRndSequence({0.0});  // an unnoticing monster at step 1 rolls to stay
    sim::MonsterStep();
    const state::MonsterInstance& after = Monsters[m];
    SCOPED_TRACE(testing::Message()
                 << c.kind << " step " << c.stepBefore << " at " << c.dx << "," << c.dy);
    EXPECT_EQ(after.State.Trimmed(), c.after);
    bool noticed = std::string(c.after) != "停";
    EXPECT_EQ(after.AttackTick, noticed ? kNow : 0);
    EXPECT_EQ(ScreenEffectsOfKind(4, kHeroCol, kHeroRow), c.kind == kRanged && noticed ? 1 : 0);
  }
}

// Out of sight at step 1, the first roll decides: 0.05 and 0.85 stay, 0.15 and 0.45 turn to a
// direction the second roll picks as eight times it rounded down (0.5 gives 4, 0.99 gives 7), and
// 0.55 and 0.75 step on northward.
TEST_F(Monster, TheWanderingRollTurnsStepsOrStays) {
  struct Case {
    std::vector<double> rolls;
    int direction, col, row;
    const char* state;
  };
  const Case cases[] = {
      {{0.05}, 0, 20, 20, "停"},   {{0.15, 0.5}, 4, 20, 20, "停"}, {{0.45, 0.99}, 7, 20, 20, "停"},
      {{0.55}, 0, 20, 19, "移动"}, {{0.75}, 0, 20, 19, "移动"},    {{0.85}, 0, 20, 20, "停"},
  };
  for (const Case& c : cases) {
    state::Occupancy.Clear();
    state::MonsterCount = 0;
    int m = Place(kClose, 20, 20, "停", 0);  // eight cells from the hero: out of sight
    Feed(c.rolls);
    sim::MonsterStep();
    SCOPED_TRACE(c.rolls[0]);
    // A stay or a step draws one roll and a turn draws two; the sentinel shows no more were drawn.
    EXPECT_TRUE(DrewExactlyTheFed());
    EXPECT_EQ(Monsters[m].Direction, c.direction);
    EXPECT_EQ(Monsters[m].State.Trimmed(), c.state);
    EXPECT_EQ(Monsters[m].X, c.col);
    EXPECT_EQ(Monsters[m].Y, c.row);
    // A step claims its new cell in the grid as soon as it starts.
    EXPECT_EQ(state::Occupancy.Get(c.col, c.row), m);
  }
}

// A chasing fighter attacks only from one of the eight neighbouring cells, turning to face the
// hero; from farther away, or from the hero's own cell, it starts a step instead. A caster attacks
// from within its Eye of 6 and moves from 7 away.
TEST_F(Monster, AChasingFighterAttacksOnlyFromANeighbouringCell) {
  struct Case {
    int kind, dx, dy;
    const char* state;
    int direction;
  };
  const Case cases[] = {
      {kClose, 1, 0, "攻击", 6},  {kClose, -1, -1, "攻击", 3}, {kClose, 0, 1, "攻击", 0},
      {kClose, 2, 0, "移动", 6},  {kClose, 2, -2, "移动", 5},  {kClose, 0, 0, "移动", 2},
      {kRanged, 6, 6, "攻击", 0}, {kRanged, -7, 0, "移动", 2},
  };
  for (const Case& c : cases) {
    state::Occupancy.Clear();
    state::MonsterCount = 0;
    state::ScreenEffects = {};
    int m = Place(c.kind, kHeroCol + c.dx, kHeroRow + c.dy, "追击", 0);
    platform::FeedRndSequence({0.3});  // the way out of the hero's own cell: east
    sim::MonsterStep();
    SCOPED_TRACE(testing::Message() << c.kind << " at " << c.dx << "," << c.dy);
    EXPECT_EQ(Monsters[m].State.Trimmed(), c.state);
    EXPECT_EQ(Monsters[m].Direction, c.direction);
    EXPECT_EQ(Monsters[m].X, kHeroCol + c.dx);  // no step is taken in the same turn
    // A ranged attack starts in the same turn with its spell at the hero.
    EXPECT_EQ(ScreenEffectsOfKind(4, kHeroCol, kHeroRow), c.kind == kRanged && c.dx == 6 ? 1 : 0);
  }
}

// A blocked step leaves the monster in place, moving at step 0, and only changes its facing; the
// first roll picks the kind of turn and the second its side or its new direction.
TEST_F(Monster, AStepOntoATakenCellTurnsTheMonsterInstead) {
  struct Case {
    const char* blocker;
    std::vector<double> rolls;
    int direction;
  };
  const Case cases[] = {
      {"wall", {0.1, 0.2}, 3},     // two in three turn by one eighth, clockwise
      {"monster", {0.1, 0.7}, 1},  // or counter-clockwise
      {"hero", {0.9, 0.5}, 4},     // else anywhere
      {"edge", {0.9, 0.0}, 0},
  };
  for (const Case& c : cases) {
    state::Occupancy.Clear();
    state::MonsterCount = 0;
    std::string blocker = c.blocker;
    state::SubMapWidth[1] = blocker == "edge" ? 30 : 60;
    // For the hero case the monster stands just west of him, facing his cell.
    int col = blocker == "hero" ? kHeroCol - 1 : 30, row = blocker == "hero" ? kHeroRow : 25;
    int m = Place(kClose, col, row, "移动", 0, 2);  // facing east
    if (blocker == "wall") state::Occupancy.Set(col + 1, row, state::kOccupancyBlocked);
    if (blocker == "monster") Place(kClose, col + 1, row, "停", 5);
    Feed(c.rolls);
    sim::MonsterStep();
    SCOPED_TRACE(blocker);
    EXPECT_TRUE(DrewExactlyTheFed());
    EXPECT_EQ(Monsters[m].Direction, c.direction);
    EXPECT_EQ(Monsters[m].State.Trimmed(), "移动");
    EXPECT_EQ(Monsters[m].Step, 0);
    EXPECT_EQ(Monsters[m].X, col);
    EXPECT_EQ(state::Occupancy.Get(col, row), m);
  }
}

// Moving west at step speed 2, the monster takes cell 34 at once and is drawn from 42 pixels east,
// losing 6 every second tick until the last 18 drop to 6 and then 0 by tick 11, when it turns to a
// chase.
TEST_F(Monster, AStepSlidesFromTheOldCellAndEndsInTheChase) {
  int m = Place(kClose, 35, 25, "移动", 0, 6);  // west, away from the hero's column
  const int offsets[] = {42, 36, 36, 30, 30, 24, 24, 18, 18, 6, 0};  // the last pixels snap
  for (int t = 0; t < 11; ++t) {
    sim::MonsterStep();
    EXPECT_EQ(Monsters[m].OffsetX, offsets[t]) << "tick " << t + 1;
    EXPECT_EQ(Monsters[m].OffsetY, 0);
  }
  EXPECT_EQ(Monsters[m].X, 34);
  EXPECT_EQ(state::Occupancy.Get(34, 25), m);
  EXPECT_EQ(state::Occupancy.Get(35, 25), 0);
  EXPECT_EQ(Monsters[m].State.Trimmed(), "追击");
  EXPECT_EQ(Monsters[m].Frame, 32 + 6 * 6 + 6);
}

// Paralysis counts down on every tick, the 11 ticks of the step included (100 − 16 = 84), but a
// chasing monster under it does not move.
TEST_F(Monster, AParalysedMonsterFinishesItsStepButOtherwiseFreezes) {
  int walker = Place(kClose, 35, 25, "移动", 0, 6);
  Monsters[walker].ParalysisTicks = 100;
  Ticks(11);
  EXPECT_EQ(Monsters[walker].State.Trimmed(), "追击");
  EXPECT_EQ(Monsters[walker].OffsetX, 0);
  Ticks(5);  // chasing now, it stays where it is
  EXPECT_EQ(Monsters[walker].State.Trimmed(), "追击");
  EXPECT_EQ(Monsters[walker].X, 34);
  EXPECT_EQ(Monsters[walker].ParalysisTicks, 84);

  // Next to the hero at the step it would notice him: its counter, poison and tint still run.
  int stander = Place(kClose, kHeroCol + 1, kHeroRow, "停", 0);
  Monsters[stander].Frame = 3;
  Monsters[stander].ParalysisTicks = 2;
  Monsters[stander].PoisonTicks = 10;
  // Nothing is fed: a frozen monster at its noticing step draws no roll at all.
  Feed({});
  sim::MonsterStep();
  EXPECT_TRUE(DrewExactlyTheFed());
  const state::MonsterInstance& s = Monsters[stander];
  EXPECT_EQ(s.State.Trimmed(), "停");
  EXPECT_EQ(s.Step, 1);
  EXPECT_EQ(s.Frame, 3);
  EXPECT_EQ(s.PoisonTicks, 9);
  // Green 255 is the poison tint, still laid on while frozen.
  EXPECT_EQ(s.G, 255);
  EXPECT_EQ(s.ParalysisTicks, 1);
}

// Zero Hp does not cut a step short: the death and its 50 experience come on the tick after the
// step ends.
TEST_F(Monster, AMonsterAtZeroHpWhileMovingDiesOnlyAfterItsStep) {
  Hero.Level = 10;  // 50 experience raises no level
  int m = Place(kClose, 35, 25, "移动", 0, 6);
  Monsters[m].Hp = 0;
  Monsters[m].AttackTick = 0;  // its chase would give up at once
  Ticks(11);
  EXPECT_EQ(Monsters[m].State.Trimmed(), "追击");
  EXPECT_EQ(Monsters[m].X, 34);
  EXPECT_EQ(Hero.Ex, 0);
  sim::MonsterStep();
  EXPECT_EQ(Monsters[m].State.Trimmed(), "死亡");
  EXPECT_EQ(Hero.Ex, 50);
}

// Only more than 40000 ms since last sight ends a chase; giving up heals 100 Hp up to the kind's
// 500 but never lowers Hp above it, and a dead hero ends the chase at once.
TEST_F(Monster, AChaseGivesUpAfterFortySecondsAndHealsUpToTheKindsHp) {
  struct Case {
    int sinceSight, hp, heroHp;
    const char* state;
    int hpAfter;
  };
  const Case cases[] = {
      {40001, 50, 10, "停", 150},  {40001, 450, 10, "停", 500}, {40001, 600, 10, "停", 600},
      {40000, 50, 10, "移动", 50}, {0, 50, 0, "停", 150},
  };
  for (const Case& c : cases) {
    state::Occupancy.Clear();
    state::MonsterCount = 0;
    Hero.HP = c.heroHp;
    int m = Place(kClose, kHeroCol + 4, kHeroRow, "追击", 0);
    Monsters[m].AttackTick = kNow - c.sinceSight;
    Monsters[m].Hp = c.hp;
    sim::MonsterStep();
    SCOPED_TRACE(testing::Message() << c.sinceSight << " ms, Hp " << c.hp);
    EXPECT_EQ(Monsters[m].State.Trimmed(), c.state);
    EXPECT_EQ(Monsters[m].Hp, c.hpAfter);
  }
}

// Only a standing, resting or chasing monster turns a hit into its reaction and clears the flag;
// attacking, moving and already reacting monsters keep the flag.
TEST_F(Monster, ASpellHitTurnsOnlyAFreeMonsterToItsHitReaction) {
  struct Case {
    const char* state;
    bool reacts;
  };
  const Case cases[] = {{"停", true},    {"间歇", true},  {"追击", true},
                        {"攻击", false}, {"移动", false}, {"被攻击", false}};
  for (const Case& c : cases) {
    state::Occupancy.Clear();
    state::MonsterCount = 0;
    int m = Place(kClose, 35, 25, c.state, 5);
    Monsters[m].HitFlag = 1;
    platform::FeedRndSequence({0.9});  // a rest that ends chases
    sim::MonsterStep();
    SCOPED_TRACE(c.state);
    EXPECT_EQ(Monsters[m].HitFlag, c.reacts ? 0 : 1);
    if (c.reacts) {
      EXPECT_EQ(Monsters[m].State.Trimmed(), "被攻击");
      EXPECT_EQ(Monsters[m].Step, 1);
      EXPECT_EQ(Monsters[m].Frame, 128 + 1);
    }
  }
}

// The reaction ends after 12 ticks with AttackTick stamped; against a visible hero it becomes a
// chase, against an invisible one it starts over at step 0.
TEST_F(Monster, TheHitReactionEndsInAChaseUnlessTheHeroIsInvisible) {
  int m = Place(kClose, 35, 25, "被攻击", 0, 2);
  Monsters[m].AttackTick = 0;
  Ticks(11);
  EXPECT_EQ(Monsters[m].State.Trimmed(), "被攻击");
  // AnimStep reaches 3 by tick 11.
  EXPECT_EQ(Monsters[m].AnimStep, 3);
  sim::MonsterStep();
  EXPECT_EQ(Monsters[m].State.Trimmed(), "追击");
  EXPECT_EQ(Monsters[m].AttackTick, kNow);

  int hidden = Place(kClose, 35, 27, "被攻击", 0, 2);
  sim::HeroInvisible = 1;
  Monsters[hidden].AttackTick = 0;
  Ticks(12);
  EXPECT_EQ(Monsters[hidden].State.Trimmed(), "被攻击");
  EXPECT_EQ(Monsters[hidden].Step, 0);
  EXPECT_EQ(Monsters[hidden].AttackTick, kNow);
  Ticks(1);  // and it flinches all over again
  EXPECT_EQ(Monsters[hidden].Frame, 128 + 20 + 1);
}

// With DcSpeed 2 an attack lasts 11 ticks before its rest starts and stamps AttackTick; the rest
// ends at step 30 with one roll, where 0.1 starts a step and 0.5 a chase.
TEST_F(Monster, AnAttackRestsAfterSixPicturesAndTheRestEndsInAStepOrAChase) {
  int m = Place(kClose, kHeroCol + 1, kHeroRow, "攻击", 0, 6);
  Monsters[m].AttackTick = 0;
  Ticks(10);
  EXPECT_EQ(Monsters[m].State.Trimmed(), "攻击");
  EXPECT_EQ(Monsters[m].Frame, 80 + 36 + 6);
  sim::MonsterStep();  // 6 × DcSpeed − 1 ticks
  EXPECT_EQ(Monsters[m].State.Trimmed(), "间歇");
  EXPECT_EQ(Monsters[m].AttackTick, kNow);

  struct Case {
    double roll;
    const char* state;
  };
  for (const Case& c : {Case{0.1, "移动"}, Case{0.5, "追击"}}) {
    Monsters[m].State = "间歇";
    Monsters[m].Step = 30;  // DcSleep: the next tick ends the rest
    Feed({c.roll});
    sim::MonsterStep();
    EXPECT_TRUE(DrewExactlyTheFed());
    EXPECT_EQ(Monsters[m].State.Trimmed(), c.state) << c.roll;
    EXPECT_EQ(Monsters[m].Step, 0);
  }
}

// The scan goes row by row and the grid holds the new cell at once, so a monster heading east,
// south-east, south or south-west lands on a cell still ahead in the scan and takes a second turn.
TEST_F(Monster, AMonsterSteppingRightOrDownTakesASecondTurnInTheSameTick) {
  const int turns[8] = {1, 1, 2, 2, 2, 2, 1, 1};
  for (int d = 0; d < 8; ++d) {
    state::Occupancy.Clear();
    state::MonsterCount = 0;
    // Step speed 10 keeps the step from finishing, so Step counts the turns taken.
    state::MonsterKinds[kClose].StepSpeed = 10;  // far from finishing the step
    int m = Place(kClose, 35, 25, "移动", 0, d);
    sim::MonsterStep();
    EXPECT_EQ(Monsters[m].Step, turns[d]) << "facing " << d;
  }
}

// PoisonTicks falls by one each tick, and at 61 a bite draws a chain of rolls, each either ending
// it or adding a point, five long at most for 6 damage; at 62 nothing is drawn. Hp stops at 0.
TEST_F(Monster, PoisonBitesEverySixtyTicksByTheChainOfRolls) {
  struct Case {
    int ticks, hp;
    std::vector<double> rolls;
    int damage;
  };
  const Case cases[] = {
      {61, 100, {0.1}, 1},
      {61, 100, {0.3, 0.3}, 2},
      {61, 100, {0.9, 0.9, 0.3}, 3},
      {61, 100, {0.9, 0.9, 0.9, 0.45}, 4},
      {61, 100, {0.9, 0.9, 0.9, 0.9, 0.3}, 5},
      {61, 100, {0.9, 0.9, 0.9, 0.9, 0.9}, 6},
      {61, 3, {0.9, 0.9, 0.9, 0.9, 0.9}, 6},  // never below 0
      {62, 100, {}, 0},                       // between bites nothing is drawn
  };
  for (const Case& c : cases) {
    state::Occupancy.Clear();
    state::MonsterCount = 0;
    graphics::ClearFloatingNumbers();
    int m = Place(kClose, 35, 25, "停", 5);
    Monsters[m].PoisonTicks = c.ticks;
    Monsters[m].Hp = c.hp;
    Feed(c.rolls);
    sim::MonsterStep();
    SCOPED_TRACE(testing::Message() << "damage " << c.damage << " from Hp " << c.hp);
    EXPECT_TRUE(DrewExactlyTheFed());
    EXPECT_EQ(Monsters[m].Hp, std::max(0, c.hp - c.damage));
    EXPECT_EQ(Monsters[m].PoisonTicks, c.ticks - 1);
    EXPECT_EQ(Monsters[m].R, 80);
    EXPECT_EQ(Monsters[m].G, 255);
    const graphics::FloatingNumber& shown = graphics::FloatingNumbers[1];
    if (c.damage == 0) {
      EXPECT_EQ(shown.Rise, 0);
    } else {
      EXPECT_EQ(shown.Text, std::to_string(c.damage));
      // The number shows one cell up and left of a monster on (35, 25).
      EXPECT_EQ(shown.X, 34);
      EXPECT_EQ(shown.Y, 24);
      EXPECT_EQ(shown.B, 0);
    }
  }
  // Poison over: the kind's tint comes back.
  Monsters[state::MonsterCount].PoisonTicks = 0;
  sim::MonsterStep();
  EXPECT_EQ(Monsters[state::MonsterCount].G, 200);
}

// With snow active and skill 10 at level 2, a resting monster inside the view from (0, 0) to (15,
// 17) off the camera loses 10 Hp when its step reaches 10 or 20; column 16, row −1 or a step
// reaching 9 spares it.
TEST_F(Monster, SnowBitesEveryTenthTickInTheLowerView) {
  Hero.M[10] = "??2";
  magic::SnowActive = 1;
  struct Case {
    int k, j, stepBefore, hpAfter;
  };
  const Case cases[] = {
      {0, 0, 9, 490}, {15, 17, 19, 490}, {16, 5, 9, 500}, {5, -1, 9, 500}, {5, 5, 8, 500},
  };
  for (const Case& c : cases) {
    state::Occupancy.Clear();
    state::MonsterCount = 0;
    int m = Place(kClose, state::CamX + c.k, state::CamY + c.j, "间歇", c.stepBefore);
    sim::MonsterStep();
    EXPECT_EQ(Monsters[m].Hp, c.hpAfter) << c.k << "," << c.j << " step " << c.stepBefore;
  }
}

// Level 99 earns nothing for a kill; in every case the death clears a target locked on the
// monster.
TEST_F(Monster, AKillGivesExperienceOnlyBelowLevel99AndFreesTheLockedTarget) {
  struct Case {
    int level, exAfter;
  };
  for (const Case& c : {Case{10, 50}, Case{98, 50}, Case{99, 0}}) {
    state::Occupancy.Clear();
    state::MonsterCount = 0;
    Hero.Level = c.level;
    Hero.Ex = 0;
    int m = Place(kClose, 35, 25, "间歇", 5, 3);
    Monsters[m].Hp = 0;
    magic::LockedTarget = m;
    sim::MonsterStep();
    EXPECT_EQ(Hero.Ex, c.exAfter) << c.level;
    EXPECT_EQ(magic::LockedTarget, 0);
    EXPECT_EQ(Monsters[m].State.Trimmed(), "死亡");
    EXPECT_EQ(Monsters[m].Frame, 128 + 30 + 1);
    EXPECT_FALSE(state::Paused);  // a kind without an event tells nothing
  }
}

// A dead monster keeps its grid cell for 38 ticks; on the 39th it moves to the corpse grid, after
// which the scan no longer reaches it, so its step stays at 39.
TEST_F(Monster, ADeadMonsterLeavesItsCorpseAfter39Ticks) {
  int m = Place(kClose, 35, 25, "停", 5, 2);
  Monsters[m].Hp = 0;
  Ticks(38);
  EXPECT_EQ(state::Occupancy.Get(35, 25), m);
  EXPECT_EQ(state::CorpseGrid.Get(35, 25), 0);
  EXPECT_EQ(Monsters[m].AnimStep, 10);
  sim::MonsterStep();
  EXPECT_EQ(state::Occupancy.Get(35, 25), 0);
  EXPECT_EQ(state::CorpseGrid.Get(35, 25), m);
  EXPECT_EQ(Monsters[m].Frame, 128 + 20 + 10);
  sim::MonsterStep();  // no longer found
  EXPECT_EQ(Monsters[m].Step, 39);
}

// Grid codes 7 and 300 name no placed monster and are skipped; a kind without a row and a swing
// speed of 0 both run as speed 1, so a step ends and a swing rests within 5 ticks (6 × 1 − 1).
TEST_F(Monster, CodesNamingNoMonsterAndKindsWithoutARowAreHarmless) {
  int m = Place(kClose, 35, 25, "停", 5);
  state::Occupancy.Set(36, 25, 7);              // monster 7 does not exist
  state::Occupancy.Set(37, 25, 300);            // nor does 300
  int stray = Place(99, 30, 30, "移动", 0, 6);  // a kind with no row: every speed 0
  state::MonsterKinds[kRanged].DcSpeed = 0;
  int caster = Place(kRanged, kHeroCol + 2, kHeroRow, "攻击", 0);
  Ticks(5);  // a step and a swing of speed 0 take as long as those of speed 1
  EXPECT_EQ(Monsters[m].Step, 10);
  EXPECT_EQ(Monsters[7].Step, 0);
  EXPECT_EQ(Monsters[stray].X, 29);
  EXPECT_EQ(Monsters[stray].State.Trimmed(), "追击");
  EXPECT_EQ(Monsters[caster].State.Trimmed(), "间歇");
}

// ---- kills of kinds with an event: the flag, the save and the story ---------------------------

class MonsterStory : public Monster {
 protected:
  // Adds a save database and a save of 侠客 and points the game's save file at it, so a kill's event
  // flag can be written.
  void SetUp() override {
    Monster::SetUp();
    std::filesystem::path dir = testing_support::MakeTempDir();
    data::CreateSaveDatabase(dir / "Sk.dat", data::StorePassword());
    Hero.ID = state::HeroId = "侠客";
    save_ = dir / "侠客.qxs";
    data::CreateSave(dir / "Sk.dat", save_, Hero, {});
    sim::HeroSaveFile = save_;
  }
  // One test switches the program kind, so windowed is put back for the rest.
  void TearDown() override {
    state::SetProgram(state::Program::Windowed);
    Monster::TearDown();
  }
  // Kills a monster of a kind with this event.
  static void KillWithEvent(int event) {
    state::MonsterKinds[kStory].Event = event;
    int m = Place(kStory, 35, 25, "停", 5);
    Monsters[m].Hp = 0;
    sim::MonsterStep();
  }
  std::filesystem::path save_;
};

TEST_F(MonsterStory, AStoryKillSavesItsFlagPausesTheGameAndTellsTheStory) {
  KillWithEvent(30);
  EXPECT_EQ(Hero.Et[30], 1);
  EXPECT_TRUE(state::Paused);
  EXPECT_TRUE(shell::PanelVisibility()["Pspt"]);
  std::string story = shell::ControlTexts()["LSay"].lines.at(0);
  EXPECT_EQ(story.rfind("“大侠，你饶了我吧！”金魔向你求饶\r\n“镇墓玉石在哪？”你问金魔\r\n", 0), 0u);
  EXPECT_TRUE(story.ends_with("我应该去小渔村问以下新月岛的下落。"));

  // The flag is cleared in memory and read back from the save to show the kill wrote it.
  Hero.Et[30] = 0;
  data::ReadSave(save_, "侠客");
  EXPECT_EQ(Hero.Et[30], 1);
}

// The story panel's layout needs a repaint on the headless device before its close control can be
// found and checked to lie inside the window; a played-back click then closes it and unpauses.
TEST_F(MonsterStory, AClickOnCloseEndsTheStoryAndTheGameGoesOn) {
  testing_support::OpenHeadlessDevice(testing_support::TestWorld());
  KillWithEvent(33);
  graphics::RepaintWindow();
  auto close = ui::FindControl("Lquit");
  ASSERT_TRUE(close);
  EXPECT_LE(close->x + close->width, platform::kWindowWidth);
  shell::DemoError error;
  auto demo = shell::ParseDemo("10 click Lquit\n", error);
  ASSERT_TRUE(demo) << error.message;
  shell::StartPlayback(*demo);
  shell::WaitForEvents(10);
  EXPECT_FALSE(script::Pspt.visible);
  EXPECT_FALSE(state::Paused);
  // Input goes back to live after playback.
  shell::StartLiveInput();
  testing_support::CloseHeadlessDevice();
}

// Windowed tells events 33, 38 and 39 but not 12; full screen tells 30 and 33 but not 38 or 39.
TEST_F(MonsterStory, EachProgramTellsItsOwnStories) {
  struct Case {
    state::Program program;
    int event;
    bool told;
  };
  const Case cases[] = {
      {state::Program::Windowed, 33, true},    {state::Program::Windowed, 38, true},
      {state::Program::Windowed, 39, true},    {state::Program::Windowed, 12, false},
      {state::Program::FullScreen, 30, true},  {state::Program::FullScreen, 33, true},
      {state::Program::FullScreen, 38, false}, {state::Program::FullScreen, 39, false},
  };
  for (const Case& c : cases) {
    state::SetProgram(c.program);
    // Dialogue and pause are reset so one case's told story does not carry into the next.
    script::ResetDialogueState();
    state::Resume();
    Hero.Et[c.event] = 0;
    KillWithEvent(c.event);
    SCOPED_TRACE(testing::Message() << state::ProgramName(c.program) << " event " << c.event);
    EXPECT_EQ(Hero.Et[c.event], 1);  // the flag is set and saved whether told or not
    EXPECT_EQ(script::Pspt.visible, c.told);
    EXPECT_EQ(state::Paused, c.told);
    EXPECT_EQ(script::Pspt.LSay, sim::StoryTextOfEvent(c.event));
  }
}

}  // namespace
