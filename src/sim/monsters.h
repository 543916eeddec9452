// Monster behaviour: every monster in the window around the hero stands, roams, chases,
// attacks, rests, is hit, dies and leaves a corpse; kills are settled here.
#pragma once
#include "state/game_state.h"

namespace sim {

// The monster step of a tick.
void MonsterStep();

// Moves m's slide offsets one notch toward 0 by its facing: 6 pixels across, 4 up or down.
void SlideMonster(state::MonsterInstance& m);

// Nothing remembered between ticks (start-up, tests).
void ResetMonsterState();

}  // namespace sim
