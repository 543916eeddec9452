// art_form_sheets: the transformation sheets ("date/Rpg/101".."107"). While transformed the
// game draws only this body sheet (no head, no weapon), in the hero's 280-frame layout and
// anchored on his cell like every body sheet. Above both the forms' painters and the monster
// sheets, since the chicken form is the monster sheets' chicken.
#pragma once
#include "art/art_forms.h"

// The monster sheet whose creature the chicken form reuses, frame for frame: the chicken the
// monster sheets draw.
constexpr int ChickenMonsterSheet = 1;

// Draws the 280 frames of form n (1..FormCount): the bat flaps, the chicken pecks, the maggot
// crawls, the skeleton, the guard, the cult leader and the blood demon stand, walk, strike,
// cast, flinch and fall as the hero does. Throws std::out_of_range for another n.
FrameSheet DrawHeroForm(int form);
