// The summoned spirit: leaving, jumping back, walking after the hero, healing, poisoning and
// striking monsters, and its three states' animations.
#include "sim/spirit.h"

#include <gtest/gtest.h>

#include "graphics/floating_numbers.h"
#include "platform/clock.h"
#include "platform/rnd.h"
#include "sim/life.h"
#include "state/game_state.h"

namespace {

using state::Hero;
using state::Spirit;

// The hero on cell (28, 28) (CamX = CamY = 20) with 100 HP and MP at 5 s of the virtual clock;
// a level-1 spirit idle beside him, about to decide.
class SummonedSpirit : public ::testing::Test {
 protected:
  // The hero stands on (CamX + 8, CamY + 8) = (28, 28), so the spirit on (29, 28) starts beside
  // him; the virtual clock at 5000 ms is what LastActionTick is compared with.
  void SetUp() override {
    platform::SetClockMode(platform::ClockMode::Virtual, 5000);
    state::CamX = state::CamY = 20;
    Hero.SubMap = 1;
    state::SubMapWidth[1] = state::SubMapHeight[1] = 60;
    Hero.HpMax = Hero.MpMax = Hero.HP = Hero.Mp = 100;
    Spirit = state::SpiritRecord{};
    Spirit.Level = 1;
    Spirit.X = 29;
    Spirit.Y = 28;
  }
  // Clears any rolls a test left unused so they cannot reach the next test.
  void TearDown() override { platform::FeedRndSequence({}); }

  // Monster m of kind 1 standing on (col, row).
  static void PlaceMonster(int m, int col, int row, int poison) {
    state::Monsters[m].X = col;
    state::Monsters[m].Y = row;
    state::Monsters[m].Kind = 1;
    state::Monsters[m].Hp = 10;
    state::Monsters[m].PoisonTicks = poison;
    // The cell's occupancy code is the monster's own number, so the spirit can tell which monster
    // stands there.
    state::Occupancy.Set(col, row, static_cast<state::OccupancyCode>(m));
    // MonsterCount only grows, so placing monster 1 after monster 2 keeps the count at 2.
    if (state::MonsterCount < m) state::MonsterCount = m;
  }
  static bool InState(const char* s) { return Spirit.State == state::SpiritStateText(s); }
};

TEST_F(SummonedSpirit, LeavesAtOnceWhenTheHeroHasNoMagic) {
  Hero.Mp = 0;
  sim::SpiritStep();
  EXPECT_EQ(Spirit.Level, 0);
  EXPECT_EQ(Spirit.Tick, 0);
  // Once Level is 0 the spirit stays gone until it is summoned again.
  Hero.Mp = 50;  // the magic back does not bring it back
  sim::SpiritStep();
  EXPECT_EQ(Spirit.Level, 0);
}

// A dead hero stops the spirit before anything else, so even Tick stays 0.
TEST_F(SummonedSpirit, DoesNothingForADeadHero) {
  Hero.HP = 0;
  sim::SpiritStep();
  EXPECT_EQ(Spirit.Level, 1);
  EXPECT_EQ(Spirit.Tick, 0);
}

TEST_F(SummonedSpirit, JumpsBackToTheHeroWhenTooFarAndFlashes) {
  // (0, 0) lies far outside the view around (28, 28), which forces the jump back.
  Spirit.X = Spirit.Y = 0;  // where a new game leaves it
  Spirit.Direction = 4;
  sim::SpiritStep();
  EXPECT_TRUE(InState("移动"));
  // From the hero's cell it steps on one cell by its facing.
  EXPECT_EQ(Spirit.X, 28);
  EXPECT_EQ(Spirit.Y, 29);
  // The spirit lands one cell south, on (28, 29), but is drawn 28 pixels up, so it starts from the
  // hero's cell and slides down to its own.
  EXPECT_EQ(Spirit.OffsetY, -28);
  const state::ScreenEffect& flash = state::ScreenEffects[1];
  EXPECT_EQ(flash.EffectKind, 10);
  EXPECT_EQ(flash.X, 9);
  EXPECT_EQ(flash.Y, 9);
}

TEST_F(SummonedSpirit, WalksACellTowardTheHeroFromTheEdgeOfTheView) {
  struct Case {
    int cx, cy, direction;
  };
  // cx, cy: the spirit's cell less the hero's position (cell − 1).
  for (const Case& c :
       {Case{-7, 0, 2}, Case{-7, -5, 3}, Case{0, -5, 4}, Case{7, -5, 5}, Case{7, 0, 6},
        Case{7, 6, 7}, Case{0, 6, 0}, Case{-7, 6, 1}, Case{-9, 7, 1}}) {
    Spirit = state::SpiritRecord{};
    Spirit.Level = 1;
    Spirit.X = 27 + c.cx;
    Spirit.Y = 27 + c.cy;
    sim::SpiritStep();
    EXPECT_TRUE(InState("移动")) << c.cx << "," << c.cy;
    EXPECT_EQ(Spirit.Direction, c.direction) << c.cx << "," << c.cy;
    int dx = c.cx > 0 ? -1 : c.cx < 0 ? 1 : 0, dy = c.cy > 0 ? -1 : c.cy < 0 ? 1 : 0;
    EXPECT_EQ(Spirit.X, 27 + c.cx + dx) << c.cx << "," << c.cy;
    EXPECT_EQ(Spirit.Y, 27 + c.cy + dy) << c.cx << "," << c.cy;
  }
}

TEST_F(SummonedSpirit, AStepSlidesOverElevenTicksThenItIdles) {
  // With Y = 28 the spirit is on the hero's row, so only OffsetX moves.
  Spirit.X = 20;  // cx = -7: it walks east
  std::vector<int> offsets;
  for (int tick = 1; tick <= 11; ++tick) {
    sim::SpiritStep();
    offsets.push_back(Spirit.OffsetX);
  }
  // Offsets mostly change by 6 on every second tick, and the slide ends with steps of 12 and 6 to
  // reach 0 on the eleventh tick.
  EXPECT_EQ(offsets, (std::vector<int>{-42, -36, -36, -30, -30, -24, -24, -18, -18, -6, 0}));
  EXPECT_EQ(Spirit.X, 21);
  EXPECT_EQ(Spirit.OffsetY, 0);
  EXPECT_EQ(Spirit.Frame, 32 + 6 * 2 + 6);
  EXPECT_TRUE(InState("停止"));
  EXPECT_EQ(Spirit.Tick, 0);
}

TEST_F(SummonedSpirit, LevelOneOnlyPoisonsAndPassesPoisonedMonstersBy) {
  // HP 5 would be healed by a level-3 spirit; here HpPool must stay 0.
  Hero.HP = 5;  // worth a heal at level 3
  PlaceMonster(1, 24, 25, 100);
  PlaceMonster(2, 30, 23, 0);
  // Monster 1 is drawn and passed by; monster 2 is drawn and poisoned for 600 + 150 + 50.
  platform::FeedRndSequence({0.4, 0.4, 0.5, 0.999});
  sim::SpiritStep();
  EXPECT_EQ(state::Monsters[1].PoisonTicks, 100);
  // Monster 1 keeps its poison untouched while monster 2 gets 800 ticks.
  EXPECT_EQ(state::Monsters[2].PoisonTicks, 800);
  EXPECT_EQ(sim::HpPool, 0);
  EXPECT_TRUE(InState("魔法"));
  EXPECT_EQ(Spirit.LastActionTick, 5000);
  const state::ScreenEffect& cloud = state::ScreenEffects[1];
  EXPECT_EQ(cloud.EffectKind, 5);
  EXPECT_EQ(cloud.X, 30);
  EXPECT_EQ(cloud.Y, 23);
  // The 0.999 left over shows that exactly three rolls were used.
  EXPECT_DOUBLE_EQ(platform::Rnd(), 0.999);
}

TEST_F(SummonedSpirit, APoisonedMonsterGetsTheBoltFromLevelTwoOnly) {
  struct Case {
    int level;
    bool casts;
  };
  for (const Case& c : {Case{1, false}, Case{2, true}, Case{3, true}}) {
    Spirit = state::SpiritRecord{};
    Spirit.Level = c.level;
    Spirit.X = Spirit.Y = 28;
    PlaceMonster(1, 24, 25, 100);
    // The monster is drawn (1); a spirit that passes it by wanders with n = 0 (nothing).
    platform::FeedRndSequence({0.4, 0.05, 0.999});
    sim::SpiritStep();
    EXPECT_EQ(InState("魔法"), c.casts) << c.level;
    // A level 2 or 3 spirit casts at a poisoned monster, yet its poison is not renewed and no
    // effect appears in slot 1.
    EXPECT_EQ(state::Monsters[1].PoisonTicks, 100) << c.level;
    EXPECT_EQ(state::ScreenEffects[1].EffectKind, 0) << c.level;
  }
}

TEST_F(SummonedSpirit, CastsAtMostOnceIn1500Ms) {
  PlaceMonster(1, 24, 25, 0);
  // At 5000 ms this is exactly 1500 ms, which is still too soon: more than 1500 ms must pass.
  Spirit.LastActionTick = 3500;  // 1500 ms ago: not more
  platform::FeedRndSequence({0.4, 0.05, 0.999});
  sim::SpiritStep();
  EXPECT_TRUE(InState("停止"));
  EXPECT_EQ(state::Monsters[1].PoisonTicks, 0);
  EXPECT_DOUBLE_EQ(platform::Rnd(), 0.999);
}

TEST_F(SummonedSpirit, LevelThreeHealsALowHeroThroughHisPool) {
  struct Case {
    int hp;
    std::vector<double> rolls;
    int pool;
    const char* shown;
  };
  for (const Case& c :
       {Case{14, {0.3}, 30, "30"}, Case{14, {0.34, 0.3}, 2, "2"}, Case{49, {0.37}, 2, "2"}}) {
    Spirit = state::SpiritRecord{};
    Spirit.Level = 3;
    Spirit.X = Spirit.Y = 28;
    Hero.HP = c.hp;
    sim::HpPool = 0;
    graphics::ClearFloatingNumbers();
    std::vector<double> rolls = c.rolls;
    rolls.push_back(0.999);
    platform::FeedRndSequence(rolls);
    sim::SpiritStep();
    EXPECT_EQ(sim::HpPool, c.pool) << c.hp << " " << c.rolls[0];
    EXPECT_EQ(graphics::FloatingNumbers[1].Text, c.shown) << c.hp;
    EXPECT_TRUE(InState("魔法"));
    EXPECT_DOUBLE_EQ(platform::Rnd(), 0.999);
  }
}

TEST_F(SummonedSpirit, NoHealForAHeroAtHalfHisHp) {
  Spirit.Level = 3;
  Hero.HP = 50;
  platform::FeedRndSequence({0.05, 0.999});  // wander: n = 0
  sim::SpiritStep();
  EXPECT_EQ(sim::HpPool, 0);
  EXPECT_TRUE(InState("停止"));
  EXPECT_DOUBLE_EQ(platform::Rnd(), 0.999);
}

TEST_F(SummonedSpirit, CastingLastsTwentyNineTicks) {
  // Entering the casting state without Tick reset tests the animation alone.
  Spirit.State = "魔法";
  Spirit.Direction = 1;
  for (int tick = 1; tick <= 28; ++tick) sim::SpiritStep();
  EXPECT_TRUE(InState("魔法"));
  // After 28 steps the casting picture for direction 1 is still shown; the 29th step returns to
  // idle with Tick 0.
  EXPECT_EQ(Spirit.Frame, 80 + 6 * 1 + 6);
  sim::SpiritStep();
  EXPECT_TRUE(InState("停止"));
  EXPECT_EQ(Spirit.Tick, 0);
}

TEST_F(SummonedSpirit, WandersByTheRoll) {
  struct Case {
    std::vector<double> rolls;
    int direction;
    const char* state;
  };
  // The first roll chooses: 0.0 and 0.95 leave it idle, 0.6 starts a walk, and 0.12 uses a second
  // roll (0.7) to turn it to direction 5.
  for (const Case& c : {Case{{0.0}, 0, "停止"}, Case{{0.12, 0.7}, 5, "停止"},
                        Case{{0.6}, 0, "移动"}, Case{{0.95}, 0, "停止"}}) {
    Spirit = state::SpiritRecord{};
    Spirit.Level = 1;
    Spirit.X = Spirit.Y = 28;
    platform::FeedRndSequence(c.rolls);
    sim::SpiritStep();
    EXPECT_EQ(Spirit.Direction, c.direction) << c.rolls[0];
    EXPECT_TRUE(InState(c.state)) << c.rolls[0];
  }
}

}  // namespace
