// The shop (Pbuy) with its list of goods and the sell panel (Psell): buying at the item table's
// price, selling the held bag item for its own Money (half the price it was bought at).
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace items {

// The shop panel: its goods in the script's order and the selected one (-1 for none). Its
// picture and price are PickPanels.Ibuy and Lbuy.
struct ShopPanelRecord {
  bool visible = false;
  std::vector<std::string> BuyList;
  int selected = -1;
};
extern ShopPanelRecord Pbuy;

// Selects entry k of BuyList: its picture and table price, and its description in the info box
// beside the bag. An empty entry, or a name the item table lacks, shows nothing.
void SelectShopEntry(int entry);

// "购买": the selected entry for its table price, into the lowest empty bag slot. Refused in
// blue, in this order, for too little free load, a full bag and too little gold; a name the
// item table lacks is refused too, and nothing is charged.
void BuySelectedEntry();

// "卖掉": the held bag item for its own Money, unless it is not for sale (Type 99 or Money −1);
// nothing happens without a held bag item.
void SellHeldItem();

// The shop closed with an empty list and nothing selected (start-up, tests).
void ResetShopState();

}  // namespace items
