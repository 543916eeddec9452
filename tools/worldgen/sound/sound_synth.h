// sound_synth: the toolkit every generated sound is made with — oscillators, noise, envelopes,
// filters and a small room — driven by plain recipes; the same recipe and seed always give the
// same samples.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "output/wav_writer.h"

constexpr int SoundSampleRate = 22050;

// Every sound is scaled so that its loudest tenth of a second has this RMS, unless that would
// put its loudest sample above SoundPeak (both times its recipe's Loudness): all sounds share
// one loudness by ear, and none is ever clipped.
constexpr double SoundLoudestRms = 0.16;
constexpr double SoundPeak = 0.7;

// What a layer sounds from. The saw and square are band-limited at their edges, so high
// pitches do not whistle with aliases at our low sample rate.
enum class Wave { Sine, Triangle, Saw, Square, Noise };

// The filter a layer goes through (a state-variable filter, stable at any cutoff).
enum class FilterKind { None, LowPass, BandPass, HighPass };

// One voice of a sound: a source with a pitch glide, through a filter, under an envelope.
// Times are milliseconds from the sound's start; a zero "To" value means "no glide" (= From).
// The envelope rises over AttackMs, falls by 1/e every DecayMs (0: holds), and ends with a
// ReleaseMs fade at StartMs + LengthMs, so no layer ever starts or stops with a click.
struct Layer {
  Wave Source = Wave::Sine;
  double StartMs = 0, LengthMs = 100;
  double FromHz = 440, ToHz = 0;  // pitch, gliding exponentially (unused by Noise)
  double Level = 1;
  double AttackMs = 2, DecayMs = 0, ReleaseMs = 10;
  double VibratoHz = 0, VibratoDepth = 0;  // depth as a fraction of the pitch
  double TremoloHz = 0, TremoloDepth = 0;  // depth 0..1 of the level
  double FmRatio = 0, FmIndex = 0;         // a sine modulator at FmRatio x pitch: bells, metal
  FilterKind Filter = FilterKind::None;
  double FilterFromHz = 1000, FilterToHz = 0, FilterQ = 0.7;
  // The layer sounds Repeats times, every RepeatMs (plus up to RepeatJitterMs at random); each
  // repeat's pitch and filter are RepeatPitch times, and its level RepeatLevel times, the last
  // one's, with up to RepeatPitchJitter (a fraction) of random pitch: footfalls, clucks, coins.
  int Repeats = 1;
  double RepeatMs = 0, RepeatJitterMs = 0;
  double RepeatPitch = 1, RepeatLevel = 1, RepeatPitchJitter = 0;
};

// A whole sound: its layers mixed, then saturated, given a room, faded at both ends and
// scaled to the common peak.
struct SoundRecipe {
  double LengthMs = 200;
  std::vector<Layer> Layers = {};
  double Drive = 0;     // soft saturation before scaling, 0 none .. 1 heavy: grit for roars
  double EchoMs = 0;    // one feedback echo this far back, 0 none: a cave or a spell's bloom
  double EchoMix = 0;   // its feedback, 0..0.6
  double Loudness = 1;  // 0.1..1 times the common loudness: footsteps sit lower
};

// Renders the recipe; the noise and the random parts of repeats come from the stream of
// (seed, topic), so two sounds with different topics never share their noise. The first and
// last samples are silent; the loudness is as SoundLoudestRms and SoundPeak say.
Sound RenderSound(const SoundRecipe& recipe, uint64_t seed, const std::string& topic);

// ---- Recipe helpers: the shapes many recipes share -------------------------------------------

// A struck metal or glass body at pitch hz: four inharmonic partials, the higher dying faster.
void AddBell(std::vector<Layer>& layers, double startMs, double hz, double decayMs, double level);

// A body landing or a blow connecting: a sine dropping from hz to half of it under a burst of
// low noise.
void AddThump(std::vector<Layer>& layers, double startMs, double hz, double lengthMs, double level);

// Air pushed past the ear: band-passed noise sweeping fromHz -> toHz, swelling to its middle.
void AddWhoosh(std::vector<Layer>& layers, double startMs, double lengthMs, double fromHz,
               double toHz, double level);

// A throat: copies of base (a saw with its pitch, envelope and vibrato) through the two vowel
// resonances formant1Hz and formant2Hz, over the low body of the same voice.
void AddThroat(std::vector<Layer>& layers, const Layer& base, double formant1Hz, double formant2Hz);
