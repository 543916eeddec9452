// sound_effects: the game's own sounds under "Sound/" — interface clicks, footsteps, blows,
// the hero's cries, items, the forge, level-ups and spells — each from a recipe of its own.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "sound/sound_synth.h"

// Every effect the game plays, by what it marks.
enum class EffectSound {
  // Interface
  MenuClick,
  PanelClick,
  Pick,
  // Footsteps by ground
  Step,
  GrassStep,
  BrickStep,
  SwampStep,
  WaterStep,
  // Blows and the hero's body
  SwordHit,
  BareHandBlow,
  Miss,
  CriticalHit,
  HeroHurt,
  HeroDeath,
  // Items, money and the forge
  Money,
  Potion,
  Necklace,
  Clothes,
  Weapon,
  ForgeSuccess,
  ForgeFailure,
  // The hero's progress and magic
  LevelUp,
  Teleport,
  Transform,
  Poison,
  SpiritMagic,
  CorpseSpell,
  SkySlash,
  MindShield,
  Thunder,
  RageStone,
  Whirlwind,
  Hellfire,
  ColdWind,
  Heal,
};

// An effect and the file it is written to under "Sound/", in the game's own spelling (two
// end in ".Wav": the game asks for them that way).
struct EffectFile {
  EffectSound Effect;
  const char* File;
};

// Every effect with its file name, in the order the world writes them.
const std::vector<EffectFile>& ListEffectFiles();

// The recipe of one effect.
SoundRecipe MakeEffectRecipe(EffectSound effect);

// The samples of one effect; the seed varies only its noise.
Sound SynthesizeEffect(EffectSound effect, uint64_t seed);

// The interface clicks, about 60 ms of a soft wooden tick: variant 1 ("Sound/按键1.wav", the
// menu) a bright bamboo tick, variant 2 ("Sound/按键2.wav", the panel buttons) a lower and
// softer one. Needs variant 1 or 2.
Sound SynthesizeClick(int variant, uint64_t seed);
