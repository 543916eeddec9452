// Tests of the BMP and TGA encoders and of the sprite rule that pure black means transparent.
#include "output/image_writer.h"

#include <gtest/gtest.h>

#include "art/art_canvas.h"
#include "output/byte_writer.h"

namespace {

TEST(ImageWriter, BmpHeaderAndBottomUpPaddedRows) {
  // Width 3 makes 9 pixel bytes a row, padded to 12.
  Image image = MakeImage(3, 2);
  PutPixel(image, 2, 0, Rgb{10, 20, 30});
  const std::vector<uint8_t> bmp = EncodeBmp(image);
  ASSERT_EQ(bmp.size(), 54u + 12 * 2);
  EXPECT_EQ(bmp[0], 'B');
  EXPECT_EQ(bmp[1], 'M');
  EXPECT_EQ(ReadU32(bmp, 2), bmp.size());
  EXPECT_EQ(ReadU32(bmp, 10), 54u);  // pixels start
  EXPECT_EQ(ReadU32(bmp, 14), 40u);  // BITMAPINFOHEADER
  EXPECT_EQ(ReadU32(bmp, 18), 3u);
  EXPECT_EQ(ReadU32(bmp, 22), 2u);  // positive height: bottom-up
  EXPECT_EQ(ReadU16(bmp, 26), 1);
  EXPECT_EQ(ReadU16(bmp, 28), 24);
  EXPECT_EQ(ReadU32(bmp, 30), 0u);  // uncompressed
  // The top row is stored last; its third pixel is blue, green, red.
  const size_t pixel = 54 + 12 + 2 * 3;
  EXPECT_EQ(bmp[pixel], 30);
  EXPECT_EQ(bmp[pixel + 1], 20);
  EXPECT_EQ(bmp[pixel + 2], 10);
  EXPECT_EQ(bmp[54 + 12 + 9], 0);  // padding
}

TEST(ImageWriter, TgaHeaderIsUncompressedBgraFromTheTopLeft) {
  Image image = MakeImage(5, 4);
  image.Rgba[0] = 1;
  image.Rgba[1] = 2;
  image.Rgba[2] = 3;
  image.Rgba[3] = 4;
  const std::vector<uint8_t> tga = EncodeTga(image);
  ASSERT_EQ(tga.size(), 18u + 5 * 4 * 4);
  EXPECT_EQ(tga[1], 0);  // no colour map
  EXPECT_EQ(tga[2], 2);  // uncompressed true colour
  EXPECT_EQ(ReadU16(tga, 12), 5);
  EXPECT_EQ(ReadU16(tga, 14), 4);
  EXPECT_EQ(tga[16], 32);
  EXPECT_EQ(tga[17], 0x28);  // top-left origin, 8 alpha bits
  EXPECT_EQ(tga[18], 3);
  EXPECT_EQ(tga[19], 2);
  EXPECT_EQ(tga[20], 1);
  EXPECT_EQ(tga[21], 4);
}

TEST(SpriteConversion, ThinEdgesVanishAndDrawnBlackStaysVisible) {
  Canvas canvas = OpenCanvas(4, 1);
  cairo_rectangle(canvas.Cr, 0, 0, 1, 1);  // pure black the artist meant to show
  cairo_set_source_rgb(canvas.Cr, 0, 0, 0);
  cairo_fill(canvas.Cr);
  cairo_rectangle(canvas.Cr, 1, 0, 0.25, 1);  // a quarter-covered edge pixel
  cairo_rectangle(canvas.Cr, 2, 0, 0.75, 1);  // a mostly covered edge pixel
  cairo_set_source_rgb(canvas.Cr, 1, 0, 0);
  cairo_fill(canvas.Cr);
  const Image sprite = TakeSprite(canvas);
  const uint8_t* px = sprite.Rgba.data();
  EXPECT_EQ((std::vector<int>{px[0], px[1], px[2]}),
            (std::vector<int>{Outline.R, Outline.G, Outline.B}));
  EXPECT_EQ((std::vector<int>{px[4], px[5], px[6]}), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ((std::vector<int>{px[8], px[9], px[10]}),
            (std::vector<int>{255, 0, 0}));  // no dark fringe
  EXPECT_EQ((std::vector<int>{px[12], px[13], px[14]}), (std::vector<int>{0, 0, 0}));
}

}  // namespace
