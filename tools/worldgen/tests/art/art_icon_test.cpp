// The program's icon: one PNG per theme size, a tile with clear corners and an opaque middle.
#include "art/art_icon.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "art/art_canvas.h"

namespace {

TEST(ArtIcon, EachThemeSizeIsWrittenAsATileWithClearCorners) {
  char pattern[] = "/tmp/worldgen-icons-XXXXXX";
  // mkdtemp fills in the XXXXXX of pattern in place, so after this check pattern names the newly
  // made directory.
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::filesystem::path dir = pattern;
  ASSERT_EQ(WriteIcons(dir), "");
  for (int size : IconSizes) {
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path file = dir / name / "apps" / "xiaying.png";
    cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS) << file;
    EXPECT_EQ(cairo_image_surface_get_width(png), size);
    EXPECT_EQ(cairo_image_surface_get_height(png), size);
    const unsigned char* data = cairo_image_surface_get_data(png);
    const int stride = cairo_image_surface_get_stride(png);
    // In Cairo's ARGB32 each pixel is one 32-bit word, so on a little-endian machine alpha is the
    // fourth byte; rows are stride bytes apart, which can be wider than size * 4.
    auto alpha = [&](int x, int y) { return data[y * stride + x * 4 + 3]; };  // ARGB32, LE
    // For a size of 16, this checks that (0,0) and (15,15) are transparent and that (8,8) is fully
    // opaque.
    EXPECT_EQ(alpha(0, 0), 0) << name;
    EXPECT_EQ(alpha(size - 1, size - 1), 0) << name;
    EXPECT_EQ(alpha(size / 2, size / 2), 255) << name;
    cairo_surface_destroy(png);
  }
  // The directory is removed only after every size has been read back.
  std::filesystem::remove_all(dir);
  ReleaseArtCaches();
}

}  // namespace
