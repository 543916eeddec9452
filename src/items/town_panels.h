// The towns' trade panels a dialogue opens: the shop (Pbuy) with its list of goods, the sell
// panel (Psell), the bank (Pbank) and the forge (PwUP). They stand in the left column of the
// window, beside the dialogue, with the hero panel's bag on the right to pick items from.
#pragma once
#include <map>
#include <string>
#include <string_view>

#include "ui/controls.h"

namespace items {

// "#BUY": empties the shop list and shows the shop with the bag beside it.
void OpenShopPanel();

// A text line between "#BUY" and "#ENDBUY": the next entry of the shop list.
void AddShopEntry(std::string_view itemName);

// "#SELL": shows the sell panel with the bag, hiding the bank and the shop.
void OpenSellPanel();

// "#BANK": shows the bank with its gold and the bag, hiding the shop and the sell panel.
void OpenBankPanel();

// "#WUP": shows the forge with the bag, hiding the bank and the shop.
void OpenForgePanel();

// Hides the shop, sell and bank panels, and the forge too when asked, and clears the shop's
// picture and price ("#OVER", "#MOVE", a link to OVER).
void HideTownPanels(bool forgeToo);

// Hides the shop and empties its list (closing the dialogue's panels).
void HideShopPanel();

// World entry: no price is left standing in the shop or the sell panel from an earlier game.
void ClearTradePrices();

// Draws whichever trade panel is open (the interface pass).
void DrawTownPanels();

// Runs an action of these panels' controls; false when it is not theirs.
bool RunTownPanelAction(const ui::UiAction& action);

void AddTownPanelsToDump(std::map<std::string, bool>& panels,
                         std::map<std::string, ui::ControlText>& labels);

// Every trade panel closed and empty (start-up, tests); the bank's list is ClearBankList's.
void ResetTownPanelsState();

}  // namespace items
