// The towns' trade panels.
#include "items/town_panels.h"

namespace items {

// Not built yet: will empty the shop list and show the shop with the bag beside it.
void OpenShopPanel() {}

// Not built yet: will add the entry to the shop list.
void AddShopEntry(std::string_view) {}

// Not built yet: will show the sell panel with the bag.
void OpenSellPanel() {}

// Not built yet: will show the bank with its gold and the bag.
void OpenBankPanel() {}

// Not built yet: will show the forge with the bag.
void OpenForgePanel() {}

// Not built yet: will hide the shop, sell and bank panels (and the forge when asked).
void HideTownPanels(bool) {}

}  // namespace items
