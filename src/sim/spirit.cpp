// The summoned spirit.
#include "sim/spirit.h"

namespace sim {

// Not built yet: will move the spirit after the hero and let it cast at monsters.
void SpiritStep() {}

// Not built yet: will move the offsets a notch toward 0.
void SlideSpirit() {}

}  // namespace sim
