// Monster behaviour.
#include "sim/monsters.h"

namespace sim {

// Not built yet: will run each monster's state machine and settle kills.
void MonsterStep() {}

}  // namespace sim
