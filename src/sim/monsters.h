// Monster behaviour: every monster in the window around the hero stands, roams, chases,
// attacks, rests, is hit, dies and leaves a corpse; kills are settled here.
#pragma once
#include <string_view>

#include "state/game_state.h"

namespace sim {

// The monster step of a tick: every monster whose code stands in the 21 × 21 cells from three
// before the view's first column and row takes its turn, row by row, left to right. One that
// steps right or down is met again further on and takes a second turn in the same tick. Codes
// naming no monster are passed over.
void MonsterStep();

// Moves m's slide offsets one notch toward 0 by its facing: 6 pixels across, 4 up or down.
void SlideMonster(state::MonsterInstance& m);

// The story text a kill of a kind with this event tells in the running program; empty for
// none (the full-screen program tells only events 30 and 33).
std::string_view StoryTextOfEvent(int event);

// Nothing remembered between ticks (start-up, tests).
void ResetMonsterState();

}  // namespace sim
