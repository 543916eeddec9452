// Fuzzes the offset-file reader: arbitrary text, any frame count.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "graphics/pack.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  int frames = data[0] * 2;  // up to 510, past the hero's 280 frames
  std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  auto offsets = graphics::ParseOffsets(text, frames);
  if (offsets && offsets->size() != static_cast<size_t>(frames)) std::abort();
  return 0;
}
