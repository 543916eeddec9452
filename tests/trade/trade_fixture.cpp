// Helpers of the trade tests.
#include "trade/trade_fixture.h"

#include <gtest/gtest.h>

#include "data/record_columns.h"
#include "data/save_file.h"
#include "data/seal.h"
#include "data/table_store.h"
#include "support/test_support.h"
#include "trade/trade_save.h"

namespace trade_testing {

namespace fs = std::filesystem;

// The base values are fixed, and the seed changes only Type, DcSpeed, Pic1 and Pic2, so items made
// with different seeds compare unequal. For example, seed 3 gives Type 13, DcSpeed 3, Pic1 103 and
// Pic2 203. DcSpeed uses seed % 10 to stay a single digit.
state::ItemRecord SampleItem(const std::string& name, int seed) {
  state::ItemRecord it;
  it.Name = name;
  it.Type = 10 + seed;
  it.Type2 = "衣";
  it.DcSpeed = seed % 10;
  it.Nb = 2;
  it.Acc = 3;
  it.Weight = 12;
  it.MaBi = 4;
  it.XiHP = 5;
  it.Luck = 6;
  it.zd = 7;
  it.SP = 8;
  it.JP = 9;
  it.Pic1 = 100 + seed;
  it.Pic2 = 200 + seed;
  // These fields use 301 to 313, all three digits wide, and Money and Ex use five digits, so each
  // value fits its offer field.
  it.Hp = 301;
  it.Mp = 302;
  it.Dc = 303;
  it.DcMax = 304;
  it.Mc = 305;
  it.McMax = 306;
  it.Df = 307;
  it.DfMax = 308;
  it.Mf = 309;
  it.MfMax = 310;
  it.NdDc = 311;
  it.NdMc = 312;
  it.NdLevel = 313;
  it.Money = 12345;
  it.Ex = 54321;
  return it;
}

// The global game state is reset both before and after building the save, so the hero filled in
// here does not leak into the next test. The save is unsealed before its store is opened to
// overwrite Save1's Date, and sealed again only after the store is closed.
fs::path MakeTradeSave(const fs::path& dir, const std::string& id,
                       const std::map<int, state::ItemRecord>& items) {
  fs::path file = dir / (id + ".qxs");
  testing_support::WriteEmptySave(file, id);
  state::ResetGameState();
  state::Hero.ID = id;
  state::Hero.Level = 7;
  state::Hero.M[20] = "普通";
  for (const auto& [slot, item] : items) state::HeroItems[slot] = item;
  data::WriteSave(file);
  // The date of an old save, so a write-back that touched it would show.
  data::Unseal(file);
  data::OpenStore(data::ConnectionText(file.string()));
  data::Query(data::StoreQuery{"Save1", {}});
  data::Set("Date", data::StoreValue::Text("1999-09-09"));
  data::CommitRow();
  data::CloseStore();
  data::Seal(file);
  state::ResetGameState();
  return file;
}

state::List<state::ItemRecord, state::kHeroItemSlots> ReadSaveItems(const fs::path& file) {
  trade::TradeSide side;
  EXPECT_TRUE(trade::LoadTradeHero(side, file)) << file;
  return side.items;
}

// The side is cleared before the save is loaded. Setting PeerId and pumpOn directly stands in for
// the OK handshake.
trade::TradeSide ConnectedSide(const std::string& id, const std::string& peer, const fs::path& save) {
  trade::TradeSide side;
  trade::ClearTradeSide(side);
  EXPECT_TRUE(trade::LoadTradeHero(side, save));
  EXPECT_EQ(side.HeroId, id);
  side.PeerId = peer;
  side.pumpOn = true;
  return side;
}

// Within each tick, four exchange rounds let the replies a receive creates, such as
// acknowledgements and unticks, travel back and forth. After that, both pumps send at most one
// queued message each. The final deliver hands over whatever the last pumps produced.
void Converse(trade::TradeSide& a, trade::TradeSide& b, int64_t& now, int pumpTicks) {
  auto deliver = [&](trade::TradeSide& from, trade::TradeSide& to) {
    // The moved-from vector is cleared so it is certainly empty before new messages are added to
    // it.
    std::vector<std::string> texts = std::move(from.outbox);
    from.outbox.clear();
    for (const std::string& t : texts) trade::ReceiveBytes(to, trade::ToWireBytes(t), now);
  };
  for (int tick = 0; tick < pumpTicks; ++tick) {
    for (int i = 0; i < 4; ++i) {
      deliver(a, b);
      deliver(b, a);
    }
    now += trade::kPumpIntervalMs;
    trade::RunSendPump(a, now);
    trade::RunSendPump(b, now);
  }
  deliver(a, b);
  deliver(b, a);
}

}  // namespace trade_testing
