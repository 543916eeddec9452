// Running effects of the hero's skills and of spirit items: the five magic-effect slots, their
// start rules and the handlers of the weapon skills and the support spells.
#pragma once
#include <string_view>

#include "state/game_state.h"

namespace magic {

extern int LockedTarget;  // the monster spells keep aiming at while magic lock is on; 0 none

extern int SnowActive;  // 1 while the snow skill runs: monsters in the view lose HP every 10 ticks

// Requests skill `skill`'s effect at cell (x, y) (0, 0 for effects at the hero), with a facing
// `param` and a chain count or caster mark `count` (0 the hero, 1 the spirit, 2 the lightning
// weapon). Takes the first free slot of 1..5. Refused (false, nothing started, nothing paid) when
// every slot is busy, the skill has no effect, a shield or snow already runs, a charging wind
// already runs with no count left, or a fire formation restart meets one still repeating.
// Costs are paid by the handler on the slot's first frame, never here.
bool StartMagicEffect(int skill, int x, int y, int param, int count);

// Frame composition, after the actors: advances and draws every slot whose skill is not 4 or
// 15, in order 1..5. A spell that cannot be paid on its first frame ends the visit there: the
// later slots are neither advanced nor drawn in that frame.
void RunMagicEffects();

// Frame composition, before the actors: advances and draws the slots of skills 4 and 15, which
// lie around the hero.
void RunHeroAreaEffects();

// Ends a running shield at once: frees its slot, shows the buff-end puff and takes back exactly
// the DfMax/MfMax it added.
void CancelShield();

// Before a save: ends transformations, then takes the shield's bonus off the hero, so only his
// own values are written.
void TakeOutTemporaryEffects();

// ---- shared with the attack spells ---------------------------------------------------------

// The monster standing on cell (col, row): its index into Monsters, 0 for none.
int MonsterAt(int col, int row);

// Hits monster m for d (at least 1): its Hp falls (to 0 at most: the monster step turns it into
// a corpse), a survivor gets HitFlag 1, and the number rises over its cell in blue.
void HitMonster(int m, int d);
// The same with the number shown over another cell (shownX, shownY: cell number − 1).
void HitMonster(int m, int d, int shownX, int shownY);

// A monster kind's magic defence for one blow: Mf..MfMax.
int MagicDefence(const state::MonsterKind& kind);

// The refining result for a corpse of a kind with this Hp, drawn from fresh random numbers.
std::string_view RefineResult(int kindHp);

// No locked target, no snow, every effect picture released (start-up, tests).
void ResetEffectsState();

}  // namespace magic
