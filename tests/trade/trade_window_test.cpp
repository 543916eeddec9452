// Two link ends in one process over loopback: the trade window on one side, a second side on a
// socket of the test's own on the other; a bounded number of steps on a virtual clock.
#include "trade/trade_window.h"

#include <gtest/gtest.h>

#include "data/save_file.h"
#include "platform/clock.h"
#include "platform/net_link.h"
#include "shell/dialogs.h"
#include "shell/window_input.h"
#include "support/test_support.h"
#include "trade/trade_exchange.h"
#include "trade/trade_fixture.h"
#include "trade/trade_save.h"

namespace {

namespace fs = std::filesystem;
using trade_testing::MakeTradeSave;
using trade_testing::ReadSaveItems;
using trade_testing::SampleItem;

// The other end: a trade side of its own driven by the test, as the window drives ours.
struct PeerEnd {
  trade::TradeSide side;
  // Zero means no link is open; TearDown and Step both test it before touching the socket.
  int link = 0;
  // Virtual time at which the peer's send pump runs next; Step sets it to now plus kPumpIntervalMs
  // after each run, so the pump runs at once on the first step after pumpOn is set.
  int64_t pumpDue = 0;
};

class TradeWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    shell::SetBoxesAnswerThemselves(true);
    // The virtual clock starts at 1000, the same value as now_, so the first Step moves both ends
    // to 1010.
    platform::SetClockMode(platform::ClockMode::Virtual, 1000);
    dir_ = testing_support::MakeTempDir();
    // The peer never uses a fixed port: it connects to whatever TradeListenPort reports.
    trade::SetTradePortForTests(0);
  }
  void TearDown() override {
    if (peer_.link) platform::NetClose(peer_.link);
    // The clock goes back to real time so later tests do not run on the virtual clock.
    platform::SetClockMode(platform::ClockMode::Real);
  }

  void Action(const std::string& control, const std::string& value = "") {
    // Every control name gets the "Trade:" prefix before it reaches the window.
    trade::RunTradeAction({"Trade:" + control, value});
  }

  // Opens our window as host (or as joiner of `address`) for the hero of `save`.
  void OpenWindow(const fs::path& save, bool join = false, const std::string& address = "") {
    trade::OpenTradeWindow("甲        ", save);
    // Only a join presses O2 and fills DIP with the address; both paths then press Command15 and
    // require the window to be open.
    if (join) {
      Action("O2");
      Action("DIP", address);
    }
    Action("Command15");
    ASSERT_TRUE(trade::TradeWindowIsOpen());
  }

  void ConnectPeer(const std::string& id, const fs::path& save) {
    // The peer side is cleared first so nothing from an earlier connect carries over; with an
    // empty save path the peer has only an id and no loaded hero.
    trade::ClearTradeSide(peer_.side);
    if (!save.empty()) {
      ASSERT_TRUE(trade::LoadTradeHero(peer_.side, save));
    }
    // The id is set after the load, so it overrides whatever the load put there.
    peer_.side.HeroId = id;
    peer_.link = platform::NetOpen();
    // The connect only starts here; Step later sees the Connected event and starts the peer's side
    // of the exchange.
    ASSERT_TRUE(platform::NetStartConnect(peer_.link, "127.0.0.1", trade::TradeListenPort()));
  }

  // One 10 ms step of both ends.
  void Step() {
    now_ += 10;
    platform::SetVirtualClock(now_);
    trade::RunDueTradeTimers(now_);
    // Without a peer only our window runs; this covers the waiting host and the retrying joiner.
    if (!peer_.link) return;
    for (platform::NetEvent e = platform::NetPoll(peer_.link);
         e.kind != platform::NetEventKind::None; e = platform::NetPoll(peer_.link)) {
      if (e.kind == platform::NetEventKind::Connected) trade::OnConnectionMade(peer_.side);
      if (e.kind == platform::NetEventKind::Data) trade::ReceiveBytes(peer_.side, e.bytes, now_);
      if (e.kind == platform::NetEventKind::Closed) trade::OnLinkLost(peer_.side);
    }
    if (peer_.side.pumpOn && now_ >= peer_.pumpDue) {
      trade::RunSendPump(peer_.side, now_);
      peer_.pumpDue = now_ + trade::kPumpIntervalMs;
    }
    // Each outbox text goes through ToWireBytes before it is sent, just as the window's own texts
    // would.
    for (const std::string& t : peer_.side.outbox)
      platform::NetSend(peer_.link, trade::ToWireBytes(t));
    peer_.side.outbox.clear();
  }

  // Steps until `done` holds, at most `limit` steps (real sockets: a little real time too).
  template <typename F>
  bool StepUntil(F done, int limit = 3000) {
    // The condition is checked before each step, so a condition already true costs no step; with
    // the default limit of 3000, at most 30000 ms of virtual time pass. Every 50th step also
    // sleeps 1 ms of real time so loopback data can arrive.
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      Step();
      if (i % 50 == 49) platform::SleepMs(1);
    }
    return done();
  }

  fs::path dir_;
  int64_t now_ = 1000;
  PeerEnd peer_;
};

TEST_F(TradeWindow, TwoEndsOverLoopbackChatOfferTickAndBothSavesHoldTheExchange) {
  fs::path ours = MakeTradeSave(dir_, "甲", {{21, SampleItem("青铜剑", 1)}});
  fs::path theirs = MakeTradeSave(dir_, "乙", {{21, SampleItem("金戒指", 2)}});
  OpenWindow(ours);
  EXPECT_NE(trade::Trade.log.find("您选择使用『 甲    』进行交易\r\n您的IP地址："), std::string::npos);
  EXPECT_TRUE(trade::Trade.log.ends_with("等待加入 …"));
  ConnectPeer("乙", theirs);
  // Both pumps on means each end has finished connecting to the other.
  ASSERT_TRUE(StepUntil([&] { return trade::Trade.pumpOn && peer_.side.pumpOn; }));
  EXPECT_EQ(trade::Trade.PeerId, "乙");

  Action("Tsay", "你好");
  Action("Command1");
  // Both ends put their slot 21 into the offer, ours through the window and the peer through
  // PressBagSlot; the wait below needs each offer to show up as PeerOffer[1] on the other end.
  Action("Iitem(21)", "left");
  trade::PressBagSlot(peer_.side, 21, false);
  ASSERT_TRUE(StepUntil([&] {
    return !trade::Trade.PeerOffer[1].IsEmpty() && !peer_.side.PeerOffer[1].IsEmpty() &&
           peer_.side.log.ends_with("甲 -> 你好");
  }));
  // After CMY on our side, the peer clicks ready only once its CDF flag is set.
  Action("CMY");
  ASSERT_TRUE(StepUntil([&] { return peer_.side.CDF; }));
  trade::ClickOwnReady(peer_.side);
  ASSERT_TRUE(StepUntil([&] { return trade::Trade.log.ends_with("※ 交易成功 ※"); }))
      << trade::Trade.log << "\n----\n" << peer_.side.log;
  EXPECT_NE(peer_.side.log.find("※ 交易成功 ※"), std::string::npos);
  // Each save file's slot 21 now holds the item the other side offered.
  EXPECT_TRUE(trade::SameItem(ReadSaveItems(ours)[21], SampleItem("金戒指", 2)));
  EXPECT_TRUE(trade::SameItem(ReadSaveItems(theirs)[21], SampleItem("青铜剑", 1)));

  // "结束交易": the peer hears the farewell.
  Action("Command6");
  // Our window closes at once, with no step; the peer only learns of it once steps deliver the
  // farewell.
  EXPECT_FALSE(trade::TradeWindowIsOpen());
  ASSERT_TRUE(StepUntil([&] { return peer_.side.closing; }));
  EXPECT_EQ(peer_.side.closeMessage, "对方已断开连接，交易结束。");
}

TEST_F(TradeWindow, AHostilePeerNeverChangesTheSaveAndATwinIsRefused) {
  fs::path ours = MakeTradeSave(dir_, "甲", {{21, SampleItem("青铜剑")}});
  std::string before = testing_support::ReadFile(ours);
  OpenWindow(ours);
  // A peer that knocks and leaves at once: the host waits on.
  int knock = platform::NetOpen();
  ASSERT_TRUE(platform::NetStartConnect(knock, "127.0.0.1", trade::TradeListenPort()));
  ASSERT_TRUE(StepUntil([&] { return platform::NetIsConnected(knock); }));
  platform::NetClose(knock);
  ASSERT_TRUE(StepUntil([&] { return trade::Trade.log.ends_with("■ 对方已离开 继续等待加入 ■"); }));
  EXPECT_TRUE(trade::TradeWindowIsOpen());

  ConnectPeer("乙", {});
  ASSERT_TRUE(StepUntil([&] { return trade::Trade.pumpOn; }));
  // Noise, a split message and bad offers: acknowledged or dropped, nothing more.
  std::string flood(3000, 'Z');
  // These raw bytes skip ToWireBytes: 3000 bytes with no '*', then two short items; none of them
  // may change the offer or the save.
  platform::NetSend(peer_.link, flood + "*WC1000*JY1x*");
  // The message is sent one byte per NetSend, so the chat line can appear only if the window joins
  // the pieces.
  for (char c : trade::ToWireBytes("SY1半*")) platform::NetSend(peer_.link, std::string(1, c));
  ASSERT_TRUE(StepUntil([&] { return trade::Trade.log.ends_with("乙 -> 半"); }));
  EXPECT_TRUE(trade::TradeWindowIsOpen());
  EXPECT_TRUE(trade::Trade.PeerOffer[1].IsEmpty());
  EXPECT_EQ(testing_support::ReadFile(ours), before);
}

TEST_F(TradeWindow, APeerWithTheSameHeroIsRefused) {
  OpenWindow(MakeTradeSave(dir_, "甲", {}));
  ConnectPeer("甲", {});
  ASSERT_TRUE(StepUntil([&] { return !trade::TradeWindowIsOpen(); }));
  EXPECT_EQ(trade::Trade.closeMessage, "双方的角色名重复，不能进行交易！");
}

TEST_F(TradeWindow, AConnectionFromTheHostsOwnAddressIsRefused) {
  // With this local address the loopback peer looks like the host's own address.
  trade::SetLocalAddressForTests("127.0.0.1");
  OpenWindow(MakeTradeSave(dir_, "甲", {}));
  ConnectPeer("乙", {});
  ASSERT_TRUE(StepUntil([&] { return !trade::TradeWindowIsOpen(); }));
  EXPECT_EQ(trade::Trade.closeMessage, "IP冲突，交易结束！");
}

TEST_F(TradeWindow, TheJoinerRetriesEveryTwoSecondsThenGivesUp) {
  // A port nobody listens on: take a free one and let it go.
  int probe = platform::NetOpen();
  std::string error;
  ASSERT_TRUE(platform::NetListen(probe, 0, error));
  uint16_t port = platform::NetListenPort(probe);
  platform::NetClose(probe);
  trade::SetTradePortForTests(port);
  OpenWindow(MakeTradeSave(dir_, "甲", {}), true, "127.0.0.1");
  EXPECT_TRUE(trade::Trade.log.ends_with("连接到：127.0.0.1"));
  ASSERT_TRUE(StepUntil([&] { return trade::Trade.RetryCount == 1; }));
  // The first retry comes no earlier than one retry interval after the start at 1000.
  EXPECT_GE(now_, 1000 + trade::kRetryIntervalMs);
  // The 6000-step limit covers 60000 ms of virtual time. After 10 retries the window gives up, at
  // least 11 intervals after the start; with a 2000 ms interval that is 23000 or later.
  ASSERT_TRUE(StepUntil([&] { return !trade::TradeWindowIsOpen(); }, 6000));
  EXPECT_EQ(trade::Trade.RetryCount, 10);
  EXPECT_EQ(trade::Trade.closeMessage, "连接失败！结束交易！");
  EXPECT_GE(now_, 1000 + 11 * trade::kRetryIntervalMs);
}

TEST_F(TradeWindow, JoiningNeedsAnAddress) {
  trade::OpenTradeWindow("甲        ", MakeTradeSave(dir_, "甲", {}));
  Action("O2");
  Action("Command15");
  // Joining without an address keeps the window from opening.
  EXPECT_FALSE(trade::TradeWindowIsOpen());
  // A save that cannot be read: the window does not open.
  trade::OpenTradeWindow("乙        ", dir_ / "乙.qxs");
  Action("O1");
  Action("Command15");
  EXPECT_FALSE(trade::TradeWindowIsOpen());
}

TEST_F(TradeWindow, ASecondHostOnTheSamePortCannotStart) {
  int first = platform::NetOpen();
  std::string error;
  ASSERT_TRUE(platform::NetListen(first, 0, error));
  // The host is sent to a port that another socket already holds, so it cannot listen there.
  trade::SetTradePortForTests(platform::NetListenPort(first));
  trade::OpenTradeWindow("甲        ", MakeTradeSave(dir_, "甲", {}));
  Action("Command15");
  EXPECT_FALSE(trade::TradeWindowIsOpen());
  platform::NetClose(first);
  Action("Command15");  // the panel stays for another try, which now succeeds
  EXPECT_TRUE(trade::TradeWindowIsOpen());
}

TEST_F(TradeWindow, TheCloseBoxEndsTheTradeInsteadOfAskingToQuit) {
  OpenWindow(MakeTradeSave(dir_, "甲", {}));
  // Boxes are written to stdout, so capturing it shows whether the quit question was asked.
  testing::internal::CaptureStdout();
  platform::InputEvent close;
  close.kind = platform::InputKind::Close;
  shell::DispatchWindowInput(close);
  std::string boxes = testing::internal::GetCapturedStdout();
  EXPECT_FALSE(trade::TradeWindowIsOpen());
  EXPECT_EQ(boxes.find("确实要退出游戏吗"), std::string::npos) << boxes;
}

}  // namespace
