// The game's picture packs and offset files, read from bytes: no drawing here, so the readers
// can be tested and fuzzed on their own.
//
// A pack is base + ".Mxx" (index) and base + ".dat" (data). The index is text in 11-byte slots:
// entry n's slot begins at byte (n − 1) × 11, and from there the index holds two decimal
// numbers separated by a comma or a line end — the start and end byte offsets of entry n in the
// data file. (Our own packs write one offset per slot, so entry n's end is slot n + 1.)
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace graphics {

struct PackRange {
  int64_t start = 0;
  int64_t end = 0;
};

// Entry n's byte range from the index text; nothing when the slot is missing or malformed, the
// numbers are negative, or end < start.
std::optional<PackRange> ParsePackIndexSlot(std::string_view index, int n);

// Reads entry n of a pack from its index and data files. On failure returns nothing and
// describes the cause in `error`.
std::optional<std::vector<uint8_t>> ReadPackEntry(const std::filesystem::path& indexFile,
                                                  const std::filesystem::path& dataFile, int n,
                                                  std::string& error);

// Forgets cached pack indexes (after the files changed).
void ForgetPackIndexes();

struct Offset {
  int x = 0;
  int y = 0;
};

// Parses an offset file: whole numbers separated by commas or line ends, taken in pairs (x, y),
// one pair per frame. Nothing when fewer than `frames` pairs are present or a number is
// malformed; pairs beyond `frames` are ignored.
std::optional<std::vector<Offset>> ParseOffsets(std::string_view text, int frames);

}  // namespace graphics
