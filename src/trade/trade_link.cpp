// The trade link protocol: queue, send pump, acknowledgements, resends and received messages.
#include "trade/trade_link.h"

#include <algorithm>

#include "state/fixed_text.h"
#include "trade/trade_exchange.h"

namespace trade {

namespace {

// What a resend may be replaced by: the same kind of message, telling a newer state. A ready
// flag replaces a ready flag; an offer (set or clear) replaces an offer for the same slot, whose
// two digits follow the type and the set/clear flag. Chat never.
std::string SupersedeKey(std::string_view text) {
  if (text.starts_with("JY")) return "JY";
  if (text.starts_with("WC") && text.size() >= 5) return "WC" + std::string(text.substr(3, 2));
  return {};
}

bool IsDigitOneToNine(char c) { return c >= '1' && c <= '9'; }

void ReceiveOk(TradeSide& side, std::string_view body) {
  // One handshake per link: a second OK (a new name in mid-trade) is not believed.
  if (side.pumpOn) return;
  side.PeerId = std::string(body);
  if (side.PeerId == side.HeroId) {
    RequestClose(side, "双方的角色名重复，不能进行交易！");
    return;
  }
  side.pumpOn = true;
  side.retryOn = false;
  AppendLogLine(side, "■ 连接成功 可以进行交易 ■ ");
}

void ReceiveAck(TradeSide& side, std::string_view message) {
  if (message.size() != 4 || !IsDigitOneToNine(message[2])) return;
  side.YzTime[static_cast<size_t>(message[2] - '0')] = 0;
}

}  // namespace

void ClearTradeSide(TradeSide& side) {
  side = TradeSide{};
  side.YzList.fill("0");
}

void AppendLogLine(TradeSide& side, std::string_view line) {
  if (!side.log.empty()) side.log += "\r\n";
  side.log += line;
  if (side.log.size() > kLogTrimAbove && state::CharCount(side.log) > kLogTrimAbove) {
    // Keep the last kLogKeep characters (the cut falls on a character's first byte).
    size_t chars = state::CharCount(side.log);
    size_t skip = chars - kLogKeep, i = 0;
    for (size_t k = 0; k < skip; ++k) state::NextCodePoint(side.log, i);
    side.log.erase(0, i);
  }
}

void RequestClose(TradeSide& side, std::string_view message) {
  if (side.closing) return;
  side.closing = true;
  side.closeMessage = std::string(message);
  side.pumpOn = false;
  side.retryOn = false;
}

void QueueMessage(TradeSide& side, std::string text) {
  if (side.closing) return;
  side.SendList.push_back(std::move(text));
}

void SendAtOnce(TradeSide& side, std::string text) { side.outbox.push_back(std::move(text)); }

void RunSendPump(TradeSide& side, int64_t nowMs) {
  if (side.closing || !side.pumpOn || side.SendList.empty()) return;
  for (int i = 1; i <= kSequenceDigits; ++i) {
    if (side.YzTime[static_cast<size_t>(i)] != 0) continue;
    std::string text = std::move(side.SendList.front());
    side.SendList.pop_front();
    std::string sent = text;
    sent.insert(2, 1, static_cast<char>('0' + i));
    SendAtOnce(side, std::move(sent));
    // A clock at 0 (a test's, a demo's first moment) must still mark the digit as taken.
    side.YzTime[static_cast<size_t>(i)] = std::max<int64_t>(nowMs, 1);
    side.YzList[static_cast<size_t>(i)] = std::move(text);
    return;
  }
  RequestClose(side, "网络不通畅，连接被迫断开");
}

void ReceiveBytes(TradeSide& side, std::string_view bytes, int64_t nowMs) {
  for (const std::string& raw : CutMessages(side.cutter, bytes)) {
    if (side.closing) return;
    auto text = FromWireBytes(raw);
    if (!text || state::CharCount(*text) > kMaxMessageChars) continue;
    ReceiveMessage(side, *text, nowMs);
  }
}

void ReceiveMessage(TradeSide& side, std::string_view s, int64_t nowMs) {
  if (side.closing || s.size() < 3 || s.back() != kMessageEnd) return;
  std::string_view type = s.substr(0, 2);
  if (type == "SY" || type == "WC" || type == "JY") {
    if (!IsDigitOneToNine(s[2])) return;
    SendAtOnce(side, std::string("YZ") + s[2] + "*");
    std::string_view payload = s.substr(3, s.size() - 4);
    if (type == "SY")
      AppendLogLine(side, side.PeerId + " -> " + std::string(payload));
    else if (type == "WC")
      OnPeerOffer(side, payload);
    else
      OnPeerReady(side, payload);
  } else if (type == "OK") {
    ReceiveOk(side, s.substr(2, s.size() - 3));
  } else if (type == "YZ") {
    ReceiveAck(side, s);
  } else if (type == "OV") {
    RequestClose(side, "对方已断开连接，交易结束。");
  } else {
    return;
  }
  if (!side.closing) RunResendCheck(side, nowMs);
}

void RunResendCheck(TradeSide& side, int64_t nowMs) {
  std::vector<int> stale;
  for (int i = 1; i <= kSequenceDigits; ++i) {
    int64_t sent = side.YzTime[static_cast<size_t>(i)];
    if (sent > 0 && nowMs - sent > kResendAfterMs) stale.push_back(i);
  }
  // Oldest first, so a resent message keeps its place before a later one of its kind.
  std::stable_sort(stale.begin(), stale.end(), [&](int a, int b) {
    return side.YzTime[static_cast<size_t>(a)] < side.YzTime[static_cast<size_t>(b)];
  });
  for (int i : stale) {
    size_t d = static_cast<size_t>(i);
    std::string text = side.YzList[d];
    int64_t sent = side.YzTime[d];
    side.YzTime[d] = 0;
    side.YzList[d] = "0";
    std::string key = SupersedeKey(text);
    bool superseded = false;
    if (!key.empty()) {
      for (const std::string& q : side.SendList)
        if (SupersedeKey(q) == key) superseded = true;
      for (int j = 1; j <= kSequenceDigits; ++j) {
        size_t e = static_cast<size_t>(j);
        if (side.YzTime[e] > sent && SupersedeKey(side.YzList[e]) == key) superseded = true;
      }
    }
    if (!superseded) side.SendList.push_back(std::move(text));
  }
}

void OnConnectionMade(TradeSide& side) {
  SendAtOnce(side, "OK" + side.HeroId + "*");
  SetOwnReady(side, false);
}

void CountFailedConnect(TradeSide& side) {
  if (side.closing) return;
  if (side.RetryCount >= kMaxConnectRetries) {
    RequestClose(side, "连接失败！结束交易！");
    return;
  }
  side.RetryCount += 1;
  AppendLogLine(side, "■ 连接主机失败，进行第" + std::to_string(side.RetryCount) + "次重试 ■");
}

void OnLinkLost(TradeSide& side) {
  if (side.closing) return;
  if (side.pumpOn) {
    RequestClose(side, "连接已断开");
    return;
  }
  side.cutter = MessageCutter{};
  if (side.hosting)
    AppendLogLine(side, "■ 对方已离开 继续等待加入 ■");
  else
    CountFailedConnect(side);
}

bool OfferChangePending(const TradeSide& side) {
  for (const std::string& q : side.SendList)
    if (q.starts_with("WC")) return true;
  for (int i = 1; i <= kSequenceDigits; ++i)
    if (side.YzTime[static_cast<size_t>(i)] > 0 &&
        side.YzList[static_cast<size_t>(i)].starts_with("WC"))
      return true;
  return false;
}

}  // namespace trade
