// Running effects of the hero's skills and of spirit items.
#pragma once

namespace magic {

extern int LockedTarget;  // the monster spells keep aiming at while magic lock is on; 0 none

// Before a save: ends transformations, then takes the defence skill's bonus off the hero, so
// only his own values are written.
void TakeOutTemporaryEffects();

// No locked target (start-up, tests).
void ResetEffectsState();

}  // namespace magic
