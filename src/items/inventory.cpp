// The hero's carried items.
#include "items/inventory.h"

namespace items {

int HeldSlot = 0;

// Not built yet: will drink, read or apply the item and take it from the slot.
void UseItem(int) {}

// Not built yet: will lay the item on the nearest free ground cell and empty the slot.
void DropFromSlot(int) {}

// Not built yet: will select, move, wear or take off the slot's item.
void ClickItemSlot(int) {}

// Not built yet: will move the item under the hero into the bag, or gold into his purse.
void PickUpAtHero() {}

// Not built yet: will clear the held slot and hide the selection frame.
void DeselectItem() {}

void ResetInventoryState() { HeldSlot = 0; }

}  // namespace items
