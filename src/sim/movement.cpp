// Walking and running.
#include "sim/movement.h"

#include <charconv>

#include "audio/sound.h"
#include "graphics/compose.h"
#include "platform/input.h"
#include "script/dialogue.h"
#include "sim/player.h"
#include "state/game_state.h"
#include "world/map_load.h"
#include "world/transitions.h"

namespace sim {

namespace {

// Gives (0, 0) for a facing outside 0–7, so a bad direction reads as standing still.
Delta Facing() { return DirectionDelta(state::Hero.Direction); }

// Places the minimap picture, stands the hero and ends the step.
void EndStep() {
  world::PlaceMinimapPicture();
  // Runs before a gate is taken, so the minimap marks the cell the step ended on.
  ActionTick = -1;  // the end of the player step makes it 0
  ActionStep = 0;
  state::HeroState = "停";
}

// Takes the gate of the cell, if it has one; true when the hero was moved.
bool TakeGate(int col, int row) {
  std::string move = GateMoveText(col, row);
  if (move.empty()) return false;
  world::MoveTo(move);
  return true;
}

}  // namespace

// Row 0 points north and the table turns clockwise, with y growing downward. For example, facing 3
// gives (1, 1), south-east. Any other number gives (0, 0).
Delta DirectionDelta(int direction) {
  static constexpr Delta kDeltas[] = {{0, -1}, {1, -1}, {1, 0},  {1, 1},
                                      {0, 1},  {-1, 1}, {-1, 0}, {-1, -1}};
  return direction >= 0 && direction <= 7 ? kDeltas[direction] : Delta{0, 0};
}

bool ShiftHeld() {
  return platform::IsKeyDown(platform::KeyLeftShift) ||
         platform::IsKeyDown(platform::KeyRightShift);
}

// The hero always stands on view cell 8 from the camera's origin, so moving the camera moves him.
int HeroCol() { return state::CamX + 8; }
int HeroRow() { return state::CamY + 8; }

bool CellBlocked(int col, int row) {
  // The sub-map bounds are tested first, so the occupancy grid is only read for cells inside them.
  return !state::CellInsideSubMap(state::Hero.SubMap, col, row) ||
         state::Occupancy.Get(col, row) != 0;
}

// When opposite keys are held, W wins over S and A over D. For example, W+S+D gives 1, north-east.
// With no key held nothing changes. Setting ActionTick to 0 lets StepRunning shift the camera on
// its first tick.
void ReadMoveKeys() {
  if (script::Pspt.visible) return;
  using platform::IsKeyDown;
  bool w = IsKeyDown(platform::KeyW), a = IsKeyDown(platform::KeyA), s = IsKeyDown(platform::KeyS),
       d = IsKeyDown(platform::KeyD);
  int direction;
  if (w && a) {
    direction = 7;
  } else if (w && d) {
    direction = 1;
  } else if (w) {
    direction = 0;
  } else if (s && a) {
    direction = 5;
  } else if (s && d) {
    direction = 3;
  } else if (s) {
    direction = 4;
  } else if (a) {
    direction = 6;
  } else if (d) {
    direction = 2;
  } else {
    return;
  }
  state::Hero.Direction = direction;
  state::HeroState = "跑";  // the keyboard always runs
  CheckPath();
  ActionTick = 0;
  ActionStep = 0;
}

// Does nothing while the cursor is on the hero's view cell (7, 7). Cursor (12, 7) gives 2 (east),
// (9, 5) gives 1 (north-east) and (10, 10) gives 3 (south-east).
void AimAtCursor() {
  int c = graphics::CursorCol, r = graphics::CursorRow;
  if (script::Pspt.visible || (c == 7 && r == 7)) return;
  int direction;
  if ((r == 7 && c > 7) || (r > 5 && r < 9 && c > 9)) {
    direction = 2;
  } else if ((r == 7 && c < 7) || (r > 5 && r < 9 && c < 6)) {
    direction = 6;
  } else if ((c == 7 && r > 7) || (c > 5 && c < 9 && r > 10)) {
    direction = 4;
  } else if ((c == 7 && r < 7) || (c > 5 && c < 9 && r < 4)) {
    direction = 0;
  } else if (c < 8 || r < 8) {
    direction = c > 7 && r < 7 ? 1 : c < 7 && r > 7 ? 5 : c < 7 && r < 7 ? 7 : 0;
  } else {
    direction = 3;
  }
  state::Hero.Direction = direction;
  // With Shift held only the facing turns, so an attack in place keeps the current state.
  if (ShiftHeld()) return;
  bool nextToHero = c >= 6 && c <= 8 && r >= 6 && r <= 8;
  state::HeroState = nextToHero ? "走" : "跑";
  CheckPath();
  ActionTick = 0;
  ActionStep = 0;
}

// A run needs two free cells and a walk needs one. A run with a wall two cells ahead becomes a
// walk. The walk test then finds the first cell free and keeps it.
void CheckPath() {
  Delta f = Facing();
  int hx = HeroCol(), hy = HeroRow();
  if (state::HeroState == "跑") {
    if (CellBlocked(hx + f.dx, hy + f.dy)) {
      state::HeroState = "停";
    } else if (CellBlocked(hx + 2 * f.dx, hy + 2 * f.dy)) {
      state::HeroState = "走";
    }
  }
  if (state::HeroState == "走" && CellBlocked(hx + f.dx, hy + f.dy)) state::HeroState = "停";
}

// The camera jumps a whole cell at once. The scroll offset takes 48 × 32 pixels in the same
// direction, so the picture holds still until SlideView takes it back.
void ShiftCamera() {
  Delta f = Facing();
  state::CamX += f.dx;
  state::CamY += f.dy;
  graphics::ScrollX += 48 * f.dx;
  graphics::ScrollY += 32 * f.dy;
}

void SlideView(int px, int py) {
  Delta f = Facing();
  graphics::ScrollX -= px * f.dx;
  graphics::ScrollY -= py * f.dy;
}

// Ranges of floor tile numbers pick one of four floor sounds. Any other number, 0 included, gives
// the plain step.
const char* FootstepSound(int n) {
  if ((n >= 16 && n <= 75) || (n >= 96 && n <= 104) || (n >= 106 && n <= 109) ||
      (n >= 111 && n <= 114))
    return "Sound\\草地.wav";
  if (n >= 140 && n <= 155) return "Sound\\砖地.wav";
  if (n == 160 || n == 165 || n == 170 || n == 175) return "Sound\\沼地.wav";
  if ((n >= 200 && n <= 204) || (n >= 214 && n <= 218)) return "Sound\\水地.wav";
  return "Sound\\走.wav";
}

void PlayFootstep() {
  std::string_view text = state::CellText(state::Hero.SubMap, HeroCol(), HeroRow(), 1);
  int tile = 0;
  // Only text that is wholly a number counts. "12a" stops before its end, so it reads as 0.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), tile);
  if (error != std::errc() || end != text.data() + text.size()) tile = 0;
  audio::PlayEffect(FootstepSound(tile));
}

std::string GateMoveText(int col, int row) {
  std::string_view gate = state::CellText(state::Hero.SubMap, col, row, 4);
  if (gate.empty()) return {};
  // A gate that is not twelve digits still goes to the move, which refuses what it cannot read.
  auto part = [&](size_t at) { return std::string(gate.substr(std::min(at, gate.size()), 4)); };
  return "#MOVE " + part(0) + " " + part(4) + " " + part(8);
}

// From tick 0 to 22, the even ticks slide 12 times and the multiples of 6 slide 4 more times. That
// makes 16 × (3, 2) = (48, 32), exactly the cell the camera jumped. Frames advance on ticks 0, 4,
// … 20, giving six pictures, and tick 23 ends the step.
void StepWalking() {
  int t = ActionTick, d = state::Hero.Direction;
  if (t == 0) {
    ShiftCamera();
    graphics::SetViewForStep(d);
  }
  if (t % 2 == 0) SlideView(3, 2);
  if (t % 6 == 0) SlideView(3, 2);
  if (t % 4 == 0) {
    ActionStep += 1;
    state::HeroFrame = 32 + 6 * d + ActionStep;
  }
  if ((t == 8 || t == 19) && state::Options.SoundOn) PlayFootstep();
  if (t > 22) {
    EndStep();
    TakeGate(HeroCol(), HeroRow());
  }
}

// From tick 0 to 17, four ticks slide (3, 2) and fourteen slide (6, 4). That makes (96, 64), the
// two cells shifted on ticks 0 and 8. Six frames turn on ticks 0, 3, … 15.
void StepRunning() {
  int t = ActionTick, d = state::Hero.Direction;
  if (t == 0) graphics::SetViewForStep(d);
  if (t == 0 || t == 8) ShiftCamera();
  if (t == 0 || t == 4 || t == 8 || t == 12) {
    SlideView(3, 2);
  } else {
    SlideView(6, 4);
  }
  if (t % 3 == 0) {
    ActionStep += 1;
    state::HeroFrame = 80 + 6 * d + ActionStep;
  }
  if ((t == 5 || t == 14) && state::Options.SoundOn) PlayFootstep();
  if (t > 16) {
    EndStep();
    // The end cell's gate wins over the one passed on the way.
    Delta f = Facing();
    if (!TakeGate(HeroCol(), HeroRow())) TakeGate(HeroCol() - f.dx, HeroRow() - f.dy);
  }
}

}  // namespace sim
