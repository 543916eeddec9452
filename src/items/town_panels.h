// The towns' trade panels a dialogue opens: the shop (Pbuy) with its list of goods, the sell
// panel (Psell), the bank (Pbank) and the forge (PwUP).
#pragma once
#include <string_view>

namespace items {

// Not built yet: "#BUY" will empty the shop list and show the shop with the bag beside it.
void OpenShopPanel();

// Not built yet: a text line between "#BUY" and "#ENDBUY" will become the next entry of the
// shop list.
void AddShopEntry(std::string_view itemName);

// Not built yet: "#SELL" will show the sell panel with the bag, hiding the bank and the shop.
void OpenSellPanel();

// Not built yet: "#BANK" will show the bank with its gold and the bag, hiding the shop and the
// sell panel.
void OpenBankPanel();

// Not built yet: "#WUP" will show the forge with the bag, hiding the bank and the shop.
void OpenForgePanel();

// Not built yet: will hide the shop, sell and bank panels, and the forge too when asked, and
// clear the shop's picture and price ("#OVER", "#MOVE", a link to OVER).
void HideTownPanels(bool forgeToo);

}  // namespace items
