// The hero's swing and cast states.
#include "sim/combat.h"

#include "sim/player.h"
#include "state/game_state.h"

namespace sim {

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

}  // namespace sim
