// The hero's walking and running: aiming at the cursor, the keyboard, the path check, the
// camera and scroll offsets of a step, footsteps and gates.
#pragma once
#include <string>

namespace sim {

// The cell offset of a facing (0 north, clockwise).
struct Delta {
  int dx, dy;
};
Delta DirectionDelta(int direction);

// The hero's map cell: (CamX + 8, CamY + 8).
int HeroCol();
int HeroRow();

// Either Shift key is held (attack in place; keep the state while aiming).
bool ShiftHeld();

// Blocked for the hero: a wall, a blocked object, an NPC, a monster, or a cell off the sub-map.
bool CellBlocked(int col, int row);

// W, A, S and D run the hero in their direction (nothing while a dialogue is open).
void ReadMoveKeys();

// Faces the cursor and walks (cursor next to the hero) or runs; Shift keeps the state.
void AimAtCursor();

// Shortens a run whose second cell is blocked to a walk, and stops a walk whose cell is.
void CheckPath();

// Moves the camera one cell in the facing; the scroll offsets absorb the jump.
void ShiftCamera();

// Brings the scroll offsets toward 0 by (px, py) pixels in the facing.
void SlideView(int px, int py);

// The step sound of the floor under the hero.
void PlayFootstep();
const char* FootstepSound(int floorTile);

// One tick of a walk or a run (HeroState "走" or "跑"), ending the step on its last tick.
void StepWalking();
void StepRunning();

// The gate of a cell (layer 4: MMSSXXXXYYYY) as a move text "#MOVE MMSS XXXX YYYY"; "" when the
// cell has none.
std::string GateMoveText(int col, int row);

}  // namespace sim
