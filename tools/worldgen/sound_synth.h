// sound_synth: short synthesized sound effects; the same seed always gives the same samples.
#pragma once
#include <cstdint>

#include "wav_writer.h"

constexpr int SoundSampleRate = 22050;

// Every sound is scaled so that its loudest sample sits at this fraction of full scale: all
// sounds share one loudness and none is ever clipped.
constexpr double SoundPeak = 0.7;

// The interface clicks, about 60 ms of a soft wooden tick: variant 1 ("Sound/按键1.wav", the
// menu) is a bright bamboo tick, variant 2 ("Sound/按键2.wav", the panel buttons) a lower and
// softer one. Needs variant 1 or 2.
Sound SynthesizeClick(int variant, uint64_t seed);
