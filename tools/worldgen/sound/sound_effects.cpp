// sound_effects: the recipes of the interface, footsteps, blows, the hero's cries and the items;
// the spells' recipes are in sound_spells.cpp.
#include "sound/sound_effects.h"

#include "sound/sound_spells.h"

namespace {

// Footsteps come several times a second: a little below the other sounds.
constexpr double StepLoudness = 0.7;

// Wood struck: partials of a free bar (1 : 2.76 : 5.40), the shape of a bamboo slat or a
// block, over a millisecond of soft contact noise.
SoundRecipe MakeClickRecipe(double pitchHz, double lengthMs, double decayMs, double upperLevel) {
  // The recipe's length is the caller's whole click. Every tonal partial below gets that same
  // LengthMs, so only DecayMs tells them apart in time.
  SoundRecipe r{.LengthMs = lengthMs};
  // Ratios and levels pair by index: partial k sounds at pitchHz * ratios[k] with levels[k]. For
  // the menu click (1480 Hz, upperLevel 1) that gives 1480, 4084.8 and 7992 Hz. For the panel
  // click (1040 Hz) it gives 1040, 2870.4 and 5616 Hz.
  const double ratios[] = {1, 2.76, 5.40};
  // upperLevel scales only the two upper partials and the fundamental stays at 1. The panel
  // click's 0.6 turns 0.4 and 0.15 into 0.24 and 0.09, which makes it duller than the menu click.
  const double levels[] = {1, 0.4 * upperLevel, 0.15 * upperLevel};
  // Higher partials die faster because decayMs / (1 + 1.2k) divides by 1, 2.2 and 3.4. The menu
  // click's 11 ms becomes 11, 5 and about 3.24 ms; the panel click's 14 ms becomes 14, about 6.36
  // and about 4.12 ms.
  for (int k = 0; k < 3; ++k)
    r.Layers.push_back(Layer{.LengthMs = lengthMs,
                             .FromHz = pitchHz * ratios[k],
                             .Level = levels[k],
                             .AttackMs = 0.25,
                             .DecayMs = decayMs / (1 + 1.2 * k),
                             .ReleaseMs = 8});
  // The contact noise takes none of the caller's arguments: both clicks share the same 6 ms burst
  // low-passed at 2500 Hz, so they differ only in their partials.
  r.Layers.push_back(Layer{.Source = Wave::Noise,
                           .LengthMs = 6,
                           .Level = 0.35,
                           .AttackMs = 0.1,
                           .DecayMs = 0.6,
                           .ReleaseMs = 2,
                           .Filter = FilterKind::LowPass,
                           .FilterFromHz = 2500});
  return r;
}

// An item taken up in the bag: a light tock with a small lift.
SoundRecipe MakePickRecipe() {
  // The latest layer, the triangle, starts at 30 ms and lasts 45, ending at 75 ms inside the 110
  // ms recipe.
  SoundRecipe r{.LengthMs = 110};
  // Assigning a braced list replaces the whole layer vector, so anything pushed or added before it
  // would be lost. That is why the recipes below call AddThump or AddBell only after such an
  // assignment. Each Layer names its fields in declaration order, as C++20 designated initializers
  // require; fields left out keep Layer's defaults, including the wave where .Source is absent.
  r.Layers = {
      Layer{.LengthMs = 50,
            .FromHz = 900,
            .ToHz = 1300,
            .Level = 0.6,
            .AttackMs = 0.5,
            .DecayMs = 12,
            .ReleaseMs = 10},
      Layer{.Source = Wave::Triangle,
            .StartMs = 30,
            .LengthMs = 45,
            .FromHz = 1800,
            .Level = 0.35,
            .AttackMs = 1,
            .DecayMs = 12,
            .ReleaseMs = 10},
      Layer{.Source = Wave::Noise,
            .LengthMs = 6,
            .Level = 0.3,
            .AttackMs = 0.1,
            .DecayMs = 1,
            .ReleaseMs = 2,
            .Filter = FilterKind::LowPass,
            .FilterFromHz = 3000},
  };
  return r;
}

// ---- Footsteps ------------------------------------------------------------------------------

// Packed earth: a soft heel thud and a little grit.
SoundRecipe MakeStepRecipe() {
  // All five footstep recipes pass StepLoudness, so changing that one constant moves every surface
  // together and keeps them level with each other.
  SoundRecipe r{.LengthMs = 170, .Loudness = StepLoudness};
  AddThump(r.Layers, 0, 110, 130, 1);
  // The grit starts 5 ms after the heel and ends at 95 ms, inside the 170 ms recipe. Its band-pass
  // at 1800 Hz with a low Q of 0.8 keeps it wide and soft.
  r.Layers.push_back(Layer{.Source = Wave::Noise,
                           .StartMs = 5,
                           .LengthMs = 90,
                           .Level = 0.3,
                           .AttackMs = 4,
                           .DecayMs = 25,
                           .ReleaseMs = 30,
                           .Filter = FilterKind::BandPass,
                           .FilterFromHz = 1800,
                           .FilterQ = 0.8});
  return r;
}

// Grass: a crinkly rustle of blades over a faint thud.
SoundRecipe MakeGrassStepRecipe() {
  SoundRecipe r{.LengthMs = 190, .Loudness = StepLoudness};
  // The 45 Hz tremolo at depth 0.7 chops the noise into separate crackles. Meanwhile the band-pass
  // moves from 3200 down to 2200 Hz over the layer's 170 ms, so the rustle darkens as it fades.
  r.Layers.push_back(Layer{.Source = Wave::Noise,
                           .LengthMs = 170,
                           .Level = 1,
                           .AttackMs = 12,
                           .DecayMs = 60,
                           .ReleaseMs = 50,
                           .TremoloHz = 45,
                           .TremoloDepth = 0.7,
                           .Filter = FilterKind::BandPass,
                           .FilterFromHz = 3200,
                           .FilterToHz = 2200,
                           .FilterQ = 1});
  AddThump(r.Layers, 0, 90, 110, 0.5);
  return r;
}

// Brick: a hard heel click on a ringing slab.
SoundRecipe MakeBrickStepRecipe() {
  // The brick is a 30 ms noise click band-passed at 2600 Hz, a 90 ms tone gliding from 430 to 390
  // Hz for the slab, and a faint 50 ms partial at 1130 Hz.
  SoundRecipe r{.LengthMs = 140, .Loudness = StepLoudness};
  r.Layers = {
      Layer{.Source = Wave::Noise,
            .LengthMs = 30,
            .Level = 0.9,
            .AttackMs = 0.3,
            .DecayMs = 6,
            .ReleaseMs = 10,
            .Filter = FilterKind::BandPass,
            .FilterFromHz = 2600,
            .FilterQ = 1.5},
      Layer{.LengthMs = 90,
            .FromHz = 430,
            .ToHz = 390,
            .Level = 0.6,
            .AttackMs = 0.5,
            .DecayMs = 18,
            .ReleaseMs = 30},
      Layer{.LengthMs = 50,
            .FromHz = 1130,
            .Level = 0.25,
            .AttackMs = 0.5,
            .DecayMs = 8,
            .ReleaseMs = 20},
  };
  // This AddThump must stay after the braced assignment above; if it were moved before, its layers
  // would be overwritten.
  AddThump(r.Layers, 0, 150, 90, 0.4);
  return r;
}

// Swamp: the boot sinking in with a suck, and two mud bubbles rising.
SoundRecipe MakeSwampStepRecipe() {
  SoundRecipe r{.LengthMs = 270, .Loudness = StepLoudness};
  // The first bubble starts at 95 ms, while the 30 ms attack and 90 ms decay of the suck are still
  // sounding, so the bubbles rise out of it rather than after it.
  r.Layers = {
      Layer{.Source = Wave::Noise,
            .LengthMs = 210,
            .Level = 1,
            .AttackMs = 30,
            .DecayMs = 90,
            .ReleaseMs = 60,
            .TremoloHz = 18,
            .TremoloDepth = 0.5,
            .Filter = FilterKind::BandPass,
            .FilterFromHz = 350,
            .FilterToHz = 1100,
            .FilterQ = 3},
      Layer{.StartMs = 95,
            .LengthMs = 60,
            .FromHz = 300,
            .ToHz = 700,
            .Level = 0.45,
            .AttackMs = 3,
            .DecayMs = 25,
            .ReleaseMs = 20,
            .Repeats = 2,
            .RepeatMs = 60,
            .RepeatPitch = 1.3,
            .RepeatLevel = 0.7},
  };
  // The thump is added after the assignment for the same reason as in the brick step.
  AddThump(r.Layers, 0, 70, 140, 0.5);
  return r;
}

// Shallow water: a splash falling in pitch and droplets after it.
SoundRecipe MakeWaterStepRecipe() {
  SoundRecipe r{.LengthMs = 290, .Loudness = StepLoudness};
  // The splash's band-pass falls from 2600 to 900 Hz while each droplet layer glides up from 950
  // to 1900 Hz. The opposite directions keep the droplets audible against the sinking splash.
  r.Layers = {
      Layer{.Source = Wave::Noise,
            .LengthMs = 230,
            .Level = 1,
            .AttackMs = 4,
            .DecayMs = 70,
            .ReleaseMs = 80,
            .Filter = FilterKind::BandPass,
            .FilterFromHz = 2600,
            .FilterToHz = 900,
            .FilterQ = 0.9},
      Layer{.StartMs = 40,
            .LengthMs = 45,
            .FromHz = 950,
            .ToHz = 1900,
            .Level = 0.35,
            .AttackMs = 1,
            .DecayMs = 12,
            .ReleaseMs = 15,
            .Repeats = 3,
            .RepeatMs = 50,
            .RepeatJitterMs = 20,
            .RepeatLevel = 0.75,
            .RepeatPitchJitter = 0.25},
  };
  AddThump(r.Layers, 0, 80, 120, 0.4);
  return r;
}

// ---- Blows and the hero's body --------------------------------------------------------------

// A blade biting: a sharp contact, two detuned metal rings and the weight behind them.
SoundRecipe MakeSwordHitRecipe() {
  // The echo is set on the recipe, not on a layer; the 450 ms length leaves room after the 35 ms
  // contact for the rings to fade.
  SoundRecipe r{.LengthMs = 450, .EchoMs = 60, .EchoMix = 0.15};
  r.Layers.push_back(Layer{.Source = Wave::Noise,
                           .LengthMs = 35,
                           .Level = 0.9,
                           .AttackMs = 0.3,
                           .DecayMs = 6,
                           .ReleaseMs = 12,
                           .Filter = FilterKind::HighPass,
                           .FilterFromHz = 3000});
  // The two rings at 1250 and 1730 Hz stand at about 1.38 to each other, not a simple musical
  // ratio, so the hit sounds metallic rather than tuned.
  AddBell(r.Layers, 0, 1250, 90, 0.8);
  AddBell(r.Layers, 0, 1730, 60, 0.4);
  AddThump(r.Layers, 0, 160, 130, 0.7);
  return r;
}

// A fist or a staff landing: a dull thump with a slap on top.
SoundRecipe MakeBareHandBlowRecipe() {
  SoundRecipe r{.LengthMs = 210};
  AddThump(r.Layers, 0, 130, 170, 1);
  // The slap's band-pass sits at 1200 Hz, well below the 3000 Hz high-pass on the sword's contact,
  // which is what makes the fist duller than the blade.
  r.Layers.push_back(Layer{.Source = Wave::Noise,
                           .LengthMs = 45,
                           .Level = 0.7,
                           .AttackMs = 0.5,
                           .DecayMs = 10,
                           .ReleaseMs = 15,
                           .Filter = FilterKind::BandPass,
                           .FilterFromHz = 1200,
                           .FilterQ = 0.8});
  return r;
}

// The blade cutting only air.
SoundRecipe MakeMissRecipe() {
  SoundRecipe r{.LengthMs = 300};
  AddWhoosh(r.Layers, 0, 270, 600, 2400, 1);
  // With a 90 ms attack and 100 ms release over 200 ms, this layer swells in the middle of the
  // swing. Starting at 40 ms, it ends at 240 ms, inside the 300 ms recipe. Its Q of 3 makes it a
  // narrow whistle compared with the whoosh.
  r.Layers.push_back(Layer{.Source = Wave::Noise,
                           .StartMs = 40,
                           .LengthMs = 200,
                           .Level = 0.3,
                           .AttackMs = 90,
                           .ReleaseMs = 100,
                           .Filter = FilterKind::BandPass,
                           .FilterFromHz = 3000,
                           .FilterToHz = 5000,
                           .FilterQ = 3});
  return r;
}

// The critical slash: a rising swing, then a bright ring, a crack and a boom that blooms.
SoundRecipe MakeCriticalHitRecipe() {
  // Everything after the swing is tied to 180: the crack layer's StartMs and the value passed
  // right after the layer list in each AddBell and AddThump call below. Keeping those equal makes
  // the ring, crack and boom strike together; change them as one.
  SoundRecipe r{.LengthMs = 850, .EchoMs = 90, .EchoMix = 0.25};
  AddWhoosh(r.Layers, 0, 230, 500, 3500, 0.8);
  AddBell(r.Layers, 180, 1600, 150, 0.7);
  AddBell(r.Layers, 180, 2400, 120, 0.35);
  r.Layers.push_back(Layer{.Source = Wave::Noise,
                           .StartMs = 180,
                           .LengthMs = 40,
                           .Level = 0.8,
                           .AttackMs = 0.3,
                           .DecayMs = 8,
                           .ReleaseMs = 15,
                           .Filter = FilterKind::HighPass,
                           .FilterFromHz = 4000});
  AddThump(r.Layers, 180, 90, 380, 1);
  // The 3200 Hz shimmer with a deep 30 Hz tremolo runs from 180 to 740 ms. That leaves 110 ms of
  // the 850 ms recipe for its release and the 90 ms echo.
  r.Layers.push_back(Layer{.StartMs = 180,
                           .LengthMs = 560,
                           .FromHz = 3200,
                           .Level = 0.2,
                           .AttackMs = 5,
                           .DecayMs = 200,
                           .ReleaseMs = 200,
                           .TremoloHz = 30,
                           .TremoloDepth = 0.8});
  return r;
}

// The hero struck: a short "uh!" over the blow.
SoundRecipe MakeHeroHurtRecipe() {
  SoundRecipe r{.LengthMs = 300};
  // The saw glides from 190 down to 135 Hz, a fall of about 29 percent in 200 ms. AddThroat gets
  // this source layer with 700 and 1150; the death groan passes 650 and 1000 instead.
  AddThroat(r.Layers,
            Layer{.Source = Wave::Saw,
                  .StartMs = 10,
                  .LengthMs = 200,
                  .FromHz = 190,
                  .ToHz = 135,
                  .Level = 1,
                  .AttackMs = 8,
                  .DecayMs = 90,
                  .ReleaseMs = 60},
            700, 1150);
  // The breath shares the voice's 10 ms start and 8 ms attack so it rises with the cry, at only
  // 0.15 beneath it.
  r.Layers.push_back(Layer{.Source = Wave::Noise,
                           .StartMs = 10,
                           .LengthMs = 160,
                           .Level = 0.15,
                           .AttackMs = 8,
                           .DecayMs = 60,
                           .ReleaseMs = 50,
                           .Filter = FilterKind::BandPass,
                           .FilterFromHz = 1500});
  AddThump(r.Layers, 0, 120, 140, 0.8);
  return r;
}

// The hero falling: a long groan sinking away, then the body on the ground.
SoundRecipe MakeHeroDeathRecipe() {
  SoundRecipe r{.LengthMs = 1450, .EchoMs = 110, .EchoMix = 0.2};
  // The groan sinks from 210 to 85 Hz, a ratio of about 2.47 and so more than an octave, with a
  // slight 5 Hz vibrato. It lasts 1000 ms, most of the 1450 ms recipe.
  AddThroat(r.Layers,
            Layer{.Source = Wave::Saw,
                  .LengthMs = 1000,
                  .FromHz = 210,
                  .ToHz = 85,
                  .Level = 1,
                  .AttackMs = 30,
                  .ReleaseMs = 450,
                  .VibratoHz = 5,
                  .VibratoDepth = 0.02},
            650, 1000);
  r.Layers.push_back(Layer{.Source = Wave::Noise,
                           .LengthMs = 900,
                           .Level = 0.2,
                           .AttackMs = 40,
                           .ReleaseMs = 500,
                           .Filter = FilterKind::BandPass,
                           .FilterFromHz = 1400,
                           .FilterToHz = 700});
  // The body's two impacts are passed 950 and 1130, 180 ms apart, matching the existing comment's
  // body on the ground. The first comes just before the groan's 1000 ms end, so the fall overlaps
  // its last breath.
  AddThump(r.Layers, 950, 80, 320, 1);
  AddThump(r.Layers, 1130, 95, 200, 0.4);
  return r;
}

// ---- Items, money and the forge -------------------------------------------------------------

// Coins: a handful of clinks (inharmonic FM pings at random moments) over the pile's rustle.
SoundRecipe MakeMoneyRecipe() {
  SoundRecipe r{.LengthMs = 560};
  // FmRatio 1.41 is not a whole number, so the FM sidebands fall off the harmonic series and each
  // clink sounds inharmonic. The necklace and the failing forge's shards reuse the same 1.41
  // ratio, with index 1 and 1.5.
  r.Layers = {
      Layer{.LengthMs = 170,
            .FromHz = 2300,
            .Level = 0.6,
            .AttackMs = 0.3,
            .DecayMs = 40,
            .ReleaseMs = 60,
            .FmRatio = 1.41,
            .FmIndex = 0.9,
            .Repeats = 7,
            .RepeatMs = 45,
            .RepeatJitterMs = 30,
            .RepeatLevel = 0.88,
            .RepeatPitchJitter = 0.15},
      Layer{.Source = Wave::Noise,
            .LengthMs = 360,
            .Level = 0.15,
            .AttackMs = 5,
            .DecayMs = 120,
            .ReleaseMs = 100,
            .TremoloHz = 25,
            .TremoloDepth = 0.6,
            .Filter = FilterKind::BandPass,
            .FilterFromHz = 5000,
            .FilterQ = 1.5},
  };
  return r;
}

// A potion drunk: the cork, three gulps climbing and the bubbles, then a small sparkle.
SoundRecipe MakePotionRecipe() {
  SoundRecipe r{.LengthMs = 680};
  // The cork glides from 400 to 900 Hz in the first 45 ms. The gulps then start at 80 ms and the
  // bubbles at 120 ms, so the three overlap only a little at the start.
  r.Layers = {
      Layer{.LengthMs = 45,
            .FromHz = 400,
            .ToHz = 900,
            .Level = 0.7,
            .AttackMs = 1,
            .DecayMs = 15,
            .ReleaseMs = 15},
      Layer{.Source = Wave::Triangle,
            .StartMs = 80,
            .LengthMs = 95,
            .FromHz = 180,
            .ToHz = 320,
            .Level = 0.8,
            .AttackMs = 6,
            .DecayMs = 40,
            .ReleaseMs = 30,
            .Repeats = 3,
            .RepeatMs = 110,
            .RepeatPitch = 1.12,
            .RepeatLevel = 0.9},
      Layer{.StartMs = 120,
            .LengthMs = 35,
            .FromHz = 700,
            .ToHz = 1400,
            .Level = 0.3,
            .AttackMs = 1,
            .DecayMs = 10,
            .ReleaseMs = 12,
            .Repeats = 6,
            .RepeatMs = 50,
            .RepeatJitterMs = 25,
            .RepeatPitchJitter = 0.3},
  };
  // The sparkle's bell is passed 440, the latest value in this recipe, which leaves 240 ms of the
  // 680 ms length after it.
  AddBell(r.Layers, 440, 2100, 60, 0.25);
  return r;
}

// A necklace or ring put on: a delicate jingle of small links.
SoundRecipe MakeNecklaceRecipe() {
  SoundRecipe r{.LengthMs = 560, .EchoMs = 70, .EchoMix = 0.2};
  // The jingle and the 2200 Hz bell added below are both started at 0, so the bell rings under the
  // links rather than after them.
  r.Layers.push_back(Layer{.LengthMs = 300,
                           .FromHz = 2700,
                           .Level = 0.6,
                           .AttackMs = 0.3,
                           .DecayMs = 90,
                           .ReleaseMs = 100,
                           .FmRatio = 1.41,
                           .FmIndex = 1,
                           .Repeats = 4,
                           .RepeatMs = 55,
                           .RepeatJitterMs = 15,
                           .RepeatLevel = 0.8,
                           .RepeatPitchJitter = 0.12});
  AddBell(r.Layers, 0, 2200, 120, 0.4);
  return r;
}

// Clothes or armour put on: two flaps of cloth and the air they push.
SoundRecipe MakeClothesRecipe() {
  SoundRecipe r{.LengthMs = 330};
  // The two flaps come from one layer through its repeat fields, with RepeatPitch 0.85 and
  // RepeatLevel 0.7. The second noise layer, low-passed at 400 Hz, adds the push of air beneath
  // them.
  r.Layers = {
      Layer{.Source = Wave::Noise,
            .LengthMs = 140,
            .Level = 1,
            .AttackMs = 20,
            .DecayMs = 50,
            .ReleaseMs = 40,
            .TremoloHz = 35,
            .TremoloDepth = 0.3,
            .Filter = FilterKind::BandPass,
            .FilterFromHz = 1200,
            .FilterToHz = 2500,
            .FilterQ = 0.9,
            .Repeats = 2,
            .RepeatMs = 110,
            .RepeatPitch = 0.85,
            .RepeatLevel = 0.7},
      Layer{.Source = Wave::Noise,
            .LengthMs = 130,
            .Level = 0.4,
            .AttackMs = 15,
            .DecayMs = 40,
            .ReleaseMs = 40,
            .Filter = FilterKind::LowPass,
            .FilterFromHz = 400},
  };
  return r;
}

// A weapon taken in hand: the hilt's click, the blade sliding out and its ring.
SoundRecipe MakeWeaponRecipe() {
  SoundRecipe r{.LengthMs = 720, .EchoMs = 80, .EchoMix = 0.15};
  // The hilt click is 18 ms of high-passed noise. The slide starts at 20 ms, just after it, and
  // its narrow band-pass (Q 4) moves from 2500 to 6000 Hz.
  r.Layers = {
      Layer{.Source = Wave::Noise,
            .LengthMs = 18,
            .Level = 0.5,
            .AttackMs = 0.3,
            .DecayMs = 4,
            .ReleaseMs = 6,
            .Filter = FilterKind::HighPass,
            .FilterFromHz = 3000},
      Layer{.Source = Wave::Noise,
            .StartMs = 20,
            .LengthMs = 220,
            .Level = 0.7,
            .AttackMs = 60,
            .ReleaseMs = 60,
            .TremoloHz = 60,
            .TremoloDepth = 0.4,
            .Filter = FilterKind::BandPass,
            .FilterFromHz = 2500,
            .FilterToHz = 6000,
            .FilterQ = 4},
  };
  // The ring is passed 190 and is added after the assignment, like every helper call here; placed
  // before it, it would be wiped.
  AddBell(r.Layers, 190, 1900, 130, 0.8);
  AddThump(r.Layers, 0, 200, 80, 0.3);
  return r;
}

// The forge succeeding: the hammer on the anvil, then a rising chime (E, G sharp, B).
SoundRecipe MakeForgeSuccessRecipe() {
  SoundRecipe r{.LengthMs = 1150, .EchoMs = 100, .EchoMix = 0.2};
  // The anvil strike is three parts all started at 0: a 980 Hz bell, a thump and a 25 ms
  // high-passed crack. The chime follows them.
  AddBell(r.Layers, 0, 980, 220, 1);
  AddThump(r.Layers, 0, 150, 150, 0.6);
  r.Layers.push_back(Layer{.Source = Wave::Noise,
                           .LengthMs = 25,
                           .Level = 0.6,
                           .AttackMs = 0.3,
                           .DecayMs = 5,
                           .ReleaseMs = 10,
                           .Filter = FilterKind::HighPass,
                           .FilterFromHz = 3500});
  const double chime[] = {1318.5, 1661.2, 1975.5};
  // Each note starts 120 ms after the one before, at 260, 380 and 500, and all three share 220 and
  // 0.4, so only pitch and start differ. The last note's start leaves 650 ms of the 1150 ms recipe
  // for it to ring.
  for (int k = 0; k < 3; ++k) AddBell(r.Layers, 260 + 120.0 * k, chime[k], 220, 0.4);
  return r;
}

// The forge failing: the hammer, the blade snapping, its shards, and a falling sigh in minor.
SoundRecipe MakeForgeFailureRecipe() {
  SoundRecipe r{.LengthMs = 1150, .EchoMs = 100, .EchoMix = 0.15};
  // The failure opens with the same 980 Hz anvil as success, but passes 120 where success passes
  // 220, and level 0.9. The two outcomes sound alike until the snap begins at 150 ms.
  AddBell(r.Layers, 0, 980, 120, 0.9);
  r.Layers.push_back(Layer{.Source = Wave::Noise,
                           .StartMs = 150,
                           .LengthMs = 170,
                           .Level = 0.9,
                           .AttackMs = 0.5,
                           .DecayMs = 40,
                           .ReleaseMs = 50,
                           .Filter = FilterKind::BandPass,
                           .FilterFromHz = 3000,
                           .FilterToHz = 1500,
                           .FilterQ = 1.2});
  // The shards start at 200 ms, 50 ms into the snap, and use a higher FM index than the coins (1.5
  // against 0.9) for a harsher clatter.
  r.Layers.push_back(Layer{.StartMs = 200,
                           .LengthMs = 120,
                           .FromHz = 2500,
                           .Level = 0.4,
                           .AttackMs = 0.3,
                           .DecayMs = 25,
                           .ReleaseMs = 40,
                           .FmRatio = 1.41,
                           .FmIndex = 1.5,
                           .Repeats = 4,
                           .RepeatMs = 40,
                           .RepeatJitterMs = 30,
                           .RepeatLevel = 0.8,
                           .RepeatPitchJitter = 0.3});
  // The sigh is two falling triangle notes: 440 to 415 Hz from 430 ms, then 349 to 311 Hz from 650
  // ms. They overlap by 40 ms, and the second ends at 1070 ms, inside the 1150 ms recipe.
  r.Layers.push_back(Layer{.Source = Wave::Triangle,
                           .StartMs = 430,
                           .LengthMs = 260,
                           .FromHz = 440,
                           .ToHz = 415,
                           .Level = 0.5,
                           .AttackMs = 15,
                           .DecayMs = 180,
                           .ReleaseMs = 80});
  r.Layers.push_back(Layer{.Source = Wave::Triangle,
                           .StartMs = 650,
                           .LengthMs = 420,
                           .FromHz = 349,
                           .ToHz = 311,
                           .Level = 0.5,
                           .AttackMs = 15,
                           .DecayMs = 250,
                           .ReleaseMs = 200,
                           .VibratoHz = 5,
                           .VibratoDepth = 0.01});
  return r;
}

}  // namespace

// The list is built once, on the first call, as a function-local static; C++ makes that
// initialisation thread-safe. It is returned by reference and lives for the rest of the program.
// SynthesizeEffect scans it to name each effect's noise stream, so renaming a file here changes
// that effect's noise.
const std::vector<EffectFile>& ListEffectFiles() {
  // The rows from LevelUp on have no case in MakeEffectRecipe and are built by MakeSpellRecipe. An
  // effect with no row still renders, but its topic stays the bare "sound/".
  static const std::vector<EffectFile> files = {
      {EffectSound::MenuClick, "按键1.wav"},
      {EffectSound::PanelClick, "按键2.wav"},
      {EffectSound::Pick, "选取.wav"},
      {EffectSound::Step, "走.wav"},
      {EffectSound::GrassStep, "草地.wav"},
      {EffectSound::BrickStep, "砖地.wav"},
      {EffectSound::SwampStep, "沼地.wav"},
      {EffectSound::WaterStep, "水地.wav"},
      {EffectSound::SwordHit, "剑击.wav"},
      {EffectSound::BareHandBlow, "徒手.wav"},
      {EffectSound::Miss, "挥空.wav"},
      {EffectSound::CriticalHit, "会心一击.wav"},
      {EffectSound::HeroHurt, "被攻击.wav"},
      {EffectSound::HeroDeath, "死亡.wav"},
      {EffectSound::Money, "钱.wav"},
      {EffectSound::Potion, "药水.wav"},
      {EffectSound::Necklace, "项链.wav"},
      {EffectSound::Clothes, "衣服.wav"},
      {EffectSound::Weapon, "武器.wav"},
      {EffectSound::ForgeSuccess, "升级成功.wav"},
      {EffectSound::ForgeFailure, "升级失败.wav"},
      {EffectSound::LevelUp, "升级.wav"},
      {EffectSound::Teleport, "传送.wav"},
      {EffectSound::Transform, "变身.wav"},
      {EffectSound::Poison, "下毒.wav"},
      {EffectSound::SpiritMagic, "精灵.wav"},
      {EffectSound::CorpseSpell, "炼尸咒.wav"},
      {EffectSound::SkySlash, "斩空.wav"},
      {EffectSound::MindShield, "精神盾.wav"},
      {EffectSound::Thunder, "雷电2.wav"},
      {EffectSound::RageStone, "怒石.wav"},
      {EffectSound::Whirlwind, "旋风.wav"},
      {EffectSound::Hellfire, "地狱火焰.wav"},
      {EffectSound::ColdWind, "寒风.Wav"},
      {EffectSound::Heal, "HP恢复.Wav"},
  };
  return files;
}

SoundRecipe MakeEffectRecipe(EffectSound effect) {
  // Each call builds a fresh recipe by value, so callers may alter what they get back without
  // touching later calls.
  switch (effect) {
    case EffectSound::MenuClick:
      return MakeClickRecipe(1480, 55, 11, 1);
    case EffectSound::PanelClick:
      return MakeClickRecipe(1040, 70, 14, 0.6);
    case EffectSound::Pick:
      return MakePickRecipe();
    case EffectSound::Step:
      return MakeStepRecipe();
    case EffectSound::GrassStep:
      return MakeGrassStepRecipe();
    case EffectSound::BrickStep:
      return MakeBrickStepRecipe();
    case EffectSound::SwampStep:
      return MakeSwampStepRecipe();
    case EffectSound::WaterStep:
      return MakeWaterStepRecipe();
    case EffectSound::SwordHit:
      return MakeSwordHitRecipe();
    case EffectSound::BareHandBlow:
      return MakeBareHandBlowRecipe();
    case EffectSound::Miss:
      return MakeMissRecipe();
    case EffectSound::CriticalHit:
      return MakeCriticalHitRecipe();
    case EffectSound::HeroHurt:
      return MakeHeroHurtRecipe();
    case EffectSound::HeroDeath:
      return MakeHeroDeathRecipe();
    case EffectSound::Money:
      return MakeMoneyRecipe();
    case EffectSound::Potion:
      return MakePotionRecipe();
    case EffectSound::Necklace:
      return MakeNecklaceRecipe();
    case EffectSound::Clothes:
      return MakeClothesRecipe();
    case EffectSound::Weapon:
      return MakeWeaponRecipe();
    case EffectSound::ForgeSuccess:
      return MakeForgeSuccessRecipe();
    case EffectSound::ForgeFailure:
      return MakeForgeFailureRecipe();
    // Every value not named above, which includes LevelUp through Heal in the file list, goes to
    // MakeSpellRecipe.
    default:
      return MakeSpellRecipe(effect);
  }
}

Sound SynthesizeEffect(EffectSound effect, uint64_t seed) {
  // Each effect draws its noise from a stream named after its file, so adding or editing one
  // never changes another.
  std::string topic = "sound/";
  // The loop does not stop at the first match; every row whose Effect matches appends its name.
  // The topic is therefore unique only while each effect appears at most once in the list.
  for (const EffectFile& file : ListEffectFiles())
    if (file.Effect == effect) topic += file.File;
  // The seed and the per-file topic both go to RenderSound. The recipe itself never depends on the
  // seed.
  return RenderSound(MakeEffectRecipe(effect), seed, topic);
}

Sound SynthesizeClick(int variant, uint64_t seed) {
  // Only variant 2 picks the panel click (1040 Hz). Any other value, including 1, 0 and negatives,
  // gives the menu click (1480 Hz).
  return SynthesizeEffect(variant == 2 ? EffectSound::PanelClick : EffectSound::MenuClick, seed);
}
