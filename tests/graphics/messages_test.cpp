// The message column: which line a message takes, how lines age and close up, the dump, drawing.
#include "graphics/messages.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "graphics/device.h"
#include "platform/gfx.h"
#include "shell/state_dump.h"
#include "support/test_support.h"

namespace {

using graphics::AddMessage;
using graphics::AgeMessages;
using graphics::kMessageLife;
using graphics::kMessageLines;
using graphics::Messages;

void Age(int ticks) {
  for (int t = 0; t < ticks; ++t) AgeMessages();
}

class MessageLines : public ::testing::Test {
 protected:
  void SetUp() override { graphics::ClearMessages(); }
  void TearDown() override { graphics::ClearMessages(); }
};

TEST_F(MessageLines, TakeTheLowestFreeLineAndTheTwentyFirstIsLost) {
  for (int n = 1; n <= kMessageLines + 1; ++n) AddMessage(std::to_string(n), n, 2 * n, 3 * n);
  for (int i = 1; i <= kMessageLines; ++i) {
    EXPECT_EQ(Messages[i].Text, std::to_string(i));
    EXPECT_EQ(Messages[i].Life, kMessageLife);
    EXPECT_EQ(Messages[i].B, 3 * i);
  }
  EXPECT_EQ(graphics::LiveMessageTexts().size(), 20u);
  EXPECT_EQ(graphics::LiveMessageTexts().back(), "20");
}

TEST_F(MessageLines, AMessageLives129TicksAndFreesItsLine) {
  AddMessage("得到金币", 0, 255, 0);
  Age(kMessageLife - 2);
  EXPECT_EQ(Messages[1].Life, 2);
  AgeMessages();
  EXPECT_EQ(Messages[1].Life, 0);
  EXPECT_TRUE(graphics::LiveMessageTexts().empty());
  AddMessage("again", 1, 1, 1);  // the freed line is taken again
  EXPECT_EQ(Messages[1].Text, "again");
}

TEST_F(MessageLines, LinesBelowAnExpiredLineMoveUpWithTheirColourAndLife) {
  for (int n = 1; n <= 4; ++n) {  // added ten ticks apart: old1 at tick 0 .. old4 at tick 30
    AddMessage("old" + std::to_string(n), 255, 0, 0);
    Age(10);
  }
  Age(20);
  AddMessage("new", 10, 20, 30);  // line 5, at tick 60
  Age(kMessageLife - 1 - 60);     // old1 runs out in the last of these ticks
  EXPECT_EQ(graphics::LiveMessageTexts(),
            (std::vector<std::string>{"old2", "old3", "old4", "new"}));
  const graphics::MessageLine& moved = Messages[4];
  EXPECT_EQ(moved.R, 10);
  EXPECT_EQ(moved.G, 20);
  EXPECT_EQ(moved.B, 30);
  EXPECT_EQ(moved.Life, 60 + 1);
  EXPECT_EQ(Messages[5].Life, 0);
  EXPECT_EQ(Messages[kMessageLines].Text, "");
}

TEST_F(MessageLines, TheLineThatClosesUpIsAgedFromTheNextTick) {
  // The pass goes on below the freed line, so two messages of one tick leave a tick apart.
  AddMessage("a", 0, 0, 0);
  AddMessage("b", 0, 0, 0);
  Age(kMessageLife - 1);
  EXPECT_EQ(graphics::LiveMessageTexts(), std::vector<std::string>{"b"});
  EXPECT_EQ(Messages[1].Life, 2);
  AgeMessages();
  EXPECT_TRUE(graphics::LiveMessageTexts().empty());
}

TEST_F(MessageLines, TheStateDumpListsTheLiveTextsInOrder) {
  AddMessage("第一", 255, 0, 0);
  AddMessage("第二", 0, 255, 0);
  auto dump = nlohmann::json::parse(shell::StateDumpJson());
  EXPECT_EQ(dump["messages"], (nlohmann::json{"第一", "第二"}));
  graphics::ClearMessages();
  EXPECT_EQ(nlohmann::json::parse(shell::StateDumpJson())["messages"], nlohmann::json::array());
}

// Pixels of exactly this colour in rows top..top+15 of the back buffer, from column 15 on.
int PixelsOfColour(const std::vector<uint8_t>& scene, int top, platform::Colour c) {
  int count = 0;
  for (int y = top; y < top + 16; ++y)
    for (int x = 0; x < 200; ++x) {
      size_t i = (static_cast<size_t>(y) * platform::kScreenWidth + x) * 4;
      if (scene[i] == c.r && scene[i + 1] == c.g && scene[i + 2] == c.b) {
        EXPECT_GE(x, 15) << "drawn left of the column";
        ++count;
      }
    }
  return count;
}

TEST_F(MessageLines, EachLiveLineIsDrawnInItsColourAtItsPlace) {
  testing_support::OpenHeadlessDevice(testing_support::MakeTempDir());
  AddMessage("背包已满", 255, 0, 0);
  AddMessage("得到经验", 0, 255, 0);
  platform::ClearScene({0, 0, 0, 255});
  graphics::DrawMessages();
  auto scene = platform::ReadTexturePixels(platform::BackBuffer());
  const platform::Colour red{255, 0, 0, 255}, green{0, 255, 0, 255};
  EXPECT_GT(PixelsOfColour(scene, 16 * 1 + 60, red), 20);
  EXPECT_EQ(PixelsOfColour(scene, 16 * 1 + 60, green), 0);
  EXPECT_GT(PixelsOfColour(scene, 16 * 2 + 60, green), 20);
  EXPECT_EQ(PixelsOfColour(scene, 16 * 3 + 60, green), 0);  // free lines draw nothing
  testing_support::CloseHeadlessDevice();
}

}  // namespace
