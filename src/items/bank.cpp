// The bank's list.
#include "items/bank.h"

#include "shell/game_state.h"

namespace items {

std::array<std::string, 60> BankList;

void ClearBankList() { BankList.fill("空位"); }

void FillBankList() {
  for (int slot = 61; slot <= 120; ++slot)
    if (!shell::HeroItems[slot].IsEmpty())
      BankList[static_cast<size_t>(slot - 61)] = shell::HeroItems[slot].Name;
}

}  // namespace items
