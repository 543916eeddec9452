// The game loop on the virtual clock: the tick rule, pausing, timers and the adaptive interval.
#include "shell/game_loop.h"

#include <gtest/gtest.h>

#include "graphics/compose.h"
#include "platform/clock.h"
#include "shell/event_pump.h"
#include "shell/timers.h"
#include "state/game_state.h"
#include "state/loop_state.h"

namespace {

class GameLoop : public ::testing::Test {
 protected:
  void SetUp() override {
    shell::StartPlayback(shell::Demo{});  // the virtual clock, no input
    state::ResetGameState();
    state::ResetLoopState();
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
  state::LastTick = 100;
  state::TickInterval = 25;
  EXPECT_FALSE(shell::TickIsDue(125));
  EXPECT_TRUE(shell::TickIsDue(126));
}

TEST_F(GameLoop, TicksEvery26MillisecondsAndTheFpsTimerCountsThem) {
  int ticks = RunUntil(1000);
  EXPECT_EQ(ticks, 38);  // at 26, 52, … 988
  EXPECT_EQ(state::LastTick, 988);
  EXPECT_EQ(state::Fps, 38);
  EXPECT_EQ(state::FrameCount, 0);
}

TEST_F(GameLoop, PausedRunsNoTicksButTimersGoOn) {
  state::Pause();
  state::FrameCount = 5;
  int npcFrame = graphics::NpcFrame;
  EXPECT_EQ(RunUntil(2000), 0);
  EXPECT_EQ(state::Fps, 0);                           // the second timer saw no tick
  EXPECT_EQ(graphics::NpcFrame, (npcFrame + 5) % 4);  // five NPC steps of 400 ms
  state::Resume();
  EXPECT_GT(RunUntil(2100), 0);
}

TEST_F(GameLoop, TheSpiritTimerTakesMagicOnlyWhileASpiritIsOut) {
  state::Pause();
  state::Hero.Mp = 3;
  RunUntil(2500);
  EXPECT_EQ(state::Hero.Mp, 3);
  state::Spirit.Level = 1;
  RunUntil(7500);
  EXPECT_EQ(state::Hero.Mp, 1);
  state::Hero.Mp = 0;
  RunUntil(10000);
  EXPECT_EQ(state::Hero.Mp, 0);
}

TEST_F(GameLoop, TheIntervalFollowsTheFrameRate) {
  struct Case {
    int fps, interval, expected;
  };
  const Case cases[] = {{40, 25, 27}, {35, 31, 33}, {34, 27, 27}, {24, 33, 25}, {30, 29, 29}};
  for (const Case& c : cases) {
    state::Fps = c.fps;
    state::TickInterval = c.interval;
    state::AdaptTickInterval();
    EXPECT_EQ(state::TickInterval, c.expected) << c.fps << " fps at " << c.interval << " ms";
  }
}

}  // namespace
