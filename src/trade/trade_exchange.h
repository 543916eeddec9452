// What the trade window's actions and the peer's messages do to the two offers, the ready flags
// and the hero's bag, up to the exchange itself. "Connected" means the send pump runs.
#pragma once
#include <string_view>

#include "trade/trade_link.h"

namespace trade {

// The eight quick phrases of Frame1, in order.
inline constexpr const char* kQuickPhrases[] = {
    "朋友你好", "非常感谢", "不好意思", "再见朋友",
    "朋友能不能快点啊", "请稍等一下", "果然是好东西！", "我们以后保持联系"};

// Room test: the bag has at least as many empty slots as the peer offers items.
bool RoomForPeerOffer(const TradeSide& side);

// Sets our ready box; when that changes it, runs the box's handler (queues the flag, refuses a
// tick without room, and completes the exchange when both boxes are ticked).
void SetOwnReady(TradeSide& side, bool ticked);

// The player clicked our ready box: not connected, it stays as it is and the log says so.
void ClickOwnReady(TradeSide& side);

// A bag slot 21..56 pressed: the left button offers its item, the right asks about discarding
// it (lostSlot). Forged items and items whose fields do not travel are refused with a log line.
void PressBagSlot(TradeSide& side, int slot, bool rightButton);

// "确认" of the discard panel: empties the slot if it still holds the item shown; hides it.
void ConfirmDiscard(TradeSide& side);
void CancelDiscard(TradeSide& side);

// An own offer slot 1..10 pressed: its item goes back into the lowest empty bag slot and the
// peer is told the slot is empty. Nothing when the bag is full.
void PressOwnOffer(TradeSide& side, int slot);

// The peer's WC payload: a set or cleared offer slot; malformed payloads change nothing.
void OnPeerOffer(TradeSide& side, std::string_view payload);

// The peer's JY payload ("0" or "1"). A tick is not believed while an offer change of ours is
// on its way: the peer ticked for an offer that is no longer ours.
void OnPeerReady(TradeSide& side, std::string_view payload);

// Both ready: the peer's items into the bag, ours gone, the save written back.
void ExecuteExchange(TradeSide& side);

// Say(text): queues a chat line and logs it unless two messages wait already. True when said.
bool Say(TradeSide& side, std::string_view text);

// "发送": says the text when connected. True when the input box should be cleared.
bool SendChatLine(TradeSide& side, std::string_view text);

// A quick phrase 0..7 clicked.
void SayQuickPhrase(TradeSide& side, int phrase);

// "交易帮助": the help lines in the log.
void ShowTradeHelp(TradeSide& side);

// Writes the hero's item slots back into his save; false when the save could not be written
// (it is then as it was). Lives with the save code, apart from this plain logic.
bool WriteBackTrade(const TradeSide& side);

}  // namespace trade
