// Pack index, pack entry and offset-file readers.
#include "graphics/pack.h"

#include <charconv>
#include <fstream>
#include <unordered_map>

#include "platform/files.h"

namespace graphics {

namespace fs = std::filesystem;

namespace {

// Width of one index slot: entry n's text starts at byte (n − 1) × 11, so entry 3 starts at byte
// 22.
constexpr int kSlotBytes = 11;
// Entries longer than this are refused before any buffer is allocated for them.
constexpr int64_t kMaxEntryBytes = 64ll << 20;  // no picture of the game comes near this

// Filled on the first read of each index file and kept until ForgetPackIndexes; IndexText hands
// out pointers into it, which stay valid across later insertions because unordered_map never moves
// its elements.
std::unordered_map<std::string, std::string> gIndexes;  // base path → index text

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// Reads a whole number at `pos` (after blanks), leaving `pos` after it.
std::optional<int64_t> ReadNumber(std::string_view s, size_t& pos) {
  while (pos < s.size() && IsBlank(s[pos])) ++pos;
  // The sign stays inside the text given to from_chars, so "-42" becomes −42; a leading '+' is cut
  // at the next step because from_chars does not accept it.
  size_t begin = pos;
  if (pos < s.size() && (s[pos] == '-' || s[pos] == '+')) ++pos;
  size_t digits = pos;
  while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') ++pos;
  // Refuses text with no digits and numbers over 12 digits, so every accepted number fits in int64
  // and from_chars cannot overflow.
  if (pos == digits || pos - digits > 12) return std::nullopt;
  int64_t value = 0;
  std::string_view text = s.substr(begin, pos - begin);
  if (text.front() == '+') text.remove_prefix(1);
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

// Skips one separator between two numbers: a comma, or one or more line ends, with blanks
// around. False when neither is there.
bool SkipSeparator(std::string_view s, size_t& pos) {
  while (pos < s.size() && IsBlank(s[pos])) ++pos;
  // The end of the text is not a separator: every caller still expects a number after it.
  if (pos >= s.size()) return false;
  if (s[pos] == ',') {
    ++pos;
  } else if (IsLineEnd(s[pos])) {
    while (pos < s.size() && (IsLineEnd(s[pos]) || IsBlank(s[pos]))) ++pos;
  } else {
    return false;
  }
  return true;
}

// Returns the cached text of an index file, reading it on first use; a failed read sets `error`
// and caches nothing, so a later call tries the file again.
const std::string* IndexText(const fs::path& indexFile, std::string& error) {
  std::string key = indexFile.string();
  if (auto found = gIndexes.find(key); found != gIndexes.end()) return &found->second;
  auto text = platform::ReadWholeFile(indexFile);
  if (!text) {
    error = "cannot read " + indexFile.string();
    return nullptr;
  }
  return &gIndexes.emplace(key, std::move(*text)).first->second;
}

}  // namespace

// An 11-byte slot holding "0", blanks and "\r\n" yields start 0, then the separator skip runs on
// into slot n + 1 for the end number.
std::optional<PackRange> ParsePackIndexSlot(std::string_view index, int n) {
  if (n < 1) return std::nullopt;
  size_t pos = static_cast<size_t>(n - 1) * kSlotBytes;
  if (pos >= index.size()) return std::nullopt;
  auto start = ReadNumber(index, pos);
  if (!start || !SkipSeparator(index, pos)) return std::nullopt;
  auto end = ReadNumber(index, pos);
  // A start equal to the end passes here; ReadPackEntry then refuses it as an empty entry.
  if (!end || *start < 0 || *end < *start) return std::nullopt;
  return PackRange{*start, *end};
}

std::optional<std::vector<uint8_t>> ReadPackEntry(const fs::path& indexFile,
                                                  const fs::path& dataFile, int n,
                                                  std::string& error) {
  // IndexText has already written the cause into `error`.
  const std::string* index = IndexText(indexFile, error);
  if (!index) return std::nullopt;
  auto range = ParsePackIndexSlot(*index, n);
  if (!range) {
    error = "bad index slot " + std::to_string(n) + " in " + indexFile.string();
    return std::nullopt;
  }
  // Accepts 1 byte up to kMaxEntryBytes; start 100 and end 612 give a 512-byte entry.
  int64_t length = range->end - range->start;
  if (length <= 0 || length > kMaxEntryBytes) {
    error = "bad entry size " + std::to_string(n) + " in " + indexFile.string();
    return std::nullopt;
  }
  std::ifstream in(dataFile, std::ios::binary);
  if (!in) {
    error = "cannot read " + dataFile.string();
    return std::nullopt;
  }
  // The file size is taken first so that a range past the end is refused before reading; a failing
  // tellg gives −1, which every end exceeds.
  in.seekg(0, std::ios::end);
  int64_t size = in.tellg();
  if (range->end > size) {
    error = "entry " + std::to_string(n) + " lies beyond the end of " + dataFile.string();
    return std::nullopt;
  }
  // Exactly `length` bytes are read from `start`; a file that ends early leaves the stream failed
  // and is reported as a short read.
  std::vector<uint8_t> bytes(static_cast<size_t>(length));
  in.seekg(range->start);
  in.read(reinterpret_cast<char*>(bytes.data()), length);
  if (!in) {
    error = "short read in " + dataFile.string();
    return std::nullopt;
  }
  return bytes;
}

// The next ReadPackEntry of each pack reads its index file again.
void ForgetPackIndexes() { gIndexes.clear(); }

// A `frames` of 0 or less yields an empty list; the reserve is guarded so a negative count does
// not become a huge size_t.
std::optional<std::vector<Offset>> ParseOffsets(std::string_view text, int frames) {
  std::vector<Offset> offsets;
  offsets.reserve(frames > 0 ? static_cast<size_t>(frames) : 0);
  size_t pos = 0;
  // A byte-order mark or leading line ends are not numbers.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") pos = 3;
  while (pos < text.size() && (IsLineEnd(text[pos]) || IsBlank(text[pos]))) ++pos;
  // A separator is required only between pairs, and text after the last needed pair is never
  // looked at: "3,4\r\n-1,7" with 2 frames gives {3,4} and {−1,7}.
  for (int f = 0; f < frames; ++f) {
    if (f > 0 && !SkipSeparator(text, pos)) return std::nullopt;
    auto x = ReadNumber(text, pos);
    if (!x || !SkipSeparator(text, pos)) return std::nullopt;
    auto y = ReadNumber(text, pos);
    // A 12-digit number passes ReadNumber but not this check, so the narrowing to int below never
    // changes a value.
    if (!y || *x < INT32_MIN || *x > INT32_MAX || *y < INT32_MIN || *y > INT32_MAX)
      return std::nullopt;
    offsets.push_back(Offset{static_cast<int>(*x), static_cast<int>(*y)});
  }
  return offsets;
}

}  // namespace graphics
