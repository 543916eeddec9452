// Screen effects: the twenty slots of short picture effects that are not skills — the level-up
// glow, the puff when a buff ends, paralysis sparks, the spell pictures of attacking monsters,
// the spirit's poison cloud, the flash after a map jump, and the transformation by a spirit item
// (whose stat change lives in magic/transformation.h). Each kind k shows the pictures
// "\date\mgc\sp<k>\<i>.tga", all read on its first use.
#pragma once

namespace graphics {

// The kinds of screen effect. Monsters with ActType > 0 show the kind equal to their ActType
// when they start an attack (data, usually 4, 6, 7 or 9).
enum ScreenEffectKind : int {
  kLevelUpGlow = 1,      // at the screen's middle; plays "升级"
  kBuffEndPuff = 2,      // at the hero, drawn under the actors
  kParalysisSparks = 3,  // at a cell, cycling four pictures for 100 frames
  kMonsterSpell4 = 4,    // at a cell
  kPoisonCloud = 5,      // at a cell
  kMonsterSpell6 = 6,    // at a cell
  kMonsterSpell7 = 7,    // at a cell
  kTransformation = 8,   // at the hero; Param = form 1..7, 0 = animation only
  kMonsterSpell9 = 9,    // at a cell, looping its pictures
  kArrivalFlash = 10,    // at a screen cell given as (column + 1, row + 1) of the view
  kFirstScreenEffect = 1,
  kLastScreenEffect = 10,
};

// Starts an effect in the first free slot (1..20) with Tick 0. X and Y are a cell number for the
// kinds drawn at a cell, the view cell for kind 10, and unused by the others. Param is kind 3's
// picture cycle (0..3) or kind 8's form. Returns false, starting nothing, when every slot is busy
// or the kind is not one of 1..10.
bool AddScreenEffect(int kind, int x, int y, int param);

// True while any slot runs a transformation effect (a spirit item is refused then).
bool TransformationEffectRunning();

// Frame composition, after the set aura and before the hero-centred magic: advances and draws
// every kind-2 slot (the puff when a buff ends), which lies under the actors.
void RunBuffEndEffects();

// Frame composition, after the spirit and before the other magic effects: advances and draws
// every other slot in order 1..20, plays their sounds (when sound is on), transforms the hero
// and ends his transformation, and frees the slots that have run out.
void RunScreenEffects();

// Frees every slot and forgets a transformation without touching the hero (start-up, tests).
void ClearScreenEffects();

}  // namespace graphics
