// The five attack spells run in the effect slots: lightning (11), the rolling stone (12), the
// whirlwind (13), the charging wind (14) and the fire formation (15). Each handler is given a
// slot whose Tick was just raised, and advances, strikes and draws it for this frame.
#pragma once
#include "state/game_state.h"

namespace magic {

// False when the cast could not be paid on its first frame: the rest of the visit is skipped.
bool RunLightning(state::EffectSlot& s);
void RunRollingStone(state::EffectSlot& s);
// False when the cast could not be paid on its first frame: the rest of the visit is skipped.
bool RunWhirlwind(state::EffectSlot& s);
void RunChargingWind(state::EffectSlot& s);
void RunFireFormation(state::EffectSlot& s);

}  // namespace magic
