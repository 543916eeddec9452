// The hero's swing and cast states.
#pragma once

namespace sim {

// The weapon's experience: Ex of the item in the weapon place.
int& WeaponExp();

// Starts a swing from standing.
void StartAttack();

// One tick of the swing ("攻击") and of the cast ("魔法").
void AttackState();
void CastState();

// The cast start from standing: the right button held over the view with a skill selected.
// True when a cast began.
bool TryStartCast();

}  // namespace sim
