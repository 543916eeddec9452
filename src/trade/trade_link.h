// One side of a trade: the record of the trade window's state and the link protocol over it —
// the queue, the send pump with its sequence digits and acknowledgements, the resend check, the
// receiving of messages and the connect retry's count. Plain code on a given clock and given
// bytes: the window hands it what the socket brought and sends what it left in `outbox`.
#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "state/game_state.h"
#include "trade/trade_message.h"

namespace trade {

inline constexpr int kOfferSlots = 10;
inline constexpr int kBagFirst = 21, kBagLast = 56;
inline constexpr int kSequenceDigits = 9;
inline constexpr int64_t kPumpIntervalMs = 400;
inline constexpr int64_t kRetryIntervalMs = 2000;
inline constexpr int64_t kResendAfterMs = 2000;
inline constexpr int kMaxConnectRetries = 10;

// The log keeps its last 5000 characters once it passes 8000.
inline constexpr size_t kLogTrimAbove = 8000, kLogKeep = 5000;

// The state of one trade window and its link. Invariants: an item on offer (OwnOffer) has left
// `items`; YzTime[i] > 0 exactly while the message under digit i waits for its acknowledgement,
// and YzList[i] then holds its text; nothing changes once `closing` is set.
struct TradeSide {
  std::string HeroId;                 // this side's hero, from its save
  std::string PeerId;                 // the other side's hero, from its OK
  std::filesystem::path saveFile;     // the hero's save, written back at each exchange
  state::List<state::ItemRecord, state::kHeroItemSlots> items;  // HeroItems as loaded
  state::List<state::ItemRecord, kOfferSlots> OwnOffer, PeerOffer;
  bool CMY = false;  // this side's ready box
  bool CDF = false;  // the other side's ready flag as last told
  std::deque<std::string> SendList;  // queued messages without their digit, oldest first
  std::array<std::string, kSequenceDigits + 2> YzList;  // 0..10, "0" when free
  std::array<int64_t, kSequenceDigits + 1> YzTime{};    // 1..9: when sent, 0 = free
  int RetryCount = 0;
  bool pumpOn = false;   // the send pump runs: the link is connected
  bool retryOn = false;  // the joining side's connect retry runs
  bool hosting = false;
  std::string log;                  // the log T
  std::vector<std::string> outbox;  // texts to hand to the socket now, in order
  MessageCutter cutter;             // the unfinished message of the received stream
  int lostSlot = 0;                 // Plost: the bag slot asked about, 0 when hidden
  state::ItemRecord lostItem;       // what that slot held when asked
  bool closing = false;             // the window must close; nothing more happens here
  std::string closeMessage;         // the box shown as it closes ("" for none)
};

// A fresh side for a new window: offers, queues, digits and the retry count all cleared.
void ClearTradeSide(TradeSide& side);

// Appends a line to the log (after a line break), trimming a log grown too long.
void AppendLogLine(TradeSide& side, std::string_view line);

// Asks the window to close, showing `message` in a box first ("" for none). The first request
// wins; everything after it is ignored.
void RequestClose(TradeSide& side, std::string_view message);

// Queue(text): appends a message (type, payload and "*", no digit) to SendList.
void QueueMessage(TradeSide& side, std::string text);

// Send at once: the text goes to the outbox, ahead of anything sent later.
void SendAtOnce(TradeSide& side, std::string text);

// The send pump's tick: sends the oldest queued message under the lowest free digit; with all
// nine digits waiting it gives up the link ("网络不通畅，连接被迫断开").
void RunSendPump(TradeSide& side, int64_t nowMs);

// The bytes that arrived: cut into messages, each handled in turn (acknowledged, dispatched),
// each followed by the resend check. Malformed messages are dropped without harm.
void ReceiveBytes(TradeSide& side, std::string_view bytes, int64_t nowMs);

// Handles one complete message text (UTF-8, ending in "*").
void ReceiveMessage(TradeSide& side, std::string_view message, int64_t nowMs);

// Messages older than kResendAfterMs go back to the end of SendList, unless a later message of
// the same kind (a ready flag, or an offer for the same slot) has replaced them.
void RunResendCheck(TradeSide& side, int64_t nowMs);

// The connection is made (either side): sends our OK and unticks our ready box.
void OnConnectionMade(TradeSide& side);

// One failed connect attempt of the joining side: a log line, or after the tenth retry the end
// of the trade ("连接失败！结束交易！").
void CountFailedConnect(TradeSide& side);

// The link broke without a farewell. Connected: the trade ends ("连接已断开"). Before the
// handshake the window stays: the host waits for the next peer, the joiner retries.
void OnLinkLost(TradeSide& side);

// True while a message of ours of this kind is queued or waiting for its acknowledgement.
bool OfferChangePending(const TradeSide& side);

}  // namespace trade
