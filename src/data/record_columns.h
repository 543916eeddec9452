// The columns of the hero and item records as the tables and saves name them: one list that
// loading, saving and the state dump all walk, so a field can never be read and not written.
#pragma once
#include <span>

#include "state/game_state.h"

namespace data {

struct HeroIntColumn {
  const char* name;
  int state::PlayerRecord::*field;
};

struct ItemIntColumn {
  const char* name;
  int state::ItemRecord::*field;
};

// Every whole-number column of Save1 held in a PlayerRecord int (not MapS, Et, M, ID, ZhiYe).
std::span<const HeroIntColumn> HeroIntColumns();

// Every whole-number column of Save2 held in an ItemRecord int (not No, ID, Name, Type2), by the
// names Save2 writes them ("mf", "xihp" …: names compare without case).
std::span<const ItemIntColumn> ItemIntColumns();

}  // namespace data
