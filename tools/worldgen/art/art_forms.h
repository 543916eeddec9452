// art_forms: the painters of the transformation forms: the hero turned into a bat, a chicken, a
// maggot, a skeleton, a guard, the cult leader or a blood demon by a spirit item. The monster
// sheets reuse all of them but the chicken, so nothing here draws a monster sheet: the forms'
// own sheets are put together in art_form_sheets.
#pragma once
#include <cairo.h>

#include "art/art_hero.h"

// Form n (1..FormCount) is body sheet FirstFormSheet - 1 + n.
constexpr int FirstFormSheet = 101;
constexpr int FormCount = 7;

enum class HeroForm { Bat = 1, Chicken, Maggot, Skeleton, Guard, CultLeader, BloodDemon };

// Draws the 280 frames of a form other than the chicken: the bat flaps, the maggot crawls, the
// skeleton, the guard, the cult leader and the blood demon stand, walk, strike, cast, flinch
// and fall as the hero does. Throws std::invalid_argument for the chicken (art_form_sheets
// draws it from the monster sheets).
FrameSheet DrawRiggedHeroForm(HeroForm form);

// Paints one frame of a form other than the chicken, posed as the hero's (action, direction,
// step), with the feet at (0, 0) of the current transform; the monster sheets reuse the
// skeleton, guard, cult leader, blood demon, bat and maggot this way. Throws
// std::invalid_argument for the chicken, which is itself a monster sheet.
void PaintHeroFormFrame(cairo_t* cr, HeroForm form, HeroAction action, int direction, int step);
