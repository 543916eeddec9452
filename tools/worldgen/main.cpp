// main: worldgen's entry point: parse options, build the world, write it, report.
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "art_canvas.h"
#include "build_world.h"
#include "command_line.h"
#include "table_files.h"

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
  // Wall time only for the summary line; nothing generated depends on it.
  const auto start = std::chrono::steady_clock::now();
  int status = 0;
  try {
    const std::vector<OutputFile> files = BuildWorld(WorldInputs{options.ContentDir, options.Seed});
    error = WriteWorld(files, options.OutDir);
    if (error.empty()) error = WriteGameTables(options.ContentDir, options.OutDir);
    if (!error.empty()) {
      std::fprintf(stderr, "worldgen: %s\n", error.c_str());
      status = 1;
    } else {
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
