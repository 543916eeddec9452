// Whole files read into memory.
#include "platform/files.h"

#include <fstream>
#include <iterator>

namespace platform {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  // Binary mode keeps every byte as stored; an empty file yields an empty string, not nothing.
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return text;
}

}  // namespace platform
