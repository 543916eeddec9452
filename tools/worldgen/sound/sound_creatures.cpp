// sound_creatures: a data row per voice family and four moment recipes that read it; a kind's
// traits scale the row.
#include "sound/sound_creatures.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "creatures/creature_catalogue.h"
#include "prng.h"

namespace {

// How a family sounds. The throat is Source at PitchHz (a kind of middle size) through two
// resonances (none when Formant1Hz is 0: a bare chirp, squeak or bell); Breath is noise around
// BreathHz under it; Clatter is a run of short struck ticks (bones, mandibles, crackle, armour)
// around ClatterHz every ClatterEveryMs; Shimmer a few magic twinkles.
struct FamilyVoice {
  VoiceFamily Family;
  Wave Source;
  double PitchHz, Formant1Hz, Formant2Hz, VoiceLevel;
  double Breath, BreathHz;
  double VibratoHz, VibratoDepth, TremoloHz, TremoloDepth;
  double FmRatio, FmIndex;
  double CallMs;  // one syllable of the idle call
  int Syllables;
  double Glide;  // pitch at a syllable's end over its start
  double Clatter, ClatterHz, ClatterEveryMs;
  double Shimmer, Drive;
};

// clang-format off
const FamilyVoice FamilyVoices[] = {
//  family                 source         pitch  F1    F2    voice breath at   vib       trem       fm        call syl glide clatter at every shim drive
  {VoiceFamily::Bird,     Wave::Triangle, 950,  1400, 2600, 1.0, 0.10, 3000, 0, 0,     0, 0,      0, 0,     70,  3, 0.70, 0,   0,    0,  0,   0.1},
  {VoiceFamily::Bat,      Wave::Sine,     2800, 0,    0,    1.0, 0.05, 6000, 30, 0.05, 0, 0,      0, 0,     40,  3, 1.30, 0,   0,    0,  0,   0},
  {VoiceFamily::Insect,   Wave::Saw,      190,  1800, 3500, 0.8, 0.15, 4000, 0, 0,     28, 0.7,   0, 0,     380, 1, 1.05, 0.4, 3500, 35, 0,   0},
  {VoiceFamily::Grub,     Wave::Saw,      85,   400,  900,  0.8, 0.60, 600,  0, 0,     12, 0.6,   0, 0,     300, 2, 1.25, 0,   0,    0,  0,   0.2},
  {VoiceFamily::Spider,   Wave::Noise,    0,    2800, 5000, 0.6, 0,    0,    0, 0,     0, 0,      0, 0,     350, 1, 1.00, 0.9, 1800, 30, 0,   0},
  {VoiceFamily::Skeleton, Wave::Noise,    0,    1200, 2500, 0.3, 0,    0,    0, 0,     0, 0,      0, 0,     320, 1, 1.00, 1.0, 1500, 28, 0,   0},
  {VoiceFamily::Zombie,   Wave::Saw,      85,   500,  850,  1.0, 0.35, 900,  4.5, 0.03, 0, 0,     0, 0,     700, 1, 0.85, 0,   0,    0,  0,   0.3},
  {VoiceFamily::Straw,    Wave::Noise,    0,    2500, 4500, 0.7, 0,    0,    0, 0,     30, 0.6,   0, 0,     350, 2, 1.00, 0.6, 700,  80, 0,   0},
  {VoiceFamily::Stone,    Wave::Saw,      50,   250,  600,  0.8, 0.60, 400,  0, 0,     18, 0.5,   0, 0,     600, 1, 0.90, 0.7, 350,  70, 0,   0.4},
  {VoiceFamily::Metal,    Wave::Sine,     160,  0,    0,    1.0, 0.30, 2000, 0, 0,     7, 0.3,    1.41, 3,  650, 1, 0.92, 0.5, 2500, 60, 0,   0.2},
  {VoiceFamily::Tree,     Wave::Saw,      75,   700,  1300, 1.0, 0.40, 3000, 0, 0,     22, 0.8,   0, 0,     650, 1, 0.90, 0,   0,    0,  0,   0},
  {VoiceFamily::Flower,   Wave::Sine,     700,  0,    0,    1.0, 0.50, 5000, 6, 0.03,  0, 0,      2, 0.5,   450, 2, 1.15, 0,   0,    0,  0.3, 0},
  {VoiceFamily::Fire,     Wave::Saw,      60,   300,  700,  0.5, 1.00, 900,  0, 0,     11, 0.3,   0, 0,     600, 1, 1.00, 0.6, 3000, 40, 0,   0.4},
  {VoiceFamily::Bull,     Wave::Saw,      100,  450,  800,  1.0, 0.30, 700,  5, 0.02,  0, 0,      0, 0,     650, 1, 0.80, 0,   0,    0,  0,   0.3},
  {VoiceFamily::Boar,     Wave::Saw,      120,  650,  1100, 1.0, 0.45, 1200, 0, 0,     22, 0.6,   0, 0,     200, 2, 0.90, 0,   0,    0,  0,   0.3},
  {VoiceFamily::Dog,      Wave::Saw,      320,  1000, 1800, 1.0, 0.40, 1500, 0, 0,     0, 0,      0, 0,     120, 2, 0.75, 0,   0,    0,  0,   0.25},
  {VoiceFamily::Wolf,     Wave::Saw,      300,  800,  1400, 1.0, 0.20, 1200, 5, 0.025, 0, 0,      0, 0,     900, 1, 1.30, 0,   0,    0,  0,   0.1},
  {VoiceFamily::Deer,     Wave::Saw,      520,  1100, 2000, 1.0, 0.20, 2000, 9, 0.05,  0, 0,      0, 0,     300, 1, 0.90, 0,   0,    0,  0,   0},
  {VoiceFamily::Caster,   Wave::Saw,      165,  600,  1000, 1.0, 0.20, 1500, 5, 0.015, 0, 0,      0, 0,     600, 1, 1.05, 0,   0,    0,  0.4, 0},
  {VoiceFamily::Warrior,  Wave::Saw,      140,  750,  1250, 1.0, 0.35, 1500, 0, 0,     0, 0,      0, 0,     220, 1, 0.80, 0.3, 2500, 60, 0,   0.2},
  {VoiceFamily::Demon,    Wave::Saw,      62,   500,  900,  1.0, 0.60, 800,  4, 0.03,  30, 0.35,  0, 0,     900, 1, 0.70, 0,   0,    0,  0,   0.7},
};
// clang-format on

const FamilyVoice& GetFamilyVoice(VoiceFamily family) {
  for (const FamilyVoice& f : FamilyVoices)
    if (f.Family == family) return f;
  return FamilyVoices[0];
}

// The parts of one moment's recipe that differ between the four moments.
struct MomentShape {
  double PitchScale;   // over the voice's pitch
  double LengthScale;  // over one call syllable
  double GlidePower;   // the family's glide raised to this: 0 none, 2 twice as steep
  double AttackMs;     // how hard the voice starts
  int Syllables;       // 0: the call's own count
  double BreathScale;
  double DriveAdd;
  int ClatterTicks;
};

// clang-format off
const MomentShape MomentShapes[4] = {
//  pitch length glide attack syl breath drive ticks
  {1.00, 1.0,   1.0,  12,    0,  1.0,   0,    4},   // the idle call
  {1.12, 1.1,   1.5,  4,     1,  1.6,   0.2,  6},   // the attack: louder, harder, a lunge
  {1.35, 0.55,  0,    3,     1,  1.2,   0.1,  3},   // hit: a high yelp falling fast
  {1.00, 2.2,   2.5,  20,    1,  1.0,   0.1,  10},  // death: long, sinking, then the fall
};
// clang-format on

constexpr double HurtGlide = 0.72;
constexpr double LongestSyllableMs = 1500;

// The throat (or bare tone) of one moment.
void AddVoiceLayers(const FamilyVoice& f, const CreatureVoice& v, const MomentShape& m,
                    CreatureMoment moment, double lengthMs, int syllables,
                    std::vector<Layer>& layers) {
  const double pitch = (f.PitchHz > 0 ? f.PitchHz : 440) * v.PitchScale * m.PitchScale;
  const double glide = moment == CreatureMoment::Hurt ? HurtGlide : std::pow(f.Glide, m.GlidePower);
  const bool dying = moment == CreatureMoment::Death;
  Layer base{.Source = f.Source,
             .LengthMs = lengthMs,
             .FromHz = pitch,
             .ToHz = pitch * glide,
             .Level = f.VoiceLevel,
             .AttackMs = std::min(m.AttackMs, lengthMs / 4),
             .DecayMs = dying ? 0 : lengthMs * 0.8,
             .ReleaseMs = lengthMs * (dying ? 0.6 : 0.35),
             .VibratoHz = f.VibratoHz * (dying ? 0.7 : 1),
             .VibratoDepth = f.VibratoDepth * (dying ? 2 : 1),
             .TremoloHz = f.TremoloHz * (dying ? 0.6 : 1),
             .TremoloDepth = f.TremoloDepth,
             .FmRatio = f.FmRatio,
             .FmIndex = f.FmIndex,
             .Repeats = syllables,
             .RepeatMs = lengthMs * 1.5,
             .RepeatPitch = v.ContourScale,
             .RepeatLevel = 0.9};
  if (f.Formant1Hz > 0)
    AddThroat(layers, base, f.Formant1Hz * v.ColourScale, f.Formant2Hz * v.ColourScale);
  else
    layers.push_back(base);
  if (f.Breath > 0) {
    Layer breath = base;
    breath.Source = Wave::Noise;
    breath.Level = f.Breath * m.BreathScale;
    breath.Filter = FilterKind::BandPass;
    breath.FilterFromHz = f.BreathHz * v.ColourScale;
    breath.FilterToHz = f.BreathHz * v.ColourScale * glide;
    breath.FilterQ = 1.2;
    layers.push_back(breath);
  }
}

// Short struck ticks: bones, mandibles, sparks, armour; a dying kind's fall apart at the end.
void AddClatter(const FamilyVoice& f, const CreatureVoice& v, const MomentShape& m, double startMs,
                std::vector<Layer>& layers) {
  if (f.Clatter <= 0) return;
  layers.push_back(Layer{.Source = Wave::Noise,
                         .StartMs = startMs,
                         .LengthMs = 18,
                         .Level = f.Clatter,
                         .AttackMs = 0.3,
                         .DecayMs = 4,
                         .ReleaseMs = 8,
                         .Filter = FilterKind::BandPass,
                         .FilterFromHz = f.ClatterHz * v.ColourScale,
                         .FilterQ = 5,
                         .Repeats = m.ClatterTicks,
                         .RepeatMs = f.ClatterEveryMs * v.TempoScale,
                         .RepeatJitterMs = f.ClatterEveryMs * 0.6,
                         .RepeatLevel = 0.9,
                         .RepeatPitchJitter = 0.25});
}

void AddShimmer(const FamilyVoice& f, double startMs, std::vector<Layer>& layers) {
  if (f.Shimmer <= 0) return;
  layers.push_back(Layer{.StartMs = startMs,
                         .LengthMs = 180,
                         .FromHz = 2800,
                         .Level = f.Shimmer,
                         .AttackMs = 0.5,
                         .DecayMs = 50,
                         .ReleaseMs = 60,
                         .FmRatio = 3.5,
                         .FmIndex = 0.8,
                         .Repeats = 4,
                         .RepeatMs = 80,
                         .RepeatJitterMs = 40,
                         .RepeatPitch = 1.1,
                         .RepeatPitchJitter = 0.1});
}

// A name-keyed stream for the traits: the same kind sounds the same in every world.
Prng SeedVoiceTraits(const std::string& wav) { return SeedPrng(0, ("voice/" + wav).c_str()); }

bool IsPlainFileName(const std::string& name) {
  return !name.empty() && name.find_first_of("/\\") == std::string::npos &&
         name.find("..") == std::string::npos;
}

}  // namespace

VoiceFamily FindVoiceFamily(const std::string& name, int deathType, int actType) {
  if (const CreatureRow* creature = FindCreatureByName(name)) return creature->Voice;
  if (deathType == 1) return actType > 0 ? VoiceFamily::Caster : VoiceFamily::Zombie;
  if (deathType == 2) return actType > 0 ? VoiceFamily::Warrior : VoiceFamily::Boar;
  return VoiceFamily::Bird;
}

CreatureVoice MakeCreatureVoice(const std::string& wav, VoiceFamily family, int hp) {
  CreatureVoice v{.Wav = wav, .Family = family};
  // 5 hit points (a chicken) is about 0.1, 1000 about 0.6, 40000 and more 1.
  v.Size = std::clamp((std::log10(std::max(hp, 1)) - 0.3) / 4.3, 0.0, 1.0);
  Prng traits = SeedVoiceTraits(wav);
  v.PitchScale = std::pow(2.0, -(v.Size - 0.4) * 1.4) * NextRange(traits, 0.88, 1.14);
  v.TempoScale = NextRange(traits, 0.85, 1.2);
  v.ColourScale = NextRange(traits, 0.88, 1.15);
  v.ContourScale = NextRange(traits, 0.94, 1.06);
  v.ExtraSyllables = NextInt(traits, 0, 1);
  return v;
}

std::vector<CreatureVoice> ListCreatureVoices(const MonsterTable& monsters) {
  // Per Wav, in the order first seen: the name it was first seen with, the smallest hit
  // points and its death and attack types.
  struct Seen {
    std::string Name;
    int Hp = 0, DeathType = 0, ActType = 0;
  };
  std::vector<std::string> order;
  std::map<std::string, Seen> seen;
  for (const MonsterRecord& row : monsters.Rows) {
    const std::string& key = row.Wav;
    if (!IsPlainFileName(key)) continue;
    auto [it, isNew] = seen.try_emplace(key);
    if (isNew) {
      order.push_back(key);
      it->second = {row.MonName, row.Hp, row.Type, row.ActType};
    } else {
      it->second.Hp = std::min(it->second.Hp, row.Hp);
    }
  }
  std::vector<CreatureVoice> voices;
  for (const std::string& key : order) {
    const Seen& s = seen[key];
    voices.push_back(
        MakeCreatureVoice(key, FindVoiceFamily(s.Name, s.DeathType, s.ActType), s.Hp));
  }
  return voices;
}

SoundRecipe MakeCreatureRecipe(const CreatureVoice& voice, CreatureMoment moment) {
  const FamilyVoice& f = GetFamilyVoice(voice.Family);
  const MomentShape& m = MomentShapes[static_cast<int>(moment) - 1];
  const double sizeScale = 0.8 + 0.5 * voice.Size;
  const double syllableMs = std::min(
      std::max(f.CallMs * voice.TempoScale * sizeScale * m.LengthScale, 70.0), LongestSyllableMs);
  const int syllables =
      m.Syllables > 0 ? m.Syllables : f.Syllables + (f.Syllables > 1 ? voice.ExtraSyllables : 0);
  const double voiceMs = syllableMs * (1 + 1.5 * (syllables - 1));
  SoundRecipe r{.Drive = std::min(f.Drive + m.DriveAdd + 0.2 * voice.Size, 1.0)};
  AddVoiceLayers(f, voice, m, moment, syllableMs, syllables, r.Layers);
  double endMs = voiceMs;
  switch (moment) {
    case CreatureMoment::Call:
      AddClatter(f, voice, m, 0, r.Layers);
      AddShimmer(f, syllableMs * 0.3, r.Layers);
      break;
    case CreatureMoment::Attack:
      AddWhoosh(r.Layers, 0, std::min(syllableMs, 300.0), 500, 2200, 0.35);
      AddClatter(f, voice, m, 0, r.Layers);
      AddShimmer(f, 0, r.Layers);
      break;
    case CreatureMoment::Hurt:
      AddThump(r.Layers, 0, 150 * voice.PitchScale, 130, 0.6);
      AddClatter(f, voice, m, 0, r.Layers);
      break;
    case CreatureMoment::Death: {
      // The body lands as the voice dies away; a big kind lands heavier and a bony one falls
      // apart with it.
      const double fallMs = voiceMs * 0.8;
      AddThump(r.Layers, fallMs, 110 - 50 * voice.Size, 260 + 120 * voice.Size, 0.9);
      AddClatter(f, voice, m, fallMs - 40, r.Layers);
      endMs = std::max(endMs, fallMs + 300 + 120 * voice.Size);
      break;
    }
  }
  r.LengthMs = endMs + 40;
  // The great ones boom in their caves.
  if (voice.Size > 0.7) {
    r.EchoMs = 120;
    r.EchoMix = 0.25;
  }
  return r;
}

Sound SynthesizeCreatureSound(const CreatureVoice& voice, CreatureMoment moment, uint64_t seed) {
  return RenderSound(MakeCreatureRecipe(voice, moment), seed,
                     "sound/" + voice.Wav + "-" + std::to_string(static_cast<int>(moment)));
}
