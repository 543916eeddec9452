// Offer messages at their fixed character positions in GBK, their checks, and the stream cutter.
#include "trade/trade_message.h"

#include <gtest/gtest.h>

#include "state/fixed_text.h"
#include "trade/trade_fixture.h"

namespace {

using trade_testing::SampleItem;

// The characters from 1-based position `pos`, `width` of them.
std::string At(const std::string& payload, size_t pos, size_t width) {
  std::string before = state::FirstChars(payload, pos - 1);
  return state::FirstChars(std::string_view(payload).substr(before.size()), width);
}

TEST(TradeMessage, AnOfferTravelsAtItsFixedPositionsAndComesBackWhole) {
  state::ItemRecord sword = SampleItem("青铜剑", 3);
  std::string payload = trade::EncodeOfferPayload(7, &sword);
  ASSERT_EQ(state::CharCount(payload), 90u);
  EXPECT_EQ(At(payload, 1, 3), "107");
  EXPECT_EQ(At(payload, 4, 10), "       青铜剑");
  EXPECT_EQ(At(payload, 14, 2), "13");
  EXPECT_EQ(At(payload, 16, 1), "衣");
  EXPECT_EQ(At(payload, 17, 3), "323");  // DcSpeed, Nb, Acc: one bare digit each
  EXPECT_EQ(At(payload, 20, 2), "12");   // Weight
  EXPECT_EQ(At(payload, 36, 3), "103");  // Pic1
  EXPECT_EQ(At(payload, 78, 3), "313");  // NdLevel
  EXPECT_EQ(At(payload, 81, 5), "12345");
  EXPECT_EQ(At(payload, 86, 5), "54321");
  // On the wire every Chinese character is two bytes: 94 characters, 98 bytes.
  std::string wire = trade::ToWireBytes("WC1" + payload + "*");
  EXPECT_EQ(wire.size(), 98u);
  EXPECT_EQ(wire.substr(13, 6), "\xc7\xe0\xcd\xad\xbd\xa3");  // 青铜剑 in GBK

  state::ItemRecord read;
  auto update = trade::DecodeOfferPayload(*trade::FromWireBytes(wire.substr(3, 94)), read);
  ASSERT_TRUE(update);
  EXPECT_EQ(update->slot, 7);
  EXPECT_TRUE(update->set);
  EXPECT_TRUE(trade::SameItem(read, sword));
  EXPECT_EQ(read.Name, "青铜剑");

  EXPECT_EQ(trade::EncodeOfferPayload(10, nullptr), "010");
  update = trade::DecodeOfferPayload("010", read);
  ASSERT_TRUE(update);
  EXPECT_FALSE(update->set);
  EXPECT_EQ(update->slot, 10);
}

TEST(TradeMessage, MalformedOffersAreRefused) {
  state::ItemRecord sample = SampleItem("剑");
  std::string good = trade::EncodeOfferPayload(1, &sample);
  std::string afterName = good.substr(state::FirstChars(good, 13).size());
  auto with = [&](size_t pos, const std::string& c) {
    std::string before = state::FirstChars(good, pos - 1);
    std::string rest = std::string(good).substr(before.size());
    return before + c + rest.substr(state::FirstChars(rest, 1).size());
  };
  const std::string cases[] = {
      "000",                   // slot 00
      "011",                   // slot 11
      "201",                   // flag neither 0 nor 1
      "0a1",                   // a letter in the slot
      "01",                    // too short
      good.substr(0, 89),      // one character short
      good + "0",              // one too many
      "0" + good.substr(1),    // a clear with item fields
      with(3, "0"),            // set, slot 00
      with(45, "x"),           // a letter in Hp
      with(90, "-"),           // a sign in Ex
      "101" + std::string(10, ' ') + afterName,  // a blank name
  };
  for (const std::string& p : cases) {
    state::ItemRecord item = SampleItem("旧");
    EXPECT_FALSE(trade::DecodeOfferPayload(p, item)) << p;
    EXPECT_EQ(item.Name, "旧") << p;
  }
}

TEST(TradeMessage, OnlyItemsThatFitTheirWidthsAreOffered) {
  struct Case {
    const char* what;
    void (*change)(state::ItemRecord&);
    bool fits;
  };
  const Case cases[] = {
      {"as made", [](state::ItemRecord&) {}, true},
      {"Hp 999", [](state::ItemRecord& i) { i.Hp = 999; }, true},
      {"Hp 1000", [](state::ItemRecord& i) { i.Hp = 1000; }, false},
      {"DcSpeed 10", [](state::ItemRecord& i) { i.DcSpeed = 10; }, false},
      {"Money -1", [](state::ItemRecord& i) { i.Money = -1; }, false},
      {"Ex 99999", [](state::ItemRecord& i) { i.Ex = 99999; }, true},
      {"ten characters", [](state::ItemRecord& i) { i.Name = "一二三四五六七八九十"; }, true},
      {"eleven characters", [](state::ItemRecord& i) { i.Name = "一二三四五六七八九十甲"; }, false},
      {"no GBK form", [](state::ItemRecord& i) { i.Name = "剑😀"; }, false},
      {"empty", [](state::ItemRecord& i) { i.Name.clear(); }, false},
  };
  for (const Case& c : cases) {
    state::ItemRecord item = SampleItem("剑");
    c.change(item);
    EXPECT_EQ(trade::FitsOfferFields(item), c.fits) << c.what;
  }
}

TEST(TradeMessage, AStarInANameCannotEndTheMessage) {
  state::ItemRecord item = SampleItem("星*剑");
  std::string payload = trade::EncodeOfferPayload(2, &item);
  EXPECT_EQ(payload.find('*'), std::string::npos);
  EXPECT_EQ(At(payload, 4, 10), "       星＊剑");
  EXPECT_EQ(trade::WithoutMessageEnd("a*b**"), "a＊b＊＊");
}

TEST(TradeMessage, TheStreamIsCutAtEveryEndAndJoinedAcrossArrivals) {
  trade::MessageCutter cutter;
  EXPECT_EQ(trade::CutMessages(cutter, "YZ1*SY2hi*"),
            (std::vector<std::string>{"YZ1*", "SY2hi*"}));
  std::vector<std::string> got;
  for (char c : std::string("JY31*OVER*"))
    for (auto& m : trade::CutMessages(cutter, std::string(1, c))) got.push_back(m);
  EXPECT_EQ(got, (std::vector<std::string>{"JY31*", "OVER*"}));
  // An endless message is thrown away up to its end; what follows is read again.
  EXPECT_TRUE(trade::CutMessages(cutter, std::string(600, 'x')).empty());
  EXPECT_EQ(trade::CutMessages(cutter, "xx*YZ5*"), std::vector<std::string>{"YZ5*"});
}

}  // namespace
