// Tests of worldgen's option parsing: good runs and the mistakes that must stop it.
#include "command_line.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLine, DefaultsBuildTheCheckoutWithSeedOne) {
  WorldgenOptions options;
  std::string error;
  // With no arguments the parse succeeds and every option keeps its default.
  ASSERT_TRUE(ParseCommandLine({}, options, error));
  EXPECT_EQ(options.Seed, 1u);
  EXPECT_EQ(options.OutDir, std::filesystem::path(XIAYING_SOURCE_DIR) / "game");
  EXPECT_EQ(options.ContentDir, std::filesystem::path(XIAYING_SOURCE_DIR) / "content");
}

TEST(CommandLine, OptionsTakeTheirValues) {
  WorldgenOptions options;
  std::string error;
  ASSERT_TRUE(ParseCommandLine(
      {"--seed", "18446744073709551615", "--out", "/tmp/w", "--content", "c"}, options, error));
  EXPECT_EQ(options.Seed, 18446744073709551615u);
  EXPECT_EQ(options.OutDir, "/tmp/w");
  EXPECT_EQ(options.ContentDir, "c");
  // The same options object is reused across these parses. Each check shows the fields as they
  // stand after the parse just before it.
  ASSERT_TRUE(ParseCommandLine({"--help"}, options, error));
  EXPECT_TRUE(options.ShowHelp);
  EXPECT_FALSE(options.Check);
  ASSERT_TRUE(ParseCommandLine({"--content", "c", "--check"}, options, error));
  EXPECT_TRUE(options.Check);
  EXPECT_EQ(options.ContentDir, "c");
  // --check alone leaves WriteData set.
  EXPECT_TRUE(options.WriteData);
  // Contact sheets alone draw the world without writing the data folder; with --out, both.
  ASSERT_TRUE(ParseCommandLine({"--contact-sheets", "/tmp/s"}, options, error));
  EXPECT_EQ(options.ContactSheetsDir, "/tmp/s");
  EXPECT_FALSE(options.WriteData);
  ASSERT_TRUE(ParseCommandLine({"--contact-sheets", "/tmp/s", "--out", "/tmp/w"}, options, error));
  EXPECT_TRUE(options.WriteData);
}

TEST(CommandLine, MistakesAreRefusedWithAMessage) {
  // Cases: an unknown option; --out without its path; seeds that are negative, have trailing
  // letters, are one past 2^64 − 1, or are empty; a bare word; --check together with an output
  // folder; --contact-sheets without its folder.
  const std::vector<std::vector<std::string>> cases = {
      {"--bogus"},
      {"--out"},
      {"--seed", "-1"},
      {"--seed", "12x"},
      {"--seed", "18446744073709551616"},
      {"--seed", ""},
      {"game"},
      {"--check", "--out", "/tmp/w"},  // a check writes nothing
      {"--check", "--contact-sheets", "/tmp/s"},
      {"--contact-sheets"},
  };
  for (const auto& args : cases) {
    WorldgenOptions options;
    std::string error;
    // The first argument names the failing case in the output.
    EXPECT_FALSE(ParseCommandLine(args, options, error)) << args[0];
    // Every refusal must also explain itself in error.
    EXPECT_FALSE(error.empty()) << args[0];
  }
}

}  // namespace
