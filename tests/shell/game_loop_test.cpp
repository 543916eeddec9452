// The game loop on the virtual clock: the tick rule, pausing, timers and the adaptive interval.
#include "shell/game_loop.h"

#include <gtest/gtest.h>

#include "graphics/compose.h"
#include "platform/clock.h"
#include "shell/event_pump.h"
#include "shell/game_state.h"
#include "shell/timers.h"

namespace {

class GameLoop : public ::testing::Test {
 protected:
  void SetUp() override {
    shell::StartPlayback(shell::Demo{});  // the virtual clock, no input
    shell::ResetGameState();
    shell::ResetLoopState();
    shell::StartWindowTimers(0);
  }
  void TearDown() override {
    shell::StopWindowTimers();
    shell::StartLiveInput();
  }
  // Runs loop passes until the clock reaches `ms`; returns the number of ticks run.
  static int RunUntil(int64_t ms) {
    int ticks = 0;
    while (platform::TickCount() < ms) ticks += shell::RunLoopPass() ? 1 : 0;
    return ticks;
  }
};

TEST_F(GameLoop, ATickNeedsMoreThanTheIntervalSinceTheLast) {
  shell::LastTick = 100;
  shell::TickInterval = 25;
  EXPECT_FALSE(shell::TickIsDue(125));
  EXPECT_TRUE(shell::TickIsDue(126));
}

TEST_F(GameLoop, TicksEvery26MillisecondsAndTheFpsTimerCountsThem) {
  int ticks = RunUntil(1000);
  EXPECT_EQ(ticks, 38);  // at 26, 52, … 988
  EXPECT_EQ(shell::LastTick, 988);
  EXPECT_EQ(shell::Fps, 38);
  EXPECT_EQ(shell::FrameCount, 0);
}

TEST_F(GameLoop, PausedRunsNoTicksButTimersGoOn) {
  shell::Pause();
  shell::FrameCount = 5;
  int npcFrame = graphics::NpcFrame;
  EXPECT_EQ(RunUntil(2000), 0);
  EXPECT_EQ(shell::Fps, 0);                           // the second timer saw no tick
  EXPECT_EQ(graphics::NpcFrame, (npcFrame + 5) % 4);  // five NPC steps of 400 ms
  shell::Resume();
  EXPECT_GT(RunUntil(2100), 0);
}

TEST_F(GameLoop, TheSpiritTimerTakesMagicOnlyWhileASpiritIsOut) {
  shell::Pause();
  shell::Hero.Mp = 3;
  RunUntil(2500);
  EXPECT_EQ(shell::Hero.Mp, 3);
  shell::Spirit.Level = 1;
  RunUntil(7500);
  EXPECT_EQ(shell::Hero.Mp, 1);
  shell::Hero.Mp = 0;
  RunUntil(10000);
  EXPECT_EQ(shell::Hero.Mp, 0);
}

TEST_F(GameLoop, TheIntervalFollowsTheFrameRate) {
  struct Case {
    int fps, interval, expected;
  };
  const Case cases[] = {{40, 25, 27}, {35, 31, 33}, {34, 27, 27}, {24, 33, 25}, {30, 29, 29}};
  for (const Case& c : cases) {
    shell::Fps = c.fps;
    shell::TickInterval = c.interval;
    shell::AdaptTickInterval();
    EXPECT_EQ(shell::TickInterval, c.expected) << c.fps << " fps at " << c.interval << " ms";
  }
}

}  // namespace
