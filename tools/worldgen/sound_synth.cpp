// sound_synth: struck-wood ticks as a few damped inharmonic partials over a brief noise contact.
#include "sound_synth.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "prng.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

// One mode of the struck piece: frequency as a multiple of the pitch, starting level, and the
// time in which it falls to 1/e. Higher modes die faster, which is what makes wood sound dry.
struct Partial {
  double Ratio, Level, DecayMs;
};

struct ClickRecipe {
  double PitchHz;
  double LengthMs;
  Partial Partials[3];
  double NoiseLevel;  // the contact of the strike, a filtered noise burst of about a millisecond
  const char* Topic;  // the random stream of the noise
};

// The partial ratios of a free bar (1 : 2.76 : 5.40), the shape of a bamboo slat or wood block.
const ClickRecipe ClickRecipes[2] = {
    {1480, 55, {{1.0, 1.0, 11}, {2.76, 0.40, 5}, {5.40, 0.15, 2.5}}, 0.35, "sound/click1"},
    {1040, 70, {{1.0, 1.0, 14}, {2.76, 0.28, 6}, {5.40, 0.08, 3}}, 0.25, "sound/click2"},
};

constexpr double AttackMs = 0.25;  // a hard start would add a click of its own
constexpr double FadeMs = 8;       // the tail is brought to silence, never cut
constexpr double NoiseDecayMs = 0.6;

std::vector<double> RenderClick(const ClickRecipe& recipe, uint64_t seed) {
  const int count = static_cast<int>(std::lround(recipe.LengthMs * SoundSampleRate / 1000));
  const int fadeCount = static_cast<int>(std::lround(FadeMs * SoundSampleRate / 1000));
  Prng prng = SeedPrng(seed, recipe.Topic);
  std::vector<double> wave(static_cast<size_t>(count));
  double noise = 0;
  for (int i = 0; i < count; ++i) {
    const double seconds = static_cast<double>(i) / SoundSampleRate;
    const double ms = seconds * 1000;
    double tone = 0;
    for (const Partial& p : recipe.Partials)
      tone += p.Level * std::exp(-ms / p.DecayMs) *
              std::sin(2 * Pi * recipe.PitchHz * p.Ratio * seconds);
    noise += 0.5 * (NextRange(prng, -1, 1) - noise);  // one-pole low-pass: a soft, not hissy tap
    const double contact = recipe.NoiseLevel * std::exp(-ms / NoiseDecayMs) * noise;
    double level = 1 - std::exp(-ms / AttackMs);
    if (i >= count - fadeCount) level *= static_cast<double>(count - 1 - i) / (fadeCount - 1);
    wave[static_cast<size_t>(i)] = level * (tone + contact);
  }
  return wave;
}

Sound ToSound(const std::vector<double>& wave) {
  double peak = 0;
  for (double x : wave) peak = std::max(peak, std::fabs(x));
  const double scale = peak > 0 ? SoundPeak * 32767 / peak : 0;
  Sound sound;
  sound.SampleRate = SoundSampleRate;
  sound.Samples.reserve(wave.size());
  for (double x : wave) sound.Samples.push_back(static_cast<int16_t>(std::lround(x * scale)));
  return sound;
}

}  // namespace

Sound SynthesizeClick(int variant, uint64_t seed) {
  return ToSound(RenderClick(ClickRecipes[variant == 2 ? 1 : 0], seed));
}
