// The bank: its list, storing and taking out items, and the gold kept there.
#include "items/bank.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <utility>

#include "audio/sound.h"
#include "graphics/messages.h"
#include "items/equipment.h"
#include "items/inventory.h"
#include "shell/dialogs.h"
#include "sim/hero_panel.h"
#include "sim/stats.h"
#include "state/game_state.h"

namespace items {

std::array<std::string, 60> BankList;
BankPanelRecord Pbank;

namespace {

constexpr const char* kEmptyPlace = "空位";
constexpr int kBankPlaces = 60;
constexpr int kFirstBankSlot = 61;

int BankSlot(int entry) { return kFirstBankSlot + entry; }

bool EntryIsEmpty(int entry) { return BankList[static_cast<size_t>(entry)] == kEmptyPlace; }

void Refuse(const char* text) { graphics::AddMessage(text, 255, 0, 0); }

void PlayClick() {
  if (state::Options.SoundOn) audio::PlayEffect("Sound\\按键1.wav");
}

// The place a stored item goes: the selected entry when it is free, else the first free one
// after it, else the first free one from the top. -1 when the bank is full.
int PlaceForStoring() {
  int from = Pbank.selected >= 0 ? Pbank.selected : 0;
  if (EntryIsEmpty(from)) return from;
  for (int k = from; k < kBankPlaces; ++k)
    if (EntryIsEmpty(k)) return k;
  for (int k = 0; k <= from; ++k)
    if (EntryIsEmpty(k)) return k;
  return -1;
}

// One character of a typed amount as its ASCII form: full-width digits, sign and point become
// the plain ones (a Chinese input method types those), anything else is left as it is.
// Returns the plain character and the bytes it took, or 0 when it is not one of them.
std::pair<char, size_t> PlainCharacter(std::string_view text) {
  if (text.empty()) return {0, 0};
  char c = text[0];
  if ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == ' ') return {c, 1};
  if (text.size() >= 3 && text.substr(0, 2) == "\xEF\xBC") {
    unsigned char last = static_cast<unsigned char>(text[2]);
    if (last >= 0x90 && last <= 0x99) return {static_cast<char>('0' + (last - 0x90)), 3};
    if (last == 0x8B) return {'+', 3};
    if (last == 0x8D) return {'-', 3};
    if (last == 0x8E) return {'.', 3};
  }
  if (text.substr(0, 3) == "\xE3\x80\x80") return {' ', 3};  // the full-width blank
  return {0, 0};
}

// What a gold move may carry out: an amount above 0 and at most what the giving side has.
bool AmountIsMovable(int64_t amount, int available) { return amount > 0 && amount <= available; }

// Moves `amount` from one side to the other unless the receiving side would pass 2^31 − 1.
bool MoveGold(int64_t amount, int& from, int& to) {
  if (static_cast<int64_t>(to) + amount > INT_MAX) return false;
  from -= static_cast<int>(amount);
  to += static_cast<int>(amount);
  Pbank.Bmoney = std::to_string(state::Hero.Bank);
  if (state::Options.SoundOn) audio::PlayEffect("Sound\\钱.wav");
  sim::RefreshHeroPanel();
  return true;
}

}  // namespace

void ClearBankList() { BankList.fill(kEmptyPlace); }

void FillBankList() {
  for (int slot = 61; slot <= 120; ++slot)
    if (!state::HeroItems[slot].IsEmpty())
      BankList[static_cast<size_t>(slot - 61)] = state::HeroItems[slot].Name;
}

void SelectBankEntry(int entry) {
  if (entry < 0 || entry >= kBankPlaces) return;
  Pbank.selected = entry;
  const state::ItemRecord& item = state::HeroItems[BankSlot(entry)];
  if (EntryIsEmpty(entry) || item.IsEmpty()) {
    PickPanels.Ibank.clear();
    sim::HideInfoBox();
    return;
  }
  PickPanels.Ibank = "\\Date\\Item\\" + std::to_string(item.Pic1) + ".bmp";
  ShowTradeItemInfo(item);
}

void StoreHeldItem() {
  PlayClick();
  // Only a bag item that is really there can be stored: an emptied or worn slot is refused.
  if (!IsBagSlot(HeldSlot) || state::HeroItems[HeldSlot].IsEmpty()) {
    Refuse("请先选择一个道具栏中的道具！");
    return;
  }
  int entry = PlaceForStoring();
  if (entry < 0) {
    Refuse("次元箱已满！");
    return;
  }
  BankList[static_cast<size_t>(entry)] = state::HeroItems[HeldSlot].Name;
  state::HeroItems[BankSlot(entry)] = state::HeroItems[HeldSlot];
  ClearSlot(HeldSlot);
  DeselectItem();
  SelectBankEntry(entry);
}

void TakeOutBankItem() {
  PlayClick();
  if (Pbank.selected < 0) {
    Refuse("请先选择一个次元箱中的道具！");
    return;
  }
  int entry = Pbank.selected;
  state::ItemRecord& item = state::HeroItems[BankSlot(entry)];
  if (EntryIsEmpty(entry) || item.IsEmpty()) {
    Refuse("您要取出的位置是个空位！");
    return;
  }
  if (sim::FreeBagSlots() == 0) {
    Refuse("您的道具栏中没有位置了！");
    return;
  }
  if (sim::FreeWeight() - item.Weight < 0) {
    Refuse("您的负重力不足！");
    return;
  }
  state::HeroItems[LowestEmptyBagSlot()] = item;
  BankList[static_cast<size_t>(entry)] = kEmptyPlace;
  ClearSlot(BankSlot(entry));
  for (int k = entry; k < kBankPlaces; ++k)
    if (!EntryIsEmpty(k)) {
      SelectBankEntry(k);
      return;
    }
  PickPanels.Ibank.clear();
}

int64_t ReadTypedAmount(std::string_view text) {
  std::string plain;
  while (!text.empty()) {
    auto [c, size] = PlainCharacter(text);
    if (size == 0) break;
    plain += c;
    text.remove_prefix(size);
  }
  size_t i = plain.find_first_not_of(' ');
  if (i == std::string::npos) return 0;
  bool negative = plain[i] == '-';
  if (plain[i] == '-' || plain[i] == '+') ++i;
  // Digits and a fraction, no further sign or blank.
  double value = 0, scale = 1;
  bool fraction = false, anyDigit = false;
  for (; i < plain.size(); ++i) {
    char c = plain[i];
    if (c == '.' && !fraction) {
      fraction = true;
    } else if (c >= '0' && c <= '9') {
      anyDigit = true;
      if (fraction) {
        scale /= 10;
        value += (c - '0') * scale;
      } else {
        value = value * 10 + (c - '0');
      }
    } else {
      break;
    }
  }
  if (!anyDigit) return 0;
  // Far past any purse: kept as a huge number that every move refuses.
  constexpr double kHuge = 1e15;
  double rounded = std::nearbyint(std::min(value, kHuge));
  return static_cast<int64_t>(negative ? -rounded : rounded);
}

void DepositGold(std::string_view typed) {
  int64_t amount = ReadTypedAmount(typed);
  if (!AmountIsMovable(amount, state::Hero.Money)) return;
  if (!MoveGold(amount, state::Hero.Money, state::Hero.Bank)) Refuse("次元箱存不下这么多金币！");
}

void WithdrawGold(std::string_view typed) {
  int64_t amount = ReadTypedAmount(typed);
  if (!AmountIsMovable(amount, state::Hero.Bank)) return;
  if (!MoveGold(amount, state::Hero.Bank, state::Hero.Money)) Refuse("身上带不下这么多金币！");
}

void AskAndDepositGold() {
  std::optional<std::string> typed = shell::AskText("请输入要存储的金币数：", {}, "金币存储");
  if (typed) DepositGold(*typed);
}

void AskAndWithdrawGold() {
  std::optional<std::string> typed = shell::AskText("请输入要取出的金币数：", {}, "金币取出");
  if (typed) WithdrawGold(*typed);
}

void ResetBankPanelState() { Pbank = BankPanelRecord{}; }

}  // namespace items
