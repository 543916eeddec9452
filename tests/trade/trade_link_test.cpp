// The link protocol on a virtual clock: digits and acknowledgements, resends and what replaces
// them, received messages good and bad, the handshake and the connect retry.
#include "trade/trade_link.h"

#include <gtest/gtest.h>

#include "trade/trade_exchange.h"

namespace {

// A side past the handshake, with no save or items, for testing the protocol alone.
trade::TradeSide Connected() {
  trade::TradeSide side;
  trade::ClearTradeSide(side);
  side.HeroId = "甲";
  side.PeerId = "乙";
  side.pumpOn = true;
  return side;
}

std::vector<std::string> TakeOutbox(trade::TradeSide& side) {
  std::vector<std::string> out = std::move(side.outbox);
  side.outbox.clear();
  return out;
}

void Receive(trade::TradeSide& side, const std::string& text, int64_t now) {
  trade::ReceiveBytes(side, trade::ToWireBytes(text), now);
}

// Each pump sends one queued message, with the lowest free digit inserted after its two-letter
// kind ("SYa*" becomes "SY1a*"), and records the send time and text under that digit. "YZ1*"
// zeroes YzTime[1], freeing digit 1, so the third message goes out under 1 again.
TEST(TradeLink, ThePumpSendsOneMessagePerTickUnderTheLowestFreeDigit) {
  trade::TradeSide side = Connected();
  for (const char* m : {"SYa*", "SYb*", "SYc*"}) trade::QueueMessage(side, m);
  trade::RunSendPump(side, 1000);
  EXPECT_EQ(TakeOutbox(side), std::vector<std::string>{"SY1a*"});
  EXPECT_EQ(side.YzTime[1], 1000);
  EXPECT_EQ(side.YzList[1], "SYa*");
  trade::RunSendPump(side, 1400);
  EXPECT_EQ(TakeOutbox(side), std::vector<std::string>{"SY2b*"});
  Receive(side, "YZ1*", 1500);
  EXPECT_EQ(side.YzTime[1], 0);
  EXPECT_EQ(side.YzList[1], "SYa*");  // the text stays; the digit is free again
  trade::RunSendPump(side, 1800);
  EXPECT_EQ(TakeOutbox(side), std::vector<std::string>{"SY1c*"});
  trade::RunSendPump(side, 2200);  // nothing queued: nothing sent, nothing said
  EXPECT_TRUE(TakeOutbox(side).empty());
  EXPECT_FALSE(side.closing);
}

// Nine pumps fill digits 1 to 9 with no acknowledgement. The tenth pump finds no free digit and
// closes the link.
TEST(TradeLink, NineUnansweredMessagesEndTheLink) {
  trade::TradeSide side = Connected();
  for (int i = 0; i < 10; ++i) trade::QueueMessage(side, "SYx*");
  for (int i = 0; i < 9; ++i) trade::RunSendPump(side, 100 + i);
  EXPECT_FALSE(side.closing);
  trade::RunSendPump(side, 200);
  EXPECT_TRUE(side.closing);
  EXPECT_EQ(side.closeMessage, "网络不通畅，连接被迫断开");
}

// YZ7 acknowledges a digit that is not in use, so it frees nothing. Data arriving more than 2000
// ms after the send puts the unanswered message back on SendList, frees its digit and marks the
// text "0".
TEST(TradeLink, AMessageWhoseAcknowledgementIsLostGoesAgainWhenDataArrivesLater) {
  trade::TradeSide side = Connected();
  trade::QueueMessage(side, "SYhello*");
  trade::RunSendPump(side, 1000);
  TakeOutbox(side);
  Receive(side, "YZ7*", 3000);  // exactly 2000 ms: not yet
  EXPECT_TRUE(side.SendList.empty());
  Receive(side, "YZ7*", 3001);
  EXPECT_EQ(side.SendList, std::deque<std::string>{"SYhello*"});
  EXPECT_EQ(side.YzTime[1], 0);
  EXPECT_EQ(side.YzList[1], "0");
  trade::RunSendPump(side, 3100);
  EXPECT_EQ(TakeOutbox(side), std::vector<std::string>{"SY1hello*"});
}

// At 3500, messages sent at 1000 or 1001 are older than 2000 ms, and those sent at 2500 are not. A
// stale message is queued again unless a later message of its kind is queued or in flight: JY for
// the ready flag, and WC for the same offer slot.
TEST(TradeLink, AResendGivesWayToALaterMessageOfItsKind) {
  struct Case {
    const char* what;
    std::vector<std::string> sentEarly;  // in flight since 1000, 1001 …
    std::vector<std::string> sentLate;   // in flight since 2500
    std::vector<std::string> queued;
    std::deque<std::string> after;  // SendList after the resend check at 3500
  };
  const Case cases[] = {
      {"a tick replaced by a queued untick", {"JY1*"}, {}, {"JY0*"}, {"JY0*"}},
      {"a tick replaced by an untick in flight", {"JY1*"}, {"JY0*"}, {}, {}},
      {"two stale flags: only the later goes", {"JY1*", "JY0*"}, {}, {}, {"JY0*"}},
      {"an offer replaced for its slot", {"WC101abc*"}, {"WC001*"}, {}, {}},
      {"an offer of another slot stays", {"WC101abc*"}, {"WC002*"}, {}, {"WC101abc*"}},
      {"chat is never replaced", {"SYa*"}, {"SYb*"}, {"SYc*"}, {"SYc*", "SYa*"}},
  };
  // Each case starts from a new side so that digits and queues from earlier cases do not carry
  // over.
  for (const Case& c : cases) {
    trade::TradeSide side = Connected();
    int64_t sent = 1000;
    for (const auto& m : c.sentEarly) {
      trade::QueueMessage(side, m);
      trade::RunSendPump(side, sent++);
    }
    for (const auto& m : c.sentLate) {
      trade::QueueMessage(side, m);
      trade::RunSendPump(side, 2500);
    }
    for (const auto& m : c.queued) trade::QueueMessage(side, m);
    trade::RunResendCheck(side, 3500);
    EXPECT_EQ(side.SendList, c.after) << c.what;
  }
}

// A duplicate is both acknowledged and logged a second time, so the log shows the line twice.
TEST(TradeLink, EveryReceivedMessageIsAcknowledgedUnderItsDigitDuplicatesToo) {
  trade::TradeSide side = Connected();
  Receive(side, "SY3你好*SY3你好*", 100);
  EXPECT_EQ(TakeOutbox(side), (std::vector<std::string>{"YZ3*", "YZ3*"}));
  EXPECT_NE(side.log.find("乙 -> 你好\r\n乙 -> 你好"), std::string::npos) << side.log;
  Receive(side, "SY4*", 100);  // an empty line still shows who spoke
  EXPECT_TRUE(side.log.ends_with("乙 -> "));
}

// The noise has every '*' replaced, so it forms one endless message that the final '*' ends. The
// messages that follow carry slots out of range, bad flags, letters, empty kinds and an OK in
// mid-trade.
TEST(TradeLink, HostileInputChangesNothingAndEndsNothing) {
  trade::TradeSide side = Connected();
  side.PeerOffer[2].Name = "旧剑";
  // Random bytes (a fixed sequence), a flood without an end, then malformed messages.
  std::string noise;
  uint32_t x = 12345;
  for (int i = 0; i < 5000; ++i) {
    x = x * 1103515245 + 12345;
    char c = static_cast<char>(x >> 16);
    noise += c == '*' ? '#' : c;
  }
  trade::ReceiveBytes(side, noise + "*", 100);
  for (const char* bad :
       {"WC1000*", "WC1011*", "WC1201*", "WC10a2*", "JY1x*", "JY12*", "JY0*", "YZ0*", "YZa*",
        "**", "S*", "WC*", "OK乙乙乙乙乙*"})
    Receive(side, bad, 200);
  EXPECT_FALSE(side.closing);
  EXPECT_EQ(side.PeerOffer[2].Name, "旧剑");
  EXPECT_FALSE(side.CDF);
  EXPECT_EQ(side.PeerId, "乙");  // an OK in mid-trade is not believed
  // A well-formed chat afterwards is still logged and acknowledged, which shows the stream
  // resynchronised after the noise.
  Receive(side, "SY5still here*", 300);
  EXPECT_TRUE(side.log.ends_with("乙 -> still here"));
  EXPECT_EQ(side.outbox.back(), "YZ5*");
}

// Making the connection queues OK with our own hero id. The peer's OK then names the peer, starts
// the pump and stops the connect retries.
TEST(TradeLink, TheHandshakeNamesThePeerOrRefusesATwin) {
  trade::TradeSide side;
  trade::ClearTradeSide(side);
  side.HeroId = "甲";
  side.retryOn = true;
  trade::OnConnectionMade(side);
  EXPECT_EQ(side.outbox, std::vector<std::string>{"OK甲*"});
  Receive(side, "OK乙*", 10);
  EXPECT_TRUE(side.pumpOn);
  EXPECT_FALSE(side.retryOn);
  EXPECT_EQ(side.PeerId, "乙");
  EXPECT_TRUE(side.log.ends_with("■ 连接成功 可以进行交易 ■ "));

  trade::TradeSide twin;
  trade::ClearTradeSide(twin);
  twin.HeroId = "甲";
  // A peer with our own hero id closes the link, and the chat arriving in the same bytes is
  // neither logged nor acknowledged.
  Receive(twin, "OK甲*SY1hi*", 10);
  EXPECT_TRUE(twin.closing);
  EXPECT_EQ(twin.closeMessage, "双方的角色名重复，不能进行交易！");
  EXPECT_FALSE(twin.pumpOn);
  EXPECT_EQ(twin.log.find("hi"), std::string::npos);  // nothing after the close
}

TEST(TradeLink, ThePeersFarewellEndsTheTrade) {
  trade::TradeSide side = Connected();
  // After OVER, the late chat is ignored, so no acknowledgement reaches the outbox.
  Receive(side, "OVER*SY1late*", 10);
  EXPECT_TRUE(side.closing);
  EXPECT_EQ(side.closeMessage, "对方已断开连接，交易结束。");
  EXPECT_TRUE(side.outbox.empty());
}

// Each of the first ten failures logs its retry number, and the eleventh gives up and closes.
TEST(TradeLink, TheJoinerGivesUpAfterTenRetries) {
  trade::TradeSide side;
  trade::ClearTradeSide(side);
  side.retryOn = true;
  for (int i = 1; i <= 10; ++i) {
    trade::CountFailedConnect(side);
    EXPECT_TRUE(side.log.ends_with("■ 连接主机失败，进行第" + std::to_string(i) + "次重试 ■"));
  }
  EXPECT_FALSE(side.closing);
  trade::CountFailedConnect(side);
  EXPECT_TRUE(side.closing);
  EXPECT_EQ(side.closeMessage, "连接失败！结束交易！");
}

// A lost link closes a side that has a peer. A host that is still waiting for its first peer stays
// open.
TEST(TradeLink, APeerVanishingEndsAConnectedTradeButNotAWaitingHost) {
  trade::TradeSide side = Connected();
  trade::OnLinkLost(side);
  EXPECT_EQ(side.closeMessage, "连接已断开");
  trade::TradeSide host;
  trade::ClearTradeSide(host);
  host.hosting = true;
  trade::OnLinkLost(host);
  EXPECT_FALSE(host.closing);
}

}  // namespace
