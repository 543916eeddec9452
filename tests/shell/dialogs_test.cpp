// Boxes answered by a demo: OK, Cancel, typed text, and OK for whatever is open at the end.
#include "shell/dialogs.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "shell/event_pump.h"
#include "shell/shutdown.h"
#include "shell/timers.h"
#include "support/test_support.h"

namespace {

class Dialogs : public ::testing::Test {
 protected:
  // One headless device serves the whole suite; each test starts with boxes that wait for a demo
  // answer.
  static void SetUpTestSuite() {
    testing_support::OpenHeadlessDevice(testing_support::MakeTempDir());
  }
  static void TearDownTestSuite() { testing_support::CloseHeadlessDevice(); }
  void SetUp() override { shell::SetBoxesAnswerThemselves(false); }
  // Stopping the timers and going back to live input keeps one test's playback out of the next.
  void TearDown() override {
    shell::StopWindowTimers();
    shell::StartLiveInput();
  }
  // The window timers let the demo's timed events come due while a box waits.
  static void Play(const char* text) {
    shell::DemoError error;
    auto demo = shell::ParseDemo(text, error);
    ASSERT_TRUE(demo) << error.message;
    shell::StartPlayback(*demo);
    shell::StartWindowTimers(0);
  }
};

TEST_F(Dialogs, BoxesTakeTheDemosAnswersInOrder) {
  // Answers go to boxes in the order they open; cancel gives false, or no value for a text box.
  Play("10 answer cancel\n20 answer ok\n30 answer text 一百\n40 answer cancel\n");
  testing::internal::CaptureStdout();
  EXPECT_FALSE(shell::AskOkCancel("确实要退出游戏吗？"));
  EXPECT_TRUE(shell::AskOkCancel("再问一次"));
  EXPECT_EQ(shell::AskText("存入多少金币？", "0"), "一百");
  EXPECT_EQ(shell::AskText("取出多少金币？", "0"), std::nullopt);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("box: 侠影江湖 | 存入多少金币？\n"), std::string::npos) << out;
  EXPECT_FALSE(shell::BoxIsOpen());
}

TEST_F(Dialogs, AnAnswerWaitsForItsTimeWhileTimersRun) {
  Play("5000 answer ok\n");
  testing::internal::CaptureStdout();
  EXPECT_TRUE(shell::AskOkCancel("等一等"));
  testing::internal::GetCapturedStdout();
  // The box waits with timers running until the answer's time, so the clock reads 5000.
  EXPECT_EQ(platform::TickCount(), 5000);
}

TEST_F(Dialogs, TheDemosEndAnswersAnOpenBoxWithOk) {
  Play("100 end\n");
  testing::internal::CaptureStdout();
  EXPECT_TRUE(shell::AskOkCancel("无人回答"));
  testing::internal::GetCapturedStdout();
  // The end answers the open box with OK, and the next event pump throws ProgramEnded.
  EXPECT_THROW(shell::DoEvents(), shell::ProgramEnded);
}

}  // namespace
