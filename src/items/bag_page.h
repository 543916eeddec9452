// The hero panel's item places: the ten equipment places over the strip and the 36 bag places
// under it (slots 21..56), each a picture button named Iitem(n).
#pragma once
#include "ui/controls.h"

namespace items {

// Draws the equipment places unless the stats page covers them and the bag unless the skill
// page does, inside the hero panel's window (the hero panel calls it), with the held item's
// frame; the mouse over a place shows its description in the info box. True when a place took
// a right click, which is then not the panel's own.
bool DrawEquipmentAndBag();

// Draws the quick bar (slots 11..16) along the bottom of the view, each place over the key
// label "1".."6" that uses it; its places click like the others but never describe their items.
void DrawQuickBar();

// Runs a click on an item place (value "left" or "right"; a demo's click is a left one) or
// the mouse coming over one (control "Iitem", value the slot, 0 for none); false otherwise.
bool RunBagPageAction(const ui::UiAction& action);

}  // namespace items
