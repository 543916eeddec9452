// Running effects of the hero's skills and of spirit items.
#include "magic/effects.h"

#include "magic/transformation.h"

namespace magic {

int LockedTarget = 0;

namespace {

// Not built yet: will free the defence skill's slot, show the buff-end puff and take its
// DfMax/MfMax bonus off the hero.
void CancelDefenceSkillSlot() {}

}  // namespace

void TakeOutTemporaryEffects() {
  // The transformation first: its restore brings back a defence that may hold the shield's bonus,
  // which the shield's cancel then takes off, so the saved hero has only his own values.
  EndTransformation();
  CancelDefenceSkillSlot();
}

void ResetEffectsState() { LockedTarget = 0; }

}  // namespace magic
