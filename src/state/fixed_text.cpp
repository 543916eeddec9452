// UTF-8 helpers behind the fixed-width texts.
#include "state/fixed_text.h"

namespace state {

char32_t NextCodePoint(std::string_view s, size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  // The lead byte gives the continuation count: 0xxxxxxx gives 0, 110xxxxx gives 1, 1110xxxx gives
  // 2 and 11110xxx gives 3. A continuation byte or 0xF8 and above gives -1.
  int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
  if (extra == 0) {
    ++i;
    return c;
  }
  // A broken sequence advances only one byte, so decoding picks up again at the next byte and each
  // bad byte reads as one U+FFFD.
  if (extra < 0 || i + extra >= s.size()) {
    ++i;
    return U'\uFFFD';
  }
  // The mask keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07. For example, C3 A9 decodes to
  // (0x03 << 6) | 0x29 = U+00E9.
  char32_t cp = c & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    unsigned char cc = static_cast<unsigned char>(s[i + k]);
    if ((cc >> 6) != 0x2) {
      ++i;
      return U'\uFFFD';
    }
    cp = (cp << 6) | (cc & 0x3F);
  }
  i += extra + 1;
  return cp;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

size_t CharCount(std::string_view text) {
  size_t n = 0;
  // Each broken byte counts as one character, matching how FixedText fills its slots.
  for (size_t i = 0; i < text.size(); ++n) NextCodePoint(text, i);
  return n;
}

std::string FirstChars(std::string_view text, size_t count) {
  size_t i = 0;
  for (size_t k = 0; k < count && i < text.size(); ++k) NextCodePoint(text, i);
  // This cuts the original bytes rather than re-encoding them, so broken bytes come through
  // unchanged.
  return std::string(text.substr(0, i));
}

}  // namespace state
