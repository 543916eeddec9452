// Tiny BMP pictures made in memory, for drawing tests.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

struct Rgb {
  uint8_t r, g, b;
};

// A 24-bit BMP file of `width` × `height` pixels, given row by row from the top.
std::string MakeBmp(int width, int height, const std::vector<Rgb>& pixels);

}  // namespace testing_support
