// The hero's swing and cast states.
#include "sim/combat.h"

#include "sim/player.h"
#include "state/game_state.h"

namespace sim {

bool QiSlashNow = false;
bool TrailHit2 = false, TrailHit3 = false;
bool DdZk = false, DdHl = false;
int SpellX = 0, SpellY = 0;

int& WeaponExp() { return state::HeroItems[1].Ex; }

void StartAttack() {
  state::HeroState = "攻击";
  ActionTick = 0;
  ActionStep = 0;
  if (WeaponExp() < 10000) WeaponExp() += 1;
}

// Not built yet: will swing at the facing cell and strike on the swing's third step. Until
// then the hero is back to standing at once, so an attack never leaves him stuck.
void AttackState() {
  state::HeroState = "停";
  ActionTick = -1;
  ActionStep = 0;
}

// Not built yet: will play the casting animation and start the skill's effect. Until then the
// hero is back to standing at once.
void CastState() {
  state::HeroState = "停";
  ActionTick = -1;
  ActionStep = 0;
}

// Not built yet: will face the cursor and begin casting the selected skill.
bool TryStartCast() { return false; }

// Not built yet: will test the hit and take the damage off monster m.
void ResolveSwing(int) {}

// Not built yet: will test monster m's hit and take the damage off the hero.
void ResolveMonsterAttack(int) {}

// Not built yet: will raise the hero's level while his experience pays for it.
void CheckLevelUp() {}

void ResetCombatState() {
  QiSlashNow = TrailHit2 = TrailHit3 = false;
  DdZk = DdHl = false;
  SpellX = SpellY = 0;
}

}  // namespace sim
