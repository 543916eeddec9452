// art_icon: one vector drawing scaled to each size, so the icons match at 48, 128 and 256 px.
#include "art/art_icon.h"

#include <cmath>
#include <system_error>

#include "art/art_canvas.h"

namespace {

// The drawing on a 256-unit square; callers scale the context to the size wanted.
void PaintIcon(cairo_t* cr) {
  // The tile: a night sky, deep blue at the top to near-black below, ringed in dark gold.
  PathRoundedRect(cr, 8, 8, 240, 240, 40);
  SetVerticalGradient(cr, 8, 248, Rgb{38, 52, 86}, Rgb{14, 16, 28});
  cairo_fill_preserve(cr);
  SetColour(cr, Gold.Dark);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);

  // The moon, with a soft halo, at the upper right.
  FillRadialLight(cr, 172, 82, 70, 1.0, Rgb{220, 224, 236}, Rgb{120, 130, 170}, 0.45, 0.6, 0.4);
  PathEllipse(cr, 172, 82, 38, 38);
  SetColour(cr, Rgb{226, 228, 238});
  cairo_fill(cr);

  // A hill line low across the tile.
  cairo_move_to(cr, 8, 196);
  cairo_curve_to(cr, 70, 170, 150, 206, 248, 180);
  cairo_line_to(cr, 248, 208);
  cairo_line_to(cr, 8, 208);
  cairo_close_path(cr);
  SetColour(cr, Rgb{24, 30, 50});
  cairo_fill(cr);

  // The sword, rising from the lower left to the upper right.
  cairo_save(cr);
  cairo_translate(cr, 44, 212);
  cairo_rotate(cr, -std::atan2(160.0, 170.0));
  PaintSword(cr, 0, 236, 7);
  cairo_restore(cr);

  // 侠 in gold lettering over it all.
  PathLettering(cr, "侠", 128, 112, 136);
  SetMetalGradient(cr, 72, 200, Gold);
  PaintLettering(cr, 3.0, Outline, 6.0);
}

}  // namespace

void DrawIconInto(const std::filesystem::path& pngFile, int size, std::string& error) {
  Canvas canvas = OpenCanvas(size, size);
  cairo_scale(canvas.Cr, size / 256.0, size / 256.0);
  PaintIcon(canvas.Cr);
  cairo_surface_flush(canvas.Surface);
  if (cairo_surface_write_to_png(canvas.Surface, pngFile.c_str()) != CAIRO_STATUS_SUCCESS)
    error = "cannot write " + pngFile.string();
  CloseCanvas(canvas);
}

std::string WriteIcons(const std::filesystem::path& dir) {
  for (int size : IconSizes) {
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path folder = dir / name / "apps";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return folder.string() + ": " + ec.message();
    std::string error;
    DrawIconInto(folder / "xiaying.png", size, error);
    if (!error.empty()) return error;
  }
  return "";
}
