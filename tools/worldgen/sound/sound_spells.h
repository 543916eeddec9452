// sound_spells: the recipes of the hero's progress and magic — level-up, teleport,
// transformation and the skills' spells.
#pragma once
#include "sound/sound_effects.h"

// The recipe of one of LevelUp .. Heal; any other effect gets a short soft chime.
SoundRecipe MakeSpellRecipe(EffectSound effect);
