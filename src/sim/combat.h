// The hero's swing and cast states, and the arithmetic of a fight in both directions.
#pragma once

namespace sim {

extern bool QiSlashNow;            // this swing is a skill-4 swing
extern bool TrailHit2, TrailHit3;  // this swing is a skill-2 / skill-3 swing
extern bool DdZk, DdHl;            // cheat switches: every swing a skill-2 / skill-3 swing
extern int SpellX, SpellY;         // target cell of the cast under way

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

// The hero's melee blow on monster m (an index into Monsters).
void ResolveSwing(int m);

// Monster m's attack on the hero, on the third step of its attack.
void ResolveMonsterAttack(int m);

// After a kill: raises as many levels as the experience pays for.
void CheckLevelUp();

// No swing flags, no cheat switches (start-up, tests).
void ResetCombatState();

}  // namespace sim
