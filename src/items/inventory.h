// The hero's carried items: the held slot and its frame, the operations by which the rest of the
// game gives, takes and counts items by name, an item's two description lines, and the clicks
// on the item places.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "state/game_state.h"

namespace items {

// The slot whose item the mouse holds for moving, 0 for none. Never a slot that is empty after
// anything emptied it: ClearSlot lets go of it.
extern int HeldSlot;

// ShItem, the yellow frame: moved onto every clicked slot, shown while a slot is held.
struct SelectionFrame {
  int slot = 0;
  bool visible = false;
};
extern SelectionFrame ShItem;

// What the bank, sell and forge panels show of the picked item (their pictures and labels) and
// whether each is open. A left click only selects while one of them is open.
struct PickPanelsRecord {
  bool bankShown = false, sellShown = false, forgeShown = false;  // Pbank, Psell, PwUP
  std::string Ibank, Isell, IwUP, Ibuy;                           // item pictures, "" for none
  std::string Lsell, LwUP, Lbuy;  // the price, the forge prompt, the buying price
};
extern PickPanelsRecord PickPanels;

// ---- giving, taking and counting by name ----------------------------------------------------

// Whether the name is a gold amount ("金币" followed by digits) rather than an item.
bool IsGoldName(std::string_view name);

// The amount written after "金币"; 0 when none (or no number) is.
int GoldAmount(std::string_view name);

// A new item from the item table's row of this name: its fields as stored, Money its selling
// value (half the price), a weapon's experience by difficulty, cheat mode's unforgeable mark;
// no bonuses. An empty record when the table has no such row.
state::ItemRecord MakeTableItem(std::string_view name);

// The item of the item table with this name, as a gift or a purchase: Money is its selling
// value (half the price), a weapon starts with experience by difficulty, cheat mode marks it
// unforgeable. A leading "?" asks for bonus rolls. A name starting with "金币" adds the amount
// after it to the purse and gives a record named "金币". A name with no row gives an empty
// record.
state::ItemRecord MakeItemByName(std::string_view name);

// Where a gift went.
enum class GiftPlace { Bag, Ground, Purse, Nowhere };

// One new item of this name into the lowest empty bag slot, whatever it weighs; with a full bag
// it is laid on the ground near the hero. Nowhere when it could be neither (or the name has no
// row); the caller announces it with AnnounceGift.
GiftPlace GiveItem(std::string_view name);

// Tells the player about a gift by its name alone: green for a gain, red when it found no
// place, so the message never claims an item the hero did not get.
void AnnounceGift(std::string_view name, GiftPlace place);

// Empties the lowest bag slot holding an item of this name; nothing when there is none.
void TakeItem(std::string_view name);

// Bag slots (21..56) holding an item of this name; for a name starting with "金币" the gold
// carried.
int CountItem(std::string_view name);

// Empties slot n entirely and refreshes the icons and the hero panel. When n is the held slot
// the hold is let go with its previews, so no button acts on an emptied slot.
void ClearSlot(int slot);

// The two description lines of an item (name, requirements, weight, skill, forge level and
// weapon level; then its bonuses, each ending in one blank).
std::array<std::string, 2> DescribeItem(const state::ItemRecord& item);

// ---- the clicks ------------------------------------------------------------------------------

// A press on the picture of slot n (equipment place, quick bar or bag), left or right button;
// Ctrl held throws the item away.
void ClickItemSlot(int slot, bool right = false);

// The mouse came over slot n (0: over the panel between the places): the info box PItemInf
// shows the item's description, level with the equipment places or the bag.
void HoverItemSlot(int slot);

// A trade panel's selected entry (shop goods, a bank place) described in the info box, level
// with the bag's lower rows, with the bag shown beside it.
void ShowTradeItemInfo(const state::ItemRecord& item);

// Drops the selection: no item is held and the selection frame is hidden.
void DeselectItem();

// Clears the pictures of the bank, sell and forge panels and the selling price, and puts the
// forge's prompt back: what a pick showed there is gone.
void ClearItemPreviews();

// ---- procedures of the ground ------------------------------------------------------------------

// Throws the item of bag or quick-bar slot n (11..120) on the nearest free cell in rings around
// the hero and empties the slot, even when no cell within ten rings was free (the item is lost
// then). Lets go of the held slot. Equipment places are refused: their bonuses are worn.
void DropFromSlot(int slot);

// Lays a new item of this name (MakeItemByName) on the nearest free cell in rings around the
// hero; false when no cell was free or the table has no such item.
bool DropNamedItem(std::string_view name);

// Picks up the ground item under the hero when it is gold or fits the bag and the free weight,
// with its sound and its name in green; otherwise leaves it lying, without a word.
void PickUpAtHero();

// No slot held, no frame, no previews (start-up, tests).
void ResetInventoryState();

}  // namespace items
