// Whole files read into memory.
#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// Reads a whole file as bytes; nothing when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

}  // namespace platform
