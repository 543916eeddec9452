// sound_creatures: the monsters' voices, "Sound/<Wav>-1.wav" .. "-4.wav" for every distinct Wav
// of the monster table. A kind's family (its creature catalogue row) gives the timbre — birds cluck,
// bats squeak, insects buzz, spiders hiss and click, the dead groan or rattle, beasts grunt,
// bark or bellow, stone grinds, fighters shout, casters chant, demons roar — and its size and
// its name give pitch, tempo and colour, so no two kinds sound alike.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "content/content_tables.h"
#include "sound/sound_synth.h"
#include "sound/sound_voice_family.h"

// The four sounds of a kind, numbered as their file suffixes: an idle call while it stands,
// its attack, its cry when hit and its death.
enum class CreatureMoment { Call = 1, Attack = 2, Hurt = 3, Death = 4 };

// One kind's voice. Invariant: Size in 0..1; the scales near 1.
struct CreatureVoice {
  std::string Wav;  // the file prefix, as the table spells it
  VoiceFamily Family = VoiceFamily::Warrior;
  double Size = 0.5;        // from its hit points: bigger kinds are lower and slower
  double PitchScale = 1;    // size and name together
  double TempoScale = 1;    // from the name: some kinds call faster than their kin
  double ColourScale = 1;   // from the name: moves the throat's resonances
  double ContourScale = 1;  // from the name: each syllable of a call a little higher or lower
  int ExtraSyllables = 0;   // from the name: 0 or 1 more syllable in a call
};

// The voice of the creature catalogue's row named `name`; a kind the catalogue does not name
// falls back on its death picture type (1 smoke, 2 blood) and whether it attacks from afar
// (actType > 0).
VoiceFamily FindVoiceFamily(const std::string& name, int deathType, int actType);

// The voice of a kind named wav whose smallest hit points are hp; the traits depend only on
// the name and hp, never on the world's seed.
CreatureVoice MakeCreatureVoice(const std::string& wav, VoiceFamily family, int hp);

// One voice per distinct non-empty Wav of the monster table, in table order (a missing table
// gives none). A Wav that could not be a plain file name (a path separator, "..") is left
// out: the table check reports it, as it does a malformed number (read here as 0).
std::vector<CreatureVoice> ListCreatureVoices(const MonsterTable& monsters);

// The recipe and the samples of one of a kind's four sounds; the seed varies only the noise.
SoundRecipe MakeCreatureRecipe(const CreatureVoice& voice, CreatureMoment moment);
Sound SynthesizeCreatureSound(const CreatureVoice& voice, CreatureMoment moment, uint64_t seed);
