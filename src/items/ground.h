// Items on the ground of the current sub-map: laying them down, taking them away, picking them
// up, and making the drops of a dying monster with their random bonuses.
#pragma once
#include <string_view>

#include "state/game_state.h"

namespace items {

// Lays `item` on cell (x, y); the 50th item pushes out the oldest.
void DropOnGround(int x, int y, const state::ItemRecord& item);

// Takes ground item i (1..GroundItemCount) away, closing the gap in the list.
void RemoveGroundItem(int i);

// Puts the ground item of cell (x, y) into the bag, or a gold pile into the purse.
void PickUpAt(int x, int y);

// The item called `name` as a monster drop: a gold pile of a rolled amount, or the table's item
// with its bonus rolls. An empty record when the table has no such item.
state::ItemRecord MakeDropItem(std::string_view name);

// Gives `item` random bonus points by its type.
void RollItemBonus(state::ItemRecord& item);

// Rolls monster m's drops and lays them in rings around its cell.
void RollDrops(int m);

}  // namespace items
