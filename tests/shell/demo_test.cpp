// Demo files: every event form reads and writes back the same; malformed lines are named.
#include "shell/demo.h"

#include <gtest/gtest.h>

namespace {

// Each line is parsed alone as a whole demo and must format back to the very same text, which
// fixes one written form per event: key names, button words, signed coordinates, and text kept
// with its spaces.
TEST(DemoFile, EveryEventFormRoundTrips) {
  const char* lines[] = {
      "0 keydown W",
      "5 keyup Left Shift",
      "10 keydown F1",
      "12 keydown Return",
      "20 mousedown left 100 200",
      "21 mouseup right 5 -3",
      "22 mousemove 0 0",
      "30 click Command1",
      "31 click McI(5)",
      "40 choose Cb 战士",
      "41 choose IdList 侠客      战士 等级：1  2000-01-01 普通",
      "50 text 张三",
      "51 text  ",  // one typed blank
      "60 answer ok",
      "61 answer cancel",
      "62 answer text 一百",
      "70 close",
      "80 screenshot shots/a b.png",
      "81 dump state.json",
      "90 end",
  };
  for (const char* line : lines) {
    shell::DemoError error;
    auto demo = shell::ParseDemo(line, error);
    ASSERT_TRUE(demo) << line << ": " << error.message;
    ASSERT_EQ(demo->events.size(), 1u) << line;
    EXPECT_EQ(shell::FormatDemoEvent(demo->events[0]), line);
  }
}

// Blank lines and lines starting with #, even indented, carry no event; a trailing carriage return
// is accepted.
TEST(DemoFile, SeedCommentsAndBlankLines) {
  shell::DemoError error;
  auto demo =
      shell::ParseDemo("# a comment\n\nseed 42\r\n  # indented comment\n100 keydown a\n", error);
  ASSERT_TRUE(demo) << error.message;
  EXPECT_EQ(demo->seed, 42u);
  ASSERT_EQ(demo->events.size(), 1u);
  EXPECT_EQ(demo->events[0].line, 5);
  // A lowercase key name is accepted but always written back in capitals.
  EXPECT_EQ(shell::FormatDemoEvent(demo->events[0]), "100 keydown A");
}

// Each case must be rejected with a nonempty message naming the failing line, and blank lines
// count toward that number.
TEST(DemoFile, MalformedLinesAreNamed) {
  struct Case {
    const char* text;
    int line;
  };
  const Case cases[] = {
      {"10 keydown NoSuchKey", 1},
      {"seed 1\n10 end\n5 end", 3},  // time goes backwards
      {"10 end\nseed 4", 2},         // seed after an event
      {"x keydown A", 1},
      {"-5 keydown A", 1},
      {"10 mousedown middle 1 2", 1},
      {"10 mousedown left 1", 1},
      {"10 mousemove 1 2 3", 1},
      {"10 click", 1},
      {"10 choose Cb", 1},
      {"10 answer maybe", 1},
      {"10 screenshot", 1},
      {"10", 1},
      {"\n\n10 fly away", 3},
      {"10 end now", 1},
      {"0 screenshot /1\r\t\t", 1},  // a carriage return inside the line
  };
  for (const Case& c : cases) {
    shell::DemoError error;
    EXPECT_FALSE(shell::ParseDemo(c.text, error)) << c.text;
    EXPECT_EQ(error.line, c.line) << c.text;
    EXPECT_FALSE(error.message.empty()) << c.text;
  }
}

}  // namespace
