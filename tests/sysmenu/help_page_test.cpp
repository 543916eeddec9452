// The help page opens through xdg-open with its path as one argument, no shell.
#include "sysmenu/help_page.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/paths.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;

TEST(HelpPage, OpensThePageWithXdgOpenAndOneArgument) {
  fs::path bin = testing_support::MakeTempDir();
  fs::path record = bin / "args.txt";
  // A stand-in opener that writes each argument on a line of its own.
  testing_support::WriteFile(bin / "xdg-open",
                             "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > " +
                                 record.string() + ".tmp && mv " + record.string() + ".tmp " +
                                 record.string() + "\n");
  fs::permissions(bin / "xdg-open", fs::perms::owner_all);
  // A data folder whose name a shell would split and expand.
  fs::path app = testing_support::MakeTempDir() / "a b;$(touch x)";
  testing_support::WriteFile(app / "Help" / "help.htm", "<html></html>");
  platform::SetAppDir(app);
  std::string oldPath = getenv("PATH") ? getenv("PATH") : "";
  setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);
  EXPECT_TRUE(sysmenu::ShowHelpPage());
  setenv("PATH", oldPath.c_str(), 1);
  // The opener runs on its own; its record appears whole (written aside, then moved).
  for (int i = 0; i < 1000 && !fs::exists(record); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(testing_support::ReadFile(record), (app / "Help" / "help.htm").string() + "\n");
  EXPECT_FALSE(fs::exists(app.parent_path() / "x"));
}

}  // namespace
