// command_line: worldgen's options and their parsing.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// What one run of worldgen does. Defaults build the checkout's content into <checkout>/game.
struct WorldgenOptions {
  std::filesystem::path OutDir;
  std::filesystem::path ContentDir;  // the designers' sources (maps/, tables/, scripts/)
  uint64_t Seed = 1;
  bool ShowHelp = false;
  bool Check = false;  // --check: lint the content, build and write nothing
  std::filesystem::path ContactSheetsDir;  // --contact-sheets: where the PNG overviews go
  std::filesystem::path IconsDir;          // --icons: the program's icon, NxN/apps/xiaying.png
  bool WriteData = true;  // false when only contact sheets or icons were asked for (no --out)
};

// The usage text printed by --help.
const char* WorldgenUsage();

// Parses argv[1..]; on an unknown option, a missing or bad value, or --out with --check (which
// writes nothing), returns false with a message in error (the caller exits with status 2).
bool ParseCommandLine(const std::vector<std::string>& args, WorldgenOptions& options,
                      std::string& error);
