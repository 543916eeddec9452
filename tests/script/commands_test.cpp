// Script arguments and numbers, and the give and take commands other parts call directly.
#include "script/commands.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "graphics/messages.h"
#include "platform/paths.h"
#include "state/game_state.h"
#include "support/test_support.h"

namespace {

// After the command word the line is split at each blank. A k past the last field returns the last
// field, a double blank gives an empty field, and a trailing blank adds an empty last field, as in
// #GIVE and #X A B.
TEST(ScriptArg, FieldsAfterTheFirstBlankWithTheLastStandingInForMissingOnes) {
  struct Case {
    const char* line;
    int k;
    const char* arg;
  };
  const Case cases[] = {
      {"#GIVE 木剑 3", 1, "木剑"},  {"#GIVE 木剑 3", 2, "3"},     {"#GIVE 木剑 3", 5, "3"},
      {"#GIVE 木剑", 2, "木剑"},    {"#OVER", 1, ""},             {"#B1  X", 1, ""},
      {"#B1  X", 2, "X"},           {"#MOVE 0102 5 7", 2, "5"},   {"#MOVE 0102 5 7", 3, "7"},
      {"#GIVE ", 1, ""},            {"#IF HP > 10", 2, ">"},      {"#X A B ", 3, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(script::ScriptArg(c.line, c.k), c.arg) << c.line << " / " << c.k;
  }
}

TEST(ScriptNumbers, CountsRoundHalfToEvenAndComparisonsTakeTheFloor) {
  struct Case {
    const char* text;
    std::optional<int> rounded, cut;
  };
  const Case cases[] = {
      {"3", 3, 3},          {"99.5", 100, 99},      {"98.5", 98, 98},
      {"7.9", 8, 7},        {"-2.5", -2, -3},       {"+4", 4, 4},
      {"", {}, {}},         {"12ABC", {}, {}},      {"-", {}, {}},
      {".", {}, {}},        {"1.2.3", {}, {}},      {"99999999999", {}, {}},
      {"2147483647", 2147483647, 2147483647},       {".5", 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(script::ReadRoundedNumber(c.text), c.rounded) << c.text;
    EXPECT_EQ(script::ReadCutNumber(c.text), c.cut) << c.text;
  }
}

class GiveAndTake : public ::testing::Test {
 protected:
  // Every test starts from the test world's item tables and the same hero values; the non-number
  // test expects Money to stay at 10.
  void SetUp() override {
    platform::SetAppDir(testing_support::TestWorld());
    state::GameLevel = 1;
    state::Hero.Heavy = 100;
    state::Hero.Money = 10;
  }
};

TEST_F(GiveAndTake, GoldGoesIntoThePurseAndMayBeTakenBelowZero) {
  script::GiveCommand("#GIVE 金币 500");
  EXPECT_EQ(state::Hero.Money, 510);
  EXPECT_EQ(graphics::Messages[1].Text, "金币");
  script::TakeCommand("#TAKE 金币 600");
  // 10 + 500 gives 510, and taking 600 from that leaves −90.
  EXPECT_EQ(state::Hero.Money, -90);
  state::Hero.Money = 100;
  script::GiveCommand("#give 金币 2147483647");  // the purse stops at its largest amount
  EXPECT_EQ(state::Hero.Money, 2147483647);
}

TEST_F(GiveAndTake, ItemsByCountWithTheNameShownOnce) {
  script::GiveCommand("#GIVE 金创药 3");
  int potions = 0;
  // Bag slots run from 21 to 56, and the three potions are counted there.
  for (int slot = 21; slot <= 56; ++slot) potions += state::HeroItems[slot].Name == "金创药";
  EXPECT_EQ(potions, 3);
  EXPECT_EQ(graphics::Messages[1].Text, "金创药");
  // The item name is shown once for the whole gift, not once per potion.
  EXPECT_NE(graphics::Messages[2].Text, "金创药");
  script::TakeCommand("#TAKE 金创药 5");  // two missing ones are simply not taken
  for (int slot = 21; slot <= 56; ++slot) EXPECT_TRUE(state::HeroItems[slot].IsEmpty()) << slot;
}

TEST_F(GiveAndTake, HugeCountsFillTheBagAndTheGroundAndEmptyTheBag) {
  state::Hero.Heavy = 100000;
  state::Hero.SubMap = state::SubMapCount = 1;
  state::SubMapWidth[1] = state::SubMapHeight[1] = 40;
  state::CamX = state::CamY = 12;
  // Ends at once: past the bag and the ground a gift only replaces an earlier one.
  script::GiveCommand("#GIVE 金创药 2000000000");
  // All bag slots from 21 to 56 fill, and the ground never holds more than kMaxGroundItems.
  for (int slot = 21; slot <= 56; ++slot) EXPECT_EQ(state::HeroItems[slot].Name, "金创药") << slot;
  EXPECT_LE(state::GroundItemCount, state::kMaxGroundItems);
  script::GiveCommand("#GIVE 没有这种东西 2000000000");  // the first gift fails: no more tries
  // Taking a count far larger than the bag holds simply empties the bag.
  script::TakeCommand("#TAKE 金创药 2000000000");
  for (int slot = 21; slot <= 56; ++slot) EXPECT_TRUE(state::HeroItems[slot].IsEmpty()) << slot;
}

TEST_F(GiveAndTake, ACountThatIsNoNumberDoesNothing) {
  // Neither X nor 1E9 reads as a number, so no item appears and Money keeps the 10 from SetUp.
  script::GiveCommand("#GIVE 金创药 X");
  script::GiveCommand("#GIVE 金币 1E9");
  EXPECT_TRUE(state::HeroItems[21].IsEmpty());
  EXPECT_EQ(state::Hero.Money, 10);
}

}  // namespace
