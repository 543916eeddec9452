// Monster behaviour.
#pragma once

namespace sim {

// The monster step of a tick: every monster of the sub-map stands, roams, chases, attacks,
// is hit or dies, and kills are settled.
void MonsterStep();

}  // namespace sim
