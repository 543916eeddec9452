// command_line: strict option parsing; a typo must stop the run rather than build a wrong world.
#include "command_line.h"

#include <cerrno>
#include <cstdlib>

namespace {

// Only digits, at most 20 of them, so "-1" and "+5" fail before strtoull, which would accept a
// sign; "18446744073709551616" passes the digit test and then fails on ERANGE.
bool ParseSeed(const std::string& text, uint64_t& seed) {
  if (text.empty() || text.size() > 20) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  errno = 0;
  char* end = nullptr;
  unsigned long long value = std::strtoull(text.c_str(), &end, 10);
  if (errno == ERANGE || *end != '\0') return false;
  seed = value;
  return true;
}

}  // namespace

const char* WorldgenUsage() {
  return "usage: worldgen [--out DIR] [--content DIR] [--seed N]\n"
         "       worldgen --check [--content DIR]\n"
         "       worldgen --contact-sheets DIR [--out DIR] [--content DIR] [--seed N]\n"
         "       worldgen --icons DIR [--out DIR]\n"
         "  Builds the game's data folder from code. Only the files worldgen generates are\n"
         "  rewritten; saves, pictures and maps already in the folder are left alone.\n"
         "  --check        check the content and write nothing: every problem is printed as\n"
         "                 file:line: message; exit status 1 when there is any\n"
         "  --contact-sheets DIR  draw everything and write PNG overviews of it into DIR (the\n"
         "                 data folder too only when --out is given)\n"
         "  --icons DIR    draw the program's icon into DIR/NxN/apps/xiaying.png (48, 128 and\n"
         "                 256 px; the data folder too only when --out is given)\n"
         "  --out DIR      data folder to build (default: <checkout>/game)\n"
         "  --content DIR  authored world content (default: <checkout>/content)\n"
         "  --seed N       seed of the generated art, 0..18446744073709551615 (default: 1)\n"
         "  --help         show this text\n";
}

// Options are reset first, so nothing from an earlier call survives; the default folders sit under
// XIAYING_SOURCE_DIR.
bool ParseCommandLine(const std::vector<std::string>& args, WorldgenOptions& options,
                      std::string& error) {
  options = WorldgenOptions{};
  options.OutDir = std::filesystem::path(XIAYING_SOURCE_DIR) / "game";
  options.ContentDir = std::filesystem::path(XIAYING_SOURCE_DIR) / "content";
  bool outGiven = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& option = args[i];
    // Flags without values may repeat; a valued option given twice keeps the later value.
    if (option == "--help" || option == "-h") {
      options.ShowHelp = true;
      continue;
    }
    if (option == "--check") {
      options.Check = true;
      continue;
    }
    if (option != "--out" && option != "--content" && option != "--seed" &&
        option != "--contact-sheets" && option != "--icons") {
      error = "unknown option '" + option + "'";
      return false;
    }
    // Only an empty or absent value is refused: "--out --check" sets the folder to "--check"
    // rather than turning on the check.
    if (i + 1 >= args.size() || args[i + 1].empty()) {
      error = "option " + option + " needs a value";
      return false;
    }
    const std::string& value = args[++i];
    if (option == "--out") {
      options.OutDir = value;
      outGiven = true;
    } else if (option == "--content") {
      options.ContentDir = value;
    } else if (option == "--contact-sheets") {
      options.ContactSheetsDir = value;
    } else if (option == "--icons") {
      options.IconsDir = value;
    } else if (!ParseSeed(value, options.Seed)) {
      error = "bad seed '" + value + "': expected a whole number 0..18446744073709551615";
      return false;
    }
  }
  // Runs after the loop, so the conflict is found whichever order the options come in.
  if (options.Check &&
      (outGiven || !options.ContactSheetsDir.empty() || !options.IconsDir.empty())) {
    error = "--check writes nothing, so it takes no --out, --contact-sheets nor --icons";
    return false;
  }
  // "--icons D" alone leaves WriteData false; adding "--out O" makes it true, and with neither
  // option the data folder is written.
  options.WriteData = outGiven || (options.ContactSheetsDir.empty() && options.IconsDir.empty());
  return true;
}
