// art_forms: the transformation sheets ("date/Rpg/101".."107"): the hero turned into a bat, a
// chicken, a maggot, a skeleton, a guard, the cult leader or a blood demon by a spirit item.
// While transformed the game draws only this body sheet (no head, no weapon), in the hero's
// 280-frame layout and anchored on his cell like every body sheet.
#pragma once
#include <cairo.h>

#include "art/art_hero.h"

// Form n (1..FormCount) is body sheet FirstFormSheet - 1 + n.
constexpr int FirstFormSheet = 101;
constexpr int FormCount = 7;

enum class HeroForm { Bat = 1, Chicken, Maggot, Skeleton, Guard, CultLeader, BloodDemon };

// The monster sheet whose creature the chicken form reuses, frame for frame: the chicken the
// monster sheets draw.
constexpr int ChickenMonsterSheet = 1;

// Draws the 280 frames of form n (1..FormCount): the bat flaps, the chicken pecks, the maggot
// crawls, the skeleton, the guard, the cult leader and the blood demon stand, walk, strike,
// cast, flinch and fall as the hero does. Throws std::out_of_range for another n.
FrameSheet DrawHeroForm(int form);

// Paints one frame of a form other than the chicken, posed as the hero's (action, direction,
// step), with the feet at (0, 0) of the current transform; the monster sheets reuse the
// skeleton, guard, cult leader, blood demon, bat and maggot this way. Throws
// std::invalid_argument for the chicken, which is itself a monster sheet.
void PaintHeroFormFrame(cairo_t* cr, HeroForm form, HeroAction action, int direction, int step);
