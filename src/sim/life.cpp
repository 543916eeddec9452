// The hero's life between actions.
#include "sim/life.h"

namespace sim {

int HeroParalysis = 0;
int HeroInvisible = 0;
int HeroPoison = 0;
int HpPool = 0, MpPool = 0;
bool HpLock = false, MpLock = false;
int64_t LastRegenTick = 0, LastPoolTick = 0;

// Not built yet: will hold locked HP/MP, add the natural +1 HP and MP every RegenInterval, and
// pour the potion pools into HP and MP.
void RunRegeneration() {}

// Not built yet: will take poison's damage and count the poison down.
void RunPoison() {}

// Not built yet: will darken the hero after hits and fade him while invisible.
void SetHeroTint() {}

// Not built yet: will start the dying animation once HP reaches 0.
void CheckHeroDeath() {}

void ResetLifeState() {
  HeroInvisible = HeroParalysis = HeroPoison = 0;
  HpPool = MpPool = 0;
  HpLock = MpLock = false;
  LastRegenTick = LastPoolTick = 0;
}

}  // namespace sim
