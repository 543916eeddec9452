// sound_synth: renders recipes sample by sample into a double buffer, then saturates, echoes,
// fades and scales it once into 16-bit samples.
#include "sound/sound_synth.h"

#include <algorithm>
#include <cmath>

#include "prng.h"

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double TwoPi = 2 * Pi;

// The whole sound's own fades: the in-fade only hides a layer that starts at full level, the
// out-fade brings a ringing tail to silence instead of cutting it.
constexpr double SoundFadeInMs = 1.5;
constexpr double SoundFadeOutMs = 12;

// Filter coefficients are recomputed this often while a cutoff glides; a tan() a sample would
// cost more than the rest of the layer and nobody hears an 8-sample staircase.
constexpr int FilterUpdateSamples = 8;

constexpr double LoudnessWindowMs = 100;
constexpr double OffsetCutoffHz = 20;

int ToSamples(double ms) { return static_cast<int>(std::lround(ms * SoundSampleRate / 1000)); }

// The correction that rounds off a saw's or square's jump within one sample (polyBLEP); t is
// the phase 0..1, dt the phase step.
double SmoothJump(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

// One sample of a periodic wave at phase t (0..1) with phase step dt.
double SampleWave(Wave wave, double t, double dt) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(TwoPi * t);
    case Wave::Triangle:
      return t < 0.5 ? 4 * t - 1 : 3 - 4 * t;
    case Wave::Saw:
      return 2 * t - 1 - SmoothJump(t, dt);
    case Wave::Square: {
      const double half = t + 0.5 - std::floor(t + 0.5);
      return (t < 0.5 ? 1 : -1) + SmoothJump(t, dt) - SmoothJump(half, dt);
    }
    case Wave::Noise:
      break;
  }
  return 0;
}

// A state-variable filter in the trapezoidal form (stable whatever the cutoff and Q).
struct SvFilter {
  double A1 = 0, A2 = 0, A3 = 0, K = 1;
  double Ic1 = 0, Ic2 = 0;
};

void TuneFilter(SvFilter& f, double cutoffHz, double q) {
  cutoffHz = std::clamp(cutoffHz, 20.0, 0.45 * SoundSampleRate);
  const double g = std::tan(Pi * cutoffHz / SoundSampleRate);
  f.K = 1 / std::max(q, 0.1);
  f.A1 = 1 / (1 + g * (g + f.K));
  f.A2 = g * f.A1;
  f.A3 = g * f.A2;
}

double RunFilter(SvFilter& f, FilterKind kind, double x) {
  const double v3 = x - f.Ic2;
  const double v1 = f.A1 * f.Ic1 + f.A2 * v3;
  const double v2 = f.Ic2 + f.A2 * f.Ic1 + f.A3 * v3;
  f.Ic1 = 2 * v1 - f.Ic1;
  f.Ic2 = 2 * v2 - f.Ic2;
  switch (kind) {
    case FilterKind::LowPass:
      return v2;
    case FilterKind::BandPass:
      return f.K * v1;  // unity gain at the centre, whatever the Q
    case FilterKind::HighPass:
      return x - f.K * v1 - v2;
    case FilterKind::None:
      break;
  }
  return x;
}

// One sounding of a layer: where it starts, its pitch factor and its level.
struct Strike {
  double StartMs, Pitch, Level;
};

// Adds one strike of the layer into wave.
void AddStrike(const Layer& layer, const Strike& strike, Prng& noise, std::vector<double>& wave) {
  const int start = ToSamples(strike.StartMs);
  const int count = std::max(ToSamples(layer.LengthMs), 1);
  const int attack = std::max(ToSamples(layer.AttackMs), 1);
  const int release = std::clamp(ToSamples(layer.ReleaseMs), 1, count);
  const double decayStep =
      layer.DecayMs > 0 ? std::exp(-1000.0 / (layer.DecayMs * SoundSampleRate)) : 1;
  const double fromHz = layer.FromHz * strike.Pitch;
  const double toHz = (layer.ToHz > 0 ? layer.ToHz : layer.FromHz) * strike.Pitch;
  const double glideStep = std::pow(toHz / fromHz, 1.0 / count);
  const double filterFrom = layer.FilterFromHz * strike.Pitch;
  const double filterTo =
      (layer.FilterToHz > 0 ? layer.FilterToHz : layer.FilterFromHz) * strike.Pitch;
  SvFilter filter;
  double hz = fromHz, phase = 0, modPhase = 0, decay = 1;
  const int end = std::min(start + count, static_cast<int>(wave.size()));
  for (int i = std::max(start, 0); i < end; ++i) {
    const int n = i - start;
    const double seconds = static_cast<double>(n) / SoundSampleRate;
    if (layer.Filter != FilterKind::None && n % FilterUpdateSamples == 0)
      TuneFilter(filter,
                 filterFrom * std::pow(filterTo / filterFrom, static_cast<double>(n) / count),
                 layer.FilterQ);
    double sample;
    if (layer.Source == Wave::Noise) {
      sample = NextRange(noise, -1, 1);
    } else {
      double step = hz / SoundSampleRate;
      if (layer.VibratoDepth > 0)
        step *= 1 + layer.VibratoDepth * std::sin(TwoPi * layer.VibratoHz * seconds);
      double t = phase;
      if (layer.FmIndex > 0) {
        t += layer.FmIndex * std::sin(TwoPi * modPhase) / TwoPi;
        t -= std::floor(t);
        modPhase += step * layer.FmRatio;
        modPhase -= std::floor(modPhase);
      }
      sample = SampleWave(layer.Source, t, step);
      phase += step;
      phase -= std::floor(phase);
      hz *= glideStep;
    }
    if (layer.Filter != FilterKind::None) sample = RunFilter(filter, layer.Filter, sample);
    double level = strike.Level * decay * std::min(1.0, static_cast<double>(n) / attack) *
                   std::min(1.0, static_cast<double>(count - 1 - n) / release);
    if (layer.TremoloDepth > 0)
      level *= 1 - layer.TremoloDepth * (0.5 - 0.5 * std::cos(TwoPi * layer.TremoloHz * seconds));
    wave[static_cast<size_t>(i)] += level * sample;
    decay *= decayStep;
  }
}

// Every strike of a layer: the repeats with their random offsets drawn in order.
void AddLayer(const Layer& layer, Prng& prng, std::vector<double>& wave) {
  double pitch = 1, level = layer.Level;
  for (int r = 0; r < std::max(layer.Repeats, 1); ++r) {
    const double jitterMs = layer.RepeatJitterMs > 0 ? NextRange(prng, 0, layer.RepeatJitterMs) : 0;
    const double pitchJitter =
        layer.RepeatPitchJitter > 0 ? NextRange(prng, -1, 1) * layer.RepeatPitchJitter : 0;
    AddStrike(layer,
              {layer.StartMs + r * layer.RepeatMs + jitterMs, pitch * (1 + pitchJitter), level},
              prng, wave);
    pitch *= layer.RepeatPitch;
    level *= layer.RepeatLevel;
  }
}

double FindPeak(const std::vector<double>& wave) {
  double peak = 0;
  for (double x : wave) peak = std::max(peak, std::fabs(x));
  return peak;
}

// Soft saturation that keeps the peak where it was: quiet parts grow, loud ones round off.
void Saturate(std::vector<double>& wave, double drive) {
  const double peak = FindPeak(wave);
  if (drive <= 0 || peak <= 0) return;
  const double gain = 1 + 5 * drive;
  const double norm = 1 / std::tanh(gain);
  for (double& x : wave) x = std::tanh(gain * x / peak) * norm * peak;
}

void AddEcho(std::vector<double>& wave, double delayMs, double feedback) {
  const int delay = ToSamples(delayMs);
  if (delay <= 0 || feedback <= 0) return;
  for (size_t i = static_cast<size_t>(delay); i < wave.size(); ++i)
    wave[i] += feedback * wave[i - static_cast<size_t>(delay)];
}

// Raised-cosine fades to exact silence at both ends.
void FadeEnds(std::vector<double>& wave) {
  const int count = static_cast<int>(wave.size());
  const int fadeIn = std::min(ToSamples(SoundFadeInMs), count / 2);
  const int fadeOut = std::min(ToSamples(SoundFadeOutMs), count / 2);
  for (int i = 0; i < fadeIn; ++i)
    wave[static_cast<size_t>(i)] *= 0.5 - 0.5 * std::cos(Pi * i / fadeIn);
  for (int i = 0; i < fadeOut; ++i)
    wave[static_cast<size_t>(count - 1 - i)] *= 0.5 - 0.5 * std::cos(Pi * i / fadeOut);
}

// The RMS of the loudest LoudnessWindowMs of the wave: how loud it strikes the ear, where the
// peak alone would let a dense roar sound far louder than a sharp clink of the same peak.
double FindLoudestRms(const std::vector<double>& wave) {
  const size_t window = std::min(wave.size(), static_cast<size_t>(ToSamples(LoudnessWindowMs)));
  double sum = 0, loudest = 0;
  for (size_t i = 0; i < wave.size(); ++i) {
    sum += wave[i] * wave[i];
    if (i >= window) sum -= wave[i - window] * wave[i - window];
    loudest = std::max(loudest, sum);
  }
  return window > 0 ? std::sqrt(std::max(loudest, 0.0) / static_cast<double>(window)) : 0;
}

// Takes out any offset the saturation left, which would thump when a sound starts.
void RemoveOffset(std::vector<double>& wave) {
  const double pole = std::exp(-2 * Pi * OffsetCutoffHz / SoundSampleRate);
  double lastIn = 0, lastOut = 0;
  for (double& x : wave) {
    const double out = x - lastIn + pole * lastOut;
    lastIn = x;
    lastOut = out;
    x = out;
  }
}

Sound ScaleToSound(const std::vector<double>& wave, double loudness) {
  const double peak = FindPeak(wave), rms = FindLoudestRms(wave);
  const double scale =
      peak > 0 ? loudness * 32767 * std::min(SoundPeak / peak, SoundLoudestRms / rms) : 0;
  Sound sound;
  sound.SampleRate = SoundSampleRate;
  sound.Samples.reserve(wave.size());
  for (double x : wave) sound.Samples.push_back(static_cast<int16_t>(std::lround(x * scale)));
  return sound;
}

}  // namespace

Sound RenderSound(const SoundRecipe& recipe, uint64_t seed, const std::string& topic) {
  Prng prng = SeedPrng(seed, topic.c_str());
  std::vector<double> wave(static_cast<size_t>(std::max(ToSamples(recipe.LengthMs), 2)));
  for (const Layer& layer : recipe.Layers) AddLayer(layer, prng, wave);
  Saturate(wave, recipe.Drive);
  AddEcho(wave, recipe.EchoMs, std::min(recipe.EchoMix, 0.6));
  RemoveOffset(wave);
  FadeEnds(wave);
  return ScaleToSound(wave, std::clamp(recipe.Loudness, 0.1, 1.0));
}

void AddBell(std::vector<Layer>& layers, double startMs, double hz, double decayMs, double level) {
  // The partials of a small bell or a struck blade; their exact ratios keep them from fusing
  // into a plain tone, which is what makes it sound like metal.
  constexpr double Ratios[] = {1, 2.32, 4.25, 6.63};
  constexpr double Levels[] = {1, 0.55, 0.3, 0.15};
  for (int k = 0; k < 4; ++k)
    layers.push_back(Layer{.StartMs = startMs,
                           .LengthMs = decayMs * 4,
                           .FromHz = hz * Ratios[k],
                           .Level = level * Levels[k],
                           .AttackMs = 0.5,
                           .DecayMs = decayMs / (1 + k),
                           .ReleaseMs = decayMs});
}

void AddThump(std::vector<Layer>& layers, double startMs, double hz, double lengthMs,
              double level) {
  layers.push_back(Layer{.StartMs = startMs,
                         .LengthMs = lengthMs,
                         .FromHz = hz,
                         .ToHz = hz / 2,
                         .Level = level,
                         .AttackMs = 1,
                         .DecayMs = lengthMs / 3,
                         .ReleaseMs = lengthMs / 3});
  layers.push_back(Layer{.Source = Wave::Noise,
                         .StartMs = startMs,
                         .LengthMs = lengthMs * 0.6,
                         .Level = level * 0.8,
                         .AttackMs = 0.5,
                         .DecayMs = lengthMs / 8,
                         .ReleaseMs = lengthMs / 6,
                         .Filter = FilterKind::LowPass,
                         .FilterFromHz = hz * 6,
                         .FilterToHz = hz * 2});
}

void AddWhoosh(std::vector<Layer>& layers, double startMs, double lengthMs, double fromHz,
               double toHz, double level) {
  layers.push_back(Layer{.Source = Wave::Noise,
                         .StartMs = startMs,
                         .LengthMs = lengthMs,
                         .Level = level,
                         .AttackMs = lengthMs * 0.45,
                         .ReleaseMs = lengthMs * 0.5,
                         .Filter = FilterKind::BandPass,
                         .FilterFromHz = fromHz,
                         .FilterToHz = toHz,
                         .FilterQ = 1.6});
}

void AddThroat(std::vector<Layer>& layers, const Layer& base, double formant1Hz,
               double formant2Hz) {
  Layer body = base, first = base, second = base;
  body.Filter = FilterKind::LowPass;
  body.FilterFromHz = body.FilterToHz = formant1Hz * 0.6;
  body.Level = base.Level * 0.5;
  first.Filter = second.Filter = FilterKind::BandPass;
  first.FilterFromHz = first.FilterToHz = formant1Hz;
  first.FilterQ = 4;
  second.FilterFromHz = second.FilterToHz = formant2Hz;
  second.FilterQ = 5;
  second.Level = base.Level * 0.6;
  layers.push_back(body);
  layers.push_back(first);
  layers.push_back(second);
}
