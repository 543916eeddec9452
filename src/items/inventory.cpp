// The hero's carried items.
#include "items/inventory.h"

namespace items {

// Not built yet: will select, move, wear or take off the slot's item.
void ClickItemSlot(int) {}

// Not built yet: will clear the held slot and hide the selection frame.
void DeselectItem() {}

}  // namespace items
