// pack_writer: picture packs, the game's pairs of an ".Mxx" index and a ".dat" data file.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A built pack: Data is the entries end to end; Index has one 11-byte slot per entry start
// plus a last slot holding the data length, so entry n is [slot n, slot n+1) of Data.
struct Pack {
  std::vector<uint8_t> Index;
  std::vector<uint8_t> Data;
};

// The index text for entries of the given sizes: slot k holds the start of entry k as nine
// right-aligned digits and CR LF. Throws std::length_error when an offset needs ten digits.
std::vector<uint8_t> MakePackIndex(const std::vector<size_t>& entrySizes);

// Concatenates the entries (complete picture files, in entry order) and indexes them.
Pack MakePack(const std::vector<std::vector<uint8_t>>& entries);
