// Running effects of the hero's skills and of spirit items.
#include "magic/effects.h"

#include "magic/transformation.h"

namespace magic {

int LockedTarget = 0;
int SnowActive = 0;

// Not built yet: will take a free effect slot and run the skill's pictures, area and damage.
bool StartMagicEffect(int, int, int, int, int) { return false; }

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

void ResetEffectsState() {
  LockedTarget = 0;
  SnowActive = 0;
}

}  // namespace magic
