// The attack spells: their damage with fed random numbers, their costs, lightning's locked target,
// the travelling chains of the stone and the wind, the whirlwind's block and the fire formation's
// waves.
#include "magic/attack_spells.h"

#include <gtest/gtest.h>

#include <vector>

#include "graphics/compose.h"
#include "graphics/floating_numbers.h"
#include "magic/effects.h"
#include "platform/paths.h"
#include "platform/rnd.h"
#include "state/game_state.h"
#include "support/test_support.h"

namespace {

using magic::StartMagicEffect;
using state::EffectSlots;
using state::Hero;
using state::Monsters;

// State lives in globals: SetUp gives a level-1 hero 200 mana, Mc 10 to 14, luck 3, a weapon with
// Ex 4000 and aura 5, and adds one monster kind with Mf 2 to 4. Each case resets the pieces it
// reads.
class AttackSpells : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetAppDir(testing_support::TestWorld());
    Hero.HP = Hero.HpMax = 50;
    Hero.Mp = Hero.MpMax = 200;
    Hero.Mc = 10, Hero.McMax = 14, Hero.Luck = 3;
    for (int k = 1; k <= 15; ++k) Hero.M[k] = "??1";
    state::CamX = 20, state::CamY = 30;  // the hero stands on cell (28, 38)
    Hero.X = 27, Hero.Y = 37;
    Hero.SubMap = 1;
    // A 60 by 60 sub-map, so column 60 is on the map and 61 is past it.
    state::SubMapWidth[1] = 60, state::SubMapHeight[1] = 60;
    state::HeroState = "攻击";
    state::HeroItems[1].Name = "木剑";
    state::HeroItems[1].Ex = 4000;  // + 2
    graphics::SetAura = 5;
    state::MonsterKind kind;
    kind.MonName = "鸡";
    kind.Hp = 50, kind.Mf = 2, kind.MfMax = 4;
    // Read later as MonsterKinds[1], the kind PlaceMonster gives every monster.
    state::MonsterKinds.Add(kind);
  }

  // A live monster of kind 1 on the map cell (col, row); its index.
  static int PlaceMonster(int col, int row, int hp = 1000) {
    // Indices start at 1. The occupancy grid stores the index at the cell, which is how spells
    // find a monster there.
    int n = ++state::MonsterCount;
    state::MonsterInstance& m = Monsters[n];
    m.X = col, m.Y = row, m.Kind = 1, m.Hp = hp, m.State = "停";
    state::Occupancy.Set(col, row, static_cast<state::OccupancyCode>(n));
    return n;
  }
  // Screen cell (j, i) becomes a map cell through the camera, as the fire formation works in
  // screen cells.
  static int PlaceOnScreen(int j, int i, int hp = 1000) {
    return PlaceMonster(graphics::MapCol(j), graphics::MapRow(i), hp);
  }

  // Both passes of one composed frame.
  static void Frames(int n) {
    // Area effects run before the slot effects in every frame.
    for (int f = 0; f < n; ++f) {
      magic::RunHeroAreaEffects();
      magic::RunMagicEffects();
    }
  }
  static bool AnySlotRuns() {
    for (int i = 1; i <= state::kEffectSlotCount; ++i)
      if (EffectSlots[i].Skill != 0) return true;
    return false;
  }
  // How many numbers were raised over monster m's cell.
  static int NumbersOver(int m) {
    int n = 0;
    for (int i = 1; i <= graphics::kFloatingNumberCount; ++i) {
      const graphics::FloatingNumber& f = graphics::FloatingNumbers[i];
      // Numbers sit one column and one row before the monster's cell; each live number counts, so
      // a monster struck twice counts 2.
      if (f.Rise > 0 && f.X == Monsters[m].X - 1 && f.Y == Monsters[m].Y - 1) ++n;
    }
    return n;
  }
};

// count picks the caster: 0 the hero, 2 the weapon, 1 the spirit. First case: 12, then Int(.3 ×
// 11) = 3 < 4 adds luck for 15, + 3 = 18, aura + 2 = 20, weapon + 2 = 22, defence − 2 = 20. In the
// second case Int(.5 × 11) = 5 gives no luck, so 17.
TEST_F(AttackSpells, LightningStrikesAtTickTwelveWithTheHerosOrTheSpiritsPower) {
  struct Case {
    int count, level, mf;
    std::vector<double> rnd;  // base, luck chance, aura, defence
    int damage, mpLeft;
  };
  // Base 10 + Int(.5 × 5) = 12; + luck 3 when Int(Rnd × 11) < 4; + 3 × 2 − 3; + Int(.5 × 5) = 2;
  // + 4000 div 2000 = 2; − defence 2 + Int(Rnd × 3).
  const Case cases[] = {
      {0, 2, 2, {0.5, 0.3, 0.5, 0.0}, 20, 198},
      {0, 2, 2, {0.5, 0.5, 0.5, 0.0}, 17, 198},
      {0, 2, 2, {0.5, 0.5, 0.5, 0.99}, 15, 198},
      {2, 2, 2, {0.5, 0.5, 0.5, 0.0}, 17, 200},  // the weapon's: the hero's power, free
      {1, 2, 2, {0.5, 0.3, 0.5, 0.0}, 47, 200},  // the spirit's: level 3 × 10 + 15, free
      {0, 0, 90, {0.0, 0.5, 0.0, 0.0}, 1, 198},  // never below 1
  };
  // Only the spirit's case reads this level.
  state::Spirit.Level = 3;
  for (const Case& c : cases) {
    EffectSlots = {};
    graphics::ClearFloatingNumbers();
    Hero.Mp = 200;
    Hero.M[11] = "??" + std::to_string(c.level);
    state::MonsterKinds[1].Mf = state::MonsterKinds[1].MfMax = c.mf;
    // The Mf 2 cases keep MfMax at 4; the last case has 90 for both, so 10 − 3 + 2 − 90 is held at
    // 1.
    if (c.mf == 2) state::MonsterKinds[1].MfMax = 4;
    Monsters[1] = {};
    state::MonsterCount = 0;
    int m = PlaceMonster(40, 40);
    ASSERT_TRUE(StartMagicEffect(11, 40, 40, 0, c.count));
    // The strike comes at tick 12, so the fed numbers are drawn in the order base, luck, aura,
    // defence.
    Frames(11);
    EXPECT_EQ(Monsters[m].Hp, 1000);
    platform::FeedRndSequence(c.rnd);
    Frames(1);
    EXPECT_EQ(Monsters[m].Hp, 1000 - c.damage) << c.count << " " << c.rnd[1];
    EXPECT_EQ(Hero.Mp, c.mpLeft);
    // Frames 13 to 22 keep the slot; the 23rd frees it without striking again.
    Frames(10);
    EXPECT_EQ(EffectSlots[1].Skill, 11);
    Frames(1);
    EXPECT_EQ(EffectSlots[1].Skill, 0) << "freed once Tick passes 22";
    EXPECT_EQ(EffectSlots[1].Count, 0);
    EXPECT_EQ(Monsters[m].Hp, 1000 - c.damage) << "one strike only";
  }
}

// Under MagicLock the hero's cast hits LockedTarget wherever it stands, and with no lock it locks
// on the monster it hits. Without MagicLock, or for the spirit's or weapon's cast, it hits the
// slot's cell and leaves the lock alone. A dead locked monster is not struck and stays locked.
TEST_F(AttackSpells, LightningFollowsTheLockedMonsterOnlyForTheHerosOwnCastsUnderMagicLock) {
  struct Case {
    bool lockOn;
    bool lockedOnFar;  // LockedTarget is the far monster before the cast
    bool farDead;
    int targetCol;  // the slot's cell: 40 holds the near monster, 50 nobody
    int count;
    int hit;        // 0 none, 1 near, 2 far
    int lockAfter;  // 0 none, 1 near, 2 far
  };
  const Case cases[] = {
      {true, true, false, 40, 0, 2, 2},   {true, true, false, 50, 0, 2, 2},
      {true, false, false, 40, 0, 1, 1},  {true, false, false, 50, 0, 0, 0},
      {false, true, false, 40, 0, 1, 2},  {false, true, false, 50, 0, 0, 2},
      {true, true, false, 40, 1, 1, 2},   {true, true, false, 40, 2, 1, 2},
      {false, false, false, 40, 0, 1, 0}, {true, true, true, 40, 0, 0, 2},
  };
  for (const Case& c : cases) {
    EffectSlots = {};
    graphics::ClearFloatingNumbers();
    state::Occupancy = {};
    state::MonsterCount = 0;
    int near = PlaceMonster(40, 40), far = PlaceMonster(45, 44, c.farDead ? 0 : 1000);
    state::Options.MagicLock = c.lockOn;
    magic::LockedTarget = c.lockedOnFar ? far : 0;
    ASSERT_TRUE(StartMagicEffect(11, c.targetCol, 40, 0, c.count));
    Frames(12);
    // Near is checked first; a dead far monster has Hp 0, which would read as struck, so it counts
    // as none.
    const int wasHit = Monsters[near].Hp < 1000                    ? 1
                       : (c.farDead ? 0 : Monsters[far].Hp < 1000) ? 2
                                                                   : 0;
    EXPECT_EQ(wasHit, c.hit) << c.lockOn << c.lockedOnFar << c.targetCol << c.count;
    EXPECT_EQ(magic::LockedTarget, c.lockAfter == 1 ? near : c.lockAfter == 2 ? far : 0);
    const graphics::FloatingNumber& f = graphics::FloatingNumbers[1];
    if (c.hit != 0) {
      EXPECT_EQ(f.X, c.targetCol - 1) << "the number shows at the slot's cell";
      EXPECT_EQ(f.Y, 39);
    } else {
      EXPECT_EQ(f.Rise, 0);
    }
  }
}

// Costs: lightning 2, stone 4, whirlwind 5, wind 12, fire formation 100. StartMagicEffect takes
// nothing; the first frame pays, and later chain segments pay nothing.
TEST_F(AttackSpells, SpellsPayTheirManaOnTheirFirstFrameOnlyAlsoAlongTheirChains) {
  struct Case {
    int skill, count, cost;
  };
  for (Case c :
       {Case{11, 0, 2}, Case{12, 4, 4}, Case{13, 0, 5}, Case{14, 5, 12}, Case{15, 20, 100}}) {
    EffectSlots = {};
    Hero.Mp = 200;
    ASSERT_TRUE(StartMagicEffect(c.skill, 28, 38, 2, c.count));
    EXPECT_EQ(Hero.Mp, 200);
    Frames(1);
    EXPECT_EQ(Hero.Mp, 200 - c.cost) << c.skill;
    Frames(100);
    EXPECT_EQ(Hero.Mp, 200 - c.cost) << c.skill;
  }
}

// Each hero has one mana less than the cost. The unpaid slot is freed and keeps its mana. Slot 2's
// Tick shows whether that frame's visit went on: lightning and whirlwind leave it at 0, the chains
// let it reach 1.
TEST_F(AttackSpells, AnUnpaidSpellEndsAndOnlyLightningAndWhirlwindSkipTheRestOfTheVisit) {
  struct Case {
    int skill, count, mp;
    bool stops;
  };
  const Case cases[] = {{11, 0, 1, true},
                        {13, 0, 4, true},
                        {12, 4, 3, false},
                        {14, 5, 11, false},
                        {15, 20, 99, false}};
  for (const Case& c : cases) {
    EffectSlots = {};
    Hero.Mp = c.mp;
    ASSERT_TRUE(StartMagicEffect(c.skill, 28, 38, 2, c.count));
    ASSERT_TRUE(StartMagicEffect(3, 0, 0, 0, 0));
    Frames(1);
    EXPECT_EQ(Hero.Mp, c.mp) << c.skill;
    EXPECT_EQ(EffectSlots[1].Skill, 0) << c.skill;
    EXPECT_EQ(EffectSlots[2].Tick, c.stops ? 0 : 1) << c.skill;
  }
  // The spirit's lightning costs nothing, so an empty pool does not stop it.
  EffectSlots = {};
  Hero.Mp = 0;
  ASSERT_TRUE(StartMagicEffect(11, 40, 40, 0, 1));
  Frames(1);
  EXPECT_EQ(EffectSlots[1].Skill, 11);
}

// Level 1 strikes the 3 by 3 block around (40, 40) at tick 8; (42, 40) is one column outside. The
// first monster takes three numbers, then the last takes three.
TEST_F(AttackSpells, TheWhirlwindStrikesItsBlockOnceInOrderAtTickEight) {
  Hero.M[13] = "??1";
  int first = PlaceMonster(39, 39), last = PlaceMonster(41, 41), outside = PlaceMonster(42, 40);
  ASSERT_TRUE(StartMagicEffect(13, 40, 40, 0, 0));
  Frames(7);
  EXPECT_EQ(Monsters[first].Hp, 1000);
  // First: 10 + 0 + 3 − 3, + 0 aura, + 2, − 2 = 10. Last: 14 + 0, + 4, + 2, − 4 = 16. No luck roll.
  platform::FeedRndSequence({0.0, 0.0, 0.0, 0.99, 0.99, 0.99});
  Frames(1);
  EXPECT_EQ(Monsters[first].Hp, 990);
  EXPECT_EQ(Monsters[last].Hp, 984);
  EXPECT_EQ(Monsters[outside].Hp, 1000);
  // Like lightning, the slot lives through frame 22 and is freed at 23, with one strike only.
  Frames(14);
  EXPECT_EQ(EffectSlots[1].Skill, 13);
  Frames(1);
  EXPECT_EQ(EffectSlots[1].Skill, 0);
  EXPECT_EQ(Monsters[first].Hp, 990);
}

// Column 60 is struck and 61 is not, though the occupancy grid holds both.
TEST_F(AttackSpells, CellsOffTheSubMapHoldNobody) {
  // Monsters stand past the sub-map's edge (60) though the grid would hold them.
  int inside = PlaceMonster(59, 40), beyond = PlaceMonster(61, 40), onEdge = PlaceMonster(60, 41);
  ASSERT_TRUE(StartMagicEffect(13, 60, 40, 0, 0));
  Frames(8);
  EXPECT_LT(Monsters[inside].Hp, 1000);
  EXPECT_LT(Monsters[onEdge].Hp, 1000);
  EXPECT_EQ(Monsters[beyond].Hp, 1000);
  EffectSlots = {};
  ASSERT_TRUE(StartMagicEffect(11, 61, 40, 0, 0));
  Frames(23);
  EXPECT_EQ(Monsters[beyond].Hp, 1000);
  // A stone rolling off the map's first row and column strikes nothing and ends cleanly.
  EffectSlots = {};
  ASSERT_TRUE(StartMagicEffect(12, 2, 2, 7, 4));
  Frames(40);
  EXPECT_FALSE(AnySlotRuns());
}

// Each segment lasts 8 frames. At the end of one, the next segment takes a free slot one cell
// further with Count one less. The monster at 29 is struck when that segment starts and again when
// it ends.
TEST_F(AttackSpells, TheStoneRollsFiveCellsStrikingAtEachSegmentsFirstAndLastFrame) {
  Hero.M[12] = "??2";
  int m = PlaceMonster(29, 38);  // one cell right of the hero
  ASSERT_TRUE(StartMagicEffect(12, 28, 38, 2, 4));
  Frames(3);
  EXPECT_EQ(EffectSlots[1].OffsetX, 18);
  EXPECT_EQ(EffectSlots[1].OffsetY, 0);
  Frames(4);
  EXPECT_EQ(Monsters[m].Hp, 1000);
  // 10 div 2 + Nearest(.6 × 5) div 2 = 6, + luck 3, + 2 × 2 − 2 = 11, + Int(.5 × 5) = 13,
  // + 2 − 2 = 13.
  platform::FeedRndSequence({0.6, 0.0, 0.5, 0.0});
  Frames(1);
  EXPECT_EQ(EffectSlots[1].Skill, 0);
  const state::EffectSlot& next = EffectSlots[2];
  EXPECT_EQ(next.Skill, 12);
  EXPECT_EQ(next.Tick, 1) << "a segment in a later slot runs in the same frame";
  EXPECT_EQ(next.X, 29);
  EXPECT_EQ(next.Count, 3);
  EXPECT_EQ(EffectSlots[1].OffsetX, 0);
  EXPECT_EQ(Monsters[m].Hp, 987);
  Frames(6);
  platform::FeedRndSequence({0.6, 0.0, 0.5, 0.0});
  Frames(1);
  EXPECT_EQ(Monsters[m].Hp, 974) << "struck again at the segment's last frame";
  EXPECT_EQ(EffectSlots[1].Skill, 12);
  EXPECT_EQ(EffectSlots[1].Tick, 0) << "an earlier slot waits for the next frame";
  EXPECT_EQ(EffectSlots[1].X, 30);
  // Segments run for X from 28 to 32 as Count falls from 4 to 0; the loop records the last stone X
  // before the slots empty.
  int frames = 0, lastX = 0;
  while (AnySlotRuns() && frames < 100) {
    for (int i = 1; i <= 5; ++i)
      if (EffectSlots[i].Skill == 12) lastX = EffectSlots[i].X;
    Frames(1);
    ++frames;
  }
  EXPECT_EQ(lastX, 32) << "five cells: the hero's own and four ahead";
  EXPECT_EQ(Monsters[m].Hp, 974);
  // Only the 4 of the first frame was paid.
  EXPECT_EQ(Hero.Mp, 196);
}

// The stone holds slot 1 and four skill 3 effects fill the others, so when the segment ends there
// is no slot for the next one.
TEST_F(AttackSpells, AChainFindingEverySlotBusyStopsThere) {
  ASSERT_TRUE(StartMagicEffect(12, 28, 38, 2, 4));
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(StartMagicEffect(3, 0, 0, 0, 0));
  Frames(8);
  for (int i = 1; i <= 5; ++i) EXPECT_NE(EffectSlots[i].Skill, 12) << i;
}

// Blocks are 3 by 3 around (28, 39), (28, 41) and (28, 43). (28, 42) lies in the last two, so it
// is struck twice. Column 30 and row 37 lie outside all three.
TEST_F(AttackSpells, TheChargingWindStrikesTheBlocksOneThreeAndFiveCellsAhead) {
  Hero.Direction = 4;
  // The wind goes down from (28, 38); blocks centred on rows 39, 41 and 43.
  int byFirst = PlaceMonster(29, 38), byTwo = PlaceMonster(28, 42), byLast = PlaceMonster(27, 44);
  int aside = PlaceMonster(30, 40), behind = PlaceMonster(28, 37);
  ASSERT_TRUE(StartMagicEffect(14, 28, 38, 4, 5));
  int frames = 0, segments = 0;
  while (AnySlotRuns() && frames < 100) {
    Frames(1);
    ++frames;
    for (int i = 1; i <= 5; ++i) segments += EffectSlots[i].Skill == 14 && EffectSlots[i].Tick == 1;
  }
  // Count 5 gives six segments: the first and five more.
  EXPECT_EQ(segments, 6);
  EXPECT_EQ(NumbersOver(byFirst), 1);
  EXPECT_EQ(NumbersOver(byTwo), 2);
  EXPECT_EQ(NumbersOver(byLast), 1);
  EXPECT_EQ(NumbersOver(aside), 0);
  EXPECT_EQ(NumbersOver(behind), 0);
  EXPECT_EQ(Hero.Mp, 188);
}

TEST_F(AttackSpells, TheFireFormationBurnsTwelveWavesColumnByColumnWithoutAuraOrWeapon) {
  Hero.M[15] = "??1";
  // Screen cells (5, 9) and (6, 5) lie inside the formation and (4, 7) outside it.
  int lowLeft = PlaceOnScreen(5, 9), topNext = PlaceOnScreen(6, 5), beyond = PlaceOnScreen(4, 7);
  ASSERT_TRUE(StartMagicEffect(15, 0, 0, 0, 20));
  // Wave one starts in this frame and strikes in the next, which draws the fed numbers, column 5
  // first.
  Frames(1);
  // Column 5 first: 10 + Int(.99 × 5) div 3 + 5 − 2 = 14; then 10 + 0 + 5 − 2 = 13.
  platform::FeedRndSequence({0.99, 0.0, 0.0, 0.0});
  Frames(1);
  EXPECT_EQ(Monsters[lowLeft].Hp, 986);
  EXPECT_EQ(Monsters[topNext].Hp, 987);
  // The first wave was counted before the loop, so frames starts at 2 and waves at 1.
  int frames = 2, waves = 1;
  while (AnySlotRuns() && frames < 1000) {
    Frames(1);
    ++frames;
    for (int i = 1; i <= 5; ++i) waves += EffectSlots[i].Skill == 15 && EffectSlots[i].Tick == 1;
  }
  EXPECT_EQ(waves, 12);
  EXPECT_EQ(NumbersOver(lowLeft), 12);
  EXPECT_EQ(Monsters[beyond].Hp, 1000);
  EXPECT_EQ(Hero.Mp, 100) << "only the first wave costs";
}

TEST_F(AttackSpells, TwoFireFormationsCastQuicklyRunSideBySide) {
  ASSERT_TRUE(StartMagicEffect(15, 0, 0, 0, 20));
  Frames(5);
  ASSERT_TRUE(StartMagicEffect(15, 0, 0, 0, 20));
  int frames = 0, waves = 0;
  while (AnySlotRuns() && frames < 1000) {
    Frames(1);
    ++frames;
    for (int i = 1; i <= 5; ++i) waves += EffectSlots[i].Skill == 15 && EffectSlots[i].Tick == 1;
  }
  // Both casts pay 100, which empties the 200 pool.
  EXPECT_EQ(waves, 12 + 11);  // the first chain's first wave ran before the count began
  EXPECT_EQ(Hero.Mp, 0);
}

}  // namespace
