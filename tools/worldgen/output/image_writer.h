// image_writer: the plain picture record and its encoders to the game's BMP and TGA files.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// A picture as straight (not premultiplied) RGBA, rows top to bottom.
// Invariant: Rgba.size() == Width * Height * 4.
struct Image {
  int Width = 0;
  int Height = 0;
  std::vector<uint8_t> Rgba;
};

// A black, fully transparent picture of the given size (both > 0).
Image MakeImage(int width, int height);

// The bytes of a 24-bit uncompressed BMP (BITMAPINFOHEADER, bottom-up rows padded to 4 bytes);
// alpha is dropped, so callers flatten transparency to pure black first.
std::vector<uint8_t> EncodeBmp(const Image& image);

// The bytes of an uncompressed true-colour TGA (type 2): 32-bit BGRA, top-left origin,
// 8 alpha bits.
std::vector<uint8_t> EncodeTga(const Image& image);
