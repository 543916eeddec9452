// The hero's life between actions: regeneration, poison, paralysis, tint and death.
#pragma once
#include <cstdint>

namespace sim {

extern int HeroParalysis;  // ticks the hero stays paralysed, 0 none
extern int HeroInvisible;  // > 0 while the hero is invisible
extern int HeroPoison;     // ticks of poison left
extern int HpPool, MpPool; // points still to be given back one at a time
extern bool HpLock, MpLock;  // cheat locks: HP / MP kept full while alive
extern int64_t LastRegenTick, LastPoolTick;  // ms of the last regeneration and pool point

// The HP and MP locks, natural regeneration and the HP/MP pools of a tick.
void RunRegeneration();

// Poison's damage of a tick.
void RunPoison();

// The hero's tint by hits, petrifying and invisibility.
void SetHeroTint();

// Enters dying when the hero's HP has run out.
void CheckHeroDeath();

// Neither invisible nor paralysed (start-up, tests).
void ResetLifeState();

}  // namespace sim
