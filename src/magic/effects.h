// Running effects of the hero's skills and of spirit items.
#pragma once

namespace magic {

extern int LockedTarget;  // the monster spells keep aiming at while magic lock is on; 0 none

extern int SnowActive;  // 1 while the snow skill runs: monsters in the view lose HP every 10 ticks

// Starts skill `skill`'s effect at cell (x, y) (0, 0 for effects at the hero) with a facing and
// a parameter (chain count, caster mark). Returns false when no effect slot was free.
bool StartMagicEffect(int skill, int x, int y, int direction, int param);

// Before a save: ends transformations, then takes the defence skill's bonus off the hero, so
// only his own values are written.
void TakeOutTemporaryEffects();

// No locked target (start-up, tests).
void ResetEffectsState();

}  // namespace magic
