// The summoned spirit: follows the hero, heals him and poisons or strikes monsters.
#pragma once

namespace sim {

// The spirit's step, first in every tick. The spirit leaves when the hero's MP is 0, and does
// nothing while the hero is dead or it is not summoned. At the first tick of each idle cycle it
// decides: jump back to the hero when it fell too far behind, walk a cell toward him when it is
// near the view's edge, else heal him (level 3), poison or strike a monster in view, or wander.
// Then it runs the tick of its state: idle, moving one cell, or casting.
void SpiritStep();

// Moves the spirit's slide offsets one notch toward 0 by its facing: 6 pixels horizontally,
// 4 vertically.
void SlideSpirit();

}  // namespace sim
