// image_writer: little-endian BMP and TGA encoders; no library, so the bytes never depend on one.
#include "output/image_writer.h"

#include "output/byte_writer.h"

Image MakeImage(int width, int height) {
  Image image;
  image.Width = width;
  image.Height = height;
  image.Rgba.assign(static_cast<size_t>(width) * height * 4, 0);
  return image;
}

std::vector<uint8_t> EncodeBmp(const Image& image) {
  const uint32_t rowBytes = (static_cast<uint32_t>(image.Width) * 3 + 3) & ~3u;
  const uint32_t pixelBytes = rowBytes * static_cast<uint32_t>(image.Height);
  const uint32_t headerBytes = 14 + 40;
  std::vector<uint8_t> out;
  out.reserve(headerBytes + pixelBytes);
  out.push_back('B');
  out.push_back('M');
  PutU32(out, headerBytes + pixelBytes);
  PutU32(out, 0);  // reserved
  PutU32(out, headerBytes);
  PutU32(out, 40);  // BITMAPINFOHEADER
  PutU32(out, static_cast<uint32_t>(image.Width));
  PutU32(out, static_cast<uint32_t>(image.Height));  // positive: rows stored bottom-up
  PutU16(out, 1);                                    // planes
  PutU16(out, 24);                                   // bits per pixel
  PutU32(out, 0);                                    // BI_RGB, uncompressed
  PutU32(out, pixelBytes);
  PutU32(out, 2835);  // 72 dpi, as paint programs write it
  PutU32(out, 2835);
  PutU32(out, 0);
  PutU32(out, 0);
  for (int y = image.Height - 1; y >= 0; --y) {
    const uint8_t* row = &image.Rgba[static_cast<size_t>(y) * image.Width * 4];
    for (int x = 0; x < image.Width; ++x) {
      out.push_back(row[x * 4 + 2]);
      out.push_back(row[x * 4 + 1]);
      out.push_back(row[x * 4 + 0]);
    }
    for (uint32_t pad = static_cast<uint32_t>(image.Width) * 3; pad < rowBytes; ++pad)
      out.push_back(0);
  }
  return out;
}

std::vector<uint8_t> EncodeTga(const Image& image) {
  std::vector<uint8_t> out;
  out.reserve(18 + image.Rgba.size());
  out.push_back(0);                              // no image id
  out.push_back(0);                              // no colour map
  out.push_back(2);                              // uncompressed true colour
  for (int i = 0; i < 5; ++i) out.push_back(0);  // colour map fields, unused
  PutU16(out, 0);                                // x origin
  PutU16(out, 0);                                // y origin
  PutU16(out, static_cast<uint32_t>(image.Width));
  PutU16(out, static_cast<uint32_t>(image.Height));
  out.push_back(32);
  out.push_back(0x20 | 8);  // top-left origin, 8 alpha bits
  for (size_t i = 0; i < image.Rgba.size(); i += 4) {
    out.push_back(image.Rgba[i + 2]);
    out.push_back(image.Rgba[i + 1]);
    out.push_back(image.Rgba[i + 0]);
    out.push_back(image.Rgba[i + 3]);
  }
  return out;
}
