// Fixed-width state texts: a few characters, blank-padded, compared with their blanks
// ("移动" is stored and compared as "移动 ").
#pragma once
#include <array>
#include <string>
#include <string_view>

namespace state {

// Decodes one UTF-8 character at `i` (advancing it); a broken byte reads as U+FFFD.
char32_t NextCodePoint(std::string_view text, size_t& i);

// Appends the UTF-8 form of a code point.
void AppendUtf8(std::string& out, char32_t c);

// The number of characters (code points) of a UTF-8 text.
size_t CharCount(std::string_view text);

// The first `count` characters of a UTF-8 text.
std::string FirstChars(std::string_view text, size_t count);

template <size_t N>
struct FixedText {
  std::array<char32_t, N> chars;

  FixedText() { chars.fill(U' '); }
  // From UTF-8: the first N characters, padded with blanks.
  FixedText(std::string_view utf8) {  // NOLINT: implicit on purpose, state texts read as text
    chars.fill(U' ');
    size_t i = 0;
    for (size_t k = 0; k < N && i < utf8.size(); ++k) chars[k] = NextCodePoint(utf8, i);
  }
  FixedText(const char* utf8) : FixedText(std::string_view(utf8)) {}  // NOLINT

  // The UTF-8 text with its padding blanks.
  std::string Text() const {
    std::string out;
    for (char32_t c : chars) AppendUtf8(out, c);
    return out;
  }
  // The UTF-8 text without trailing blanks (for dumps and display).
  std::string Trimmed() const {
    std::string t = Text();
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
  }
  bool IsBlank() const {
    for (char32_t c : chars)
      if (c != U' ') return false;
    return true;
  }
  friend bool operator==(const FixedText&, const FixedText&) = default;
};

using StateText = FixedText<3>;        // hero and monster states
using SpiritStateText = FixedText<2>;  // the spirit's state

}  // namespace state
