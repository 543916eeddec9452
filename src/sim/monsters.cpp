// Monster behaviour.
#include "sim/monsters.h"

namespace sim {

// Not built yet: will run each monster's state machine and settle kills.
void MonsterStep() {}

// Not built yet: will move the offsets a notch toward 0.
void SlideMonster(state::MonsterInstance&) {}

void ResetMonsterState() {}

}  // namespace sim
