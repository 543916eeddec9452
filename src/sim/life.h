// The hero's life between actions: regeneration, poison, paralysis, tint and death.
#pragma once

namespace sim {

extern int HeroParalysis;  // ticks the hero stays paralysed, 0 none
extern int HeroInvisible;  // > 0 while the hero is invisible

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
