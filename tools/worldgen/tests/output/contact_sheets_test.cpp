// Tests of the contact sheets: our picture files decode back to what was drawn, and the built
// files are grouped into one PNG per pack and per folder of pictures.
#include "output/contact_sheets.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "output/pack_writer.h"

namespace {

namespace fs = std::filesystem;

// A w × h picture: a red square in the middle of transparent black, half-transparent blue
// in the top-left corner.
Image Sample(int w, int h) {
  Image image = MakeImage(w, h);
  auto at = [&](int x, int y) { return &image.Rgba[(static_cast<size_t>(y) * w + x) * 4]; };
  for (int y = h / 4; y < 3 * h / 4; ++y)
    for (int x = w / 4; x < 3 * w / 4; ++x) {
      at(x, y)[0] = 200;
      at(x, y)[3] = 255;
    }
  at(0, 0)[2] = 150;
  at(0, 0)[3] = 128;
  return image;
}

TEST(ContactSheets, OurBmpAndTgaFilesDecodeToWhatWasDrawn) {
  const Image drawn = Sample(7, 5);  // an odd width pads the BMP rows
  const std::vector<Image> tga = DecodePictures("a.tga", EncodeTga(drawn));
  ASSERT_EQ(tga.size(), 1u);
  EXPECT_EQ(tga[0].Rgba, drawn.Rgba);
  const std::vector<Image> bmp = DecodePictures("a.bmp", EncodeBmp(drawn));
  ASSERT_EQ(bmp.size(), 1u);
  ASSERT_EQ(bmp[0].Width, 7);
  // The BMP keeps no alpha: black is transparent, every other colour solid.
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) {
      const uint8_t* p = &bmp[0].Rgba[(static_cast<size_t>(y) * 7 + x) * 4];
      const bool red = x >= 1 && x < 5 && y >= 1 && y < 3;
      EXPECT_EQ(p[0], red ? 200 : 0) << x << "," << y;
      EXPECT_EQ(p[3], red || (x == 0 && y == 0) ? 255 : 0) << x << "," << y;
    }
  EXPECT_TRUE(DecodePictures("a.wav", {'R', 'I', 'F', 'F'}).empty());
}

TEST(ContactSheets, EveryPackAndPictureFolderGetsOneSheetInNumberOrder) {
  std::vector<std::vector<uint8_t>> entries;
  for (int n = 0; n < 3; ++n) entries.push_back(EncodeBmp(Sample(10 + n, 20)));
  Pack pack = MakePack(entries);
  const std::vector<OutputFile> files = {
      {"date/Mon/9.Mxx", pack.Index},
      {"date/Mon/9.dat", pack.Data},
      {"date/Item/10.bmp", EncodeBmp(Sample(30, 30))},
      {"date/Item/2.bmp", EncodeBmp(Sample(20, 20))},
      {"Sound/x.wav", {'R', 'I', 'F', 'F'}},
  };
  const fs::path dir = fs::temp_directory_path() / ("contact_" + std::to_string(getpid()));
  fs::remove_all(dir);
  ASSERT_EQ(WriteContactSheets(files, dir), "");
  std::vector<std::string> written;
  for (const auto& entry : fs::directory_iterator(dir)) written.push_back(entry.path().filename());
  std::sort(written.begin(), written.end());
  EXPECT_EQ(written, (std::vector<std::string>{"folder-date_Item.png", "pack-date_Mon_9.png"}));
  // Three entries of at most 12 × 20 side by side, with the gaps around them.
  cairo_surface_t* png = cairo_image_surface_create_from_png((dir / "pack-date_Mon_9.png").c_str());
  EXPECT_EQ(cairo_image_surface_get_width(png), 3 * (12 + 2) + 2);
  EXPECT_EQ(cairo_image_surface_get_height(png), 20 + 4);
  cairo_surface_destroy(png);
  // Number order: icon 2 takes the first cell, standing on its bottom, so the cell's upper
  // part shows the ground; icon 10 would fill it red.
  png = cairo_image_surface_create_from_png((dir / "folder-date_Item.png").c_str());
  cairo_surface_flush(png);
  const uint8_t* pixel = cairo_image_surface_get_data(png) +
                         10 * cairo_image_surface_get_stride(png) + 10 * 4;
  EXPECT_LT(pixel[2], 150) << "red at (10, 10): icon 10 came first";
  cairo_surface_destroy(png);
  fs::remove_all(dir);
}

}  // namespace
