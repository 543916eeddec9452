// art_effects: the pictures of the short screen effects "date/Mgc/sp<k>/<i>.tga": the level-up
// glow, the puff of an ended buff, paralysis sparks, monster spells, the poison cloud, the
// transformation smoke and the arrival flash. They keep soft alpha edges (TGA), so glows blend
// over the scene; fully clear pixels are black, the game's transparent colour.
#pragma once
#include <cstdint>
#include <vector>

#include "output/image_writer.h"

// Effect kinds 1..ScreenEffectKindCount.
constexpr int ScreenEffectKindCount = 10;

// The pictures of effect kind k (1..10), as many as the game reads for it, picture 1 first.
// Each is sized so that the game's anchor for the kind centres it on the cell it belongs to.
std::vector<Image> DrawScreenEffectPictures(int kind, uint64_t seed);
