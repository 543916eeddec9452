// Items on the ground and the drops of monsters.
#include "items/ground.h"

namespace items {

// Not built yet: will lay the item on the cell, pushing out the oldest at 50.
void DropOnGround(int, int, const state::ItemRecord&) {}

// Not built yet: will take the item away and close the list's gap.
void RemoveGroundItem(int) {}

// Not built yet: will move the item into the bag or the gold into the purse.
void PickUpAt(int, int) {}

// Not built yet: will make the item with its drop bonuses.
state::ItemRecord MakeDropItem(std::string_view) { return {}; }

// Not built yet: will add the type's random bonuses.
void RollItemBonus(state::ItemRecord&) {}

// Not built yet: will roll the kind's drop list and place it in rings.
void RollDrops(int) {}

}  // namespace items
