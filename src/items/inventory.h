// The hero's carried items: slot clicks, the selected item and its frame.
#pragma once

namespace items {

// The slot whose item the mouse holds for moving, 0 for none.
extern int HeldSlot;

// A click on the picture of slot n (equipment, quick bar or bag).
void ClickItemSlot(int slot);

// Uses the item in slot n (potions, scrolls, books).
void UseItem(int slot);

// Puts the item of slot n on the ground at the hero's feet.
void DropFromSlot(int slot);

// Picks up the ground item under the hero.
void PickUpAtHero();

// Drops the selection: no item is held and the selection frame is hidden.
void DeselectItem();

// No slot held (start-up, tests).
void ResetInventoryState();

}  // namespace items
