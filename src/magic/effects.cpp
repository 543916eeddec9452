// Running effects of the hero's skills and of spirit items.
#include "magic/effects.h"

namespace magic {

int LockedTarget = 0;

// Not built yet: will end every transformation and cancel the defence skill's slot.
void TakeOutTemporaryEffects() {}

}  // namespace magic
