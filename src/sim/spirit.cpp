// The summoned spirit.
#include "sim/spirit.h"

#include <algorithm>
#include <string>

#include "audio/sound.h"
#include "graphics/floating_numbers.h"
#include "graphics/screen_effects.h"
#include "magic/effects.h"
#include "platform/clock.h"
#include "platform/rnd.h"
#include "sim/life.h"
#include "sim/movement.h"
#include "state/game_state.h"

namespace sim {

namespace {

using state::Hero;
using state::Spirit;

// CastPauseOver compares against LastActionTick, and CastingState stamps that on its first tick,
// so heals, poisons and strikes all wait out this gap after any cast.
constexpr int kCastPauseMs = 1500;  // the spirit casts at most once in this time

void PlaySound(const char* file) {
  if (state::Options.SoundOn) audio::PlayEffect(file);
}

// Tick starts at 1, not 0. SpiritStep runs the state handler right after Decide in the same step,
// so the new state does its first-tick setup at once.
void StartState(const char* s) {
  Spirit.State = s;
  Spirit.Tick = 1;
}

// The pause must be strictly longer than kCastPauseMs: exactly 1500 ms after a cast is still too
// soon.
bool CastPauseOver(int64_t now) { return now - Spirit.LastActionTick > kCastPauseMs; }

// Heals the hero through his HP pool, showing `shown` over him.
void Heal(int points, int shown) {
  PlaySound("Sound\\HP恢复.Wav");
  HpPool += points;
  magic::StartMagicEffect(8, 0, 0, 0, 1);
  graphics::AddFloatingText(std::to_string(shown), state::CamX + 7, state::CamY + 7, 255, 255, 255);
  // Casting starts the casting animation, whose first tick stamps LastActionTick and so starts the
  // next pause.
  StartState("魔法");
}

// Looks over the view for a monster to poison, or to strike when it is poisoned already (a
// level-1 spirit only poisons, so it passes poisoned ones by). True when it cast.
bool AttackMonsterInView(int64_t now) {
  // i walks columns and j walks rows, covering view cells 2..13 on each axis. The outer column
  // loop means leftmost columns are tried first. The first monster that passes the roll and the
  // pause is the only one acted on.
  for (int i = 2; i <= 13; ++i) {
    for (int j = 2; j <= 13; ++j) {
      int col = state::CamX + i, row = state::CamY + j;
      int m = state::Occupancy.Get(col, row);
      // This skips free cells (0), blocked cells (-1) and codes above MonsterCount.
      if (m <= 0 || m > state::MonsterCount) continue;
      int r = static_cast<int>(platform::Rnd() * 3);
      // The pause is checked for each monster, so one roll that comes out 1 is not enough while a
      // cast is recent.
      if (r != 1 || !CastPauseOver(now)) continue;
      state::MonsterInstance& monster = state::Monsters[m];
      bool poisoned = monster.PoisonTicks > 0;
      if (poisoned && Spirit.Level == 1) continue;
      if (poisoned) {
        magic::StartMagicEffect(11, col, row, 0, 1);
      } else {
        PlaySound("Sound\\下毒.wav");
        // Poison lasts 600 ticks, plus a random part up to 300, plus 50 per spirit level. For
        // example, at level 2 with Rnd 0.5: 600 + 150 + 100 = 850.
        monster.PoisonTicks = 600 + static_cast<int>(platform::Rnd() * 300) + Spirit.Level * 50;
        graphics::AddScreenEffect(graphics::kPoisonCloud, col, row, 0);
      }
      StartState("魔法");
      return true;
    }
  }
  return false;
}

// The facing that walks from (h, v) — the side of the hero the spirit is on — back toward him.
int FacingTowardHero(int h, int v) {
  // Decide only calls this with h or v nonzero. With h 0, v -1 gives 4 and any other v gives 0.
  if (h == -1) return v == -1 ? 3 : v == 0 ? 2 : 1;
  if (h == 1) return v == -1 ? 5 : v == 0 ? 6 : 7;
  return v == -1 ? 4 : 0;
}

void Decide(int64_t now) {
  // These are offsets from the hero's cell (CamX + 7, CamY + 7).
  int cx = Spirit.X - state::CamX - 7, cy = Spirit.Y - state::CamY - 7;
  // When the spirit is more than 9 columns or 7 rows away, it is put one cell diagonal from the
  // hero. The moving state then runs at once and steps it one more cell along its current
  // Direction.
  if (cx > 9 || cx < -9 || cy > 7 || cy < -7) {
    Spirit.X = state::CamX + 8;
    Spirit.Y = state::CamY + 8;
    StartState("移动");
    graphics::AddScreenEffect(graphics::kArrivalFlash, Spirit.X - state::CamX + 1,
                              Spirit.Y - state::CamY + 1, 0);
    return;
  }
  // The vertical band is lopsided: cy -5 gives v -1, cy 5 gives 0, and cy 6 gives 1.
  int h = cx > 6 ? 1 : cx < -6 ? -1 : 0;
  int v = cy > 5 ? 1 : cy < -4 ? -1 : 0;
  if (h != 0 || v != 0) {
    Spirit.Direction = FacingTowardHero(h, v);
    StartState("移动");
    return;
  }
  // Only a level-3 spirit heals. The under-15% check comes first, so a failed roll there still
  // leaves the under-50% chance. For example, with HpMax 200, HP 29 is under 30 and gets +30 on a
  // Rnd*9 < 3 roll.
  bool level3 = Spirit.Level == 3;
  if (level3 && Hero.HP < static_cast<int>(Hero.HpMax * 0.15) && platform::Rnd() * 9 < 3 &&
      CastPauseOver(now)) {
    Heal(Spirit.Level * 10, Spirit.Level * 10);
    return;
  }
  if (level3 && Hero.HP < static_cast<int>(Hero.HpMax * 0.5) && platform::Rnd() * 8 < 3 &&
      CastPauseOver(now)) {
    // The small heal adds 2 and shows Level - 1, which is 2 at level 3.
    Heal(2, Spirit.Level - 1);
    return;
  }
  if (AttackMonsterInView(now)) return;
  // On n 1..4 the spirit only turns, staying idle. On n 5..7 it steps a cell. On 0 or 8 it stays
  // as it is.
  int n = static_cast<int>(platform::Rnd() * 9);
  if (n >= 1 && n <= 4) {
    Spirit.Direction = static_cast<int>(platform::Rnd() * 8);
  } else if (n >= 5 && n <= 7) {
    StartState("移动");
  }
}

// Idle: four pictures, one every 11 ticks; the cycle starts over after 43 ticks.
void IdleState() {
  int d = Spirit.Direction;
  if (Spirit.Tick == 1) {
    Spirit.Step = 1;
    Spirit.Frame = 4 * d + 1;
  }
  // Steps 2, 3 and 4 come at ticks 11, 22 and 33. The frame is 4 * Direction + Step.
  if (Spirit.Tick % 11 == 0) {
    Spirit.Step += 1;
    Spirit.Frame = 4 * d + Spirit.Step;
  }
  // Resetting to 0 at tick 43 makes SpiritStep's next increment give Tick 1, so Decide runs again
  // every 43 idle ticks.
  if (Spirit.Tick > 42) Spirit.Tick = 0;
}

// Moving: one cell in 11 ticks, sliding from the cell it left.
void MovingState() {
  int d = Spirit.Direction;
  if (Spirit.Tick == 1) {
    // The cell changes at once. The offset starts a whole cell back (-48 or -32 pixels), so the
    // sprite is drawn from the cell it left and slides in.
    Delta delta = DirectionDelta(d);
    Spirit.X += delta.dx;
    Spirit.Y += delta.dy;
    Spirit.OffsetX = -48 * delta.dx;
    Spirit.OffsetY = -32 * delta.dy;
    SlideSpirit();
    Spirit.Step = 1;
    Spirit.Frame = 32 + 6 * d + 1;
  }
  // Even ticks advance the picture and cut one notch. Going from step 5 to 6 cuts two.
  // Horizontally the offset runs -42, -36, -30, -24, -18, -6, and then 0 at tick 11.
  if (Spirit.Tick % 2 == 0) {
    bool lastStep = Spirit.Step == 5;
    Spirit.Step += 1;
    Spirit.Frame = 32 + 6 * d + Spirit.Step;
    SlideSpirit();
    if (lastStep) SlideSpirit();
  }
  // Tick 0 sends the next step through Decide. Idle's first tick sets Step anyway.
  if (Spirit.Tick >= 11) {
    Spirit.OffsetX = Spirit.OffsetY = 0;
    Spirit.State = "停止";
    Spirit.Tick = 0;
    Spirit.Step = 0;
  }
}

// Casting: six pictures over 29 ticks.
void CastingState(int64_t now) {
  int d = Spirit.Direction;
  if (Spirit.Tick == 1) {
    Spirit.Step = 1;
    Spirit.Frame = 80 + 6 * d + 1;
    Spirit.LastActionTick = static_cast<int>(now);
    PlaySound("Sound\\精灵.wav");
  }
  // Steps advance at ticks 5, 10, 15, 20 and 25, giving frames 80 + 6 * Direction + 1..6.
  if (Spirit.Tick % 5 == 0) {
    Spirit.Step += 1;
    Spirit.Frame = 80 + 6 * d + Spirit.Step;
  }
  if (Spirit.Tick >= 29) {
    Spirit.State = "停止";
    Spirit.Tick = 0;
    Spirit.Step = 1;
  }
}

// The result is clamped at 0 so it never overshoots. For example, -4 with notch 6 gives 0, and 10
// with notch 6 gives 4.
int TowardZero(int offset, int notch) {
  return offset < 0 ? std::min(offset + notch, 0) : std::max(offset - notch, 0);
}

}  // namespace

void SpiritStep() {
  // An MP of exactly 0 dismisses the spirit for good. A dead hero only pauses it.
  if (Hero.Mp == 0) Spirit.Level = 0;
  if (Spirit.Level < 1 || Hero.Mp < 1 || Hero.HP < 1) return;
  int64_t now = platform::TickCount();
  Spirit.Tick += 1;
  // Decide runs before the dispatch below, so whatever state it starts gets its first tick in this
  // same step.
  if (Spirit.State == state::SpiritStateText("停止") && Spirit.Tick == 1) Decide(now);
  if (Spirit.State == state::SpiritStateText("停止")) {
    IdleState();
  } else if (Spirit.State == state::SpiritStateText("移动")) {
    MovingState();
  } else if (Spirit.State == state::SpiritStateText("魔法")) {
    CastingState(now);
  }
}

void SlideSpirit() {
  Delta d = DirectionDelta(Spirit.Direction);
  // Only the axis the facing moves along is changed.
  if (d.dx != 0) Spirit.OffsetX = TowardZero(Spirit.OffsetX, 6);
  if (d.dy != 0) Spirit.OffsetY = TowardZero(Spirit.OffsetY, 4);
}

}  // namespace sim
