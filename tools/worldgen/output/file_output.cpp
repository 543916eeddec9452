// file_output: temp-file-and-rename writes; the data folder also holds a player's saves, so we
// replace exactly our own files and never remove anything.
#include "output/file_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

std::string WriteFileReplacing(const std::filesystem::path& target,
                               const std::vector<uint8_t>& bytes) {
  std::error_code error;
  const std::filesystem::path folder = target.parent_path();
  if (!folder.empty()) {
    std::filesystem::create_directories(folder, error);
    if (error) return "cannot create folder " + folder.string() + ": " + error.message();
  }
  // The temporary sits beside the target, so the rename below stays inside one folder; "wb"
  // truncates any leftover of an earlier failed run.
  const std::filesystem::path temporary = target.string() + ".worldgen-tmp";
  FILE* file = std::fopen(temporary.c_str(), "wb");
  if (file == nullptr) return "cannot write " + temporary.string() + ": " + std::strerror(errno);
  // An empty vector skips fwrite, so writing zero bytes still yields an empty file.
  const bool written =
      bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // Saved before fclose, which may overwrite errno; the message below uses it when the write
  // failed, and fclose's errno otherwise.
  const int writeErrno = errno;
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed) {
    std::filesystem::remove(temporary, error);
    return "cannot write " + target.string() + ": " + std::strerror(written ? errno : writeErrno);
  }
  std::filesystem::rename(temporary, target, error);
  if (error) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return "cannot replace " + target.string() + ": " + error.message();
  }
  return "";
}

bool ReadFileBytes(const std::filesystem::path& path, std::vector<uint8_t>& bytes) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  // Cleared only once the file opened, so a missing file leaves the caller's bytes as they were; a
  // read error returns false with the bytes read so far.
  bytes.clear();
  uint8_t buffer[65536];
  size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
    bytes.insert(bytes.end(), buffer, buffer + got);
  const bool ok = std::ferror(file) == 0;
  std::fclose(file);
  return ok;
}
