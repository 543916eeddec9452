// The program's entry shared by wndclient and fsclient: options, demo sessions, start-up, the
// menu's wait and the way out.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace shell {

struct ProgramOptions {
  std::filesystem::path appDir;  // empty: the built default world
  bool headless = false;
  std::optional<uint64_t> seed;
  std::filesystem::path recordDemo;
  std::filesystem::path playDemo;
  bool timeDemo = false;
  std::filesystem::path keepDir;
  std::optional<int> scale;  // --scale N: the window's whole-number scale
  bool help = false;
};

// The data folder when none is named: the installed world beside an installed program
// (<prefix>/bin/xiaying → <prefix>/share/games/xiaying), else the world built in the checkout.
std::filesystem::path DefaultAppDir(const std::filesystem::path& program);

// Parses the command line (without the program name). On an error returns nothing and sets
// `error` to what is wrong.
std::optional<ProgramOptions> ParseProgramOptions(const std::vector<std::string>& args,
                                                  std::string& error);

// The usage text printed by --help and after a command-line error.
std::string ProgramUsage(const std::string& programName);

// Runs the whole program (fsclient when `fullScreen`, which every folder can then ask through
// state::IsFullScreenProgram); returns the process exit code.
int RunProgram(int argc, char** argv, bool fullScreen);

}  // namespace shell
