// The player step of a tick: the hero's action state machine
// (standing, walking, running, attacking, casting, being hit, dying).
#pragma once
#include <cstdint>
#include <string>

#include "platform/input.h"

namespace sim {

extern int ActionTick;  // ticks in the current state; -1 makes the end of the step start it at 0
extern int ActionStep;  // animation step of the current state, 0 before the first
extern int MoveHeld;    // 1 while the left button (or key R) moves the hero toward the cursor
extern int CastHeld;    // 1 while the right button is held on the game screen
extern int64_t LastQuickUseTick;  // ms of the last quick-bar key use
extern bool QiSlashOn;            // skill 4 switched on

// Back to the start values (world entry and tests).
void ResetPlayerState();

// The player step of a tick: life effects, then the handler of the hero's state.
void PlayerStep();

// The standing input of a tick: pick-up, keys, cast start, moving toward the cursor or
// attacking what is under it.
void ReadStandingInput();

// One tick of the standing, being-hit and dying animations.
void StandingState();
void BeingHitState();
void DyingState();

// The monster standing on screen cell (j, i), 0 for none.
int MonsterAt(int j, int i);

// The skill bound to hot key k (1..8) becomes the selected one (skill 4 switches on or off,
// skill 9 summons or sends away the spirit).
void SelectSkillByKey(int k);

// The quick-bar key of slot 11..16: uses a bag item of the same name first, at most once every
// 600 ms; nothing while the hero is dead.
void UseQuickBarSlot(int slot);

}  // namespace sim
