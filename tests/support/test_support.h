// Shared helpers of the tests: the test world, temporary folders, the headless device and
// running the programs.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// The world built by worldgen for the tests (never the player's game/ folder).
std::filesystem::path TestWorld();

// A new empty temporary folder, removed when the test process ends.
std::filesystem::path MakeTempDir();

// A fresh copy of the test world that a test may change.
std::filesystem::path CopyOfTestWorld();

// Opens the headless device (window, font, interface) on `appDir` unless it is open already;
// boxes answer themselves. The texture store starts empty. `scale`: the window's scale.
void OpenHeadlessDevice(const std::filesystem::path& appDir, int scale = 1);

// Closes the device and releases every texture.
void CloseHeadlessDevice();

struct RunResult {
  int exitCode = -1;
  std::string output;  // standard output and standard error together
};

// Runs a program with arguments (no shell) and collects its output.
RunResult RunCommand(const std::vector<std::string>& argv);

// A sealed save at `file` with one hero row for `id` and 120 empty item rows, as a new hero's
// save is made.
void WriteEmptySave(const std::filesystem::path& file, const std::string& id);

// Writes a text file.
void WriteFile(const std::filesystem::path& file, const std::string& text);

// Reads a whole file ("" when missing).
std::string ReadFile(const std::filesystem::path& file);

}  // namespace testing_support
