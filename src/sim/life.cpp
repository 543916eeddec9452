// The hero's life between actions.
#include "sim/life.h"

#include <string>

#include "graphics/device.h"
#include "graphics/floating_numbers.h"
#include "graphics/messages.h"
#include "items/inventory.h"
#include "platform/clock.h"
#include "platform/rnd.h"
#include "sim/death.h"
#include "sim/player.h"
#include "state/game_state.h"

namespace sim {

int HeroParalysis = 0;
int HeroInvisible = 0;
int HeroPoison = 0;
int HpPool = 0, MpPool = 0;
bool HpLock = false, MpLock = false;
int64_t LastRegenTick = 0, LastPoolTick = 0;

namespace {

using state::Hero;

// Text floating over the hero's own cell.
void FloatAtHero(const std::string& text, int r, int g, int b) {
  graphics::AddFloatingText(text, state::CamX + 7, state::CamY + 7, r, g, b);
}

// Sets the tint's colour, keeping its alpha, unless the hero is paralysed (he stays grey) or a
// life-drain swing has reddened him (blue 100): that red lasts until the swing ends.
void TintUnlessHeld(uint8_t r, uint8_t g, uint8_t b) {
  platform::Colour& tint = graphics::HeroTint;
  if (HeroParalysis >= 1 || tint.b == 100) return;
  tint.r = r;
  tint.g = g;
  tint.b = b;
}

// One point from a pool into its value while the value is below its maximum; a full value
// empties the pool.
void PayFromPool(int& pool, int& value, int max) {
  if (pool <= 0) return;
  if (value < max) {
    pool -= 1;
    value += 1;
  } else {
    pool = 0;
    value = max;
  }
}

void RunLocksRegenerationAndPools(int64_t now) {
  if (HpLock) Hero.HP = Hero.HpMax;
  if (MpLock) Hero.Mp = Hero.MpMax;
  if (now - LastRegenTick > state::RegenInterval) {
    LastRegenTick = now;
    Hero.HP += 1;
    Hero.Mp += 1;
    if (Hero.HP > Hero.HpMax)
      Hero.HP = Hero.HpMax;
    else
      FloatAtHero("1", 255, 255, 255);
    if (Hero.Mp > Hero.MpMax) Hero.Mp = Hero.MpMax;
  }
  if (now - LastPoolTick > 31) {
    LastPoolTick = now;
    PayFromPool(HpPool, Hero.HP, Hero.HpMax);
    PayFromPool(MpPool, Hero.Mp, Hero.MpMax);
  }
}

// Poison counts down a tick at a time and bites every 60th tick for 1 to 3 points.
void RunPoison() {
  if (HeroPoison < 1 || Hero.HP < 1) {
    TintUnlessHeld(255, 255, 255);
    return;
  }
  HeroPoison -= 1;
  TintUnlessHeld(50, 255, 50);
  if (HeroPoison % 60 != 0) return;
  int n = 3;
  if (platform::Rnd() < 0.5)
    n = 1;
  else if (platform::Rnd() < 0.6)
    n = 2;
  FloatAtHero(std::to_string(n), 255, 255, 0);
  Hero.HP = Hero.HP > n ? Hero.HP - n : 0;
}

}  // namespace

bool PeriodicEffects() {
  if (Hero.HP > 0) RunLocksRegenerationAndPools(platform::TickCount());
  RunPoison();
  if (HeroParalysis >= 1) {
    HeroParalysis -= 1;
    graphics::HeroTint.r = graphics::HeroTint.g = graphics::HeroTint.b = 90;
    return false;
  }
  if (HeroPoison < 1) TintUnlessHeld(255, 255, 255);
  if (HeroInvisible < 1) {
    graphics::HeroTint.a = 255;
  } else {
    HeroInvisible -= 1;
    graphics::HeroTint.a = 100;
  }
  return true;
}

void CheckHeroDeath() {
  // A blow may overshoot below 0; the hero is dead all the same.
  if (Hero.HP > 0 || state::HeroState == "死亡") return;
  state::HeroState = "死亡";
  ActionTick = 1;
  for (int slot = 21; slot <= 56; ++slot) {
    const state::ItemRecord& item = state::HeroItems[slot];
    if (item.IsEmpty() || item.Type >= 99) continue;
    if (platform::Rnd() * 15 < 1) items::DropFromSlot(slot);
  }
  graphics::AddMessage("你死了！", 255, 255, 0);
  OpenDeathPanel();
  // Whatever lies on the ground is named, so the player sees what he lost; it stays so.
  state::Options.ShowItemNames = true;
}

void ResetLifeState() {
  HeroInvisible = HeroParalysis = HeroPoison = 0;
  HpPool = MpPool = 0;
  HpLock = MpLock = false;
  LastRegenTick = LastPoolTick = 0;
}

}  // namespace sim
