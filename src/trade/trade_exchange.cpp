// Offers, ready flags, chat and the exchange of one trade side.
#include "trade/trade_exchange.h"

#include "state/fixed_text.h"

namespace trade {

namespace {

constexpr const char* kNotConnected = "■ 没有连接 请稍后 ■";
constexpr const char* kNoRoom = "■ 你的道具栏剩余容量不足 不能完成交易操作 ■";


// The scan runs upward from 21, and 0 means the bag is full; callers can test for 0 because no bag
// slot lies below 21.
int LowestEmptyBagSlot(const TradeSide& side) {
  for (int n = kBagFirst; n <= kBagLast; ++n)
    if (side.items[n].IsEmpty()) return n;
  return 0;
}

// The handler of our ready box, run after every change of it.
void OnOwnReadyChanged(TradeSide& side) {
  // When not connected, the only effect is the log line; the box keeps the value SetOwnReady gave
  // it.
  if (!side.pumpOn) {
    AppendLogLine(side, kNotConnected);
    return;
  }
  // An untick tells the peer JY0 and needs no room test.
  if (!side.CMY) {
    QueueMessage(side, "JY0*");
    return;
  }
  if (!RoomForPeerOffer(side)) {
    AppendLogLine(side, kNoRoom);
    // Calling SetOwnReady(false) from inside this handler runs the handler again; since CMY is now
    // false, that second run queues JY0.
    SetOwnReady(side, false);
    return;
  }
  QueueMessage(side, "JY1*");
  // If the peer has already ticked, our tick completes the exchange here; otherwise OnPeerReady
  // does it when the peer's tick arrives.
  if (side.CDF) ExecuteExchange(side);
}

// Any change of either offer: both boxes go back to unticked.
void UntickBoth(TradeSide& side) {
  // CDF is cleared with no message; our box goes through SetOwnReady, so the peer is told JY0 only
  // if the box was ticked.
  side.CDF = false;
  SetOwnReady(side, false);
}

}  // namespace

bool RoomForPeerOffer(const TradeSide& side) {
  int empty = 0, offered = 0;
  for (int n = kBagFirst; n <= kBagLast; ++n)
    if (side.items[n].IsEmpty()) ++empty;
  for (int i = 1; i <= kOfferSlots; ++i)
    if (!side.PeerOffer[i].IsEmpty()) ++offered;
  // Only counts are compared: 3 empty slots against 3 offered items pass, 2 against 3 fail.
  return empty >= offered;
}

void SetOwnReady(TradeSide& side, bool ticked) {
  // The handler runs only on a real change of the box and never while closing.
  if (side.closing || side.CMY == ticked) return;
  side.CMY = ticked;
  OnOwnReadyChanged(side);
}

void ClickOwnReady(TradeSide& side) {
  if (!side.pumpOn) {
    AppendLogLine(side, kNotConnected);
    return;
  }
  SetOwnReady(side, !side.CMY);
}

void PressBagSlot(TradeSide& side, int slot, bool rightButton) {
  if (!side.pumpOn || side.closing || slot < kBagFirst || slot > kBagLast) return;
  const state::ItemRecord item = side.items[slot];
  if (item.IsEmpty()) return;
  // Forged items refuse only the left button; the right button may still ask to discard them.
  if (item.dzlevel > 0 && !rightButton) {
    AppendLogLine(side, "★ 不能交易锻造后的装备 ★");
    return;
  }
  if (rightButton) {
    side.lostSlot = slot;
    // The item is kept as a copy so that ConfirmDiscard can check the slot still holds it.
    side.lostItem = item;
    return;
  }
  if (!FitsOfferFields(item)) {
    AppendLogLine(side, "★ 这件道具的属性超出交易范围，不能交易 ★");
    return;
  }
  int free = 0;
  // Scanning downward leaves free at the lowest empty offer slot: with slots 1 and 2 full and 3
  // empty, free is 3.
  for (int i = kOfferSlots; i >= 1; --i)
    if (side.OwnOffer[i].IsEmpty()) free = i;
  if (free == 0) return;
  // Unticking comes before the item moves, so any JY0 is queued ahead of the WC.
  UntickBoth(side);
  side.OwnOffer[free] = item;
  side.items[slot] = state::ItemRecord{};
  QueueMessage(side, "WC" + EncodeOfferPayload(free, &item) + "*");
}

void ConfirmDiscard(TradeSide& side) {
  int slot = side.lostSlot;
  // The slot may have changed since the question was asked: only the item shown is thrown away.
  if (slot >= kBagFirst && slot <= kBagLast && !side.items[slot].IsEmpty() &&
      SameItem(side.items[slot], side.lostItem))
    side.items[slot] = state::ItemRecord{};
  CancelDiscard(side);
}

void CancelDiscard(TradeSide& side) {
  side.lostSlot = 0;
  side.lostItem = state::ItemRecord{};
}

void PressOwnOffer(TradeSide& side, int slot) {
  if (!side.pumpOn || side.closing || slot < 1 || slot > kOfferSlots) return;
  int bag = LowestEmptyBagSlot(side);
  // With a full bag the offer stays where it is.
  if (bag == 0) return;
  side.items[bag] = side.OwnOffer[slot];
  side.OwnOffer[slot] = state::ItemRecord{};
  QueueMessage(side, "WC" + EncodeOfferPayload(slot, nullptr) + "*");
  // Here the untick follows the WC in the queue, the reverse of the order in PressBagSlot.
  UntickBoth(side);
}

void OnPeerOffer(TradeSide& side, std::string_view payload) {
  state::ItemRecord item;
  auto update = DecodeOfferPayload(payload, item);
  if (!update) return;
  // The peer flag is cleared before the closing test, so CDF drops even while closing; the offer
  // slot is written only while open.
  UntickBoth(side);
  if (side.closing) return;
  side.PeerOffer[update->slot] = update->set ? item : state::ItemRecord{};
}

void OnPeerReady(TradeSide& side, std::string_view payload) {
  if (payload != "0" && payload != "1") return;
  bool ticked = payload == "1";
  if (ticked && OfferChangePending(side)) return;
  side.CDF = ticked;
  // The exchange needs both flags; an untick from the peer only clears CDF.
  if (!side.CDF || !side.CMY) return;
  if (RoomForPeerOffer(side)) {
    ExecuteExchange(side);
  } else {
    // Without room, our box unticks, queuing JY0, before the log line is written.
    SetOwnReady(side, false);
    AppendLogLine(side, kNoRoom);
  }
}

void ExecuteExchange(TradeSide& side) {
  for (int i = 1; i <= kOfferSlots; ++i) {
    if (side.PeerOffer[i].IsEmpty()) continue;
    int bag = LowestEmptyBagSlot(side);
    if (bag == 0) continue;  // no room after all: it stays on offer
    side.items[bag] = side.PeerOffer[i];
    // Received items have their X and Y reset to 0.
    side.items[bag].X = side.items[bag].Y = 0;
    side.PeerOffer[i] = state::ItemRecord{};
  }
  // Our offers are simply cleared, because their items already left the bag when they were
  // offered.
  for (int i = 1; i <= kOfferSlots; ++i) side.OwnOffer[i] = state::ItemRecord{};
  if (!WriteBackTrade(side)) {
    // When the write-back fails, the window is asked to close and both ready flags stay as they
    // were.
    RequestClose(side, "交易结果未能写入存档，交易结束！");
    return;
  }
  AppendLogLine(side, "※ 交易成功 ※");
  side.CDF = false;
  // Clearing CDF first and then unticking our ticked box queues JY0, leaving both sides ready for
  // another round.
  SetOwnReady(side, false);
}

bool Say(TradeSide& side, std::string_view text) {
  // Two waiting messages are the limit, so a third chat line is refused with a log line instead of
  // being queued.
  if (side.SendList.size() >= 2) {
    AppendLogLine(side, "■ 任务忙 请放慢速度■");
    return false;
  }
  // The line is cut to kMaxChatChars characters; WithoutMessageEnd's form is what is sent, while
  // the log shows the cut line itself.
  std::string line = state::FirstChars(text, kMaxChatChars);
  QueueMessage(side, "SY" + WithoutMessageEnd(line) + "*");
  AppendLogLine(side, line);
  return true;
}

bool SendChatLine(TradeSide& side, std::string_view text) {
  if (side.closing) return false;
  if (!side.pumpOn) {
    AppendLogLine(side, kNotConnected);
    return false;
  }
  // Say's result is passed on, so a busy queue keeps the text in the input box.
  return Say(side, text);
}

void SayQuickPhrase(TradeSide& side, int phrase) {
  if (side.closing || phrase < 0 || phrase > 7) return;
  if (!side.pumpOn)
    AppendLogLine(side, kNotConnected);
  else if (side.SendList.size() >= 2)
    AppendLogLine(side, "■ 任务忙 请放慢速度 ■");
  else
    Say(side, kQuickPhrases[phrase]);
}

void ShowTradeHelp(TradeSide& side) {
  static const char* const kLines[] = {
      "",
      "",
      "■和对方建立连接后：",
      "■",
      "■鼠标左键单击道具栏中的道具，可以把道具放到交换栏中",
      "■鼠标右键单击道具栏中的道具，可以丢弃该道具",
      "■鼠标单击交换栏中的道具，可以把道具放回道具栏中",
      "■当双方都按下交易按钮时，道具将被交换。",
      "■当一方按下交易按钮后，任何一方改动了道具，交易状态将还原。",
      "■一方取消交易的同时另一方按下交易，可能只有一方完成交换；请等对方确认后再按交易。",
  };
  // Every line, the two empty ones included, goes through AppendLogLine, so the log's trim applies
  // to them.
  for (const char* line : kLines) AppendLogLine(side, line);
}

}  // namespace trade
