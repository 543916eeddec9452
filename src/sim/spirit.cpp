// The summoned spirit.
#include "sim/spirit.h"

namespace sim {

// Not built yet: will move the spirit after the hero and let it cast at monsters.
void SpiritStep() {}

}  // namespace sim
