// file_output: writing generated files into the data folder without disturbing anything else.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// One generated file: Path is relative to the data folder, '/'-separated, in the exact case
// the game asks for.
struct OutputFile {
  std::string Path;
  std::vector<uint8_t> Bytes;
};

// Writes bytes to target through a temporary file in the same folder renamed over it, so a
// reader (or a crash) never sees half a file; creates missing folders. Returns "" on success,
// else a message naming the file or folder that failed.
std::string WriteFileReplacing(const std::filesystem::path& target,
                               const std::vector<uint8_t>& bytes);

// The whole content of a file; returns false when it cannot be read.
bool ReadFileBytes(const std::filesystem::path& path, std::vector<uint8_t>& bytes);
