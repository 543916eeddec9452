// The hero's life between actions: regeneration, pools, poison, paralysis, invisibility, his
// tint, and the moment he dies.
#pragma once
#include <cstdint>

namespace sim {

extern int HeroParalysis;                    // ticks the hero stays paralysed, 0 none
extern int HeroInvisible;                    // > 0 while the hero is invisible
extern int HeroPoison;                       // ticks of poison left
extern int HpPool, MpPool;                   // points still to be given back one at a time
extern bool HpLock, MpLock;                  // cheat locks: HP / MP kept full while alive
extern int64_t LastRegenTick, LastPoolTick;  // ms of the last regeneration and pool point

// The start of every player step: the cheat locks, natural regeneration and the pools (all
// only while alive), poison with its damage, paralysis and invisibility, and the hero's tint.
// False while the hero is paralysed: the step ends there (no input, no action, no death).
bool PeriodicEffects();

// At the end of the player step, after the state's tick counter moved on: once HP has run out,
// starts the dying animation, drops a fifteenth of the bag's items, and opens the death panel
// in place of the system menu and the hero panel.
void CheckHeroDeath();

// Neither invisible, paralysed nor poisoned; empty pools, no locks (start-up, tests).
void ResetLifeState();

}  // namespace sim
