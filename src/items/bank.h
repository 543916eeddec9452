// The bank (次元箱): sixty places for items (slots 61..120) listed in BankList, and the hero's
// gold kept there, moved by amounts typed into an input box.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace items {

// BankList: entry k (0..59) names the item in bank place k, "空位" when the place is empty.
extern std::array<std::string, 60> BankList;

// The bank panel's own state (its visibility is PickPanels.bankShown): the selected entry of
// BankList, -1 for none, and Bmoney, the gold in the bank as shown.
struct BankPanelRecord {
  int selected = -1;
  std::string Bmoney;
};
extern BankPanelRecord Pbank;

// Every entry back to "空位" (start-up and tests).
void ClearBankList();

// Writes the names of the hero's filled bank places into the list (hero load).
void FillBankList();

// Selects entry k (0..59) and shows its item in Ibank and the info box; an empty place clears
// the picture and hides the box.
void SelectBankEntry(int entry);

// "存储道具": the held bag item goes into the selected place when it is empty, else into the
// first empty place after it, wrapping round to the start. Refused in red without a held bag
// item or with a full bank.
void StoreHeldItem();

// "取出道具": the selected place's item goes into the lowest empty bag slot, then the next filled
// place is selected. Refused in red with nothing selected, an empty place, a full bag or too
// little free load.
void TakeOutBankItem();

// A typed amount of gold: the number its leading characters spell (blanks, a sign, digits
// — full-width ones too — and a fraction), rounded half to even; 0 when it starts with no
// digit. Read wide, so an amount past 32 bits stays what was typed instead of wrapping.
int64_t ReadTypedAmount(std::string_view text);

// Moves the typed amount from the purse into the bank ("存钱") or back ("取钱"). An amount of 0
// or less or more than there is does nothing; one the other side could not hold (past
// 2^31 − 1) is refused in red.
void DepositGold(std::string_view typed);
void WithdrawGold(std::string_view typed);

// The buttons "存钱" and "取钱": ask for the amount in an input box, then move it.
void AskAndDepositGold();
void AskAndWithdrawGold();

// The bank panel closed and nothing selected (start-up, tests); the list is ClearBankList's.
void ResetBankPanelState();

}  // namespace items
