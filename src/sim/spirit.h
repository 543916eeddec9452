// The summoned spirit: follows the hero, heals him and poisons or strikes monsters.
#pragma once

namespace sim {

// The spirit's step, first in every tick.
void SpiritStep();

// Moves the spirit's slide offsets one notch toward 0 by its facing.
void SlideSpirit();

}  // namespace sim
