// Fuzzes the pack index parser and the entry reader on arbitrary index and data bytes.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "graphics/pack.h"

namespace {

// A private folder for this process's pack files.
const std::string& Folder() {
  static const std::string folder = [] {
    std::string pattern = "/tmp/xiaying-fuzz-pack-XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
  }();
  return folder;
}

void Write(const std::string& file, const uint8_t* data, size_t size) {
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  // First byte: the entry number; then the input splits into index and data at a chosen point.
  int entry = data[0] % 40;
  size_t split = 2 + (size > 2 ? data[1] % (size - 1) : 0);
  if (split > size) split = size;
  std::string_view index(reinterpret_cast<const char*>(data + 2), split - 2);
  for (int n = 0; n <= 40; ++n) {
    if (auto range = graphics::ParsePackIndexSlot(index, n)) {
      if (range->start < 0 || range->end < range->start) std::abort();
    }
  }
  Write(Folder() + "/p.Mxx", data + 2, split - 2);
  Write(Folder() + "/p.dat", data + split, size - split);
  graphics::ForgetPackIndexes();
  std::string error;
  auto bytes = graphics::ReadPackEntry(Folder() + "/p.Mxx", Folder() + "/p.dat", entry, error);
  if (bytes && bytes->size() > size) std::abort();
  if (!bytes && error.empty()) std::abort();
  return 0;
}
