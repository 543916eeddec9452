// The bank's list of the sixty places the hero keeps there (slots 61..120).
#pragma once
#include <array>
#include <string>

namespace items {

// BankList: entry k (0..59) names the item in bank place k, "空位" when the place is empty.
extern std::array<std::string, 60> BankList;

// Every entry back to "空位" (start-up and tests).
void ClearBankList();

// Writes the names of the hero's filled bank places into the list (hero load).
void FillBankList();

}  // namespace items
