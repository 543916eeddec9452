// The hero's carried items: slot clicks, the selected item and its frame.
#pragma once

namespace items {

// A click on the picture of slot n (equipment, quick bar or bag).
void ClickItemSlot(int slot);

// Drops the selection: no item is held and the selection frame is hidden.
void DeselectItem();

}  // namespace items
