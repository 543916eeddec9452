// Sealing and unsealing files, always through a temporary file and a rename.
#include "data/seal.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "data/table_store.h"

namespace data {

namespace fs = std::filesystem;

// Seal puts these 20 bytes in front of a file, and Unseal, UnsealedCopy and the save reader's
// WithoutSeal take them off. They are only ever compared byte for byte with the start of a file.
const std::array<uint8_t, 20> kSeal = {0x58, 0x59, 0x4A, 0x48, 0x1A, 0xE4, 0xBE, 0xA0, 0xE5, 0xBD,
                                       0xB1, 0x00, 0x53, 0x45, 0x41, 0x4C, 0x07, 0x15, 0x42, 0x90};

namespace {

// This throws when the file cannot be opened or a read error leaves the stream bad. Reaching the
// end of the file is not an error.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw StoreError(file.string() + ": cannot read");
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw StoreError(file.string() + ": cannot read");
  return bytes;
}

bool StartsWithSeal(const std::string& bytes) {
  return bytes.size() >= kSeal.size() &&
         std::equal(kSeal.begin(), kSeal.end(), bytes.begin(),
                    [](uint8_t s, char b) { return s == static_cast<uint8_t>(b); });
}

}  // namespace

// On either failure the .tmp file is removed. The rename replaces an existing file in one step, so
// readers see either the old bytes or the new ones.
void ReplaceFile(const fs::path& file, const std::string& bytes) {
  fs::path temp = file;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      std::error_code ec;
      fs::remove(temp, ec);
      throw StoreError(file.string() + ": cannot write");
    }
  }
  std::error_code ec;
  fs::rename(temp, file, ec);
  if (ec) {
    fs::remove(temp, ec);
    throw StoreError(file.string() + ": cannot replace");
  }
}

// A missing file, or one shorter than 20 bytes, reads fewer bytes than asked, so gcount falls
// short and the answer is false.
bool IsSealed(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string head(kSeal.size(), '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  return in.gcount() == static_cast<std::streamsize>(kSeal.size()) && StartsWithSeal(head);
}

// Nothing is rewritten when the file has no seal, so a second call does no harm.
void Unseal(const fs::path& file) {
  std::string bytes = ReadAll(file);
  if (!StartsWithSeal(bytes)) return;
  ReplaceFile(file, bytes.substr(kSeal.size()));
}

// A second call finds the seal and returns without rewriting.
void Seal(const fs::path& file) {
  std::string bytes = ReadAll(file);
  if (StartsWithSeal(bytes)) return;
  ReplaceFile(file, std::string(kSeal.begin(), kSeal.end()) + bytes);
}

UnsealedCopy::UnsealedCopy(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw StoreError(file.string() + ": cannot be read");
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() >= kSeal.size() &&
      std::equal(kSeal.begin(), kSeal.end(), bytes.begin(),
                 [](uint8_t s, char b) { return s == static_cast<uint8_t>(b); }))
    bytes.erase(0, kSeal.size());
  // mkstemp replaces the XXXXXX with a unique name and creates the file, so two copies made at
  // once never share a path. The descriptor is closed at once and the file is reopened by name
  // through a stream.
  std::string pattern = (std::filesystem::temp_directory_path() / "xiaying-plain-XXXXXX").string();
  int fd = mkstemp(pattern.data());
  if (fd < 0) throw StoreError("cannot make a temporary file");
  close(fd);
  path = pattern;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) throw StoreError("cannot write " + path.string());
}

// Removal uses an error code so the destructor never throws, and a copy that is already gone is
// ignored.
UnsealedCopy::~UnsealedCopy() {
  std::error_code ec;
  std::filesystem::remove(path, ec);
}

}  // namespace data
