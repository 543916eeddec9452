// Offers, ready flags and the exchange between two sides talking through their outboxes, with
// both saves read back.
#include "trade/trade_exchange.h"

#include <gtest/gtest.h>

#include "data/save_file.h"
#include "data/seal.h"
#include "support/test_support.h"
#include "trade/trade_fixture.h"

namespace {

namespace fs = std::filesystem;
using trade_testing::ConnectedSide;
using trade_testing::Converse;
using trade_testing::MakeTradeSave;
using trade_testing::ReadSaveItems;
using trade_testing::SampleItem;

// Each test gets its own temporary directory for its saves, and a virtual clock `now_` starting at
// 1000 ms that `Converse` moves forward by one pump interval per tick.
class TradeExchange : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = testing_support::MakeTempDir(); }
  fs::path dir_;
  int64_t now_ = 1000;
};

TEST_F(TradeExchange, BothTicksSwapTheOffersAndBothSavesHoldTheExchange) {
  fs::path saveA = MakeTradeSave(
      dir_, "甲", {{5, SampleItem("布衣")}, {21, SampleItem("青铜剑", 1)}, {23, SampleItem("皮甲", 2)}});
  fs::path saveB = MakeTradeSave(dir_, "乙", {{21, SampleItem("金戒指", 3)}, {22, SampleItem("药", 4)}});
  trade::TradeSide a = ConnectedSide("甲", "乙", saveA);
  trade::TradeSide b = ConnectedSide("乙", "甲", saveB);

  // A offers bag slots 21 and 23, and B offers 21. The peer sees them in the order they were
  // pressed: A's first press lands in B's offer slot 1 and the second in slot 2.
  trade::PressBagSlot(a, 21, false);
  trade::PressBagSlot(a, 23, false);
  trade::PressBagSlot(b, 21, false);
  Converse(a, b, now_);
  EXPECT_EQ(b.PeerOffer[1].Name, "青铜剑");
  EXPECT_EQ(b.PeerOffer[2].Name, "皮甲");
  EXPECT_TRUE(trade::SameItem(a.PeerOffer[1], SampleItem("金戒指", 3)));

  // A ticks first. Once B has received that tick (CDF set), B's own tick completes the exchange on
  // both sides within the same conversation.
  trade::ClickOwnReady(a);
  Converse(a, b, now_);
  EXPECT_TRUE(b.CDF);
  trade::ClickOwnReady(b);
  Converse(a, b, now_);

  // After the exchange, each side clears both ready flags and both offer lists, and the trade
  // window stays open for another round.
  for (trade::TradeSide* s : {&a, &b}) {
    EXPECT_NE(s->log.find("※ 交易成功 ※"), std::string::npos) << s->HeroId;
    EXPECT_FALSE(s->CMY);
    EXPECT_FALSE(s->CDF);
    EXPECT_FALSE(s->closing);
    for (int i = 1; i <= trade::kOfferSlots; ++i) {
      EXPECT_TRUE(s->OwnOffer[i].IsEmpty());
      EXPECT_TRUE(s->PeerOffer[i].IsEmpty());
    }
  }
  auto itemsA = ReadSaveItems(saveA);
  auto itemsB = ReadSaveItems(saveB);
  EXPECT_EQ(itemsA[5].Name, "布衣");  // outside the bag: as it was
  EXPECT_TRUE(trade::SameItem(itemsA[21], SampleItem("金戒指", 3)));
  EXPECT_TRUE(itemsA[23].IsEmpty());
  EXPECT_TRUE(trade::SameItem(itemsB[21], SampleItem("青铜剑", 1)));  // lowest empty slots first
  EXPECT_EQ(itemsB[22].Name, "药");
  EXPECT_TRUE(trade::SameItem(itemsB[23], SampleItem("皮甲", 2)));
  // Writing the exchange back leaves each save sealed again, and the fields that were not traded
  // stay as `MakeTradeSave` left them.
  for (const fs::path& f : {saveA, saveB}) {
    EXPECT_TRUE(data::IsSealed(f));
    EXPECT_EQ(data::ReadSaveSummary(f).Date, "1999-09-09");  // only the items changed
    EXPECT_EQ(data::ReadSaveSummary(f).Level, 7);
  }

  // A second exchange in the same window: the ring goes back.
  trade::PressBagSlot(a, 21, false);
  // This time B ticks before A, which shows the order of the two ticks makes no difference.
  Converse(a, b, now_);
  trade::ClickOwnReady(b);
  Converse(a, b, now_);
  trade::ClickOwnReady(a);
  Converse(a, b, now_);
  // The ring goes to B's slot 24, the lowest empty bag slot, because slots 21 to 23 are now
  // filled.
  EXPECT_EQ(ReadSaveItems(saveB)[24].Name, "金戒指");
  EXPECT_TRUE(ReadSaveItems(saveA)[21].IsEmpty());
}

// A forged item (nonzero dzlevel) and one whose Hp of 1000 will not fit its three-digit field each
// log a refusal when pressed. Nothing is queued to the peer, and both items stay in the bag.
TEST_F(TradeExchange, ForgedAndOversizedItemsAreNotOffered) {
  state::ItemRecord forged = SampleItem("锻剑");
  forged.dzlevel = 2;
  state::ItemRecord heavy = SampleItem("巨斧");
  heavy.Hp = 1000;
  fs::path save = MakeTradeSave(dir_, "甲", {{21, forged}, {22, heavy}});
  trade::TradeSide a = ConnectedSide("甲", "乙", save);
  trade::PressBagSlot(a, 21, false);
  EXPECT_TRUE(a.log.ends_with("★ 不能交易锻造后的装备 ★"));
  trade::PressBagSlot(a, 22, false);
  EXPECT_TRUE(a.log.ends_with("★ 这件道具的属性超出交易范围，不能交易 ★"));
  EXPECT_TRUE(a.SendList.empty());
  EXPECT_EQ(a.items[21].Name, "锻剑");
  EXPECT_EQ(a.items[22].Name, "巨斧");
  // Pressing with `true` starts a discard instead of an offer. `lostSlot` remembers which slot is
  // waiting for confirmation.
  trade::PressBagSlot(a, 21, true);  // a forged item may still be thrown away
  EXPECT_EQ(a.lostSlot, 21);
}

// Every bag slot from kBagFirst to kBagLast is filled. With one item coming from the peer, the own
// tick is refused, and JY1* is never queued.
TEST_F(TradeExchange, AFullBagRefusesTheTickAndThePeersTick) {
  std::map<int, state::ItemRecord> full;
  for (int n = trade::kBagFirst; n <= trade::kBagLast; ++n) full[n] = SampleItem("石", n);
  trade::TradeSide a = ConnectedSide("甲", "乙", MakeTradeSave(dir_, "甲", full));
  trade::OnPeerOffer(a, trade::EncodeOfferPayload(1, &full[21]));
  trade::ClickOwnReady(a);
  EXPECT_FALSE(a.CMY);
  EXPECT_TRUE(a.log.ends_with("■ 你的道具栏剩余容量不足 不能完成交易操作 ■"));
  EXPECT_TRUE(a.SendList.empty() || a.SendList.back() != "JY1*");

  // Ticked before the peer's offer grew: the peer's tick finds no room.
  a.items[56] = {};
  // Slot 56 is freed so there is room for one item only. Adding a second peer offer then makes two
  // items to receive, so the peer's tick unticks our own box and queues JY0* to tell the peer.
  a.CMY = true;
  a.PeerOffer[2] = full[22];
  trade::OnPeerReady(a, "1");
  EXPECT_FALSE(a.CMY);
  EXPECT_EQ(a.SendList.back(), "JY0*");
  EXPECT_TRUE(a.log.ends_with("■ 你的道具栏剩余容量不足 不能完成交易操作 ■"));
}

// The peer's "003" clears its offer slot 3. Any offer change, from either side, drops both ready
// flags and queues JY0* after the earlier JY1*.
TEST_F(TradeExchange, AnyOfferChangeUnticksBothBoxes) {
  trade::TradeSide a = ConnectedSide("甲", "乙", MakeTradeSave(dir_, "甲", {{21, SampleItem("剑")}}));
  trade::ClickOwnReady(a);
  a.CDF = true;
  ASSERT_TRUE(a.CMY);
  trade::OnPeerOffer(a, "003");
  EXPECT_FALSE(a.CMY);
  EXPECT_FALSE(a.CDF);
  EXPECT_EQ(a.SendList, (std::deque<std::string>{"JY1*", "JY0*"}));

  // An empty own offer pressed still tells the peer and unticks.
  trade::ClickOwnReady(a);
  // Pressing an empty own-offer slot still queues its clear (WC004*), followed by the untick.
  trade::PressOwnOffer(a, 4);
  EXPECT_FALSE(a.CMY);
  EXPECT_EQ(a.SendList.back(), "JY0*");
  EXPECT_EQ(a.SendList[a.SendList.size() - 2], "WC004*");
}

// Our offer changed after we ticked, so a peer tick is ignored while the new offer is only queued
// or still unacknowledged. The tick is believed only after the acknowledgement of the offer's
// digit (YZ3*) has arrived.
TEST_F(TradeExchange, APeersTickForAnOfferWeHaveChangedIsNotBelieved) {
  trade::TradeSide a = ConnectedSide("甲", "乙", MakeTradeSave(dir_, "甲", {{21, SampleItem("剑")}}));
  trade::ClickOwnReady(a);
  trade::PressBagSlot(a, 21, false);  // queued
  trade::OnPeerReady(a, "1");
  EXPECT_FALSE(a.CDF);
  trade::RunSendPump(a, 100);
  trade::RunSendPump(a, 500);
  trade::RunSendPump(a, 900);  // JY1, JY0 and the offer are all in flight now
  trade::OnPeerReady(a, "1");
  EXPECT_FALSE(a.CDF);
  trade::ReceiveBytes(a, "YZ3*", 1000);  // the offer arrived
  trade::OnPeerReady(a, "1");
  EXPECT_TRUE(a.CDF);
}

// A confirmed discard removes the item only if the slot still holds the item that was shown.
// Otherwise nothing is removed and `lostSlot` returns to 0.
TEST_F(TradeExchange, TheDiscardActsOnlyOnTheItemShown) {
  trade::TradeSide a = ConnectedSide(
      "甲", "乙", MakeTradeSave(dir_, "甲", {{21, SampleItem("剑")}, {22, SampleItem("盾")}}));
  trade::PressBagSlot(a, 21, true);
  a.items[21] = SampleItem("药");  // the slot changed meanwhile
  trade::ConfirmDiscard(a);
  EXPECT_EQ(a.items[21].Name, "药");
  EXPECT_EQ(a.lostSlot, 0);
  trade::PressBagSlot(a, 22, true);
  trade::ConfirmDiscard(a);
  EXPECT_TRUE(a.items[22].IsEmpty());
  // Not saved: the save changes only at an exchange.
  EXPECT_EQ(ReadSaveItems(a.saveFile)[22].Name, "盾");
}

// Every bag slot except kBagLast (56) is filled. `ExecuteExchange` places the first peer item in
// slot 56, and the second, with no room left, stays on offer.
TEST_F(TradeExchange, ItemsWithoutRoomStayOnOffer) {
  std::map<int, state::ItemRecord> bag;
  for (int n = trade::kBagFirst; n < trade::kBagLast; ++n) bag[n] = SampleItem("石", n);
  trade::TradeSide a = ConnectedSide("甲", "乙", MakeTradeSave(dir_, "甲", bag));
  a.PeerOffer[1] = SampleItem("甲剑");
  a.PeerOffer[2] = SampleItem("乙剑");
  trade::ExecuteExchange(a);
  EXPECT_EQ(a.items[56].Name, "甲剑");
  EXPECT_TRUE(a.PeerOffer[1].IsEmpty());
  EXPECT_EQ(a.PeerOffer[2].Name, "乙剑");
}

// The chat's '*' becomes the full-width ＊ so it cannot end the message. While one chat line is
// still queued, further chat and quick phrases are refused with a busy notice. Ready flags are
// queued regardless, and with the pump off, chat reports that there is no connection.
TEST_F(TradeExchange, ChatWaitsForTheQueueButReadyChangesNeverDo) {
  trade::TradeSide a = ConnectedSide("甲", "乙", MakeTradeSave(dir_, "甲", {}));
  EXPECT_TRUE(trade::SendChatLine(a, "一*二"));
  EXPECT_EQ(a.SendList.back(), "SY一＊二*");
  trade::SayQuickPhrase(a, 4);
  EXPECT_TRUE(a.log.ends_with("朋友能不能快点啊"));
  EXPECT_FALSE(trade::SendChatLine(a, "三"));
  EXPECT_TRUE(a.log.ends_with("■ 任务忙 请放慢速度■"));
  trade::SayQuickPhrase(a, 0);
  EXPECT_TRUE(a.log.ends_with("■ 任务忙 请放慢速度 ■"));
  trade::ClickOwnReady(a);
  EXPECT_EQ(a.SendList.back(), "JY1*");
  a.pumpOn = false;
  EXPECT_FALSE(trade::SendChatLine(a, "四"));
  EXPECT_TRUE(a.log.ends_with("■ 没有连接 请稍后 ■"));
}

}  // namespace
