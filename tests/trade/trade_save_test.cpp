// The trade's write-back: only the item slots change, and a stop at any step leaves the save
// whole, sealed and as it was.
#include "trade/trade_save.h"

#include <gtest/gtest.h>

#include "data/save_file.h"
#include "data/seal.h"
#include "support/test_support.h"
#include "trade/trade_exchange.h"
#include "trade/trade_fixture.h"

namespace {

namespace fs = std::filesystem;
using trade_testing::MakeTradeSave;
using trade_testing::ReadSaveItems;
using trade_testing::SampleItem;

// Each of steps 1 to 6 is stopped twice, once plainly and once as a crash; every time the
// write-back must fail and the save must equal the bytes read before the loop, still sealed, with
// the old item in slot 21.
TEST(TradeSave, AStopAtAnyStepLeavesTheOldSaveWholeAndSealed) {
  fs::path dir = testing_support::MakeTempDir();
  fs::path save = MakeTradeSave(dir, "甲", {{21, SampleItem("旧剑")}});
  std::string before = testing_support::ReadFile(save);
  trade::TradeSide side;
  ASSERT_TRUE(trade::LoadTradeHero(side, save));
  // Only the in-memory side changes: slot 21 is emptied and slot 30 filled, so a write-back that
  // got through would show in both slots.
  side.items[21] = {};
  side.items[30] = SampleItem("新剑");
  for (bool crash : {false, true}) {
    for (int step = 1; step <= 6; ++step) {
      trade::StopWriteBackAtStep(step, crash);
      EXPECT_FALSE(trade::WriteBackTrade(side)) << step;
      EXPECT_EQ(testing_support::ReadFile(save), before) << "step " << step << " crash " << crash;
      EXPECT_TRUE(data::IsSealed(save));
      EXPECT_EQ(ReadSaveItems(save)[21].Name, "旧剑");
      // A crash may leave its work file behind, so its absence is checked only after plain stops.
      if (!crash) {
        EXPECT_FALSE(fs::exists(trade::WriteBackWorkFile(save))) << step;
      }
    }
  }
  // After a crash left its work copy behind, the next write-back still goes through.
  trade::StopWriteBackAtStep(0, false);
  // Step 0 stops nothing, so this write-back must succeed and leave no work file.
  ASSERT_TRUE(trade::WriteBackTrade(side));
  EXPECT_FALSE(fs::exists(trade::WriteBackWorkFile(save)));
  EXPECT_TRUE(data::IsSealed(save));
  auto items = ReadSaveItems(save);
  EXPECT_TRUE(items[21].IsEmpty());
  EXPECT_TRUE(trade::SameItem(items[30], SampleItem("新剑")));
  // Reading the summary back shows that data outside the item slots kept its value through the
  // rewrite.
  EXPECT_EQ(data::ReadSaveSummary(save).Date, "1999-09-09");
}

TEST(TradeSave, AFileThatIsNoSaveIsNotLoaded) {
  fs::path dir = testing_support::MakeTempDir();
  testing_support::WriteFile(dir / "坏.qxs", "not a save");
  trade::TradeSide side;
  // HeroId is preset so that a failed load that still wrote into the side would be caught by the
  // last check.
  side.HeroId = "原";
  EXPECT_FALSE(trade::LoadTradeHero(side, dir / "坏.qxs"));
  EXPECT_FALSE(trade::LoadTradeHero(side, dir / "无.qxs"));
  EXPECT_EQ(side.HeroId, "原");
}

}  // namespace
