// The player's input handlers and the player step.
#include "sim/player.h"

#include <algorithm>
#include <filesystem>

#include "audio/sound.h"
#include "graphics/compose.h"
#include "graphics/messages.h"
#include "items/inventory.h"
#include "items/item_use.h"
#include "magic/skill_page.h"
#include "magic/skills.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/paths.h"
#include "platform/rnd.h"
#include "script/dialogue.h"
#include "sim/combat.h"
#include "sim/hero_panel.h"
#include "sim/life.h"
#include "sim/movement.h"
#include "state/game_state.h"
#include "state/loop_state.h"

namespace sim {

// Counts the ticks of the hero's current state. PlayerStep raises it after each handler, so a
// handler that sets -1 starts the next state at 0.
int ActionTick = 0;
int ActionStep = 0;
// MoveHeld and CastHeld are compared with 1 when standing input is read.
int MoveHeld = 0;
int CastHeld = 0;
// Milliseconds of the last quick-bar use; a second use within 600 ms is ignored.
int64_t LastQuickUseTick = 0;
bool QiSlashOn = false;

namespace {

using graphics::MapCol;
using graphics::MapRow;

void Say(const char* text) { graphics::AddMessage(text, 255, 255, 0); }

// The left button held on the game screen: walk or run toward the cursor, or attack what is
// under it when it is next to the hero.
void MoveOrAttack() {
  // AimAtCursor sets the facing first. Outside columns 6–8 and rows 5–8, only Shift attacks, in
  // place.
  AimAtCursor();
  int c = graphics::CursorCol, r = graphics::CursorRow;
  if (c < 6 || c > 8 || r < 5 || r > 8) {
    if (ShiftHeld()) StartAttack();
    return;
  }
  int target = 0;
  // The cursor's own cell is tried only from row 6 down. A cursor in row 5 can only reach a
  // monster in row 6, through its upper body.
  if (r > 5 && MonsterAt(c, r) > 0) {
    target = MonsterAt(c, r);
  } else if (r < 8 && MonsterAt(c, r + 1) > 0) {
    // The cursor is on the monster's upper body: face the cell below it.
    target = MonsterAt(c, r + 1);
    // Only these cells get a new facing; for the others, the facing from AimAtCursor stands.
    if (c == 6 && r == 6) state::Hero.Direction = 6;
    if (c == 6 && r == 7) state::Hero.Direction = 5;
    if (c == 7 && r == 7) state::Hero.Direction = 4;
    if (c == 8 && r == 6) state::Hero.Direction = 2;
    if (c == 8 && r == 7) state::Hero.Direction = 3;
  } else {
    if (ShiftHeld()) StartAttack();
    return;
  }
  graphics::TargetBar = {target, 100};
  if (state::Monsters[target].Hp > 0) StartAttack();
}

// The handler of the hero's state for this tick.
void RunStateHandler() {
  // A blank state matches no branch, so nothing runs once the dying animation is over.
  const state::StateText& s = state::HeroState;
  if (s == "停") {
    StandingState();
  } else if (s == "走") {
    StepWalking();
  } else if (s == "跑") {
    StepRunning();
  } else if (s == "攻击") {
    AttackState();
  } else if (s == "魔法") {
    CastState();
  } else if (s == "被攻击") {
    BeingHitState();
  } else if (s == "死亡") {
    DyingState();
  }
}

}  // namespace

// j and i are view cells, mapped to the map through MapCol and MapRow. Codes of 0 or below come
// back as 0.
int MonsterAt(int j, int i) {
  int code = state::Occupancy.Get(MapCol(j), MapRow(i));
  return code > 0 ? code : 0;
}

void ResetPlayerState() {
  ActionTick = ActionStep = 0;
  MoveHeld = CastHeld = 0;
  LastQuickUseTick = 0;
  QiSlashOn = false;
  HeroParalysis = HeroInvisible = 0;
}

void PlayerStep() {
  if (!PeriodicEffects()) return;  // paralysed: no input, no action, no death this tick
  if (state::HeroState == "停") ReadStandingInput();
  RunStateHandler();
  // DyingState blanks the state after its last frame. From then on the tick stops counting and the
  // death check no longer runs.
  if (!state::HeroState.IsBlank()) {
    ActionTick += 1;
    CheckHeroDeath();
  }
}

// Picks up when the left button is held on the hero's cell, or always with auto-pickup. The keys
// are read before the mouse, so AimAtCursor's facing and state overwrite theirs unless the cursor
// sits on the hero.
void ReadStandingInput() {
  bool onHero = graphics::CursorCol == 7 && graphics::CursorRow == 7;
  if ((MoveHeld == 1 && onHero) || state::Options.AutoPickup) items::PickUpAtHero();
  ReadMoveKeys();
  if (MoveHeld != 1 || CastHeld == 1) {
    TryStartCast();
  } else {
    MoveOrAttack();
  }
}

// The cycle runs ticks 1 to 39. Pictures 1, 2, 3 and 4 come on ticks 1, 10, 20 and 30, and the
// tick interval is adapted once per cycle.
void StandingState() {
  int t = ActionTick, d = state::Hero.Direction;
  if (t == 1) {
    ActionStep = 1;
    state::HeroFrame = 4 * d + 1;
    state::AdaptTickInterval();
  }
  if (t % 10 == 0) {
    ActionStep += 1;
    state::HeroFrame = 4 * d + ActionStep;
  }
  if (t == 39) ActionTick = 0;  // the end of the step raises it to 1: the four frames repeat
}

// Three pictures, 225, 226 and 227 plus 3 × facing, on ticks 1, 4 and 8. Tick 9 stands the hero.
void BeingHitState() {
  int t = ActionTick, d = state::Hero.Direction;
  if (t == 1) {
    ActionStep = 1;
    state::HeroFrame = 3 * d + 225;
    if (state::Options.SoundOn) audio::PlayEffect("Sound\\被攻击.wav");
  }
  if (t % 4 == 0) {
    ActionStep += 1;
    state::HeroFrame = 224 + 3 * d + ActionStep;
  }
  if (t > 8) {
    ActionTick = -1;
    ActionStep = 0;
    state::HeroState = "停";
  }
}

// Pictures 249 to 252 plus 4 × facing, on ticks 1, 4, 8 and 12. Tick 15 blanks the state.
void DyingState() {
  int t = ActionTick, d = state::Hero.Direction;
  if (t == 1) {
    ActionStep = 1;
    state::HeroFrame = 4 * d + 249;
    if (state::Options.SoundOn) audio::PlayEffect("Sound\\死亡.wav");
    sim::Psys2.visible = false;
    graphics::ScrollX = graphics::ScrollY = 0;
  }
  if (t % 4 == 0) {
    ActionStep += 1;
    state::HeroFrame = 248 + 4 * d + ActionStep;
  }
  if (t > 14) state::HeroState = "";
}

void UseQuickBarSlot(int slot) {
  // A dead hero drinks nothing: a potion must not bring him back past the death panel.
  if (state::Hero.HP <= 0 || state::HeroItems[slot].IsEmpty()) return;
  int64_t now = platform::TickCount();
  if (now - LastQuickUseTick <= 600) return;
  LastQuickUseTick = now;
  // A bag item with the same name is used before the slot itself. The first match in bag slots
  // 21–56 wins, and the slot is used only when none matches.
  for (int bag = 21; bag <= 56; ++bag)
    if (state::HeroItems[bag].Name == state::HeroItems[slot].Name) {
      items::UseItem(bag);
      return;
    }
  items::UseItem(slot);
}

void SelectSkillByKey(int k) {
  std::string label = "F" + std::to_string(k);
  // The first two characters of each skill text are compared with the label. Skills 4 and 9 toggle
  // and return. Any other match sets the skill and the search goes on, so a later skill with the
  // same label wins.
  for (int i = 2; i <= 15; ++i) {
    if (state::FirstChars(state::Hero.M[i], 2) != label) continue;
    state::Hero.NowMc = i;
    magic::QmcPicture = "\\date\\mgc\\ico\\" + std::to_string(i) + ".bmp";
    if (i == 4) {
      Say(QiSlashOn ? "震气斩关闭" : "震气斩开启");
      QiSlashOn = !QiSlashOn;
      return;
    }
    // At level 0, skill 9 is only selected and does not toggle the spirit. A summon takes the
    // skill's level as the spirit's level.
    if (i == 9 && magic::SkillLevel(9) > 0) {
      if (state::Spirit.Level != 0) {
        state::Spirit.Level = 0;
        Say("召唤停止");
      } else {
        state::Spirit.Level = magic::SkillLevel(9);
        Say("精灵召唤");
      }
      return;
    }
  }
}

}  // namespace sim
