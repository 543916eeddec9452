// The summoned spirit.
#pragma once

namespace sim {

// The spirit's step, first in every tick: follows the hero, casts and fights.
void SpiritStep();

}  // namespace sim
