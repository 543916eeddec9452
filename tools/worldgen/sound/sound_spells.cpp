// sound_spells: magic sounds are tonal and roomy (bells, sweeps, echoes) where blows are dry,
// so a player tells a spell from a swing without looking.
#include "sound/sound_spells.h"

namespace {

// A soft bell note: a sine with a touch of its octave (FM at ratio 2), warm rather than sharp.
Layer MakeBellNote(double startMs, double lengthMs, double hz, double level) {
  // Both decay and release are a third of the length. For the 380 ms fallback chime that gives
  // about a 127 ms decay time constant and a 127 ms fade at the end. FM at index 0.6 and ratio 2
  // bends the phase of a sine by its own octave, which adds the soft upper partial.
  return Layer{.StartMs = startMs,
               .LengthMs = lengthMs,
               .FromHz = hz,
               .Level = level,
               .AttackMs = 3,
               .DecayMs = lengthMs / 3,
               .ReleaseMs = lengthMs / 3,
               .FmRatio = 2,
               .FmIndex = 0.6};
}

// High twinkles at random moments: the sparkle of magic.
Layer MakeSparkles(double startMs, double hz, int count, double everyMs, double level) {
  // Sets up count strikes, everyMs apart, each delayed by a random 0 to 0.6·everyMs and pitched by
  // a random factor of 1±0.25. These random values are drawn from the render's single generator in
  // layer order.
  return Layer{.StartMs = startMs,
               .LengthMs = 160,
               .FromHz = hz,
               .Level = level,
               .AttackMs = 0.5,
               .DecayMs = 45,
               .ReleaseMs = 60,
               .FmRatio = 3.5,
               .FmIndex = 0.8,
               .Repeats = count,
               .RepeatMs = everyMs,
               .RepeatJitterMs = everyMs * 0.6,
               .RepeatPitchJitter = 0.25};
}

// Level-up: a rising major arpeggio ending in a held chord, with sparkles over it.
SoundRecipe MakeLevelUpRecipe() {
  // The echo feeds 0.3 of the wave back every 120 ms. RenderSound caps that mix at 0.6.
  SoundRecipe r{.LengthMs = 1500, .EchoMs = 120, .EchoMix = 0.3};
  // C5, E5, G5, C6, E6.
  const double notes[] = {523.3, 659.3, 784.0, 1046.5, 1318.5};
  for (int k = 0; k < 5; ++k) {
    // Each note starts 75 ms after the one before and is 75 ms shorter, so all five end together
    // at 1100 ms. For example, the fifth starts at 300 ms, lasts 800 ms and ends at 1100 ms. That
    // leaves 400 ms of echo tail.
    Layer note = MakeBellNote(75.0 * k, 1100 - 75.0 * k, notes[k], 0.5);
    // Tremolo at depth 0.15 dips each note's level to 0.85 six times a second.
    note.TremoloHz = 6;
    note.TremoloDepth = 0.15;
    r.Layers.push_back(note);
  }
  // The nine sparkles start at 300 + 90·k ms plus up to 54 ms of jitter, so the last ends by 1234
  // ms. Because every layer draws from one generator in order, moving this push changes the random
  // values after it.
  r.Layers.push_back(MakeSparkles(300, 3400, 9, 90, 0.18));
  return r;
}

// Teleport: a shimmering sweep climbing out of hearing, air rushing in behind it.
SoundRecipe MakeTeleportRecipe() {
  // The first two layers glide geometrically, so the pitch climbs evenly in musical steps rather
  // than in Hz.
  SoundRecipe r{.LengthMs = 1300, .EchoMs = 90, .EchoMix = 0.3};
  // The second layer runs at exactly 1.5 times the first (375→2400 against 250→1600), so the two
  // stay a fifth apart through the sweep. The noise band's centre climbs with them from 800 to
  // 5000 Hz.
  r.Layers = {
      Layer{.LengthMs = 950,
            .FromHz = 250,
            .ToHz = 1600,
            .Level = 0.6,
            .AttackMs = 150,
            .ReleaseMs = 350,
            .VibratoHz = 12,
            .VibratoDepth = 0.03,
            .FmRatio = 1.5,
            .FmIndex = 1.2},
      Layer{.StartMs = 60,
            .LengthMs = 900,
            .FromHz = 375,
            .ToHz = 2400,
            .Level = 0.35,
            .AttackMs = 150,
            .ReleaseMs = 350,
            .VibratoHz = 9,
            .VibratoDepth = 0.02},
      Layer{.Source = Wave::Noise,
            .LengthMs = 1000,
            .Level = 0.5,
            .AttackMs = 300,
            .ReleaseMs = 450,
            .Filter = FilterKind::BandPass,
            .FilterFromHz = 800,
            .FilterToHz = 5000,
            .FilterQ = 2},
  };
  // The sparkles start at 700 ms, while the sweep is fading, and come four times, roughly every 70
  // ms.
  r.Layers.push_back(MakeSparkles(700, 2600, 4, 70, 0.25));
  return r;
}

// Transformation: a deep swell opening up, a beast's growl rising through it.
SoundRecipe MakeTransformRecipe() {
  // A drive of 0.4 means Saturate uses a gain of 1 + 5·0.4 = 3 before the tanh.
  SoundRecipe r{.LengthMs = 1350, .Drive = 0.4, .EchoMs = 130, .EchoMix = 0.25};
  // An octave rise (55→110 Hz) under a low-pass that opens from 300 to 1200 Hz. The 500 ms attack
  // makes this layer the slow swell.
  r.Layers.push_back(Layer{.Source = Wave::Saw,
                           .LengthMs = 1150,
                           .FromHz = 55,
                           .ToHz = 110,
                           .Level = 0.8,
                           .AttackMs = 500,
                           .ReleaseMs = 400,
                           .Filter = FilterKind::LowPass,
                           .FilterFromHz = 300,
                           .FilterToHz = 1200,
                           .FilterQ = 2});
  // This adds band-pass noise (Q 1.6) from 200 to 1000 ms, sweeping 300→2000 Hz, with a 360 ms
  // attack and a 400 ms release.
  AddWhoosh(r.Layers, 200, 800, 300, 2000, 0.6);
  // AddThroat turns this falling saw into three copies. One is low-passed at 300 Hz at half level.
  // The others are band-passed at 500 Hz (Q 4) and 900 Hz (Q 5, at 0.6 level). The 25 Hz tremolo
  // at depth 0.4 gives the growl its flutter.
  AddThroat(r.Layers,
            Layer{.Source = Wave::Saw,
                  .StartMs = 500,
                  .LengthMs = 750,
                  .FromHz = 90,
                  .ToHz = 70,
                  .Level = 0.7,
                  .AttackMs = 120,
                  .ReleaseMs = 300,
                  .TremoloHz = 25,
                  .TremoloDepth = 0.4},
            500, 900);
  return r;
}

// Poison: a hiss with sick bubbles and a sour, beating drone.
SoundRecipe MakePoisonRecipe() {
  // With no drive and no echo, the sound stays dry, which is unusual among the spells.
  SoundRecipe r{.LengthMs = 850};
  // The hiss's high-pass cutoff falls from 4000 to 2500 Hz, letting more of the noise through as
  // it fades. The bubbles are eight 60 ms sine chirps rising 250→600 Hz, one every 70 ms plus up
  // to 40 ms, each pitched randomly by ±35%. The two triangle drones at 330 and 349 Hz lie 19 Hz
  // apart, so they beat about 19 times a second.
  r.Layers = {
      Layer{.Source = Wave::Noise,
            .LengthMs = 550,
            .Level = 0.5,
            .AttackMs = 40,
            .DecayMs = 250,
            .ReleaseMs = 150,
            .Filter = FilterKind::HighPass,
            .FilterFromHz = 4000,
            .FilterToHz = 2500},
      Layer{.LengthMs = 60,
            .FromHz = 250,
            .ToHz = 600,
            .Level = 0.5,
            .AttackMs = 2,
            .DecayMs = 20,
            .ReleaseMs = 20,
            .Repeats = 8,
            .RepeatMs = 70,
            .RepeatJitterMs = 40,
            .RepeatPitchJitter = 0.35},
      Layer{.Source = Wave::Triangle,
            .LengthMs = 750,
            .FromHz = 330,
            .Level = 0.25,
            .AttackMs = 100,
            .ReleaseMs = 300,
            .VibratoHz = 4,
            .VibratoDepth = 0.01},
      Layer{.Source = Wave::Triangle,
            .LengthMs = 750,
            .FromHz = 349,
            .Level = 0.25,
            .AttackMs = 100,
            .ReleaseMs = 300,
            .VibratoHz = 3,
            .VibratoDepth = 0.01},
  };
  return r;
}

// The spirit's magic: a rising run of twinkles over a soft held note.
SoundRecipe MakeSpiritMagicRecipe() {
  // The seven twinkles come every 70 ms, each 1.08 times higher and 0.92 times as loud as the one
  // before. The seventh starts at 420 ms at about 2100·1.587 ≈ 3333 Hz and 0.5·0.606 ≈ 0.30 level.
  // The held note is C6.
  SoundRecipe r{.LengthMs = 820, .EchoMs = 80, .EchoMix = 0.3};
  r.Layers = {
      Layer{.LengthMs = 250,
            .FromHz = 2100,
            .Level = 0.5,
            .AttackMs = 0.5,
            .DecayMs = 70,
            .ReleaseMs = 80,
            .FmRatio = 3.5,
            .FmIndex = 0.8,
            .Repeats = 7,
            .RepeatMs = 70,
            .RepeatPitch = 1.08,
            .RepeatLevel = 0.92},
      Layer{.LengthMs = 650,
            .FromHz = 1046.5,
            .Level = 0.25,
            .AttackMs = 100,
            .ReleaseMs = 300,
            .VibratoHz = 6,
            .VibratoDepth = 0.008},
  };
  return r;
}

// The corpse-raising curse: two low voices beating against each other, a whisper, then bones.
SoundRecipe MakeCorpseSpellRecipe() {
  // The saws at 73.4 and 77.8 Hz are about 4.4 Hz apart, so their sum swells and fades about four
  // times a second. Their low-pass stays at 500 Hz because FilterToHz is left at zero.
  SoundRecipe r{.LengthMs = 1300, .EchoMs = 150, .EchoMix = 0.3};
  for (double hz : {73.4, 77.8})
    r.Layers.push_back(Layer{.Source = Wave::Saw,
                             .LengthMs = 1050,
                             .FromHz = hz,
                             .Level = 0.6,
                             .AttackMs = 200,
                             .ReleaseMs = 400,
                             .Filter = FilterKind::LowPass,
                             .FilterFromHz = 500,
                             .FilterQ = 3});
  // The whisper is narrow band-pass noise (Q 6) whose centre sinks from 1200 to 800 Hz, chopped by
  // a 7 Hz tremolo that dips it to 0.4.
  r.Layers.push_back(Layer{.Source = Wave::Noise,
                           .LengthMs = 900,
                           .Level = 0.6,
                           .AttackMs = 200,
                           .ReleaseMs = 400,
                           .TremoloHz = 7,
                           .TremoloDepth = 0.6,
                           .Filter = FilterKind::BandPass,
                           .FilterFromHz = 1200,
                           .FilterToHz = 800,
                           .FilterQ = 6});
  // Ten 20 ms clicks from 500 ms, one every 45 ms plus up to 25 ms, each 0.93 of the last. On a
  // noise layer, the ±20% pitch jitter only moves the 2200 Hz band centre, because the filter
  // cutoff is scaled by the strike's pitch.
  r.Layers.push_back(Layer{.Source = Wave::Noise,
                           .StartMs = 500,
                           .LengthMs = 20,
                           .Level = 0.7,
                           .AttackMs = 0.3,
                           .DecayMs = 5,
                           .ReleaseMs = 8,
                           .Filter = FilterKind::BandPass,
                           .FilterFromHz = 2200,
                           .FilterQ = 5,
                           .Repeats = 10,
                           .RepeatMs = 45,
                           .RepeatJitterMs = 25,
                           .RepeatLevel = 0.93,
                           .RepeatPitchJitter = 0.2});
  return r;
}

// The sword wave: a hard, rising cut through the air and a ring that falls after it.
SoundRecipe MakeSkySlashRecipe() {
  // This one has a shorter and weaker echo than the other spells.
  SoundRecipe r{.LengthMs = 680, .EchoMs = 70, .EchoMix = 0.2};
  // The full-level whoosh sweeps 800→5000 Hz over the first 320 ms. It peaks near 144 ms, just
  // before the ring begins.
  AddWhoosh(r.Layers, 0, 320, 800, 5000, 1);
  // The ring falls an octave, 1400→700 Hz. FM at ratio 2.41 and index 2 adds sidebands that are
  // not whole multiples of the carrier, which makes it sound metallic rather than tonal.
  r.Layers.push_back(Layer{.StartMs = 150,
                           .LengthMs = 480,
                           .FromHz = 1400,
                           .ToHz = 700,
                           .Level = 0.5,
                           .AttackMs = 2,
                           .DecayMs = 150,
                           .ReleaseMs = 150,
                           .FmRatio = 2.41,
                           .FmIndex = 2});
  return r;
}

// The mind shield: a hum rising a fifth as it forms, and a glassy ring when it closes.
SoundRecipe MakeMindShieldRecipe() {
  // Both hums start together and reach full level after 200 ms.
  SoundRecipe r{.LengthMs = 1200, .EchoMs = 110, .EchoMix = 0.3};
  // Both hums rise by the same factor of 1.5 (220→330 and 330→495), so they stay a fifth apart
  // while each climbs a fifth. The faint noise above 6000 Hz adds air.
  r.Layers = {
      Layer{.LengthMs = 1050,
            .FromHz = 220,
            .ToHz = 330,
            .Level = 0.6,
            .AttackMs = 200,
            .ReleaseMs = 350,
            .TremoloHz = 5,
            .TremoloDepth = 0.2},
      Layer{.LengthMs = 1050,
            .FromHz = 330,
            .ToHz = 495,
            .Level = 0.4,
            .AttackMs = 200,
            .ReleaseMs = 350,
            .TremoloHz = 5,
            .TremoloDepth = 0.2},
      Layer{.Source = Wave::Noise,
            .LengthMs = 900,
            .Level = 0.1,
            .AttackMs = 300,
            .ReleaseMs = 400,
            .Filter = FilterKind::HighPass,
            .FilterFromHz = 6000},
  };
  // The bell starts at 150 ms with partials at 1760, about 4083, 7480 and about 11669 Hz. Each
  // partial lasts 1000 ms, with shorter decays for the higher ones.
  AddBell(r.Layers, 150, 1760, 250, 0.4);
  return r;
}

// Lightning: the crack, the zap of the bolt, a few spits, and thunder rolling after.
SoundRecipe MakeThunderRecipe() {
  // A drive of 0.3 gives a saturation gain of 2.5. Layer levels are only relative: ScaleToSound
  // rescales the whole mix by its peak and its loudest RMS, so the rumble's 1.4 just sets its
  // share.
  SoundRecipe r{.LengthMs = 1450, .Drive = 0.3};
  // The crack and the zap are both gone within about 160 ms. The rumble runs from 60 to 1410 ms
  // with its low-pass falling 400→150 Hz, and its 9 Hz tremolo dips it to 0.6. The six 12 ms spits
  // start from 20 ms, one every 35 ms plus up to 30 ms, each 0.85 of the last.
  r.Layers = {
      Layer{.Source = Wave::Noise,
            .LengthMs = 130,
            .Level = 1,
            .AttackMs = 0.5,
            .DecayMs = 25,
            .ReleaseMs = 40,
            .Filter = FilterKind::HighPass,
            .FilterFromHz = 2000},
      Layer{.Source = Wave::Saw,
            .LengthMs = 160,
            .FromHz = 1200,
            .ToHz = 300,
            .Level = 0.4,
            .AttackMs = 1,
            .DecayMs = 40,
            .ReleaseMs = 40,
            .Filter = FilterKind::BandPass,
            .FilterFromHz = 1500,
            .FilterQ = 1},
      Layer{.Source = Wave::Noise,
            .StartMs = 60,
            .LengthMs = 1350,
            .Level = 1.4,
            .AttackMs = 40,
            .DecayMs = 400,
            .ReleaseMs = 500,
            .TremoloHz = 9,
            .TremoloDepth = 0.4,
            .Filter = FilterKind::LowPass,
            .FilterFromHz = 400,
            .FilterToHz = 150},
      Layer{.Source = Wave::Noise,
            .StartMs = 20,
            .LengthMs = 12,
            .Level = 0.5,
            .AttackMs = 0.3,
            .DecayMs = 3,
            .ReleaseMs = 5,
            .Filter = FilterKind::BandPass,
            .FilterFromHz = 3000,
            .Repeats = 6,
            .RepeatMs = 35,
            .RepeatJitterMs = 30,
            .RepeatLevel = 0.85},
  };
  return r;
}

// The angry stone: rocks tumbling over a rumble.
SoundRecipe MakeRageStoneRecipe() {
  // Drive 0.3 rounds off the stacked thumps.
  SoundRecipe r{.LengthMs = 950, .Drive = 0.3};
  r.Layers.push_back(Layer{.Source = Wave::Noise,
                           .LengthMs = 850,
                           .Level = 0.8,
                           .AttackMs = 80,
                           .DecayMs = 350,
                           .ReleaseMs = 300,
                           .Filter = FilterKind::LowPass,
                           .FilterFromHz = 250});
  // The thumps land at 0, 180 and 330 ms with levels 1, 0.8 and 0.6. Each is a sine falling an
  // octave plus a burst of low-passed noise.
  const double at[] = {0, 180, 330};
  const double hz[] = {110, 80, 95};
  for (int k = 0; k < 3; ++k) AddThump(r.Layers, at[k], hz[k], 260, 1 - 0.2 * k);
  // The rattle is three 70 ms noise bursts around 900 Hz, 160 ms apart plus up to 30 ms, each 0.8
  // of the last.
  r.Layers.push_back(Layer{.Source = Wave::Noise,
                           .LengthMs = 70,
                           .Level = 0.6,
                           .AttackMs = 0.5,
                           .DecayMs = 15,
                           .ReleaseMs = 20,
                           .Filter = FilterKind::BandPass,
                           .FilterFromHz = 900,
                           .FilterQ = 1,
                           .Repeats = 3,
                           .RepeatMs = 160,
                           .RepeatJitterMs = 30,
                           .RepeatLevel = 0.8,
                           .RepeatPitchJitter = 0.2});
  return r;
}

// The whirlwind: two bands of wind circling around each other, with a thin whistle.
SoundRecipe MakeWhirlwindRecipe() {
  // With no echo or drive, the movement comes only from the layers.
  SoundRecipe r{.LengthMs = 1250};
  // The two noise bands sweep in opposite directions (500→1800 and 1800-bound versus 1500→600 Hz).
  // Their tremolos at 6 and 4.5 Hz drift in and out of step, so first one band and then the other
  // leads. The whistle's 8% vibrato makes it waver around its 900→1400 Hz glide.
  r.Layers = {
      Layer{.Source = Wave::Noise,
            .LengthMs = 1150,
            .Level = 1,
            .AttackMs = 300,
            .ReleaseMs = 400,
            .TremoloHz = 6,
            .TremoloDepth = 0.6,
            .Filter = FilterKind::BandPass,
            .FilterFromHz = 500,
            .FilterToHz = 1800,
            .FilterQ = 4},
      Layer{.Source = Wave::Noise,
            .LengthMs = 1150,
            .Level = 0.7,
            .AttackMs = 300,
            .ReleaseMs = 400,
            .TremoloHz = 4.5,
            .TremoloDepth = 0.6,
            .Filter = FilterKind::BandPass,
            .FilterFromHz = 1500,
            .FilterToHz = 600,
            .FilterQ = 5},
      Layer{.LengthMs = 1000,
            .FromHz = 900,
            .ToHz = 1400,
            .Level = 0.12,
            .AttackMs = 400,
            .ReleaseMs = 400,
            .VibratoHz = 6,
            .VibratoDepth = 0.08},
  };
  return r;
}

// Hellfire: a roaring blaze swelling in, crackling, with a low growl of heat under it.
SoundRecipe MakeHellfireRecipe() {
  // A drive of 0.5 gives a saturation gain of 3.5, the strongest among these spells.
  SoundRecipe r{.LengthMs = 1350, .Drive = 0.5};
  // The roar's low-pass closes from 900 to 600 Hz, flickering at 11 Hz. There are eighteen 10 ms
  // crackles, one every 55 ms plus up to 50 ms, so the last starts by 985 ms. The saw sags 55→48
  // Hz under a 200 Hz low-pass as the heat's growl.
  r.Layers = {
      Layer{.Source = Wave::Noise,
            .LengthMs = 1250,
            .Level = 1,
            .AttackMs = 120,
            .ReleaseMs = 500,
            .TremoloHz = 11,
            .TremoloDepth = 0.3,
            .Filter = FilterKind::LowPass,
            .FilterFromHz = 900,
            .FilterToHz = 600},
      Layer{.Source = Wave::Noise,
            .LengthMs = 10,
            .Level = 0.6,
            .AttackMs = 0.2,
            .DecayMs = 2,
            .ReleaseMs = 4,
            .Filter = FilterKind::HighPass,
            .FilterFromHz = 2500,
            .Repeats = 18,
            .RepeatMs = 55,
            .RepeatJitterMs = 50,
            .RepeatPitchJitter = 0.3},
      Layer{.Source = Wave::Saw,
            .LengthMs = 1200,
            .FromHz = 55,
            .ToHz = 48,
            .Level = 0.5,
            .AttackMs = 150,
            .ReleaseMs = 500,
            .Filter = FilterKind::LowPass,
            .FilterFromHz = 200},
  };
  // This whoosh is appended after the list assignment above; added before it, it would be
  // overwritten.
  AddWhoosh(r.Layers, 0, 500, 200, 2000, 0.7);
  return r;
}

// Cold wind: two narrow bands howling against each other, and ice tinkling in it.
SoundRecipe MakeColdWindRecipe() {
  // The longest of these sounds, with the 1450 ms bands leaving 150 ms for the echo tail.
  SoundRecipe r{.LengthMs = 1600, .EchoMs = 140, .EchoMix = 0.3};
  // Q 8 keeps both noise bands narrow enough to howl like a tone. Their centres sweep toward each
  // other (600→1100 and 1500→900 Hz) under slow 3 and 2.2 Hz tremolos. The six ice tinkles start
  // from 200 ms, one every 180 ms plus up to 80 ms, and FM at ratio 1.41 makes them glassy. The
  // last ends by 1330 ms.
  r.Layers = {
      Layer{.Source = Wave::Noise,
            .LengthMs = 1450,
            .Level = 1,
            .AttackMs = 400,
            .ReleaseMs = 600,
            .TremoloHz = 3,
            .TremoloDepth = 0.5,
            .Filter = FilterKind::BandPass,
            .FilterFromHz = 600,
            .FilterToHz = 1100,
            .FilterQ = 8},
      Layer{.Source = Wave::Noise,
            .LengthMs = 1450,
            .Level = 0.8,
            .AttackMs = 500,
            .ReleaseMs = 600,
            .TremoloHz = 2.2,
            .TremoloDepth = 0.5,
            .Filter = FilterKind::BandPass,
            .FilterFromHz = 1500,
            .FilterToHz = 900,
            .FilterQ = 8},
      Layer{.StartMs = 200,
            .LengthMs = 150,
            .FromHz = 4000,
            .Level = 0.25,
            .AttackMs = 0.5,
            .DecayMs = 40,
            .ReleaseMs = 60,
            .FmRatio = 1.41,
            .FmIndex = 1,
            .Repeats = 6,
            .RepeatMs = 180,
            .RepeatJitterMs = 80,
            .RepeatPitchJitter = 0.2},
  };
  return r;
}

// Healing: a warm chord rising note by note (G, B, D, G) with sparkles climbing over it.
SoundRecipe MakeHealRecipe() {
  // The four notes are G4, B4, D5 and G5.
  SoundRecipe r{.LengthMs = 1100, .EchoMs = 100, .EchoMix = 0.3};
  const double notes[] = {392.0, 493.9, 587.3, 784.0};
  // Each note starts 80 ms later and is 80 ms shorter, so all end at 800 ms. For example, G5
  // starts at 240 ms and lasts 560 ms.
  for (int k = 0; k < 4; ++k)
    r.Layers.push_back(Layer{.StartMs = 80.0 * k,
                             .LengthMs = 800 - 80.0 * k,
                             .FromHz = notes[k],
                             .Level = 0.4,
                             .AttackMs = 60,
                             .ReleaseMs = 400,
                             .VibratoHz = 5,
                             .VibratoDepth = 0.005,
                             .FmRatio = 2,
                             .FmIndex = 0.3});
  // Five sparkles from 150 ms, one every 90 ms, each 1.12 times higher. The fifth sounds at about
  // 2600·1.574 ≈ 4091 Hz.
  r.Layers.push_back(Layer{.StartMs = 150,
                           .LengthMs = 200,
                           .FromHz = 2600,
                           .Level = 0.25,
                           .AttackMs = 0.5,
                           .DecayMs = 60,
                           .ReleaseMs = 80,
                           .FmRatio = 3.5,
                           .FmIndex = 0.8,
                           .Repeats = 5,
                           .RepeatMs = 90,
                           .RepeatPitch = 1.12});
  return r;
}

}  // namespace

SoundRecipe MakeSpellRecipe(EffectSound effect) {
  switch (effect) {
    case EffectSound::LevelUp:
      return MakeLevelUpRecipe();
    case EffectSound::Teleport:
      return MakeTeleportRecipe();
    case EffectSound::Transform:
      return MakeTransformRecipe();
    case EffectSound::Poison:
      return MakePoisonRecipe();
    case EffectSound::SpiritMagic:
      return MakeSpiritMagicRecipe();
    case EffectSound::CorpseSpell:
      return MakeCorpseSpellRecipe();
    case EffectSound::SkySlash:
      return MakeSkySlashRecipe();
    case EffectSound::MindShield:
      return MakeMindShieldRecipe();
    case EffectSound::Thunder:
      return MakeThunderRecipe();
    case EffectSound::RageStone:
      return MakeRageStoneRecipe();
    case EffectSound::Whirlwind:
      return MakeWhirlwindRecipe();
    case EffectSound::Hellfire:
      return MakeHellfireRecipe();
    case EffectSound::ColdWind:
      return MakeColdWindRecipe();
    case EffectSound::Heal:
      return MakeHealRecipe();
    default:
      break;
  }
  // This is a single full-level bell note at 880 Hz, 380 ms long, inside 400 ms, so it ends just
  // before the whole-sound fade-out.
  SoundRecipe chime{.LengthMs = 400};
  chime.Layers.push_back(MakeBellNote(0, 380, 880, 1));
  return chime;
}
