// The hero's swing and cast states, and the arithmetic of a fight in both directions.
#include "sim/combat.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "audio/sound.h"
#include "graphics/compose.h"
#include "graphics/device.h"
#include "graphics/floating_numbers.h"
#include "graphics/messages.h"
#include "graphics/screen_effects.h"
#include "graphics/texture_store.h"
#include "magic/effects.h"
#include "magic/skills.h"
#include "magic/transformation.h"
#include "platform/clock.h"
#include "platform/rnd.h"
#include "sim/hero_save.h"
#include "sim/life.h"
#include "sim/movement.h"
#include "sim/player.h"
#include "state/game_state.h"

namespace sim {

bool QiSlashNow = false;
bool TrailHit2 = false, TrailHit3 = false;
bool DdZk = false, DdHl = false;
int SpellX = 0, SpellY = 0;

namespace {

using state::Hero;

constexpr int kTopLevel = 99;
constexpr int64_t kCastCooldownMs = 1500;

// A whole number in 0..n-1 from a fresh draw; n of 0 gives 0 (the draw is still made, so the
// sequence of draws never depends on the values).
int Roll(int n) { return platform::RndBelow(n); }

// A value in low..high from a fresh draw; a range with high = low - 1 gives low.
int RollRange(int low, int high) { return low + Roll(high - low + 1); }

void Play(const char* sound) {
  if (state::Options.SoundOn) audio::PlayEffect(sound);
}

// The swing sound when nothing was struck (or the blow missed).
void PlaySwingSound() { Play(graphics::WeaponPic < 1 ? "Sound\\徒手.wav" : "Sound\\挥空.wav"); }

// Ticks per swing step: faster weapons swing in fewer ticks. Speeds above 10 would leave no step
// at all, so they count as 10.
int SwingStepTicks() { return 11 - std::min(Hero.DcSpeed, 10); }

const state::MonsterKind& KindOf(const state::MonsterInstance& m) {
  return state::MonsterKinds[m.Kind];
}

bool ValidMonster(int m) { return m >= 1 && m <= state::MonsterCount; }

// At the swing's first tick: a skill-4 swing when switched on and paid for, else maybe a
// skill-2 or skill-3 swing by their levels (or always, by the cheat switches).
void ChooseSwingKind() {
  if (QiSlashOn && Hero.Mp > 3) {
    QiSlashNow = true;
    return;
  }
  int x = Roll(9);
  if ((DdZk && !DdHl) || (!DdHl && x < magic::SkillLevel(2))) {
    magic::StartMagicEffect(2, 0, 0, 0, 0);
    TrailHit2 = true;
    return;
  }
  int y = Roll(9);
  if (DdHl || y < magic::SkillLevel(3)) {
    magic::StartMagicEffect(3, 0, 0, 0, 0);
    TrailHit3 = true;
  }
}

// The blow of the swing's fifth step on the cell the hero faces.
void StrikeFacingCell() {
  Delta d = DirectionDelta(Hero.Direction);
  int col = HeroCol() + d.dx, row = HeroRow() + d.dy;
  if (graphics::WeaponPic == 47) magic::StartMagicEffect(11, col, row, 0, 2);
  if (QiSlashNow) return;  // its own effect does the damage
  int code = state::Occupancy.Get(col, row);
  if (code > 0 && ValidMonster(code)) {
    ResolveSwing(code);
  } else {
    PlaySwingSound();
  }
}

void EndSwing() {
  state::HeroState = "停";
  ActionTick = -1;
  ActionStep = 0;
  QiSlashNow = TrailHit2 = TrailHit3 = false;
  graphics::HeroTint.r = graphics::HeroTint.g = graphics::HeroTint.b = 255;
}

// The skill a cast releases on its third step.
void ReleaseCastSkill() {
  int skill = Hero.NowMc;
  int hx = HeroCol(), hy = HeroRow(), d = Hero.Direction;
  switch (skill) {
    case 4:
      graphics::AddMessage(QiSlashOn ? "震气斩关闭" : "震气斩开启", 255, 255, 0);
      QiSlashOn = !QiSlashOn;
      break;
    case 5:
    case 11:
    case 13:
      magic::StartMagicEffect(skill, SpellX, SpellY, 0, 0);
      break;
    case 7:
    case 8:
    case 10:
      magic::StartMagicEffect(skill, 0, 0, 0, 0);
      break;
    case 12:
      magic::StartMagicEffect(12, hx, hy, d, 4);
      break;
    case 14:
      magic::StartMagicEffect(14, hx, hy, d, 5);
      break;
    case 15:
      magic::StartMagicEffect(15, 0, 0, 0, 20);
      break;
    default:
      break;  // passive skills and the spirit release nothing here
  }
}

// The cell a cast aims at: the cursor cell, or the monster whose upper body the cursor is on;
// with the magic lock the bolt and the whirlwind keep to the locked monster while it lives
// in the view.
void AimSpell() {
  SpellX = state::CamX + graphics::CursorCol + 1;
  SpellY = state::CamY + graphics::CursorRow + 1;
  bool lock = state::Options.MagicLock;
  int here = state::Occupancy.Get(SpellX, SpellY);
  int below = state::Occupancy.Get(SpellX, SpellY + 1);
  if (ValidMonster(here)) {
    if (lock) magic::LockedTarget = here;
  } else if (ValidMonster(below)) {
    SpellY += 1;
    if (lock) magic::LockedTarget = below;
  } else if (lock && (Hero.NowMc == 11 || Hero.NowMc == 13) && magic::LockedTarget > 0) {
    // A number past the monster list can only be stale: it is dropped like a dead one.
    int t = magic::LockedTarget;
    const state::MonsterInstance* m = ValidMonster(t) ? &state::Monsters[t] : nullptr;
    int k = m ? m->X - state::CamX : 0, j = m ? m->Y - state::CamY : 0;
    if (!m || m->Hp < 1 || k < 1 || k > 15 || j < 1 || j > 14) {
      magic::LockedTarget = 0;
    } else {
      SpellX = m->X;
      SpellY = m->Y;
    }
  }
}

// What a living monster suffers besides the damage: paralysis, the hero's life drain, poison,
// and the hit reaction of a monster that was not already fighting.
void ApplySwingExtras(state::MonsterInstance& m) {
  if (Hero.MaBi > Roll(100)) {
    m.ParalysisTicks = 150;
    graphics::AddScreenEffect(graphics::kParalysisSparks, m.X, m.Y, 0);
  }
  if (Hero.XiHP > 0 && Hero.XiHP > Roll(6)) {
    HpPool += 1 + Roll(Hero.Luck + 1);
    graphics::HeroTint.r = 255;
    graphics::HeroTint.g = 100;
    graphics::HeroTint.b = 100;
  }
  if (Hero.zd > Roll(100)) m.PoisonTicks = 600 + Roll(300) + Hero.Luck * 50;
  if (m.State == "停" || m.State == "间歇") m.State = "被攻击";
}

}  // namespace

int& WeaponExp() { return state::HeroItems[1].Ex; }

void StartAttack() {
  state::HeroState = "攻击";
  ActionTick = 0;
  ActionStep = 0;
  if (WeaponExp() < 10000) WeaponExp() += 1;
}

void AttackState() {
  int t = ActionTick, n = SwingStepTicks();
  HeroInvisible = 0;  // striking shows the hero
  if (t == 1) ChooseSwingKind();
  if (t % n == 0) {
    ActionStep += 1;
    state::HeroFrame = 128 + 6 * Hero.Direction + ActionStep;
    if (ActionStep == 3 && (TrailHit3 || QiSlashNow)) Play("Sound\\会心一击.wav");
    if (ActionStep == 4 && QiSlashNow && Hero.Mp >= 4 &&
        magic::StartMagicEffect(4, 0, 0, 0, 0)) {
      Hero.Mp -= 4;  // paid only for a wave that really started
    }
    if (ActionStep == 5) StrikeFacingCell();
  }
  if (t == 5 * n + 1) EndSwing();
}

void CastState() {
  int t = ActionTick, d = Hero.Direction;
  if (t == 1) {
    ActionStep = 1;
    state::HeroFrame = 6 * d + 177;
  }
  if (t % 4 == 0) {
    ActionStep += 1;
    state::HeroFrame = 176 + 6 * d + ActionStep;
    if (ActionStep == 3) ReleaseCastSkill();
  }
  if (t > 22) {
    state::HeroState = "停";
    ActionTick = -1;
    ActionStep = 0;
  }
}

bool TryStartCast() {
  if (CastHeld != 1 || state::HeroState != "停" || HeroParalysis > 0) return false;
  if (Hero.NowMc <= 0 || Hero.McMax <= 0) return false;
  int64_t now = platform::TickCount();
  if (now - magic::LastCastTick <= kCastCooldownMs) return false;
  AimAtCursor();
  if (WeaponExp() >= 1 && WeaponExp() <= 9999) WeaponExp() += 1;
  state::HeroState = "魔法";
  ActionTick = 1;
  ActionStep = 0;
  AimSpell();
  magic::LastCastTick = now;
  return true;
}

void ResolveSwing(int index) {
  if (!ValidMonster(index)) return;
  state::MonsterInstance& m = state::Monsters[index];
  const state::MonsterKind& kind = KindOf(m);
  int v = 0;
  bool hit = Roll(11) <= Hero.Acc - kind.Nb || TrailHit2 || TrailHit3;
  if (hit) {
    Play(graphics::WeaponPic < 1 ? "Sound\\徒手.wav" : "Sound\\剑击.wav");
    double r = platform::Rnd();
    int base = Hero.Dc + static_cast<int>(std::floor(r * (Hero.DcMax - Hero.Dc + 1)));
    if (Roll(11) < 4) base += Hero.Luck;
    if (TrailHit2) {
      TrailHit2 = false;
    } else if (TrailHit3) {
      TrailHit3 = false;
      base = static_cast<int>(std::floor(Hero.DcMax * (magic::SkillLevel(3) * 0.3 + 0.7)));
    }
    v = base + Roll(graphics::SetAura) + WeaponExp() / 2000 - RollRange(kind.Df, kind.DfMax);
    v = std::max(v, 1);
    m.Hp -= v;
    if (m.Hp <= 0) {
      m.Hp = 0;  // it dies on its own next turn
    } else {
      ApplySwingExtras(m);
    }
  } else {
    PlaySwingSound();
  }
  std::string text = v == 0 ? "MISS" : std::to_string(v);
  graphics::AddFloatingText(text, m.X - 1, m.Y - 1, 50, 50, 255);
}

void ResolveMonsterAttack(int index) {
  if (!ValidMonster(index)) return;
  state::MonsterInstance& m = state::Monsters[index];
  const state::MonsterKind& kind = KindOf(m);
  bool ranged = kind.ActType != 0;
  int k = m.X - state::CamX, j = m.Y - state::CamY;
  bool inRange = ranged || (k > 5 && k < 11 && j > 5 && j < 11);
  bool hit = false;
  int d = 0;
  if (ranged) {
    hit = true;
    d = RollRange(kind.Dc, kind.DcMax) - RollRange(Hero.Mf, Hero.MfMax);
  } else if (inRange && Roll(15) >= Hero.Nb) {
    hit = true;
    d = RollRange(kind.Dc, kind.DcMax) - RollRange(Hero.Df, Hero.DfMax);
  }
  if (Roll(100) < kind.zd) HeroPoison = 800 + Roll(300) - Hero.Luck * 50;
  if (kind.XiHP > 0 && Roll(10) < kind.XiHP) {
    double gain = platform::Rnd() * (ranged ? 5 : 2) + 1;
    int healed = static_cast<int>(std::nearbyint(m.Hp + gain));  // halves go to the even one
    m.Hp = std::min(healed, kind.Hp);
  }
  if (Roll(100) < kind.MaBi) {
    HeroParalysis = 120;
    graphics::AddScreenEffect(graphics::kParalysisSparks, HeroCol(), HeroRow(), 0);
  }
  if (hit) {
    d = std::max(d, 1);
    Hero.HP = std::max(Hero.HP - d, 0);
    if (state::HeroState == "停") {
      state::HeroState = "被攻击";
      ActionTick = 0;
    }
    graphics::AddFloatingText(std::to_string(d), state::CamX + 7, state::CamY + 7, 255, 50, 50);
  } else if (inRange) {
    graphics::AddFloatingText("MISS", state::CamX + 7, state::CamY + 7, 255, 50, 50);
  }
}

void CheckLevelUp() {
  while (Hero.Level < kTopLevel && Hero.Ex >= Hero.Level * Hero.Level * 10 && Hero.HP > 0) {
    Hero.Ex -= Hero.Level * Hero.Level * 10;
    Hero.Level += 1;
    if (Hero.Level % 2 == 0) Hero.LevelPoint += 1;
    Hero.SpPoint += 1;
    Hero.Heavy += 1;
    Hero.HpMax += 2;
    Hero.HP = Hero.HpMax;
    Hero.Mp = Hero.MpMax;
    if (Hero.Level % 15 == 0) {
      Hero.Df += 1;
      Hero.DfMax += 1;
      magic::RaiseSnapshotDefence(1, 1);  // a transformed hero keeps the gain when he changes back
    }
    if (Hero.Level % 3 == 0) Hero.Heavy += 1;
    graphics::AddScreenEffect(graphics::kLevelUpGlow, 0, 0, 0);
    graphics::AddMessage("恭喜您升级了！", 50, 50, 255);
    SaveHero();
  }
}

void ResetCombatState() {
  QiSlashNow = TrailHit2 = TrailHit3 = false;
  DdZk = DdHl = false;
  SpellX = SpellY = 0;
}

}  // namespace sim
