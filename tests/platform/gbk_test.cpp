// GBK conversion and lengths as the roster's padding counts them.
#include "platform/gbk.h"

#include <gtest/gtest.h>

namespace {

TEST(GbkLength, CountsChineseTwoAndAsciiOne) {
  struct Case {
    const char* text;
    int length;
  };
  const Case cases[] = {
      {"", 0},
      {"abc", 3},
      {"侠影", 4},
      {"侠a", 3},
      {"张三丰", 6},
      {"１", 2},
      {"游戏版本：3.0.00", 16},
      {"\xF0\x9F\x98\x80", 1},  // an emoji has no GBK form: the system writes '?'
  };
  for (const Case& c : cases) EXPECT_EQ(platform::GbkLength(c.text), c.length) << c.text;
}

TEST(Gbk, RoundTripsAndRefusesWhatItCannotHold) {
  auto gbk = platform::Utf8ToGbk("江湖");
  ASSERT_TRUE(gbk);
  EXPECT_EQ(*gbk, "\xBD\xAD\xBA\xFE");
  EXPECT_EQ(platform::GbkToUtf8(*gbk), "江湖");
  EXPECT_FALSE(platform::Utf8ToGbk("\xF0\x9F\x98\x80"));
  EXPECT_FALSE(platform::GbkToUtf8("\xFF\xFF"));
  EXPECT_TRUE(platform::IsGbkText("侠影江湖"));
}

}  // namespace
