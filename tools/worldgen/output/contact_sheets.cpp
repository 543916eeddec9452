// contact_sheets: decoding our own picture files back and laying them out for review.
#include "output/contact_sheets.h"

#include <cairo.h>

#include <algorithm>
#include <map>
#include <string_view>

#include "graphics/pack.h"

namespace fs = std::filesystem;

namespace {

// The width a sheet aims for when the caller leaves the column count at 0: cells of 98 pixels plus
// the gap give 1600 / 100 = 16 columns.
constexpr int SheetWidthGoal = 1600;
// Pixels between neighbouring cells and along every edge of a sheet.
constexpr int Gap = 2;
constexpr uint8_t Ground[3] = {96, 108, 84};  // a muted green-grey, like grass in shade

// Little-endian readers with no bounds check; each decoder checks the buffer's size before it
// calls them.
uint32_t ReadU32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t ReadU16(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

// Reads an uncompressed 24-bit BMP: bits per pixel at offset 28, width at 18, height at 22, pixel
// data offset at 10. Any mismatch, a too-short buffer or a negative (top-down) height gives an
// empty result.
std::vector<Image> DecodeBmp(const std::vector<uint8_t>& b) {
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M' || ReadU16(b, 28) != 24) return {};
  const int width = static_cast<int>(ReadU32(b, 18));
  const int height = static_cast<int>(ReadU32(b, 22));
  // Rows are padded to a multiple of 4 bytes, e.g. width 5 gives 15 bytes, rounded up to 16.
  const size_t rowBytes = (static_cast<size_t>(width) * 3 + 3) & ~size_t{3};
  const size_t start = ReadU32(b, 10);
  if (width <= 0 || height <= 0 || start + rowBytes * height > b.size()) return {};
  Image image = MakeImage(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // BMP rows are stored bottom row first and each pixel as blue, green, red, so both the row
      // and the channel order are turned round.
      const size_t at = start + rowBytes * (height - 1 - y) + static_cast<size_t>(x) * 3;
      uint8_t* p = &image.Rgba[(static_cast<size_t>(y) * width + x) * 4];
      p[0] = b[at + 2];
      p[1] = b[at + 1];
      p[2] = b[at];
      p[3] = (p[0] | p[1] | p[2]) ? 255 : 0;  // pure black is the game's transparency
    }
  return {image};
}

// Reads an uncompressed true-colour TGA (image type 2) with 32 bits per pixel; byte 0 is the
// length of an ID field skipped before the pixels.
std::vector<Image> DecodeTga(const std::vector<uint8_t>& b) {
  if (b.size() < 18 || b[2] != 2 || b[16] != 32) return {};
  const int width = ReadU16(b, 12);
  const int height = ReadU16(b, 14);
  // Bit 0x20 of the descriptor byte marks rows stored top first; otherwise they run bottom up like
  // BMP.
  const bool topDown = b[17] & 0x20;
  const size_t start = 18 + b[0];
  if (width <= 0 || height <= 0 || start + static_cast<size_t>(width) * height * 4 > b.size())
    return {};
  Image image = MakeImage(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int row = topDown ? y : height - 1 - y;
      const size_t at = start + (static_cast<size_t>(row) * width + x) * 4;
      uint8_t* p = &image.Rgba[(static_cast<size_t>(y) * width + x) * 4];
      p[0] = b[at + 2];
      p[1] = b[at + 1];
      p[2] = b[at];
      p[3] = b[at + 3];
    }
  return {image};
}

bool IsPicture(std::string_view path) {
  // Buttons are BMP files under the game's own ".dat" names. The minimaps are left out: they
  // are whole maps, each a picture of its own in map/.
  return path.ends_with(".bmp") || path.ends_with(".tga") ||
         (path.starts_with("date/button/") && path.ends_with(".dat"));
}

// The entries of a pack, in order.
std::vector<Image> DecodePack(const OutputFile& index, const OutputFile& data) {
  // Slots are asked for from 1 upward until the index has no slot n or the slot runs past the
  // data's end. The name "entry.bmp" means only entries starting with "BM" decode; other entries
  // add nothing.
  const std::string_view text(reinterpret_cast<const char*>(index.Bytes.data()),
                              index.Bytes.size());
  std::vector<Image> pictures;
  for (int n = 1;; ++n) {
    const std::optional<graphics::PackRange> range = graphics::ParsePackIndexSlot(text, n);
    if (!range || range->end > static_cast<int64_t>(data.Bytes.size())) break;
    const std::vector<uint8_t> entry(data.Bytes.begin() + range->start,
                                     data.Bytes.begin() + range->end);
    for (Image& picture : DecodePictures("entry.bmp", entry)) pictures.push_back(picture);
  }
  return pictures;
}

// Pictures named by number sort by number (2 before 10), others after them by name.
bool ComesBefore(const std::string& a, const std::string& b) {
  // Example: "2.bmp" and "10.bmp" both have digit-only stems, so the shorter stem "2" comes first;
  // stems of equal length fall back to comparing the whole paths.
  const std::string sa = fs::path(a).stem().string(), sb = fs::path(b).stem().string();
  const bool na = !sa.empty() && sa.find_first_not_of("0123456789") == std::string::npos;
  const bool nb = !sb.empty() && sb.find_first_not_of("0123456789") == std::string::npos;
  if (na != nb) return na;
  if (na && sa.size() != sb.size()) return sa.size() < sb.size();
  return a < b;
}

// Example: ("pack", "date/tile") gives "pack-date_tile.png".
std::string SheetName(const std::string& kind, std::string path) {
  std::replace(path.begin(), path.end(), '/', '_');
  return kind + "-" + path + ".png";
}

// The surface's 32-bit pixels are filled blue, green, red, then a filler byte, with alpha dropped,
// since the sheet is already blended onto its ground. The row stride comes from cairo because rows
// may be padded. Returns "" on success.
std::string WritePng(const Image& image, const fs::path& file) {
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, image.Width, image.Height);
  unsigned char* pixels = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  cairo_surface_flush(surface);
  for (int y = 0; y < image.Height; ++y)
    for (int x = 0; x < image.Width; ++x) {
      const uint8_t* p = &image.Rgba[(static_cast<size_t>(y) * image.Width + x) * 4];
      uint8_t* q = pixels + static_cast<size_t>(y) * stride + static_cast<size_t>(x) * 4;
      q[0] = p[2];
      q[1] = p[1];
      q[2] = p[0];
      q[3] = 255;
    }
  cairo_surface_mark_dirty(surface);
  const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
  cairo_surface_destroy(surface);
  return status == CAIRO_STATUS_SUCCESS ? "" : "cannot write " + file.string();
}

}  // namespace

// The "BM" mark is checked first, whatever the name, so buttons under ".dat" names decode too; a
// TGA is known only by its ".tga" name.
std::vector<Image> DecodePictures(const std::string& path, const std::vector<uint8_t>& bytes) {
  if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') return DecodeBmp(bytes);
  if (path.ends_with(".tga")) return DecodeTga(bytes);
  return {};
}

// Every cell takes the largest width and height among the pictures (at least 1), and an empty list
// still gives one blank cell. Example: 3 pictures of 32 × 48 with columns 0 give min(1600 / 34, 3)
// = 3 columns and 1 row, a sheet of 104 × 52.
Image ComposeContactSheet(const std::vector<Image>& pictures, int columns) {
  int cellW = 1, cellH = 1;
  for (const Image& p : pictures) {
    cellW = std::max(cellW, p.Width);
    cellH = std::max(cellH, p.Height);
  }
  const int count = std::max<int>(1, static_cast<int>(pictures.size()));
  if (columns <= 0) columns = std::clamp(SheetWidthGoal / (cellW + Gap), 1, count);
  const int rows = (count + columns - 1) / columns;
  Image sheet = MakeImage(columns * (cellW + Gap) + Gap, rows * (cellH + Gap) + Gap);
  for (size_t i = 0; i < sheet.Rgba.size(); i += 4) {
    sheet.Rgba[i] = Ground[0];
    sheet.Rgba[i + 1] = Ground[1];
    sheet.Rgba[i + 2] = Ground[2];
    sheet.Rgba[i + 3] = 255;
  }
  for (size_t n = 0; n < pictures.size(); ++n) {
    const Image& p = pictures[n];
    // Each picture sits on the bottom centre of its cell, where the sprites stand.
    const int left = Gap + static_cast<int>(n % columns) * (cellW + Gap) + (cellW - p.Width) / 2;
    // cellH − p.Height puts the picture's bottom on the cell's bottom; the left offset centres it
    // across.
    const int top = Gap + static_cast<int>(n / columns) * (cellH + Gap) + (cellH - p.Height);
    for (int y = 0; y < p.Height; ++y)
      for (int x = 0; x < p.Width; ++x) {
        const uint8_t* s = &p.Rgba[(static_cast<size_t>(y) * p.Width + x) * 4];
        uint8_t* d = &sheet.Rgba[(static_cast<size_t>(top + y) * sheet.Width + left + x) * 4];
        for (int c = 0; c < 3; ++c)
          d[c] = static_cast<uint8_t>((s[c] * s[3] + d[c] * (255 - s[3])) / 255);
      }
  }
  return sheet;
}

std::string WriteContactSheets(const std::vector<OutputFile>& files, const fs::path& dir) {
  std::error_code failed;
  fs::create_directories(dir, failed);
  if (failed) return "cannot make " + dir.string() + ": " + failed.message();
  std::map<std::string, const OutputFile*> byPath;
  // A std::map orders the files by path, and a later file with the same path replaces the earlier
  // one.
  for (const OutputFile& f : files) byPath[f.Path] = &f;
  std::map<std::string, std::vector<std::string>> folders;  // loose pictures by folder
  std::vector<std::pair<std::string, std::vector<Image>>> sheets;
  for (const auto& [path, file] : byPath) {
    // A pack is an ".Mxx" index with a ".dat" of the same base name; an index without one yields
    // no sheet.
    if (path.ends_with(".Mxx")) {
      const std::string base = path.substr(0, path.size() - 4);
      auto data = byPath.find(base + ".dat");
      if (data != byPath.end())
        sheets.push_back({SheetName("pack", base), DecodePack(*file, *data->second)});
    } else if (IsPicture(path)) {
      folders[fs::path(path).parent_path().generic_string()].push_back(path);
    }
  }
  for (auto& [folder, paths] : folders) {
    std::sort(paths.begin(), paths.end(), ComesBefore);
    std::vector<Image> pictures;
    for (const std::string& path : paths)
      for (Image& picture : DecodePictures(path, byPath[path]->Bytes))
        pictures.push_back(std::move(picture));
    sheets.push_back({SheetName("folder", folder), std::move(pictures)});
  }
  for (const auto& [name, pictures] : sheets) {
    // Sheets with no decoded pictures are skipped. The first PNG that fails to write stops the
    // loop, and the sheets written before it stay on disk.
    if (pictures.empty()) continue;
    const std::string error = WritePng(ComposeContactSheet(pictures, 0), dir / name);
    if (!error.empty()) return error;
  }
  return "";
}
