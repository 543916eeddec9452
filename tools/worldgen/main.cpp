// main: worldgen's entry point: parse options, then build and write the world, or check the
// content (--check), and report.
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "art/art_canvas.h"
#include "art/art_icon.h"
#include "build_world.h"
#include "check/content_check.h"
#include "command_line.h"
#include "output/contact_sheets.h"
#include "output/table_files.h"

namespace {

// --check: prints every problem and a summary; 1 when there is any problem, 2 when the content
// folder is missing.
int CheckContentFolder(const std::filesystem::path& contentDir) {
  std::error_code error;
  if (!std::filesystem::is_directory(contentDir, error)) {
    std::fprintf(stderr, "worldgen: no content folder %s\n", contentDir.string().c_str());
    return 2;
  }
  const ContentReport report = CheckContent(contentDir);
  for (const ContentProblem& problem : report.Problems)
    std::printf("%s\n", FormatProblem(problem).c_str());
  std::printf("worldgen --check: %s in %s: %zu problem%s\n", FormatCounts(report.Counts).c_str(),
              contentDir.string().c_str(), report.Problems.size(),
              report.Problems.size() == 1 ? "" : "s");
  return report.Problems.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  WorldgenOptions options;
  std::string error;
  if (!ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
    std::fprintf(stderr, "worldgen: %s\n%s", error.c_str(), WorldgenUsage());
    return 2;
  }
  if (options.ShowHelp) {
    std::fputs(WorldgenUsage(), stdout);
    return 0;
  }
  if (options.Check) {
    try {
      return CheckContentFolder(options.ContentDir);
    } catch (const std::exception& failure) {
      std::fprintf(stderr, "worldgen: %s\n", failure.what());
      return 2;
    }
  }
  if (!options.IconsDir.empty()) {
    // The icon is one drawing, apart from the world: no content is read for it.
    error = WriteIcons(options.IconsDir);
    if (!error.empty()) {
      std::fprintf(stderr, "worldgen: %s\n", error.c_str());
      ReleaseArtCaches();
      return 1;
    }
    std::printf("worldgen: icons in %s\n", options.IconsDir.string().c_str());
    if (!options.WriteData && options.ContactSheetsDir.empty()) {
      ReleaseArtCaches();
      return 0;
    }
  }
  // Wall time only for the summary line; nothing generated depends on it.
  const auto start = std::chrono::steady_clock::now();
  int status = 0;
  try {
    // The tables are read once here; every topic and the table files take them from this.
    const WorldInputs inputs{LoadWorldContent(options.ContentDir), options.Seed};
    const std::vector<OutputFile> files = BuildWorld(inputs);
    if (options.WriteData) {
      error = WriteWorld(files, options.OutDir);
      if (error.empty()) error = WriteGameTables(inputs.Content, options.OutDir);
    }
    if (error.empty() && !options.ContactSheetsDir.empty()) {
      error = WriteContactSheets(files, options.ContactSheetsDir);
      if (error.empty())
        std::printf("worldgen: contact sheets in %s\n", options.ContactSheetsDir.string().c_str());
    }
    if (!error.empty()) {
      std::fprintf(stderr, "worldgen: %s\n", error.c_str());
      status = 1;
    } else if (options.WriteData) {
      const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
          std::chrono::steady_clock::now() - start);
      std::printf("worldgen: wrote %zu files and 4 tables into %s in %lld ms (seed %llu)\n",
                  files.size(), options.OutDir.string().c_str(),
                  static_cast<long long>(elapsed.count()),
                  static_cast<unsigned long long>(options.Seed));
    }
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "worldgen: %s\n", failure.what());
    status = 1;
  }
  ReleaseArtCaches();
  return status;
}
