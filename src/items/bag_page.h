// The hero panel's item places: the ten equipment places over the strip and the 36 bag places
// under it (slots 21..56), each a picture button named Iitem(n).
#pragma once
#include "ui/controls.h"

namespace items {

// Draws the equipment places unless the stats page covers them and the bag unless the skill
// page does, inside the hero panel's window (the hero panel calls it).
void DrawEquipmentAndBag();

// Runs a click on an item place; false when the action is not one.
bool RunBagPageAction(const ui::UiAction& action);

}  // namespace items
