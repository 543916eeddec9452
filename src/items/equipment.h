// What each carried slot may hold, wearing and taking off, the bonuses a worn item lends the
// hero and the weight he carries. Worn bonuses live inside the Hero fields themselves: added
// when an item goes onto a place and taken back when it leaves, so every path that changes an
// equipment place goes through MoveItem or TakeOff (or adds and takes back the same way).
#pragma once
#include "state/game_state.h"

namespace items {

// Slots of HeroItems by role: equipment places 1..10, quick bar 11..16, bag 21..56.
inline bool IsEquipmentPlace(int slot) { return slot >= 1 && slot <= 10; }
inline bool IsQuickBarSlot(int slot) { return slot >= 11 && slot <= 16; }
inline bool IsBagSlot(int slot) { return slot >= 21 && slot <= 56; }

// The item Type that equipment place 1..10 takes; -1 for any other slot.
int PlaceType(int place);

// Whether the item may stand on the quick bar (Type 0, 1 or 2: things that are used up).
bool FitsQuickBar(const state::ItemRecord& item);

// The lowest empty bag slot 21..56, 0 when the bag is full.
int LowestEmptyBagSlot();

// The summed Weight of what is worn, on the quick bar and in the bag (never the bank).
int CarriedWeight();

// Adds (sign 1) or takes back (sign -1) the item's fifteen bonus fields (Dc, DcMax, DcSpeed,
// Mc, McMax, Df, DfMax, Mf, MfMax, Nb, Acc, XiHP, MaBi, zd, Luck) into the Hero fields of the
// same name. Hp, Mp and Weight of an item are never lent.
void AddBonusFields(const state::ItemRecord& item, int sign);

// The skill an item of SP = k lends while worn: M(k)'s level digit one up, keeping its hot-key
// label. Nothing for k outside 1..15.
void RaiseSkill(int k);

// Takes that level back. At level 0 or 1 the record becomes "??0" ("SP0" when its label is
// "SP"): the hot-key label goes with it, and when k is the selected skill the selection is
// dropped (NowMc 0, no Qmc icon).
void LowerSkill(int k);

// A worn item changed in place (an oil, the forge) or destroyed (after = an empty record): the
// hero's totals move by exactly the difference of the two items' bonus fields and skills, so
// taking the item off later removes what is worn. While the hero is transformed the fields his
// transformation gives back at its end change in the snapshot, so they are not lost then.
void SettleWornChange(const state::ItemRecord& before, const state::ItemRecord& after);

// Wears, takes off by dragging, or swaps: the move of the item in `from` onto `to`. Never with
// both slots in 1..10. Does nothing at all while the hero is transformed; otherwise always ends
// with the icons, the hero panel, the hero sheets and the set aura refreshed and no slot held.
// Wearing checks the place's Type, then level, attack and magic, each failure saying so in red.
void MoveItem(int from, int to);

// Takes the item of equipment place n into the lowest empty bag slot; the caller has made sure
// one is free. Refreshes like MoveItem and lets go of the held slot.
void TakeOff(int place);

}  // namespace items
