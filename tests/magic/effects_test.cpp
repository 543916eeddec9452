// The magic-effect slots: start rules, costs, the weapon skills' damage, corpse refining, the
// shield's bonus and its take-back, healing, the snow and the effect pictures' offset files.
#include "magic/effects.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "graphics/compose.h"
#include "graphics/floating_numbers.h"
#include "graphics/messages.h"
#include "graphics/screen_effects.h"
#include "items/inventory.h"
#include "magic/effect_images.h"
#include "magic/snowflakes.h"
#include "platform/gfx.h"
#include "platform/paths.h"
#include "platform/rnd.h"
#include "sim/life.h"
#include "sim/player.h"
#include "state/game_state.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;
using magic::StartMagicEffect;
using state::EffectSlots;
using state::Hero;

// Each test starts from this hero, whose numbers feed the sums worked out in the tests. SetUp also
// registers one monster kind, and every monster placed here points at it as kind 1.
class Effects : public ::testing::Test {
 protected:
  void SetUp() override {
    // Data lookups resolve under the test world from here on, including the item table that
    // refining looks names up in.
    platform::SetAppDir(testing_support::TestWorld());
    Hero.HP = Hero.HpMax = 50;
    Hero.Mp = Hero.MpMax = 200;
    // The damage sums in the sword and slash tests start from this Dc of 4.
    Hero.Dc = 4, Hero.DcMax = 8, Hero.Luck = 2, Hero.DcSpeed = 1;
    // The shield test expects these two values back exactly once its bonus is taken out.
    Hero.DfMax = 10, Hero.MfMax = 5;
    // Every skill goes back to an unbound level-0 record, so each test raises only the skills it
    // uses.
    for (int k = 1; k <= 15; ++k) Hero.M[k] = "??0";
    state::CamX = 20, state::CamY = 30;  // the hero stands on cell (28, 38)
    Hero.X = 27, Hero.Y = 37;
    // The sword wave runs only while the hero is in this attack state. Its test ends the wave by
    // switching the state to "停".
    state::HeroState = "攻击";
    state::MonsterKind kind;
    kind.MonName = "鸡";
    kind.Hp = 50, kind.Mf = 2, kind.MfMax = 4;
    // Kind 1's Hp of 50 is what corpse refining passes to its result table. Its Mf range 2..4 is
    // the magic defence the monsters roll.
    state::MonsterKinds.Add(kind);
  }

  // A live monster of kind 1 on the map cell (col, row); its index.
  int PlaceMonster(int col, int row, int hp = 100) {
    // The count is raised before it is used, so monsters are numbered from 1. Index 0 stays free
    // to mean "no monster", which HitMonster ignores.
    int n = ++state::MonsterCount;
    state::MonsterInstance& m = state::Monsters[n];
    m.X = col, m.Y = row, m.Kind = 1, m.Hp = hp, m.State = "停";
    // Area effects find their targets through the occupancy grid, so a monster missing from it
    // would never be struck.
    state::Occupancy.Set(col, row, static_cast<state::OccupancyCode>(n));
    return n;
  }
  // The same on screen cell (j, i) of the view.
  int PlaceOnScreen(int j, int i, int hp = 100) {
    // With the camera at (20, 30), the screen cell is turned into the map cell the effects work
    // on.
    return PlaceMonster(graphics::MapCol(j), graphics::MapRow(i), hp);
  }

  static void Frames(int n) {
    // Each pass is one game frame of every running effect slot.
    for (int f = 0; f < n; ++f) magic::RunMagicEffects();
  }
};

TEST_F(Effects, StartRulesRefuseBusySlotsSecondBuffsAndSkillsWithoutEffects) {
  struct Case {
    std::vector<std::pair<int, int>> running;  // skill, count
    int skill, count;
    bool granted;
  };
  // Each case fills slots 1 upward with the listed skills, then asks for one start. Skills 7 and
  // 10 refuse a second copy while skill 8 accepts one. For 14 and 15 the outcome depends on the
  // counts. With five effects running, a sixth is refused, and skills 0, 1, 6, 9 and 16 are never
  // granted.
  const Case cases[] = {
      {{}, 2, 0, true},
      {{{7, 0}}, 7, 0, false},
      {{{10, 0}}, 10, 0, false},
      {{{8, 1}}, 8, 0, true},
      {{{14, 0}}, 14, 5, false},
      {{{14, 3}}, 14, 2, true},
      {{{15, 5}}, 15, 8, false},
      {{{15, 1}}, 15, 8, true},
      {{{15, 5}}, 15, 20, true},
      {{{2, 0}, {3, 0}, {5, 0}, {8, 0}, {11, 0}}, 13, 0, false},
      {{}, 1, 0, false},
      {{}, 6, 0, false},
      {{}, 9, 0, false},
      {{}, 0, 0, false},
      {{}, 16, 0, false},
  };
  for (const Case& c : cases) {
    // Slots are cleared per case so one case's running effects do not leak into the next.
    state::EffectSlots = {};
    int slot = 1;
    for (auto [skill, count] : c.running) {
      EffectSlots[slot].Skill = skill;
      EffectSlots[slot++].Count = count;
    }
    // X, Y and Param are given the distinct values 3, 4 and 5, so a swapped field fails one of the
    // checks below.
    EXPECT_EQ(StartMagicEffect(c.skill, 3, 4, 5, c.count), c.granted) << c.skill;
    if (c.granted) {
      // After the loop, `slot` points one past the running effects, which is where a granted
      // effect must land.
      const state::EffectSlot& s = EffectSlots[slot];
      EXPECT_EQ(s.Skill, c.skill);
      EXPECT_EQ(s.X, 3);
      EXPECT_EQ(s.Y, 4);
      EXPECT_EQ(s.Param, 5);
      EXPECT_EQ(s.Count, c.count);
      // Tick starts at 0, and the effect pays its cost on its first frame rather than at the
      // start.
      EXPECT_EQ(s.Tick, 0);
    }
  }
}

TEST_F(Effects, ANewEffectTakesTheFirstFreeSlot) {
  // Slots 2 and 4 are free, and the new effect must take the lower one, 2, leaving 4 empty.
  for (int i = 1; i <= 5; ++i) EffectSlots[i].Skill = 3;
  EffectSlots[2].Skill = 0;
  EffectSlots[4].Skill = 0;
  ASSERT_TRUE(StartMagicEffect(8, 0, 0, 0, 0));
  EXPECT_EQ(EffectSlots[2].Skill, 8);
  EXPECT_EQ(EffectSlots[4].Skill, 0);
}

TEST_F(Effects, SpellsPayTheirManaOnTheirFirstFrameOnly) {
  struct Case {
    int skill, cost;
  };
  // Mana costs by skill: skill 5 costs 2, skills 7 and 8 cost 10, and skill 10 costs 80.
  for (Case c : {Case{5, 2}, Case{7, 10}, Case{8, 10}, Case{10, 80}}) {
    state::EffectSlots = {};
    Hero.Mp = 200;
    ASSERT_TRUE(StartMagicEffect(c.skill, 30, 40, 0, 0));
    EXPECT_EQ(Hero.Mp, 200) << "nothing is paid at the start";
    Frames(1);
    EXPECT_EQ(Hero.Mp, 200 - c.cost) << c.skill;
    Frames(20);
    EXPECT_EQ(Hero.Mp, 200 - c.cost) << c.skill;
    // For the buff 7 and the snow 10 the same skill is asked again and refused as a duplicate. For
    // 5 and 8 skill 0 is asked, which is refused for having no effect, so no case can start a
    // second paid effect.
    EXPECT_FALSE(StartMagicEffect(c.skill == 7 || c.skill == 10 ? c.skill : 0, 0, 0, 0, 0));
    EXPECT_EQ(Hero.Mp, 200 - c.cost) << "a refused second cast costs nothing";
  }
  // The skill-7 case raised the hero's defence, and clearing the slots did not take that back.
  // This call does, so later tests do not inherit the bonus.
  magic::CancelShield();
}

TEST_F(Effects, AnUnpaidSpellEndsAndSkipsTheRestOfTheVisitExceptHealing) {
  struct Case {
    int skill, mp;
    bool stops;
  };
  // Each hero starts one mana point short of the skill's cost.
  for (Case c : {Case{5, 1, true}, Case{7, 9, true}, Case{10, 79, true}, Case{8, 9, false}}) {
    state::EffectSlots = {};
    Hero.Mp = c.mp;
    ASSERT_TRUE(StartMagicEffect(c.skill, 30, 40, 0, 0));
    // Skill 3 in slot 2 is a probe. Its Tick shows whether the frame went on to the slots after
    // the unpaid one.
    ASSERT_TRUE(StartMagicEffect(3, 0, 0, 0, 0));
    Frames(1);
    EXPECT_EQ(Hero.Mp, c.mp) << c.skill;
    EXPECT_EQ(EffectSlots[1].Skill, 0) << c.skill;
    // After an unpaid 5, 7 or 10 the probe never ticks. After an unpaid heal it still advances to
    // 1.
    EXPECT_EQ(EffectSlots[2].Tick, c.stops ? 0 : 1) << c.skill;
    EXPECT_EQ(magic::SnowActive, 0);
  }
  // The unpaid heal added nothing to the pool.
  EXPECT_EQ(sim::HpPool, 0);
}

TEST_F(Effects, TheSwordWaveStrikesItsTwoCellsOnceAtStepFourWithoutDefence) {
  state::HeroItems[1].Name = "木剑";
  state::HeroItems[1].Ex = 4000;  // + 2
  // A weapon with Ex 4000 adds 2, and the aura of 5 scales the random terms in the worked sums.
  graphics::SetAura = 5;
  Hero.M[2] = "??3";
  Hero.Direction = 6;
  // Facing 6 sends the wave left of screen cell (7, 7), through (5, 7) and then (4, 7), as the
  // facing table in the next test lists.
  int near = PlaceOnScreen(5, 7), far = PlaceOnScreen(4, 7);
  ASSERT_TRUE(StartMagicEffect(2, 0, 0, 0, 0));
  sim::ActionStep = 4;
  // Strikes happen only when ActionTick is a multiple of ActionStep: 41 with step 4 misses, and 40
  // hits.
  sim::ActionTick = 41;  // not a multiple of the step length: no strike
  Frames(1);
  EXPECT_EQ(state::Monsters[near].Hp, 100);
  sim::ActionTick = 40;
  // Near: 4 + Int(.5 × 5) + 2 + 3, + 3 × 1 = 14, + Int(.5 × 5) = 16, + 2 = 18.
  // Far: 4 + Int(.25 × 5) + 2 + 3, + 3 × 2 = 16, + Int(.9 × 5) = 20, + 2 = 22.
  platform::FeedRndSequence({0.5, 0.5, 0.25, 0.9});
  // Two draws are taken per monster, near monster first. The level-3 record adds 3 per cell of
  // distance.
  Frames(1);
  EXPECT_EQ(state::Monsters[near].Hp, 100 - 18);
  EXPECT_EQ(state::Monsters[far].Hp, 100 - 22);
  EXPECT_EQ(state::Monsters[near].HitFlag, 1);
  // The first floating number is the near monster's 18, drawn one cell up and left of it, in the
  // colour (100, 100, 255).
  const graphics::FloatingNumber& f = graphics::FloatingNumbers[1];
  EXPECT_EQ(f.Text, "18");
  EXPECT_EQ(f.X, state::Monsters[near].X - 1);
  EXPECT_EQ(f.Y, state::Monsters[near].Y - 1);
  EXPECT_EQ(f.R, 100);
  EXPECT_EQ(f.G, 100);
  EXPECT_EQ(f.B, 255);
  // Leaving the attack state ends the wave on the next frame.
  state::HeroState = "停";
  Frames(1);
  EXPECT_EQ(EffectSlots[1].Skill, 0) << "the wave ends with the swing";
}

TEST_F(Effects, TheSwordWaveCrossesTheTwoCellsOfEveryFacing) {
  // For facings 0 to 7, this table lists the near and far cells going clockwise from straight up
  // around the hero's screen cell (7, 7).
  const int cells[8][4] = {{7, 5, 7, 4}, {9, 5, 10, 4},  {9, 7, 10, 7}, {9, 9, 10, 10},
                           {7, 9, 7, 10}, {5, 9, 4, 10}, {5, 7, 4, 7},  {5, 5, 4, 4}};
  for (int d = 0; d < 8; ++d) {
    // Occupancy and the monster count are reset so each facing places fresh monsters 1 and 2.
    state::Occupancy = {};
    state::MonsterCount = 0;
    state::EffectSlots = {};
    Hero.Direction = d;
    int a = PlaceOnScreen(cells[d][0], cells[d][1]), b = PlaceOnScreen(cells[d][2], cells[d][3]);
    StartMagicEffect(2, 0, 0, 0, 0);
    sim::ActionStep = 4;
    sim::ActionTick = 40;
    Frames(1);
    EXPECT_LT(state::Monsters[a].Hp, 100) << d;
    EXPECT_LT(state::Monsters[b].Hp, 100) << d;
  }
}

TEST_F(Effects, TheShockSlashStrikesTheEightCellsAroundAtTickEight) {
  Hero.M[4] = "??2";
  // Up and left are in the ring of eight cells around (7, 7), while (7, 4) is three rows up and
  // outside it.
  int up = PlaceOnScreen(7, 6), left = PlaceOnScreen(6, 7), away = PlaceOnScreen(7, 4);
  ASSERT_TRUE(StartMagicEffect(4, 0, 0, 0, 0));
  // Skill 4 is advanced by RunHeroAreaEffects, and seven passes leave it one short of its strike.
  for (int f = 0; f < 7; ++f) magic::RunHeroAreaEffects();
  EXPECT_EQ(state::Monsters[up].Hp, 100);
  // RunMagicEffects leaves skill 4 alone, so its Tick stays at 7.
  magic::RunMagicEffects();  // not its pass
  EXPECT_EQ(EffectSlots[1].Tick, 7);
  // Up first: 4 + Int(0 × 5) + 2 + 2 × 2 = 10; left: 4 + Int(.99 × 5) + 2 + 4 = 14.
  platform::FeedRndSequence({0.0, 0.99});
  // The eighth pass strikes each ring cell once, taking draws in the order the ring is scanned: up
  // before left.
  magic::RunHeroAreaEffects();
  EXPECT_EQ(state::Monsters[up].Hp, 90);
  EXPECT_EQ(state::Monsters[left].Hp, 86);
  EXPECT_EQ(state::Monsters[away].Hp, 100);
  // Six more passes bring Tick to 14 with the slash still running, and the next pass frees the
  // slot.
  for (int f = 0; f < 6; ++f) magic::RunHeroAreaEffects();
  EXPECT_EQ(EffectSlots[1].Skill, 4);
  magic::RunHeroAreaEffects();
  EXPECT_EQ(EffectSlots[1].Skill, 0) << "freed once Tick passes 14";
}

TEST_F(Effects, HittingAMonsterDealsAtLeastOneAndAKillLeavesNoHitFlag) {
  int m = PlaceMonster(40, 40, 5);
  // A negative amount is raised to 1, so Hp goes from 5 to 4 and the hit flag is set.
  magic::HitMonster(m, -3);
  EXPECT_EQ(state::Monsters[m].Hp, 4);
  EXPECT_EQ(state::Monsters[m].HitFlag, 1);
  // The flag is cleared by hand so that the kill's check below means something.
  state::Monsters[m].HitFlag = 0;
  // A hit of 9 on Hp 4 leaves Hp at 0, not negative. A kill sets no hit flag, yet the floating
  // number still shows the 9 asked for.
  magic::HitMonster(m, 9);
  EXPECT_EQ(state::Monsters[m].Hp, 0);
  EXPECT_EQ(state::Monsters[m].HitFlag, 0);
  EXPECT_EQ(graphics::FloatingNumbers[1].Text, "1");
  EXPECT_EQ(graphics::FloatingNumbers[2].Text, "9");
  magic::HitMonster(0, 5);   // no monster: nothing
  magic::HitMonster(99, 5);  // past the live monsters: nothing
  // Neither out-of-range index added a floating number.
  EXPECT_EQ(graphics::FloatingNumbers[3].Text, "");
}

TEST_F(Effects, MagicDefenceIsDrawnBetweenMfAndMfMax) {
  state::MonsterKind k;
  k.Mf = 2, k.MfMax = 4;
  // The three draws 0.0, 0.5 and 0.99 land on 2, 3 and 4, so both ends of the Mf..MfMax range can
  // come up.
  platform::FeedRndSequence({0.0, 0.5, 0.99});
  EXPECT_EQ(magic::MagicDefence(k), 2);
  EXPECT_EQ(magic::MagicDefence(k), 3);
  EXPECT_EQ(magic::MagicDefence(k), 4);
}

TEST_F(Effects, RefiningResultsFollowTheirDrawsByTheKindsHp) {
  struct Case {
    int hp;
    std::vector<double> rnd;
    const char* item;
  };
  // The Hp values sit on either side of 99/100, 300/301 and 500/501, where the tables change.
  // Within a band, each further draw chooses among more results.
  const Case cases[] = {
      {99, {0.4}, "金创药小"},
      {1, {0.5}, "魔法药小"},
      {100, {0.1}, "金创药中"},
      {300, {0.6, 0.2}, "魔法药中"},
      {200, {0.6, 0.7, 0.5, 0.3}, "凝神玉露"},
      {200, {0.6, 0.7, 0.5, 0.8}, "酒花玉露"},
      {200, {0.6, 0.7, 0.7}, "神水"},
      {301, {0.2}, "金创药大"},
      {500, {0.9, 0.1}, "魔法药大"},
      {400, {0.9, 0.9, 0.1, 0.1}, "自然之源"},
      {400, {0.9, 0.9, 0.1, 0.9}, "热血之源"},
      {400, {0.9, 0.9, 0.9}, "天仙玉露"},
      {501, {0.3}, "强效金创药"},
      {900, {0.7, 0.3}, "强效魔法药"},
      {900, {0.7, 0.7, 0.6}, "自然震怒"},
      {900, {0.7, 0.7, 0.7}, "热血震怒"},
  };
  for (const Case& c : cases) {
    platform::FeedRndSequence(c.rnd);
    EXPECT_EQ(magic::RefineResult(c.hp), c.item) << c.hp;
    // Clearing the fed sequence keeps leftover draws out of the next case.
    platform::FeedRndSequence({});
  }
}

TEST_F(Effects, CorpseRefiningSucceedsByLevelAndAlwaysUsesTheCorpseUp) {
  struct Case {
    int level;
    double draw;  // c = CInt(draw × 10), halves to even
    bool refined;
  };
  // Worked out: 0.04 gives CInt(0.4) = 0, and 0.06 gives 1. 0.25 gives 2.5, which halves to 2,
  // while 0.35 gives 3.5, which halves to 4. Refining succeeds when c is at most the level: 0 ≤ 0
  // and 2 ≤ 3 succeed, while 1 > 0 and 4 > 3 fail.
  const Case cases[] = {{0, 0.04, true},  {0, 0.06, false}, {3, 0.3, true},
                        {3, 0.35, false}, {3, 0.25, true},  {9, 0.94, true}};
  for (const Case& c : cases) {
    state::EffectSlots = {};
    // Inventory slots 21..56 are emptied so CountItem sees only what this case refines.
    for (int slot = 21; slot <= 56; ++slot) state::HeroItems[slot] = {};
    graphics::ClearMessages();
    Hero.M[5] = "??" + std::to_string(c.level);
    int dead = PlaceMonster(25, 35);
    // The monster is taken off the occupancy grid and put on the corpse grid, making its cell a
    // corpse rather than a live target.
    state::Occupancy.Set(25, 35, 0);
    state::CorpseGrid.Set(25, 35, dead);
    ASSERT_TRUE(StartMagicEffect(5, 25, 35, 0, 0));
    // The refining happens on the fifteenth frame, so the fed draws are taken by that frame alone.
    Frames(14);
    platform::FeedRndSequence({c.draw, 0.2});  // then the kind's Hp 50: the first potion
    Frames(1);
    platform::FeedRndSequence({});
    // The corpse is used up whether or not the refining succeeds.
    EXPECT_EQ(state::CorpseGrid.Get(25, 35), 0) << c.draw;
    EXPECT_EQ(items::CountItem("金创药小"), c.refined ? 1 : 0) << c.level << " " << c.draw;
    bool told = false;
    for (int i = 1; i <= graphics::kMessageLines; ++i)
      told = told || graphics::Messages[i].Text == "金创药小 练成";
    EXPECT_EQ(told, c.refined) << c.draw;
    // Fourteen more frames bring the effect to its end.
    Frames(14);
    EXPECT_EQ(EffectSlots[1].Skill, 0);
  }
}

TEST_F(Effects, RefiningAnEmptyCellOrAnUnknownItemGivesNothing) {
  Hero.M[5] = "??9";
  ASSERT_TRUE(StartMagicEffect(5, 25, 35, 0, 0));
  // A refining on an empty cell still pays its 2 mana: 200 becomes 198.
  Frames(30);
  EXPECT_EQ(Hero.Mp, 198);
  int dead = PlaceMonster(26, 36);
  state::CorpseGrid.Set(26, 36, dead);
  ASSERT_TRUE(StartMagicEffect(5, 26, 36, 0, 0));
  Frames(14);
  // The draw 0.0 gives c = 0, a success at level 9.
  platform::FeedRndSequence({0.0, 0.9});  // "魔法药小": the test world's table has no such item
  Frames(1);
  platform::FeedRndSequence({});
  EXPECT_EQ(state::CorpseGrid.Get(26, 36), 0);
  EXPECT_EQ(items::CountItem("魔法药小"), 0);
  // An item name the table does not know adds nothing and posts no message.
  EXPECT_EQ(graphics::Messages[1].Text, "");
}

TEST_F(Effects, AShieldOfLevelTwoLasts1800FramesAndTakesBackWhatItAdded) {
  Hero.M[7] = "??2";
  ASSERT_TRUE(StartMagicEffect(7, 0, 0, 0, 0));
  Frames(1);
  // At level 2 the shield adds 6 to DfMax and 2 to MfMax.
  EXPECT_EQ(Hero.DfMax, 16);
  EXPECT_EQ(Hero.MfMax, 7);
  // The shield is still running after frame 1800. It ends on frame 1801, restores both values and
  // starts the end puff.
  Frames(1799);
  EXPECT_EQ(EffectSlots[1].Skill, 7);
  EXPECT_EQ(Hero.DfMax, 16);
  Frames(1);
  EXPECT_EQ(EffectSlots[1].Skill, 0);
  EXPECT_EQ(Hero.DfMax, 10);
  EXPECT_EQ(Hero.MfMax, 5);
  EXPECT_EQ(state::ScreenEffects[1].EffectKind, graphics::kBuffEndPuff);
}

TEST_F(Effects, ASaveTakesBackExactlyTheShieldsBonusEvenAfterItsLevelChanged) {
  Hero.M[7] = "??2";
  ASSERT_TRUE(StartMagicEffect(7, 0, 0, 0, 0));
  Frames(5);
  // Raising the level mid-shield must not change what is taken back. The bonus removed is the one
  // added, not one recomputed from the new level.
  Hero.M[7] = "??5";  // learnt further while the shield runs
  magic::TakeOutTemporaryEffects();
  EXPECT_EQ(Hero.DfMax, 10);
  EXPECT_EQ(Hero.MfMax, 5);
  // The slot is emptied and its Tick reset. A second take-out finds no shield and changes nothing.
  EXPECT_EQ(EffectSlots[1].Skill, 0);
  EXPECT_EQ(EffectSlots[1].Tick, 0);
  magic::TakeOutTemporaryEffects();  // a second save changes nothing
  EXPECT_EQ(Hero.DfMax, 10);
  // A shield not yet paid for has added nothing and takes nothing back.
  ASSERT_TRUE(StartMagicEffect(7, 0, 0, 0, 0));
  magic::CancelShield();
  EXPECT_EQ(Hero.DfMax, 10);
  EXPECT_EQ(Hero.Mp, 190);
}

TEST_F(Effects, HealingFillsThePoolOnlyForTheHerosOwnCast) {
  Hero.M[8] = "??3";
  state::HeroItems[1].Name = "木剑";
  state::HeroItems[1].Ex = 6000;
  // A Count of 1 marks the spirit's heal, which pays no mana and fills no pool.
  ASSERT_TRUE(StartMagicEffect(8, 0, 0, 0, 1));  // the spirit's heal: only its picture
  Frames(1);
  EXPECT_EQ(Hero.Mp, 200);
  EXPECT_EQ(sim::HpPool, 0);
  // Thirty-nine frames in all end the picture-only heal and clear its Count too.
  Frames(38);
  EXPECT_EQ(EffectSlots[1].Skill, 0);
  EXPECT_EQ(EffectSlots[1].Count, 0);
  ASSERT_TRUE(StartMagicEffect(8, 0, 0, 0, 0));
  Frames(1);
  EXPECT_EQ(Hero.Mp, 190);
  // With skill level 3 and a weapon Ex of 6000, the hero's own heal must put 43 into the pool.
  EXPECT_EQ(sim::HpPool, 2 + 18 + 3 + 20);
}

TEST_F(Effects, SnowRunsItsLengthAndOnlyOneAtATime) {
  ASSERT_TRUE(StartMagicEffect(10, 0, 0, 0, 0));
  Frames(1);
  EXPECT_EQ(magic::SnowActive, 1);
  EXPECT_FALSE(StartMagicEffect(10, 0, 0, 0, 0));
  // The snow runs 600 frames from the frame that paid for it, and the hero ends at 200 - 80 = 120
  // mana.
  Frames(599);
  EXPECT_EQ(magic::SnowActive, 1);
  Frames(1);
  EXPECT_EQ(magic::SnowActive, 0);
  EXPECT_EQ(EffectSlots[1].Skill, 0);
  EXPECT_EQ(Hero.Mp, 120);
}

TEST_F(Effects, ASnowflakeOutOfTheViewComesBackOnlyNowAndThen) {
  struct Case {
    magic::Snowflake before;
    std::vector<double> rnd;
    magic::Snowflake after;
    bool drawn;
  };
  // Every flake that stays in play falls 10 (405 to 415, 100 to 110), and only a flake outside the
  // view draws the 1-in-30 chance first. The later draws set its drift, or, when the chance is
  // met, its new X and picture, with Y back at 1.
  const Case cases[] = {
      // Below the view, the 1-in-30 chance missed: it falls on, drifting left, and is drawn.
      {{100, 405, 2}, {0.5, 0.5, 0.5}, {93, 415, 2}, true},
      // The chance met: back at the top, somewhere new, not drawn this frame.
      {{100, 405, 2}, {0.01, 0.5, 0.4}, {460, 1, 2}, false},
      // Past the left edge: its own chance.
      {{-4, 100, 1}, {0.02, 0.0, 0.9}, {10, 1, 3}, false},
      {{-4, 100, 1}, {0.5, 0.5, 0.1}, {-5, 110, 1}, true},
      // In the view: no chance drawn; a rare drift to the right.
      {{50, 100, 3}, {0.01, 0.5}, {54, 110, 3}, true},
  };
  for (const Case& c : cases) {
    magic::Snowflake f = c.before;
    platform::FeedRndSequence(c.rnd);
    // The return value says whether the flake is drawn this frame. A flake sent back to the top is
    // not drawn.
    EXPECT_EQ(magic::MoveSnowflake(f), c.drawn) << c.before.X << "," << c.before.Y;
    platform::FeedRndSequence({});
    EXPECT_EQ(f.X, c.after.X) << c.before.X << "," << c.before.Y;
    EXPECT_EQ(f.Y, c.after.Y);
    EXPECT_EQ(f.Picture, c.after.Picture);
  }
}

TEST(EffectOffsets, OffsetFilesAreReadAsWholeNumbersInPairs) {
  struct Case {
    const char* text;
    int frames;
    std::vector<std::pair<int, int>> offsets;
  };
  // Fractions are cut toward zero (1.7 becomes 1, -2.9 becomes -2), and an unpaired trailing
  // number is dropped. At most `frames` pairs are read, and blank lines are skipped. A field that
  // is not a number ends the reading, so nothing after 7,8 counts. Empty text gives no pairs.
  const Case cases[] = {
      {"1,2\r\n-3,4\r\n", 2, {{1, 2}, {-3, 4}}},
      {"1.7,-2.9,5", 2, {{1, -2}}},
      {"1,2,3,4,5,6", 2, {{1, 2}, {3, 4}}},
      {"\n\n7,8\n,9,x,10", 3, {{7, 8}}},
      {"", 4, {}},
  };
  for (const Case& c : cases) {
    auto got = magic::ParseEffectOffsets(c.text, c.frames);
    ASSERT_EQ(got.size(), c.offsets.size()) << c.text;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].x, c.offsets[i].first) << c.text;
      EXPECT_EQ(got[i].y, c.offsets[i].second) << c.text;
    }
  }
}

TEST(EffectOffsets, AShortOffsetFileDrawsTheFramesItPlacesAndLogsOnce) {
  fs::path world = testing_support::MakeTempDir();
  fs::path set7 = world / "date" / "mgc" / "7";
  fs::create_directories(set7);
  fs::path source = testing_support::TestWorld() / "date" / "mgc" / "7";
  // The data set may be stored under either spelling of the folder, so both are tried.
  if (!fs::exists(source)) source = testing_support::TestWorld() / "date" / "Mgc" / "7";
  for (int f = 1; f <= 6; ++f)
    fs::copy_file(source / (std::to_string(f) + ".tga"), set7 / (std::to_string(f) + ".tga"));
  // The file places only frames 1 and 2, at (10, 20) and (-5, 6).
  testing_support::WriteFile(set7 / "xy.txt", "10,20\r\n-5,6\r\n");
  // The device is opened on the test world before the app dir moves to the temporary one.
  testing_support::OpenHeadlessDevice(testing_support::TestWorld());
  platform::SetAppDir(world);
  // Forgetting cached path lookups makes the next draws find the temporary world's files.
  platform::ForgetResolvedPaths();
  platform::RecordSpriteDraws(true);
  testing::internal::CaptureStderr();
  for (int f = 1; f <= 6; ++f) magic::DrawEffectFrame(7, f, 384, 256);
  // Two passes over all six frames give twelve calls. Only the four calls for frames 1 and 2 draw,
  // at 384 + 10, 256 + 20 and 384 - 5, 256 + 6.
  for (int f = 1; f <= 6; ++f) magic::DrawEffectFrame(7, f, 384, 256);
  std::string log = testing::internal::GetCapturedStderr();
  auto draws = platform::TakeRecordedSpriteDraws();
  platform::RecordSpriteDraws(false);
  ASSERT_EQ(draws.size(), 4u);
  EXPECT_EQ(draws[0].x, 394);
  EXPECT_EQ(draws[0].y, 276);
  EXPECT_EQ(draws[1].x, 379);
  EXPECT_EQ(draws[1].y, 262);
  EXPECT_NE(draws[0].texture, nullptr);
  // The short file is reported once across both passes, with the "2 of 6" count.
  EXPECT_EQ(log.find("xy.txt"), log.rfind("xy.txt")) << log;
  EXPECT_NE(log.find("2 of 6"), std::string::npos) << log;
  // The effect images are released while the device that made them is still open.
  magic::ReleaseEffectImages();
  testing_support::CloseHeadlessDevice();
}

}  // namespace
