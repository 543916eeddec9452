// Tiny BMP pictures made in memory.
#include "support/bmp.h"

namespace testing_support {

namespace {
// The bytes are written low byte first, as the BMP header stores its numbers.
void Put32(std::string& s, uint32_t v) {
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void Put16(std::string& s, uint16_t v) {
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>(v >> 8));
}
}  // namespace

std::string MakeBmp(int width, int height, const std::vector<Rgb>& pixels) {
  // Each row is padded to a multiple of 4 bytes; for example, width 5 takes 15 bytes and is padded
  // to 16.
  int rowBytes = (width * 3 + 3) & ~3;
  std::string s = "BM";
  // The file size is the 54-byte header (14 for the file header, 40 for the info header) plus the
  // padded rows.
  Put32(s, 54 + rowBytes * height);
  Put32(s, 0);
  Put32(s, 54);
  Put32(s, 40);
  Put32(s, width);
  Put32(s, height);
  Put16(s, 1);
  Put16(s, 24);
  Put32(s, 0);
  Put32(s, rowBytes * height);
  // 2835 pixels per metre is about 72 dots per inch, across and down.
  Put32(s, 2835);
  Put32(s, 2835);
  Put32(s, 0);
  Put32(s, 0);
  // BMP stores the bottom row first and each pixel as blue, green, red, so the rows given from the
  // top are written in reverse.
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      const Rgb& p = pixels[static_cast<size_t>(y * width + x)];
      s.push_back(static_cast<char>(p.b));
      s.push_back(static_cast<char>(p.g));
      s.push_back(static_cast<char>(p.r));
    }
    s.append(static_cast<size_t>(rowBytes - width * 3), '\0');
  }
  return s;
}

}  // namespace testing_support
