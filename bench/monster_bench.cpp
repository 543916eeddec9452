// Time of one monster step with the sub-map's full 300 monsters around the hero (budget 0.5 ms).
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/clock.h"
#include "platform/rnd.h"
#include "sim/monsters.h"
#include "state/game_state.h"

namespace {

// Three kinds as the tables have them: a close fighter, a caster, a slow brute.
void AddKinds() {
  struct Row {
    const char* name;
    int hp, actType, eye, stepSpeed, dcSpeed, dcSleep, ex;
  };
  const Row rows[] = {{"野狼", 120, 0, 5, 2, 3, 40, 30},
                      {"妖道", 200, 4, 6, 3, 4, 60, 60},
                      {"石魔", 800, 0, 4, 4, 5, 80, 150}};
  for (const Row& r : rows) {
    state::MonsterKind k;
    k.MonName = k.Wav = r.name;
    k.Hp = r.hp;
    k.ActType = r.actType;
    k.Eye = r.eye;
    k.StepSpeed = r.stepSpeed;
    k.DcSpeed = r.dcSpeed;
    k.DcSleep = r.dcSleep;
    k.Ex = r.ex;
    k.R = k.G = k.B = k.A = 255;
    state::MonsterKinds.Add(k);
  }
  state::MonsterKindCount = state::MonsterKinds.Count();
}

// A 200 × 200 sub-map with the hero on (100, 100) and 300 monsters on random cells of the
// 21 × 21 window around him, in every state, some poisoned, some paralysed.
void BuildCrowd() {
  state::ResetGameState();
  platform::SetClockMode(platform::ClockMode::Virtual, 60000);
  platform::SeedRnd(7);
  AddKinds();
  state::Hero.SubMap = 1;
  state::SubMapWidth[1] = state::SubMapHeight[1] = 200;
  state::Hero.HP = state::Hero.HpMax = 500;
  state::Hero.Level = 30;
  state::CamX = state::CamY = 92;
  const char* states[] = {"停", "移动", "追击", "攻击", "间歇", "被攻击", "停"};
  while (state::MonsterCount < state::kMaxMonsters) {
    int col = 89 + static_cast<int>(platform::Rnd() * 21);
    int row = 89 + static_cast<int>(platform::Rnd() * 21);
    if (state::Occupancy.Get(col, row) != 0 || (col == 100 && row == 100)) continue;
    int n = ++state::MonsterCount;
    state::MonsterInstance& m = state::Monsters[n];
    m.X = col;
    m.Y = row;
    m.Kind = 1 + n % 3;
    m.Hp = state::MonsterKinds[m.Kind].Hp;
    m.State = states[n % 7];
    m.Step = n % 12;
    m.Direction = n % 8;
    m.AnimStep = 1;
    m.Frame = 1;
    m.AttackTick = 50000;
    m.PoisonTicks = n % 5 == 0 ? 120 : 0;
    m.ParalysisTicks = n % 11 == 0 ? 30 : 0;
    m.R = m.G = m.B = m.A = 255;
    state::Occupancy.Set(col, row, static_cast<state::OccupancyCode>(n));
  }
}

void BM_MonsterStep300(benchmark::State& st) {
  BuildCrowd();
  // Every step starts from the same crowd, so each measures the same work.
  const auto monsters = state::Monsters;
  const auto occupancy = state::Occupancy;
  const auto screenEffects = state::ScreenEffects;
  for (auto _ : st) {
    st.PauseTiming();
    state::Monsters = monsters;
    state::Occupancy = occupancy;
    state::ScreenEffects = screenEffects;
    platform::SeedRnd(11);
    st.ResumeTiming();
    sim::MonsterStep();
  }
}
BENCHMARK(BM_MonsterStep300)->Unit(benchmark::kMicrosecond);

}  // namespace
