// default_world: where the tests find the default world that CTest builds once per run.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

// The folder the worldgen_default_world fixture built the checkout's content into, from the
// WORLDGEN_DEFAULT_WORLD variable CTest sets; building it once per run spares every test that
// only reads it a minute of drawing. Throws when the variable is unset (the test binary was run
// by hand, not through ctest).
inline const std::filesystem::path& GetDefaultWorld() {
  static const std::filesystem::path folder = [] {
    const char* built = std::getenv("WORLDGEN_DEFAULT_WORLD");
    if (built == nullptr || *built == '\0')
      throw std::runtime_error(
          "WORLDGEN_DEFAULT_WORLD is not set to a built default world (run the tests through "
          "ctest)");
    return std::filesystem::path(built);
  }();
  return folder;
}
