// sound_files: names and renders the sound files; the recipes live in sound_effects,
// sound_spells and sound_creatures.
#include "sound/sound_files.h"

#include "output/wav_writer.h"
#include "sound/sound_creatures.h"
#include "sound/sound_effects.h"

namespace {

// The prefix both functions put before every path, so the list and the built files agree on
// folders.
constexpr const char* SoundFolder = "Sound/";

// Builds "Sound/<stem>-<n>.wav" from the voice's Wav stem and the moment's integer enum value. The
// number follows the enum's values, not the moment's position in Moments.
std::string GetCreatureFile(const CreatureVoice& voice, CreatureMoment moment) {
  return SoundFolder + voice.Wav + "-" + std::to_string(static_cast<int>(moment)) + ".wav";
}

// Both functions walk this array, so each voice's four files come in the same order in the list
// and in the output.
constexpr CreatureMoment Moments[] = {CreatureMoment::Call, CreatureMoment::Attack,
                                      CreatureMoment::Hurt, CreatureMoment::Death};

}  // namespace

// Repeats BuildSoundFiles' two loops without synthesizing anything, so its paths match the
// appended files one for one. A change to either loop must be made in both.
std::vector<std::string> ListSoundFiles(const MonsterTable& monsters) {
  std::vector<std::string> paths;
  for (const EffectFile& effect : ListEffectFiles())
    paths.push_back(SoundFolder + std::string(effect.File));
  for (const CreatureVoice& voice : ListCreatureVoices(monsters))
    for (CreatureMoment moment : Moments) paths.push_back(GetCreatureFile(voice, moment));
  return paths;
}

void BuildSoundFiles(const MonsterTable& monsters, uint64_t seed,
                     std::vector<OutputFile>& files) {
  // Effects come first, then each voice's four moments.
  for (const EffectFile& effect : ListEffectFiles())
    files.push_back(OutputFile{SoundFolder + std::string(effect.File),
                               EncodeWav(SynthesizeEffect(effect.Effect, seed))});
  for (const CreatureVoice& voice : ListCreatureVoices(monsters))
    for (CreatureMoment moment : Moments)
      files.push_back(OutputFile{GetCreatureFile(voice, moment),
                                 EncodeWav(SynthesizeCreatureSound(voice, moment, seed))});
}
