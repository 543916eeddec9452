// Fuzzes the trade's receive path: any bytes from a peer, in any cut, between pump ticks and
// the player's own actions, must leave the trade side within its limits, answer only with
// well-formed messages, and never ask to write the save unless both ready boxes were ticked.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "state/fixed_text.h"
#include "trade/trade_exchange.h"
#include "trade/trade_link.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

// Every message we send is one message: a single "*", at its end, and not too long.
void CheckOutbox(trade::TradeSide& side) {
  for (const std::string& m : side.outbox) {
    Check(!m.empty() && m.back() == '*' && m.find('*') == m.size() - 1);
    Check(state::CharCount(m) <= trade::kMaxMessageChars);
  }
  side.outbox.clear();
}

void CheckSide(const trade::TradeSide& side) {
  for (int i = 1; i <= trade::kSequenceDigits; ++i)
    Check(side.YzTime[static_cast<size_t>(i)] >= 0);
  for (int i = 1; i <= trade::kOfferSlots; ++i)
    if (!side.PeerOffer[i].IsEmpty()) Check(state::CharCount(side.PeerOffer[i].Name) <= 10);
  Check(side.SendList.size() < 10000);
}

}  // namespace

namespace trade {

// The exchange's write-back without a save: it must only ever be reached with both boxes ticked.
bool WriteBackTrade(const TradeSide& side) {
  Check(side.CMY && side.CDF && side.pumpOn);
  return true;
}

}  // namespace trade

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  trade::TradeSide side;
  trade::ClearTradeSide(side);
  side.HeroId = "甲";
  for (int n = trade::kBagFirst; n < trade::kBagFirst + 4; ++n) {
    side.items[n].Name = "剑";
    side.items[n].Pic1 = n;
  }
  std::string_view in(reinterpret_cast<const char*>(data), size);
  int64_t now = 1;
  // Each control byte picks a step; the bytes after it (its low bits long) arrive as one read.
  while (!in.empty() && !side.closing) {
    uint8_t control = static_cast<uint8_t>(in.front());
    in.remove_prefix(1);
    now += control % 7 == 0 ? 2100 : 50;
    switch (control >> 5) {
      case 0:
        trade::RunSendPump(side, now);
        break;
      case 1:
        trade::PressBagSlot(side, trade::kBagFirst + control % 4, (control & 16) != 0);
        break;
      case 2:
        trade::ClickOwnReady(side);
        break;
      case 3:
        trade::PressOwnOffer(side, 1 + control % 10);
        break;
      case 4:
        trade::SendChatLine(side, "你好*");
        break;
      default: {
        size_t take = std::min<size_t>(in.size(), control & 31);
        trade::ReceiveBytes(side, in.substr(0, take), now);
        in.remove_prefix(take);
        break;
      }
    }
    CheckOutbox(side);
    CheckSide(side);
  }
  return 0;
}
