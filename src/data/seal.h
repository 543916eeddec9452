// The seal of the monster table file and of every save: 20 fixed bytes in front of the database,
// so the file is no valid database while the game is not using it.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>

namespace data {

extern const std::array<uint8_t, 20> kSeal;

// True when the file's first 20 bytes are the seal, byte for byte.
bool IsSealed(const std::filesystem::path& file);

// Takes the seal off a sealed file; leaves any other file as it is. The file is rewritten
// through a temporary file and a rename, so a failure leaves it whole. Throws StoreError when
// the file cannot be read or written.
void Unseal(const std::filesystem::path& file);

// Puts the seal in front of a file that does not carry it yet; a sealed file is left as it is.
// Rewrites like Unseal.
void Seal(const std::filesystem::path& file);

// A plain copy of a sealed (or plain) file in the temporary folder, removed with this record:
// readers open the copy, so the file itself is never unsealed and two readers never race.
// Throws StoreError when the file cannot be read or the copy cannot be written.
struct UnsealedCopy {
  std::filesystem::path path;
  explicit UnsealedCopy(const std::filesystem::path& file);
  ~UnsealedCopy();
  UnsealedCopy(const UnsealedCopy&) = delete;
  UnsealedCopy& operator=(const UnsealedCopy&) = delete;
};

// Writes `bytes` to `file` through a temporary file beside it and a rename over it: at every
// instant the file is either its old self or its new self. Throws StoreError on failure.
void ReplaceFile(const std::filesystem::path& file, const std::string& bytes);

}  // namespace data
