// pack_writer: fixed-width text index over concatenated picture files.
#include "output/pack_writer.h"

#include <cstdio>
#include <stdexcept>

namespace {

void PutSlot(std::vector<uint8_t>& index, size_t offset) {
  // The game seeks to (n-1)*11 and reads two numbers, so every slot must be exactly 11 bytes.
  if (offset > 999999999) throw std::length_error("pack data exceeds the index's nine digits");
  char slot[12];
  std::snprintf(slot, sizeof slot, "%9zu\r\n", offset);
  index.insert(index.end(), slot, slot + 11);
}

}  // namespace

std::vector<uint8_t> MakePackIndex(const std::vector<size_t>& entrySizes) {
  std::vector<uint8_t> index;
  index.reserve((entrySizes.size() + 1) * 11);
  size_t offset = 0;
  for (size_t size : entrySizes) {
    PutSlot(index, offset);
    offset += size;
  }
  PutSlot(index, offset);
  return index;
}

Pack MakePack(const std::vector<std::vector<uint8_t>>& entries) {
  Pack pack;
  std::vector<size_t> sizes;
  for (const std::vector<uint8_t>& entry : entries) {
    sizes.push_back(entry.size());
    pack.Data.insert(pack.Data.end(), entry.begin(), entry.end());
  }
  pack.Index = MakePackIndex(sizes);
  return pack;
}
