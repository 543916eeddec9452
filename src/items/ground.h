// Items on the ground of the current sub-map: laying them down, taking them away, picking them
// up, and making the drops of a dying monster with their random bonuses.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "state/game_state.h"

namespace items {

// Lays `item` on cell (x, y) of the current sub-map; when 49 items lie there already the oldest
// is pushed out first. An empty item or a cell outside 1..200 is refused (logged).
void DropOnGround(int x, int y, const state::ItemRecord& item);

// Takes ground item i (1..GroundItemCount) away, closing the gap in the list; other indexes
// are ignored.
void RemoveGroundItem(int i);

// Puts the ground item of cell (x, y) into the lowest empty bag slot (nothing moves with a full
// bag), or a gold pile into the purse; then refreshes the item icons and the hero panel.
void PickUpAt(int x, int y);

// The picture of a gold pile of `amount`: 1..10 → 1, 11..25 → 2, 26..50 → 3, 51..99 → 4,
// 100 and more → 5; 0 for an empty pile.
int GoldPilePicture(int amount);

// The item called `name` as a monster drop: "金币" + n gives a pile of Int(rnd × n) + n div 2
// gold; any other name the table's item with its bonus rolls. An empty record when the table
// has no such item.
state::ItemRecord MakeDropItem(std::string_view name);

// One bonus roll: raises some of the item's fields by its type, counts the points, and makes a
// gainful roll dearer (Money) and marked (JP).
void RollItemBonus(state::ItemRecord& item);

// The bonus rolls of a new item: two at 1/10 always, one more on hard or in expert mode, two
// more on very hard. Each chance draws once, whether or not it can apply.
void RollItemBonuses(state::ItemRecord& item);

// The names a dying monster of kind k drops, in the order they are laid down: each entry of
// its drop list by its chance, then potions by the kind's Hp. A chance that is no positive
// number never drops (logged once).
std::vector<std::string> RollDropList(const state::MonsterKind& k);

// Rolls the drops of dying monster m (1..MonsterCount) and lays them in rings around its cell;
// what finds no free cell within ten rings is lost.
void RollDrops(int m);

// Forgets which bad drop data was already reported (start-up, tests).
void ResetGroundState();

}  // namespace items
