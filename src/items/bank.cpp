// The bank's list.
#include "items/bank.h"

#include "state/game_state.h"

namespace items {

std::array<std::string, 60> BankList;

void ClearBankList() { BankList.fill("空位"); }

void FillBankList() {
  for (int slot = 61; slot <= 120; ++slot)
    if (!state::HeroItems[slot].IsEmpty())
      BankList[static_cast<size_t>(slot - 61)] = state::HeroItems[slot].Name;
}

}  // namespace items
