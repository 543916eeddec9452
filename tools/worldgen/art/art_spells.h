// art_spells: the skills' effect pictures "date/Mgc/<n>/<i>.tga|.bmp" and their offset files
// "xy.txt": the sword wave, the fire sword, the shock ring, the corpse mist, the shield, the
// healing spiral, the summoning sigil, the snowflakes, lightning, the rolling stone, the
// whirlwind and the taiji fire circle. Glows keep soft alpha (TGA); the two BMP sets are solid
// shapes on pure black, the game's transparent colour.
#pragma once
#include <cstdint>
#include <vector>

#include "output/image_writer.h"
#include "output/offsets.h"

// The skills that have a picture set, in build order.
extern const std::vector<int> SkillEffectSets;

// A drawn set. Pictures[k] is file k+1; Offsets[k] is where the game draws its top-left,
// relative to the point the skill draws the set at (empty for the snowflakes, which the game
// places itself). Bmp: the files are .bmp (solid, black is clear) rather than .tga.
struct SkillEffectSet {
  std::vector<Image> Pictures;
  std::vector<FrameOffset> Offsets;
  bool Bmp = false;
};

// Draws set n (one of SkillEffectSets) with as many pictures as the game reads for the skill;
// throws std::out_of_range for any other n. The same n and seed give the same bytes.
SkillEffectSet DrawSkillEffectSet(int set, uint64_t seed);
