// art_story: the story scrolls shown at the opening and the ending, and the two opening
// pictures (studio emblem, game title) that fade in from black.
#pragma once
#include <cstdint>

#include "output/image_writer.h"

// The opening story picture, 400 x 200: a hand scroll of an ink landscape with the title.
Image DrawOpeningStory(uint64_t seed);

// Ending story picture scene (1..3), 400 x 200: 1 the demon lord defeated, 2 sunrise over the
// village, 3 the hero walking off; each with a caption.
Image DrawEndingStory(int scene, uint64_t seed);

// The first opening picture, 360 x 110 on black: the studio's seal and name.
Image DrawStudioEmblem();

// The second opening picture, 420 x 210 on black: the title over a sword and moonlit ranges.
Image DrawOpeningTitle(uint64_t seed);
