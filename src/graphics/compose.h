// Frame composition: the view of the sub-map drawn each tick, in fixed depth passes (no sorting:
// depth comes from the pass order and the row-by-row walk of the actor pass).
#pragma once
#include <string_view>

namespace graphics {

// The view. Screen cell (j, i) shows map cell (j + CamX + 1, i + CamY + 1); the scroll offsets
// slide the world (never the hero) while the camera catches up with a step.
extern int ScrollX, ScrollY;
extern int ViewCol0, ViewCol1, ViewRow0, ViewRow1;  // screen cells drawn this frame
extern int CursorCol, CursorRow;                    // screen cell under the mouse

// The map cell shown at screen column j and row i (1-based map cells).
int MapCol(int j);
int MapRow(int i);

extern int NpcFrame;  // NPC idle animation step 0..3, advanced by the NPC timer

// The big HP bar of the monster last attacked or pointed at.
struct TargetBarRecord {
  int Monster = 0;  // index into Monsters
  int Frames = 0;   // frames it stays up
};
extern TargetBarRecord TargetBar;

// The equipment-set aura: on while SetAura > 1, pulsing through AuraAlpha.
extern int SetAura, AuraAlpha, AuraR, AuraG, AuraB;

// Sets the drawn columns and rows for a step in `direction` (one wider on the side the picture
// scrolls in from); -1 restores the plain view of columns 0..14 and rows 0..13.
void SetViewForStep(int direction);

// Draws and presents the frame of a tick.
void ComposeFrame();

void DrawHero();
void DrawDeadHero();
void DrawMonster(int col, int row);
void DrawSpirit();

// Recomputes the aura from the worn items (equipping, taking off, world entry).
void UpdateSetAura();

// An NPC cell code ("N" + name + first frame digit + three-digit sheet): its parts, or false.
struct NpcCode {
  std::string_view name;
  int firstFrame = 0;
  int sheet = 0;
};
bool ParseNpcCode(std::string_view code, NpcCode& out);

// The view, cursor, target bar and set aura back to their start values (start-up, tests).
// The floor canvas is drawn afresh next frame (a new canvas, new floor pictures).
void ForgetFloorCanvas();

void ResetComposeState();

}  // namespace graphics
