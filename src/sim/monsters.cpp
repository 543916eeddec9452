// Monster behaviour: the state machine of every monster near the hero, and the kill's reward.
#include "sim/monsters.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "audio/sound.h"
#include "graphics/backdrop.h"
#include "graphics/floating_numbers.h"
#include "graphics/screen_effects.h"
#include "items/ground.h"
#include "magic/effects.h"
#include "magic/skills.h"
#include "platform/clock.h"
#include "platform/rnd.h"
#include "script/dialogue.h"
#include "sim/combat.h"
#include "sim/hero_save.h"
#include "sim/life.h"
#include "sim/movement.h"
#include "sim/stats.h"
#include "state/game_state.h"
#include "state/program_kind.h"

namespace sim {

namespace {

using state::MonsterInstance;
using state::MonsterKind;
using state::StateText;

// The seven states, made once: a turn compares them many times.
const StateText kStanding("停"), kMoving("移动"), kChasing("追击"), kAttacking("攻击"),
    kResting("间歇"), kHit("被攻击"), kDying("死亡");


constexpr int64_t kGiveUpMs = 40000;  // a chase without a fresh sight of the hero ends after this
constexpr int kGiveUpHeal = 100;

std::set<int> WarnedKinds;  // kinds already named on stderr for a missing row or a bad speed

// A facing of data as an index into the step tables, whatever number the data holds.
int FacingIndex(int direction) { return ((direction % 8) + 8) % 8; }


int NowMs() { return static_cast<int>(platform::TickCount()); }


bool WithinReach(int dx, int dy, int reach) {
  return std::abs(dx) <= reach && std::abs(dy) <= reach;
}

void WarnAboutKind(int kind, const char* what) {
  if (WarnedKinds.insert(kind).second)
    std::fprintf(stderr, "monsters: kind %d %s; the monster goes on with safe values\n", kind,
                 what);
}

// The monster's kind; a kind with no row reads as the empty scratch row, named once.
const MonsterKind& KindOf(const MonsterInstance& m) {
  if (!state::MonsterKinds.InRange(m.Kind)) WarnAboutKind(m.Kind, "has no row in the table");
  return state::MonsterKinds[m.Kind];
}

// A speed that divides the step counter: below 1 counts as 1, so nothing divides by zero.
int TickDivisor(int kind, int speed) {
  if (speed >= 1) return speed;
  WarnAboutKind(kind, "has a step or swing speed below 1");
  return 1;
}

void PlayMonsterSound(const MonsterKind& kind, const char* suffix) {
  if (state::Options.SoundOn) audio::PlayEffect("Sound\\" + kind.Wav + suffix);
}

// The facing whose steps lead by these signs: (0, −1) north, (1, −1) north-east, ….
int FacingToward(int dx, int dy) {
  int sx = (dx > 0) - (dx < 0), sy = (dy > 0) - (dy < 0);
  for (int d = 0; d < 8; ++d)
    if (DirectionDelta(d).dx == sx && DirectionDelta(d).dy == sy) return d;
  return platform::RndBelow(8);  // on the very cell: any way will do
}

// ---- the steps before the state's own handler -------------------------------------------------

// The snow skill bites every tenth tick of the monsters from the column just before the view to
// its last, from the row just before its top all the way down.
void RunSnow(MonsterInstance& m, int k, int j) {
  if (magic::SnowActive != 1 || j < 0 || k < 0 || k > 15 || m.Step % 10 != 0) return;
  m.Hp = std::max(0, m.Hp - 5 * magic::SkillLevel(10));
}

// How much a poisoned monster loses each 60 ticks. Each test draws a fresh number, so a repeated
// threshold can still pass after failing once: the uneven odds are the game's own.
int PoisonDamage() {
  if (platform::Rnd() * 10 < 2) return 1;
  if (platform::Rnd() * 10 < 4) return 2;
  if (platform::Rnd() * 10 < 4) return 3;
  if (platform::Rnd() * 10 < 5) return 4;
  if (platform::Rnd() * 10 < 4) return 5;
  return 6;
}

void RunPoisonAndTint(MonsterInstance& m, const MonsterKind& kind) {
  if (m.PoisonTicks < 1 || m.Hp < 1) {
    m.R = kind.R;
    m.G = kind.G;
    m.B = kind.B;
    return;
  }
  m.R = 80;
  m.G = 255;
  m.B = 80;
  m.PoisonTicks -= 1;
  if (m.PoisonTicks % 60 != 0) return;
  int n = PoisonDamage();
  m.Hp = std::max(0, m.Hp - n);
  graphics::AddFloatingText(std::to_string(n), m.X - 1, m.Y - 1, 255, 255, 0);
}

bool NoticesHero(const MonsterInstance& m, const MonsterKind& kind) {
  return HeroInvisible == 0 && m.State == kStanding && (m.Step == 1 || m.Step == 20) &&
         WithinReach(m.X - HeroCol(), m.Y - HeroRow(), kind.Eye) && state::Hero.HP > 0;
}

void Wander(MonsterInstance& m) {
  int n = platform::RndBelow(10);
  if (n >= 1 && n <= 4) {
    m.Direction = platform::RndBelow(8);
  } else if (n >= 5 && n <= 7) {
    m.State = kMoving;
    m.Step = 1;
  }
}

// ---- the handlers ----------------------------------------------------------------------------

// The standing pictures, shared by standing and resting: the first at step 1, the next every
// 11 ticks. True on a tick that turned to the next picture.
bool TurnStandingPictures(MonsterInstance& m) {
  int d = m.Direction;
  if (m.Step == 1) {
    m.AnimStep = 1;
    m.Frame = 4 * d + 1;
  }
  if (m.Step % 11 != 0) return false;
  m.AnimStep += 1;
  m.Frame = 4 * d + m.AnimStep;
  return true;
}

void Stand(MonsterInstance& m, const MonsterKind& kind) {
  if (TurnStandingPictures(m) && m.AnimStep == 2 && state::Options.SoundOn &&
      platform::Rnd() < 0.1)
    PlayMonsterSound(kind, "-1.wav");
  if (m.Step > 42) m.Step = 0;
}

// One cell toward the hero begins.
void StepTowardHero(MonsterInstance& m) {
  m.Direction = FacingToward(HeroCol() - m.X, HeroRow() - m.Y);
  m.Step = 0;
  m.State = kMoving;
}

// True when the monster attacks at once (dispatch again).
bool Chase(MonsterInstance& m, const MonsterKind& kind) {
  if (platform::TickCount() - m.AttackTick > kGiveUpMs || state::Hero.HP <= 0) {
    m.State = kStanding;
    // The rest heals, but never takes away what a monster had above its kind's full health.
    if (m.Hp < kind.Hp) m.Hp = std::min(m.Hp + kGiveUpHeal, kind.Hp);
    return false;
  }
  int dx = m.X - HeroCol(), dy = m.Y - HeroRow();
  if (kind.ActType != 0) {
    if (WithinReach(dx, dy, kind.Eye)) {
      m.State = kAttacking;
      return true;
    }
  } else if (WithinReach(dx, dy, 1) && (dx != 0 || dy != 0)) {
    m.Direction = FacingToward(-dx, -dy);
    m.Step = 0;
    m.State = kAttacking;
    return false;
  }
  StepTowardHero(m);
  return false;
}

// Walls, NPCs, other monsters, the hero and everything beyond the sub-map's edge stop a step.
bool CellTaken(int col, int row) {
  return state::Occupancy.Get(col, row) != 0 || (col == HeroCol() && row == HeroRow()) ||
         !state::CellInsideSubMap(state::Hero.SubMap, col, row);
}

void TurnAside(MonsterInstance& m) {
  if (platform::Rnd() < 2.0 / 3.0) {
    m.Direction = FacingIndex(m.Direction + (platform::Rnd() < 0.5 ? 1 : -1));
  } else {
    m.Direction = platform::RndBelow(8);
  }
}

void Move(int index, MonsterInstance& m, const MonsterKind& kind) {
  int speed = TickDivisor(m.Kind, kind.StepSpeed);
  if (m.Step == 1) {
    int f = FacingIndex(m.Direction);
    int col = m.X + DirectionDelta(f).dx, row = m.Y + DirectionDelta(f).dy;
    if (CellTaken(col, row)) {
      TurnAside(m);
      m.Step = 0;
      return;
    }
    state::Occupancy.Set(col, row, static_cast<state::OccupancyCode>(index));
    state::Occupancy.Set(m.X, m.Y, 0);
    m.X = col;
    m.Y = row;
    m.OffsetX = -48 * DirectionDelta(f).dx;  // the picture starts where the monster stood
    m.OffsetY = -32 * DirectionDelta(f).dy;
    SlideMonster(m);
    m.AnimStep = 1;
    m.Frame = 32 + 6 * m.Direction + 1;
  }
  if (m.Step % speed == 0) {
    m.AnimStep += 1;
    m.Frame = 32 + 6 * m.Direction + m.AnimStep;
    if (m.AnimStep >= 1 && m.AnimStep <= 5) SlideMonster(m);
    if (m.AnimStep == 6) {
      SlideMonster(m);
      SlideMonster(m);
    }
  }
  if (m.Step >= 6 * speed - 1) {
    m.OffsetX = m.OffsetY = 0;  // whatever the notches left over snaps into place
    m.State = kChasing;
    m.Step = 0;
    m.AnimStep = 1;
  }
}

void Attack(int index, MonsterInstance& m, const MonsterKind& kind) {
  int speed = TickDivisor(m.Kind, kind.DcSpeed);
  if (m.Step == 1) {
    m.AnimStep = 1;
    m.Frame = 80 + 6 * m.Direction + 1;
    if (kind.ActType > 0) graphics::AddScreenEffect(kind.ActType, HeroCol(), HeroRow(), 0);
  }
  if (m.Step % speed == 0) {
    if (m.AnimStep == 2) PlayMonsterSound(kind, "-2.wav");
    if (m.AnimStep == 3) ResolveMonsterAttack(index);
    m.AnimStep += 1;
    m.Frame = 80 + 6 * m.Direction + m.AnimStep;
  }
  if (m.Step >= 6 * speed - 1) {
    m.State = kResting;
    m.Step = 0;
    m.AnimStep = 1;
    m.AttackTick = NowMs();
  }
}

void Rest(MonsterInstance& m, const MonsterKind& kind) {
  TurnStandingPictures(m);
  if (m.Step > kind.DcSleep) {
    m.Step = 0;
    m.State = platform::Rnd() < 0.2 ? kMoving : kChasing;
  }
}

// The pictures of a hit and of dying, which share one row of the sheet: the first at step 1,
// the next every 4 ticks. True on a tick that turned to the next picture.
bool TurnFallingPictures(MonsterInstance& m) {
  int d = m.Direction;
  if (m.Step == 1) {
    m.AnimStep = 1;
    m.Frame = 128 + 10 * d + 1;
  }
  if (m.Step % 4 != 0) return false;
  m.AnimStep += 1;
  m.Frame = 128 + 10 * d + m.AnimStep;
  return true;
}

void ReactToHit(MonsterInstance& m, const MonsterKind& kind) {
  if (TurnFallingPictures(m) && m.AnimStep == 2) PlayMonsterSound(kind, "-3.wav");
  if (m.Step >= 12) {
    // A monster that cannot see its attacker flinches again instead of going after him.
    if (HeroInvisible == 0) m.State = kChasing;
    m.Step = 0;
    m.AttackTick = NowMs();
  }
}

void Die(int index, MonsterInstance& m, const MonsterKind& kind) {
  if (TurnFallingPictures(m)) {
    if (m.AnimStep == 4) PlayMonsterSound(kind, "-4.wav");
    if (m.AnimStep == 5) {
      items::RollDrops(index);
      return;
    }
  }
  if (m.Step >= 39) {
    // The body stays as a corpse a skill may use; the scan no longer finds the monster.
    if (state::Occupancy.Get(m.X, m.Y) == index) state::Occupancy.Set(m.X, m.Y, 0);
    state::CorpseGrid.Set(m.X, m.Y, index);
  }
}

// Runs the state's handler; true when the state changed so that it must be handled again.
bool RunStateHandler(int index, MonsterInstance& m, const MonsterKind& kind) {
  if (m.State == kStanding) {
    Stand(m, kind);
  } else if (m.State == kChasing) {
    return Chase(m, kind);
  } else if (m.State == kMoving) {
    Move(index, m, kind);
  } else if (m.State == kAttacking) {
    Attack(index, m, kind);
  } else if (m.State == kResting) {
    Rest(m, kind);
  } else if (m.State == kHit) {
    ReactToHit(m, kind);
  } else if (m.State == kDying) {
    Die(index, m, kind);
  }
  return false;
}

// A spell's hit turns a monster that is free to react; then its state acts.
void Dispatch(int index, MonsterInstance& m, const MonsterKind& kind) {
  do {
    if (m.HitFlag == 1 && (m.State == kStanding || m.State == kResting || m.State == kChasing)) {
      m.HitFlag = 0;
      m.Step = 1;
      m.State = kHit;
    }
  } while (RunStateHandler(index, m, kind));
}

// The kill of monster `index`, whoever dealt it: it starts dying, the hero gets the kind's
// experience below level 99, a kind with an event sets its flag, saves and may tell its story,
// then the level-up, the hero panel and (full screen) the experience bar follow.
void SettleKill(int index, MonsterInstance& m, const MonsterKind& kind) {
  m.Hp = 0;
  m.State = kDying;
  m.Step = 1;
  m.AnimStep = 1;
  if (magic::LockedTarget == index) magic::LockedTarget = 0;
  if (state::Hero.Level < 99) state::Hero.Ex += kind.Ex;
  if (kind.Event > 0) {
    if (state::Hero.Et.InRange(kind.Event)) {
      state::Hero.Et[kind.Event] = 1;
    } else {
      WarnAboutKind(m.Kind, "names an event the save has no flag for");
    }
    SaveHero();
    // A story told pauses the game until the panel is closed; a silent one must not, for
    // nothing would be shown to close.
    if (std::string_view story = StoryTextOfEvent(kind.Event); !story.empty())
      script::ShowStoryText(story);
  }
  CheckLevelUp();
  RefreshHeroPanel();
  if (state::IsFullScreenProgram()) graphics::RefreshExperienceBar();
}

// One monster's turn; (k, j) is its cell relative to the view's origin.
void MonsterTurn(int index, int k, int j) {
  MonsterInstance& m = state::Monsters[index];
  const MonsterKind& kind = KindOf(m);
  m.Step += 1;
  RunSnow(m, k, j);
  RunPoisonAndTint(m, kind);
  if (m.ParalysisTicks > 0 && m.Hp > 0) {
    m.ParalysisTicks -= 1;
    if (!(m.State == kMoving)) return;  // only a step under way is finished
  }
  // A moving monster finishes its step first: the cells must hold still under the slide.
  if (m.Hp <= 0 && !(m.State == kDying) && !(m.State == kMoving)) SettleKill(index, m, kind);
  if (NoticesHero(m, kind)) {
    m.State = kind.ActType != 0 ? kAttacking : kChasing;
    m.AttackTick = NowMs();
  } else if (m.State == kStanding && m.Step == 1) {
    Wander(m);
  }
  Dispatch(index, m, kind);
}

}  // namespace

void MonsterStep() {
  for (int row = state::CamY - 3; row <= state::CamY + 17; ++row) {
    if (row < 1) continue;
    for (int col = state::CamX - 3; col <= state::CamX + 17; ++col) {
      if (col < 1) continue;
      int code = state::Occupancy.Get(col, row);
      if (code <= 0 || code > state::MonsterCount || code > state::kMaxMonsters) continue;
      MonsterTurn(code, col - state::CamX, row - state::CamY);
    }
  }
}

void SlideMonster(state::MonsterInstance& m) {
  switch (m.Direction) {
    case 0:
      m.OffsetY -= 4;
      break;
    case 1:
      m.OffsetY -= 4;
      m.OffsetX += 6;
      break;
    case 2:
      m.OffsetX += 6;
      break;
    case 3:
      m.OffsetX += 6;
      m.OffsetY += 4;
      break;
    case 4:
      m.OffsetY += 4;
      break;
    case 5:
      m.OffsetY += 4;
      m.OffsetX -= 6;
      break;
    case 6:
      m.OffsetX -= 6;
      break;
    case 7:
      m.OffsetX -= 6;
      m.OffsetY -= 4;
      break;
    default:
      break;
  }
}

std::string_view StoryTextOfEvent(int event) {
  bool fullScreen = state::IsFullScreenProgram();
  switch (event) {
    case 30:
      return "“大侠，你饶了我吧！”金魔向你求饶\r\n"
             "“镇墓玉石在哪？”你问金魔\r\n"
             "“那石头被新月岛牛魔王拿去了啊”金魔很慌张\r\n"
             "“把你留在世上，只能给苍生带来灾难。”说罢你给金魔致命一击。"
             "之后心想：我应该去小渔村问以下新月岛的下落。";
    case 33:
      return "你杀死了牛魔王，拿到了镇墓玉石。";
    case 38:
      return fullScreen ? "" : "帮我照顾好我的家人 ……";
    case 39:
      return fullScreen ? "" : "我要坚持到最后 ……";
    default:
      return "";
  }
}

void ResetMonsterState() { WarnedKinds.clear(); }

}  // namespace sim
