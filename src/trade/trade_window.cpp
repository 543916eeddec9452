// The equipment trade window.
#include "trade/trade_window.h"

namespace trade {

// Not built yet: will show the choice of hosting or joining a trade for this hero.
void OpenTradeWindow(const std::filesystem::path&) {}

}  // namespace trade
