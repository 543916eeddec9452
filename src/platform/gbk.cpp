// GBK conversion through glibc's iconv.
#include "platform/gbk.h"

#include <iconv.h>

#include <cerrno>
#include <string_view>
#include <vector>

namespace platform {

namespace {

// A converter opened once and kept: opening one costs far more than a short conversion.
enum class Direction { ToGbk, FromGbk };

iconv_t Converter(Direction d) {
  static iconv_t toGbk = iconv_open("GBK", "UTF-8");
  static iconv_t fromGbk = iconv_open("UTF-8", "GBK");
  return d == Direction::ToGbk ? toGbk : fromGbk;
}

// Converts with iconv; nothing on any invalid or unconvertible sequence.
std::optional<std::string> Convert(Direction d, std::string_view in) {
  iconv_t cd = Converter(d);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);  // reset the shift state
  std::string out;
  std::vector<char> buf(in.size() * 2 + 16);
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  bool ok = true;
  while (srcLeft > 0) {
    char* dst = buf.data();
    size_t dstLeft = buf.size();
    size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buf.data(), buf.size() - dstLeft);
    if (r == static_cast<size_t>(-1) && errno != E2BIG) {
      ok = false;
      break;
    }
  }
  if (!ok) return std::nullopt;
  return out;
}

// Length in bytes of the UTF-8 sequence starting with lead byte c (1 for a stray byte).
size_t Utf8SequenceLength(unsigned char c) {
  if (c < 0x80) return 1;
  if ((c >> 5) == 0x6) return 2;
  if ((c >> 4) == 0xE) return 3;
  if ((c >> 3) == 0x1E) return 4;
  return 1;
}

}  // namespace

std::optional<std::string> Utf8ToGbk(std::string_view utf8) {
  return Convert(Direction::ToGbk, utf8);
}

std::optional<std::string> GbkToUtf8(std::string_view gbk) {
  return Convert(Direction::FromGbk, gbk);
}

int GbkLength(std::string_view utf8) {
  if (auto whole = Utf8ToGbk(utf8)) return static_cast<int>(whole->size());
  // Slow path: count character by character so one odd character does not lose the rest.
  int length = 0;
  for (size_t i = 0; i < utf8.size();) {
    size_t n = std::min(Utf8SequenceLength(static_cast<unsigned char>(utf8[i])), utf8.size() - i);
    auto one = Utf8ToGbk(utf8.substr(i, n));
    length += one ? static_cast<int>(one->size()) : 1;
    i += n;
  }
  return length;
}

bool IsGbkText(std::string_view utf8) { return Utf8ToGbk(utf8).has_value(); }

}  // namespace platform
