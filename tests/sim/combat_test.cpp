// The hero's swing and cast, the arithmetic of a blow in both directions, and the level-up.
#include "sim/combat.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/save_file.h"
#include "data/table_store.h"
#include "graphics/compose.h"
#include "graphics/device.h"
#include "graphics/floating_numbers.h"
#include "graphics/messages.h"
#include "graphics/screen_effects.h"
#include "graphics/texture_store.h"
#include "platform/clock.h"
#include "platform/rnd.h"
#include "sim/hero_save.h"
#include "sim/life.h"
#include "sim/player.h"
#include "state/game_state.h"
#include "support/test_support.h"

namespace {

using state::Hero;
using state::Monsters;

// A 30 × 30 sub-map, the hero on (13, 13) facing east, monster 1 (kind 1) on (14, 13) in front
// of him.
class Combat : public ::testing::Test {
 protected:
  void SetUp() override {
    // The clock at 0, where no regeneration or pool point is due, whatever ran before.
    platform::SetClockMode(platform::ClockMode::Virtual, 0);
    Hero.SubMap = 1;
    state::SubMapWidth[1] = state::SubMapHeight[1] = 30;
    state::CamX = state::CamY = 5;
    Hero.HP = Hero.HpMax = 50;
    Hero.Direction = 2;
    Hero.Level = 1;
    state::HeroState = "停";
    // Adds kind 1 to the table, so MonsterKinds[1] exists and Kind() can return it.
    state::MonsterKinds.Add(state::MonsterKind{});
    Kind().Hp = 100;
    state::MonsterCount = 1;
    Monsters[1].Kind = 1;
    Monsters[1].Hp = 100;
    Monsters[1].State = "停";
    PlaceMonster(14, 13);
  }
  // Empties the fed random sequence, so draws queued by one test cannot reach the next.
  void TearDown() override { platform::FeedRndSequence({}); }

  static state::MonsterKind& Kind() { return state::MonsterKinds[1]; }
  // Clears the old cell in Occupancy before marking the new one, so monster 1 is marked on exactly
  // one cell after a move.
  static void PlaceMonster(int col, int row) {
    state::Occupancy.Set(Monsters[1].X, Monsters[1].Y, 0);
    Monsters[1].X = col;
    Monsters[1].Y = row;
    state::Occupancy.Set(col, row, 1);
  }
  // Returns the highest-numbered floating number that is still rising, which is the one shown
  // last. If none is rising it returns slot 1.
  static const graphics::FloatingNumber& LastNumber() {
    int last = 1;
    for (int i = 1; i <= graphics::kFloatingNumberCount; ++i)
      if (graphics::FloatingNumbers[i].Rise > 0) last = i;
    return graphics::FloatingNumbers[last];
  }
};

// ---- the swing -------------------------------------------------------------------------------

TEST_F(Combat, ASwingLastsFiveStepsPlusTwoTicksAndSpeedsAboveTenCountAsTen) {
  struct Case {
    int dcSpeed, ticks;
  };
  // Ticks are 5 steps × (11 − speed) + 2. Speed 10 gives 5 × 1 + 2 = 7, speed 5 gives 5 × 6 + 2 =
  // 32, and speed 0 gives 5 × 11 + 2 = 57. Speed 15 is capped at 10, so it also gives 7.
  for (Case c : std::vector<Case>{{10, 7}, {5, 32}, {0, 57}, {15, 7}}) {
    SCOPED_TRACE(c.dcSpeed);
    Hero.DcSpeed = c.dcSpeed;
    Monsters[1].Hp = 100;
    sim::StartAttack();
    int ticks = 0;
    // The 100-tick cap stops a swing that never ends from hanging the test.
    while (state::HeroState == "攻击" && ticks < 100) {
      sim::PlayerStep();
      ++ticks;
    }
    EXPECT_EQ(ticks, c.ticks);
    EXPECT_EQ(state::HeroState, state::StateText("停"));
  }
}

TEST_F(Combat, TheFifthStepStrikesTheFacedMonsterAndTheSwingEndsWithTheDrainTintGone) {
  Hero.DcSpeed = 10;  // one step a tick
  Hero.Acc = 20;      // always hits
  Hero.Dc = Hero.DcMax = 10;
  graphics::HeroTint = {255, 100, 100, 255};
  sim::StartAttack();
  for (int tick = 0; tick < 4; ++tick) sim::PlayerStep();  // steps 1..4 (tick 1 rolls no skills)
  EXPECT_EQ(Monsters[1].Hp, 100);
  // After four ticks the frame is 128 + 6 × Direction 2 + 5 − 1 = 144.
  EXPECT_EQ(state::HeroFrame, 128 + 6 * 2 + 5 - 1);
  sim::PlayerStep();  // step 5: the blow
  // Dc and DcMax are both 10, and kind 1 has no defence, so the blow takes exactly 10: 100 → 90.
  EXPECT_EQ(Monsters[1].Hp, 90);
  EXPECT_EQ(Monsters[1].State, state::StateText("被攻击"));
  sim::PlayerStep();
  sim::PlayerStep();
  EXPECT_EQ(state::HeroState, state::StateText("停"));
  // The drain tint set above (green 100) is back to white once the swing ends.
  EXPECT_EQ(graphics::HeroTint.r, 255);
  EXPECT_EQ(graphics::HeroTint.g, 255);
}

TEST_F(Combat, TheCheatSwitchesMakeEverySwingASkillSwing) {
  struct Case {
    bool zk, hl, trail2, trail3;
  };
  for (Case c : std::vector<Case>{
           {true, false, true, false}, {false, true, false, true}, {true, true, false, true}}) {
    sim::ResetCombatState();
    sim::DdZk = c.zk;
    sim::DdHl = c.hl;
    sim::StartAttack();
    sim::ActionTick = 1;
    // Two draws of 0.99 roll no skill, so the cheat flags alone choose the trail. DdZk gives
    // TrailHit2, DdHl gives TrailHit3, and with both set only TrailHit3 is on.
    platform::FeedRndSequence({0.99, 0.99});
    sim::AttackState();
    EXPECT_EQ(sim::TrailHit2, c.trail2);
    EXPECT_EQ(sim::TrailHit3, c.trail3);
  }
}

TEST_F(Combat, AQiSlashSwingStrikesNothingItselfAndNeedsFourMp) {
  sim::QiSlashOn = true;
  Hero.Acc = 20;
  Hero.DcSpeed = 10;
  Hero.Mp = 4;
  // Filling every effect slot leaves no free slot for the wave to start in.
  for (int slot = 1; slot <= state::kEffectSlotCount; ++slot) state::EffectSlots[slot].Skill = 3;
  sim::StartAttack();
  for (int tick = 0; tick < 7; ++tick) sim::PlayerStep();
  EXPECT_EQ(Monsters[1].Hp, 100);  // its wave, not the blade, does the damage
  EXPECT_EQ(Hero.Mp, 4);           // no wave started (no free effect), so nothing paid
  state::EffectSlots = {};
  sim::StartAttack();
  for (int tick = 0; tick < 7; ++tick) sim::PlayerStep();
  EXPECT_EQ(Hero.Mp, 0);  // a wave that started is paid for
  EXPECT_EQ(state::EffectSlots[1].Skill, 4);
  EXPECT_EQ(Monsters[1].Hp, 100);
  // Three MP is below the four a qi slash needs, so the swing falls back to an ordinary blade blow
  // and does damage.
  Hero.Mp = 3;                     // too little: an ordinary swing
  sim::StartAttack();
  for (int tick = 0; tick < 7; ++tick) sim::PlayerStep();
  EXPECT_LT(Monsters[1].Hp, 100);
}

// ---- the hero's blow -------------------------------------------------------------------------

TEST_F(Combat, TheBlowsArithmetic) {
  struct Case {
    const char* what;
    int acc, nb, dc, dcMax, luck, df, dfMax, weaponEx;
    bool trail2, trail3;
    std::vector<double> draws;  // hit, r, luck chance, aura, defence
    int damage;                 // 0: a miss
  };
  // The hit draw becomes a roll from 0 to 10, and the swing hits when the roll is at most acc −
  // nb. For example, 5.5 / 11 rolls 5 against 5 and hits, while 6.5 / 11 rolls 6 and misses. In
  // "the spread and luck", r 0.99 over Dc 2..9 gives 9, and a luck chance of 0 adds Luck 3, for
  // 12. Skill 3 gives DcMax 10 × 0.7 = 7.
  std::vector<Case> cases{
      {"acc - nb of 10 always hits", 10, 0, 5, 5, 0, 0, 0, 0, false, false,
       {0.99, 0, 0.99, 0, 0}, 5},
      {"acc - nb below 0 never hits", 2, 3, 5, 5, 0, 0, 0, 0, false, false, {0.0}, 0},
      {"a skill-2 swing hits anyway", 2, 3, 5, 5, 0, 0, 0, 0, true, false, {0.0, 0, 0.99, 0, 0},
       5},
      {"the edge: roll equal to acc - nb hits", 5, 0, 5, 5, 0, 0, 0, 0, false, false,
       {5.5 / 11, 0, 0.99, 0, 0}, 5},
      {"one above misses", 5, 0, 5, 5, 0, 0, 0, 0, false, false, {6.5 / 11, 0}, 0},
      {"the spread and luck", 10, 0, 2, 9, 3, 0, 0, 0, false, false, {0, 0.99, 0, 0, 0}, 12},
      {"a defence above the blow still takes 1", 10, 0, 1, 1, 0, 50, 60, 0, false, false,
       {0, 0, 0.99, 0, 0.5}, 1},
      {"weapon experience adds its level", 10, 0, 5, 5, 0, 0, 0, 4001, false, false,
       {0, 0, 0.99, 0, 0}, 7},
      {"a skill-3 swing hits for the top times 0.7 at level 0", 0, 5, 1, 10, 0, 0, 0, 0, false,
       true, {0.99, 0, 0.99, 0, 0}, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Hero.Acc = c.acc;
    Kind().Nb = c.nb;
    Hero.Dc = c.dc;
    Hero.DcMax = c.dcMax;
    Hero.Luck = c.luck;
    Kind().Df = c.df;
    Kind().DfMax = c.dfMax;
    state::HeroItems[1].Ex = c.weaponEx;
    sim::TrailHit2 = c.trail2;
    sim::TrailHit3 = c.trail3;
    Monsters[1].Hp = 100;
    std::vector<double> draws = c.draws;
    // Two extra 0.99 draws keep paralysis and poison from firing, so the HP change is the blow
    // alone.
    draws.insert(draws.end(), {0.99, 0.99});  // no paralysis, no poison
    platform::FeedRndSequence(draws);
    sim::ResolveSwing(1);
    EXPECT_EQ(Monsters[1].Hp, 100 - c.damage);
    EXPECT_EQ(LastNumber().Text, c.damage ? std::to_string(c.damage) : "MISS");
    // ResolveSwing clears both trail flags, so a skill swing affects only one blow.
    EXPECT_FALSE(sim::TrailHit2 || sim::TrailHit3);
    graphics::ClearFloatingNumbers();
  }
}

TEST_F(Combat, TheDamageNumberFloatsOverTheStruckCell) {
  PlaceMonster(14, 20);  // a cell whose column and row differ, so a swap would show
  Hero.Acc = 20;
  sim::ResolveSwing(1);
  // The number floats at one less than the struck cell's column and row: (14, 20) shows at (13,
  // 19).
  EXPECT_EQ(LastNumber().X, 13);
  EXPECT_EQ(LastNumber().Y, 19);
  EXPECT_EQ(LastNumber().B, 255);
}

TEST_F(Combat, ALivingMonsterMayBeParalysedDrainedAndPoisoned) {
  Hero.Acc = 20;
  Hero.Dc = Hero.DcMax = 10;
  Hero.MaBi = 50;
  Hero.XiHP = 3;
  Hero.zd = 50;
  Hero.Luck = 2;
  graphics::ClearScreenEffects();
  //  hit, r, luck, aura, defence, paralysis, drain, drain amount, poison, poison length
  platform::FeedRndSequence({0, 0, 0.99, 0, 0, 0.1, 0.1, 0.99, 0.1, 0.5});
  sim::ResolveSwing(1);
  // The 0.1 draws pass the paralysis, drain and poison chances. MaBi 50 gives 150 paralysis ticks
  // and a spark effect in screen slot 1.
  EXPECT_EQ(Monsters[1].ParalysisTicks, 150);
  EXPECT_EQ(state::ScreenEffects[1].EffectKind, graphics::kParalysisSparks);
  // The drain adds 3 to the hero's HP pool instead of to HP directly, and tints the hero red
  // (green 100).
  EXPECT_EQ(sim::HpPool, 1 + 2);
  EXPECT_EQ(graphics::HeroTint.g, 100);
  EXPECT_EQ(Monsters[1].PoisonTicks, 600 + 150 + 2 * 50);
}

TEST_F(Combat, AKillingBlowLeavesZeroAndNothingElse) {
  Hero.Acc = 20;
  Hero.Dc = Hero.DcMax = 200;
  Hero.MaBi = Hero.zd = 100;
  Monsters[1].State = "追击";
  sim::ResolveSwing(1);
  // A blow of 200 leaves HP at 0 and no paralysis or poison. The state is left for the monster
  // step to change.
  EXPECT_EQ(Monsters[1].Hp, 0);
  EXPECT_EQ(Monsters[1].ParalysisTicks, 0);
  EXPECT_EQ(Monsters[1].PoisonTicks, 0);
  EXPECT_EQ(Monsters[1].State, state::StateText("追击"));  // the monster step kills it
}

TEST_F(Combat, OnlyAStandingOrRestingMonsterStartsItsHitReaction) {
  Hero.Acc = 20;
  for (const char* s : {"停", "间歇", "追击", "攻击", "移动"}) {
    Monsters[1].State = s;
    Monsters[1].Hp = 100;
    Monsters[1].Step = 7;
    sim::ResolveSwing(1);
    bool reacts = std::string(s) == "停" || std::string(s) == "间歇";
    EXPECT_EQ(Monsters[1].State, state::StateText(reacts ? "被攻击" : s)) << s;
    // The hit reaction changes only the state. Step 7 is kept for every state.
    EXPECT_EQ(Monsters[1].Step, 7);
  }
}

TEST_F(Combat, ABadMonsterIndexIsIgnored) {
  // Index 0 and index 2 are outside the one monster in play, and 301 is beyond the table. The
  // hero's HP stays at 50 through all three calls.
  sim::ResolveSwing(0);
  sim::ResolveSwing(2);
  sim::ResolveMonsterAttack(301);
  EXPECT_EQ(Hero.HP, 50);
}

// ---- the monster's attack --------------------------------------------------------------------

TEST_F(Combat, TheMonstersAttack) {
  struct Case {
    const char* what;
    int actType, col, row, heroNb;
    std::vector<double> draws;  // hit, attack, defence (as used), then poison, paralysis
    int hpLost;
    const char* text;  // "" none
  };
  Kind().Dc = 10;
  Kind().DcMax = 19;
  Hero.Df = Hero.Mf = 3;
  Hero.DfMax = Hero.MfMax = 3;
  // Attack is Dc 10 plus the attack draw over 10..19, less the hero's defence 3. Magic defence
  // applies for ranged attacks, plain defence for close ones. Ranged: 10 + 5 − 3 = 12. Adjacent
  // with draw 0: 10 − 3 = 7. Two cells away with draw 0.99: 19 − 3 = 16. Three cells away is out
  // of reach, so nothing is shown.
  std::vector<Case> cases{
      {"ranged always hits, less magic defence", 4, 25, 25, 14, {0.5, 0, 0.99, 0.99}, 12, "12"},
      {"close, adjacent, hits", 0, 14, 13, 0, {0.0, 0.0, 0, 0.99, 0.99}, 7, "7"},
      {"close, two away, in range", 0, 15, 15, 0, {0.0, 0.99, 0, 0.99, 0.99}, 16, "16"},
      {"close, dodged by Nb", 0, 14, 13, 5, {4.5 / 15, 0.99, 0.99}, 0, "MISS"},
      {"close, three away: no damage, no text", 0, 16, 13, 0, {0.99, 0.99}, 0, ""},
      {"a hit always takes 1", 0, 14, 13, 0, {0.0, 0.0, 0, 0.99, 0.99}, 1, "1"},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.what);
    // Only the last case raises the hero's defence to 40, so its 10 − 40 is floored to a 1-point
    // hit.
    if (i == cases.size() - 1) Hero.Df = Hero.DfMax = 40;
    Kind().ActType = c.actType;
    PlaceMonster(c.col, c.row);
    Hero.Nb = c.heroNb;
    Hero.HP = 50;
    // Clearing first means the case's number, if any, lands in slot 1.
    graphics::ClearFloatingNumbers();
    platform::FeedRndSequence(c.draws);
    sim::ResolveMonsterAttack(1);
    EXPECT_EQ(Hero.HP, 50 - c.hpLost);
    EXPECT_EQ(graphics::FloatingNumbers[1].Text, c.text);
  }
}

TEST_F(Combat, AnAttackOutOfReachStillRollsPoisonDrainAndParalysis) {
  Kind().zd = 100;
  Kind().XiHP = 10;
  Kind().MaBi = 100;
  Kind().Hp = 100;
  Monsters[1].Hp = 90;
  PlaceMonster(16, 13);  // three cells east: a close-combat monster cannot reach
  Hero.Luck = 1;
  //  poison, poison length, drain, drain amount, paralysis
  platform::FeedRndSequence({0, 0.5, 0, 0.5, 0});
  sim::ResolveMonsterAttack(1);
  EXPECT_EQ(Hero.HP, 50);
  EXPECT_EQ(sim::HeroPoison, 800 + 150 - 50);
  // Only two draws go to the drain. The close-combat gain is drain amount × 2 + 1, against × 5 + 1
  // for ranged attacks.
  EXPECT_EQ(Monsters[1].Hp, 92);  // 90 + 0.5 × 2 + 1
  EXPECT_EQ(sim::HeroParalysis, 120);
}

TEST_F(Combat, LifeDrainRoundsHalvesToEvenAndStopsAtTheKindsHp) {
  Kind().XiHP = 10;
  Kind().ActType = 4;  // ranged: gains rnd × 5 + 1
  Kind().Hp = 100;
  struct Case {
    int hp;
    double amount;
    int after;
  };
  // Ranged gains are rounded half to even. 0.1 → 1.5 → 2 gives 92, 0.3 → 2.5 → 2 gives 92, and 0.5
  // → 3.5 → 4 gives 94. 98 + 0.9 × 5 + 1 = 104 is capped at the kind's 100.
  for (Case c : std::vector<Case>{{90, 0.1, 92}, {90, 0.3, 92}, {90, 0.5, 94}, {98, 0.9, 100}}) {
    Monsters[1].Hp = c.hp;
    //  attack, defence, poison, drain, amount, paralysis
    platform::FeedRndSequence({0, 0, 0.99, 0, c.amount, 0.99});
    sim::ResolveMonsterAttack(1);
    EXPECT_EQ(Monsters[1].Hp, c.after) << c.amount;
  }
}

TEST_F(Combat, AHitStaggersOnlyAStandingHeroAndNeverTakesHimBelowZero) {
  Kind().ActType = 4;
  Kind().Dc = Kind().DcMax = 80;
  sim::ResolveMonsterAttack(1);
  // A ranged hit of 80 on 50 HP stops at 0 and does not go below.
  EXPECT_EQ(Hero.HP, 0);
  EXPECT_EQ(state::HeroState, state::StateText("被攻击"));
  // A standing hero is staggered and his action tick restarts at 0. An attacking hero keeps both
  // his state and his tick.
  EXPECT_EQ(sim::ActionTick, 0);
  state::HeroState = "攻击";
  sim::ActionTick = 3;
  Hero.HP = 50;
  sim::ResolveMonsterAttack(1);
  EXPECT_EQ(state::HeroState, state::StateText("攻击"));
  EXPECT_EQ(sim::ActionTick, 3);
}

// ---- levels ----------------------------------------------------------------------------------

class LevelUp : public Combat {
 protected:
  // Builds a save database and a save file in a temporary directory, so the save that CheckLevelUp
  // writes can be read back.
  void SetUp() override {
    Combat::SetUp();
    std::filesystem::path dir = testing_support::MakeTempDir();
    data::CreateSaveDatabase(dir / "template.dat", data::StorePassword());
    Hero.ID = state::HeroId = "测试";
    sim::HeroSaveFile = dir / "测试.qxs";
    data::CreateSave(dir / "template.dat", sim::HeroSaveFile, Hero, state::ItemRecord{});
  }
};

TEST_F(LevelUp, AKillWorthSeveralLevelsRaisesEachWithItsGainsAndASave) {
  Hero.Level = 14;
  Hero.HpMax = 40;
  Hero.HP = 5;
  Hero.MpMax = 30;
  // Each level L needs L × L × 10 experience: 1960 for level 14 and 2250 for level 15. 4210 + 7
  // buys two levels and leaves 7.
  Hero.Ex = 14 * 14 * 10 + 15 * 15 * 10 + 7;
  sim::CheckLevelUp();
  EXPECT_EQ(Hero.Level, 16);
  EXPECT_EQ(Hero.Ex, 7);
  // Each level adds 2 to HpMax (40 → 44). HP and MP are refilled to their maxima.
  EXPECT_EQ(Hero.HpMax, 44);
  EXPECT_EQ(Hero.HP, 44);
  EXPECT_EQ(Hero.Mp, 30);
  EXPECT_EQ(Hero.LevelPoint, 1);  // level 16 is even, 15 is not
  EXPECT_EQ(Hero.SpPoint, 2);
  EXPECT_EQ(Hero.Heavy, 3);  // one each, one more at 15
  EXPECT_EQ(Hero.Df, 1);     // level 15
  EXPECT_EQ(Hero.DfMax, 1);
  EXPECT_EQ(data::ReadSaveSummary(sim::HeroSaveFile).Level, 16);
  int congratulations = 0;
  for (int i = 1; i <= graphics::kMessageLines; ++i)
    if (graphics::Messages[i].Text == "恭喜您升级了！") ++congratulations;
  // One congratulation is posted for each level gained.
  EXPECT_EQ(congratulations, 2);
}

TEST_F(LevelUp, NinetyNineIsTheTopAndADeadHeroDoesNotRise) {
  Hero.Level = 99;
  Hero.Ex = 1000000;
  sim::CheckLevelUp();
  // Level 99 does not rise, however much experience is held.
  EXPECT_EQ(Hero.Level, 99);
  Hero.Level = 3;
  Hero.Ex = 90;
  Hero.HP = 0;
  // Ex 90 equals 3 × 3 × 10 and would buy level 4, but at 0 HP nothing rises.
  sim::CheckLevelUp();
  EXPECT_EQ(Hero.Level, 3);
}

// ---- the cast --------------------------------------------------------------------------------

TEST_F(Combat, ACastLastsTwentyThreeTicksAndSkillFourSwitchesOnItsThirdStep) {
  Hero.NowMc = 4;
  state::HeroState = "魔法";
  sim::ActionTick = 1;
  int ticks = 0;
  while (state::HeroState == "魔法" && ticks < 50) {
    sim::PlayerStep();
    ++ticks;
    // Qi slash is still off after tick 7 and on after tick 8, when the third step of skill 4's
    // cast runs.
    if (ticks == 7) {
      EXPECT_FALSE(sim::QiSlashOn);
    }
    if (ticks == 8) {
      EXPECT_TRUE(sim::QiSlashOn);
    }
  }
  // The cast ends after 23 ticks on frame 176 + 6 × Direction 2 + 6 = 194.
  EXPECT_EQ(ticks, 23);
  EXPECT_EQ(state::HeroFrame, 176 + 6 * 2 + 6);
}

}  // namespace
