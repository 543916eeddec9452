// art_interface: the game pack's menu and HUD pictures (its story and opening pictures come
// from art_story), damage digits, magic pictures and gold piles, in the interface palette.
#include "art/art_interface.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "art/art_canvas.h"
#include "art/art_story.h"
#include "prng.h"

namespace {

// ---- Menu pictures (entries 7, 8) -------------------------------------------------------------

void PaintCloudCurl(cairo_t* cr, double x, double y, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x - r, y, r, M_PI, 2 * M_PI);
  cairo_arc(cr, x + r * 0.6, y, r * 0.6, M_PI, 2 * M_PI);
  cairo_arc_negative(cr, x + r * 0.9, y + r * 0.1, r * 0.3, 0, M_PI);
  cairo_stroke(cr);
}

Image DrawMenuEmblem() {
  Canvas canvas = OpenCanvas(190, 190);
  cairo_t* cr = canvas.Cr;
  const double c = 95;
  // Crossed swords behind the medallion, points up.
  for (double angle : {-M_PI / 4, -3 * M_PI / 4}) {
    cairo_save(cr);
    cairo_translate(cr, c, c);
    cairo_rotate(cr, angle);
    PaintSword(cr, -86, 90, 5);
    cairo_restore(cr);
  }
  PathEllipse(cr, c, c, 70, 70);
  SetToneGradient(cr, c - 60, c - 60, c + 60, c + 60, Gold);
  cairo_fill_preserve(cr);
  SetColour(cr, Outline);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Lacquer band with gold cloud curls.
  PathEllipse(cr, c, c, 62, 62);
  SetMetalGradient(cr, c - 62, c + 62, Lacquer);
  cairo_fill_preserve(cr);
  SetColour(cr, Gold.Dark);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  SetColour(cr, Gold.Light);
  cairo_set_line_width(cr, 1.6);
  for (int i = 0; i < 8; ++i) {
    const double a = i * M_PI / 4 + M_PI / 8;
    cairo_save(cr);
    cairo_translate(cr, c + std::cos(a) * 56, c + std::sin(a) * 56);
    cairo_rotate(cr, a + M_PI / 2);
    PaintCloudCurl(cr, 0, 2, 4);
    cairo_restore(cr);
  }
  PathEllipse(cr, c, c, 48, 48);
  cairo_pattern_t* jade = cairo_pattern_create_radial(c - 16, c - 18, 6, c, c, 50);
  cairo_pattern_add_color_stop_rgb(jade, 0, Jade.Light.R / 255.0, Jade.Light.G / 255.0,
                                   Jade.Light.B / 255.0);
  cairo_pattern_add_color_stop_rgb(jade, 0.6, Jade.Mid.R / 255.0, Jade.Mid.G / 255.0,
                                   Jade.Mid.B / 255.0);
  cairo_pattern_add_color_stop_rgb(jade, 1, Jade.Dark.R / 255.0, Jade.Dark.G / 255.0,
                                   Jade.Dark.B / 255.0);
  cairo_set_source(cr, jade);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(jade);
  SetColour(cr, Gold.Mid);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  const double r = 36;
  PaintYinYang(cr, c, c, r, r / 7);
  PathEllipse(cr, c, c, r, r);
  SetColour(cr, Outline);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // Glaze highlight on the upper left.
  cairo_new_sub_path(cr);
  cairo_arc(cr, c, c, 44, M_PI * 1.05, M_PI * 1.45);
  SetColour(cr, Rgb{255, 255, 240}, 0.8);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  return TakeSprite(canvas);
}

Image DrawMenuTitle() {
  Canvas canvas = OpenCanvas(180, 40);
  cairo_t* cr = canvas.Cr;
  PathLetteringSpread(cr, "侠影江湖", 32, 2, 178, 20);
  SetMetalGradient(cr, 4, 36, Gold);
  PaintLettering(cr, 1.8, Outline, 1.6);
  return TakeSprite(canvas);
}

// ---- HUD parts (entries 9-15) -----------------------------------------------------------------

Image DrawOrbFrame() {
  Canvas canvas = OpenCanvas(39, 39);
  cairo_t* cr = canvas.Cr;
  const double c = 19.5;
  cairo_new_sub_path(cr);
  cairo_arc(cr, c, c, 19.4, 0, 2 * M_PI);
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, c, c, 14.2, 2 * M_PI, 0);
  SetToneGradient(cr, 4, 4, 35, 35, Gold);
  cairo_fill(cr);
  SetColour(cr, Outline);
  cairo_set_line_width(cr, 1);
  PathEllipse(cr, c, c, 18.9, 18.9);
  cairo_stroke(cr);
  PathEllipse(cr, c, c, 14.7, 14.7);
  cairo_stroke(cr);
  // A lit bevel on the upper-left of the ring.
  cairo_new_sub_path(cr);
  cairo_arc(cr, c, c, 17.2, M_PI * 0.95, M_PI * 1.55);
  SetColour(cr, Gold.Light);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  // The glass glint; the rest of the inside stays clear so the filling shows.
  cairo_new_sub_path(cr);
  cairo_arc(cr, c, c, 11, M_PI * 1.1, M_PI * 1.4);
  SetColour(cr, Rgb{255, 255, 246});
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  return TakeSprite(canvas);
}

Image DrawOrbFilling() {
  Canvas canvas = OpenCanvas(39, 39);
  cairo_t* cr = canvas.Cr;
  PathEllipse(cr, 19.5, 19.5, 15.5, 15.5);
  SetMetalGradient(cr, 4, 35, Tones{{255, 232, 128}, {236, 170, 40}, {170, 96, 20}});
  cairo_fill(cr);
  const double bubbles[][3] = {{13, 24, 1.6}, {24, 28, 1.2}, {20, 17, 1.0}, {16, 12, 2.6}};
  for (const auto& bubble : bubbles) {
    PathEllipse(cr, bubble[0], bubble[1], bubble[2], bubble[2]);
    SetColour(cr, Rgb{255, 244, 196});
    cairo_fill(cr);
  }
  return TakeSprite(canvas);
}

// A horizontal bar filling: a lit top edge over a three-tone body.
Image DrawBar(int width, int height, const Tones& tones) {
  Canvas canvas = OpenCanvas(width, height);
  cairo_t* cr = canvas.Cr;
  cairo_rectangle(cr, 0, 0, width, height);
  SetMetalGradient(cr, 0, height, tones);
  cairo_fill(cr);
  if (height >= 6) {
    cairo_rectangle(cr, 0, 1, width, 1);
    SetColour(cr, tones.Light, 0.7);
    cairo_fill(cr);
  }
  return TakeSprite(canvas);
}

Image DrawSmallBarFrame() {
  Image image = MakeImage(40, 5);
  constexpr Rgb Lit{74, 60, 52};
  constexpr Rgb Shade{30, 24, 22};
  for (int x = 0; x < 40; ++x) {
    PutPixel(image, x, 0, Lit);
    PutPixel(image, x, 4, Shade);
  }
  for (int y = 1; y < 4; ++y) {
    PutPixel(image, 0, y, Lit);
    PutPixel(image, 39, y, Shade);
  }
  return image;
}

Image DrawTargetBar() {
  Canvas canvas = OpenCanvas(230, 22);
  cairo_t* cr = canvas.Cr;
  PathRoundedRect(cr, 0, 0, 230, 22, 4);
  SetMetalGradient(cr, 0, 22, Gold);
  cairo_fill(cr);
  // Bevel: lit top-left edge, shaded bottom-right edge, then the sunk interior.
  cairo_rectangle(cr, 3, 3, 224, 16);
  SetColour(cr, Gold.Dark);
  cairo_fill(cr);
  cairo_rectangle(cr, 4, 4, 223, 15);
  SetColour(cr, Gold.Light);
  cairo_fill(cr);
  cairo_rectangle(cr, 4, 4, 222, 14);
  SetVerticalGradient(cr, 4, 18, Rgb{252, 252, 250}, Rgb{196, 196, 192});
  cairo_fill(cr);
  cairo_rectangle(cr, 4, 5, 222, 1);
  SetColour(cr, Rgb{255, 255, 255});
  cairo_fill(cr);
  PathRoundedRect(cr, 0.5, 0.5, 229, 21, 4);
  SetColour(cr, Outline);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  return TakeSprite(canvas);
}

// ---- Damage digits ---------------------------------------------------------------------------

// Bold glyphs drawn as pixel pictures ('#' ink), side by side with one blank column between:
// the digits 0-9 (8 wide each), then M, I and S (8, 4 and 8 wide). A one-pixel outline
// brings a digit to 10 x 14.
constexpr int GlyphHeight = 12;
// clang-format off
const char* const DigitRows[GlyphHeight] = {
    ".######. ...###.. .######. .######. ....###. ######## .######. ######## .######. .######.",
    "######## ..####.. ######## ######## ...####. ######## ######## ######## ######## ########",
    "###..### .#####.. ##....## ##....## ..#####. ##...... ##....## ......## ##....## ##....##",
    "##....## ...###.. ......## ......## .###.##. ##...... ##...... .....### ##....## ##....##",
    "##....## ...###.. .....### ....#### ###..##. #######. #######. ....###. ###..### ##....##",
    "##....## ...###.. ...####. ...####. ##...##. ######## ######## ....##.. .######. ########",
    "##....## ...###.. ..####.. ....#### ######## ......## ##....## ...###.. .######. .#######",
    "##....## ...###.. .###.... ......## ######## ......## ##....## ...##... ###..### ......##",
    "##....## ...###.. ###..... ......## .....##. ......## ##....## ..###... ##....## ......##",
    "###..### ...###.. ##...... ##....## .....##. ##....## ##....## ..##.... ##....## ##....##",
    "######## .####### ######## ######## .....##. ######## ######## ..##.... ######## ########",
    ".######. .####### ######## .######. .....##. .######. .######. ..##.... .######. .######.",
};
const char* const LetterRows[GlyphHeight] = {
    "##....## #### .######.",
    "###..### #### ########",
    "######## .##. ##....##",
    "######## .##. ##......",
    "##.##.## .##. #####...",
    "##.##.## .##. .######.",
    "##....## .##. ...#####",
    "##....## .##. ......##",
    "##....## .##. ......##",
    "##....## .##. ##....##",
    "##....## #### ########",
    "##....## #### .######.",
};
// clang-format on

// Damage numbers fade from warm white at the top to orange at the foot, like struck sparks.
Rgb GlyphShade(int row) {
  const double t = row / double(GlyphHeight - 1);
  return Rgb{255, static_cast<uint8_t>(250 - 80 * t), static_cast<uint8_t>(226 - 170 * t)};
}

// Stamps the glyph found at columns [column, column + width) of rows at (left, top).
void StampGlyph(Image& image, const char* const rows[GlyphHeight], int column, int width, int left,
                int top) {
  for (int row = 0; row < GlyphHeight; ++row)
    for (int x = 0; x < width; ++x)
      if (rows[row][column + x] == '#') PutPixel(image, left + x, top + row, GlyphShade(row));
}

// ---- Magic and item pictures -----------------------------------------------------------------

// A stack of cash coins seen at the map's slant, count coins high; a thin brown edge parts
// the coins, and the silhouette outline is added to the whole pile afterwards.
void PaintCoinStack(cairo_t* cr, double x, double y, int count) {
  constexpr double Rx = 5.6, Ry = 3.1;
  for (int i = 0; i < count; ++i) {
    const double cy = y - i * 1.8;
    PathEllipse(cr, x, cy + 1.2, Rx, Ry);
    SetColour(cr, Gold.Dark);
    cairo_fill(cr);
    FillCelEllipse(cr, x, cy, Rx, Ry, Gold, 0);
    PathEllipse(cr, x, cy, Rx, Ry);
    SetColour(cr, Rgb{128, 78, 26});
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
  }
  cairo_rectangle(cr, x - 1.3, y - (count - 1) * 1.8 - 0.8, 2.6, 1.6);
  SetColour(cr, Rgb{96, 58, 22});
  cairo_fill(cr);
}

void PaintIngot(cairo_t* cr, double x, double y) {
  // A boat-shaped ingot: raised ends, a domed middle, inked so it stands apart from coins.
  cairo_move_to(cr, x - 10, y - 5);
  cairo_curve_to(cr, x - 8, y + 4, x + 8, y + 4, x + 10, y - 5);
  cairo_curve_to(cr, x + 6, y - 1.5, x - 6, y - 1.5, x - 10, y - 5);
  cairo_close_path(cr);
  SetMetalGradient(cr, y - 5, y + 3, Gold);
  cairo_fill_preserve(cr);
  SetColour(cr, Outline);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  FillCelEllipse(cr, x, y - 3, 4.5, 3.5, Gold, 0.9);
}

}  // namespace

std::vector<Image> DrawGamePictures(uint64_t seed) {
  // Entry order is the game's: it asks for these pictures by number.
  std::vector<Image> pictures;
  pictures.push_back(DrawOpeningStory(seed));
  for (int scene = 1; scene <= 3; ++scene) pictures.push_back(DrawEndingStory(scene, seed));
  pictures.push_back(DrawStudioEmblem());
  pictures.push_back(DrawOpeningTitle(seed));
  pictures.push_back(DrawMenuEmblem());
  pictures.push_back(DrawMenuTitle());
  pictures.push_back(DrawOrbFrame());
  pictures.push_back(DrawOrbFilling());
  pictures.push_back(DrawBar(100, 10, Tones{{255, 150, 128}, {214, 40, 40}, {118, 16, 22}}));
  pictures.push_back(DrawBar(100, 10, Tones{{150, 196, 255}, {44, 96, 222}, {18, 32, 112}}));
  pictures.push_back(DrawBar(38, 3, Tones{{250, 112, 100}, {210, 32, 32}, {140, 16, 20}}));
  pictures.push_back(DrawSmallBarFrame());
  pictures.push_back(DrawTargetBar());
  return pictures;
}

Image DrawDamagePicture(int n) {
  if (n < 0 || n >= DamagePictureCount)
    throw std::out_of_range("damage picture " + std::to_string(n));
  if (n < 10) {
    Image image = MakeImage(10, 14);
    StampGlyph(image, DigitRows, n * 9, 8, 1, 1);
    OutlineSprite(image);
    return image;
  }
  // "MISS": letters two pixels apart, 36 x 14 with the outline.
  Image image = MakeImage(36, 14);
  StampGlyph(image, LetterRows, 0, 8, 1, 1);    // M
  StampGlyph(image, LetterRows, 9, 4, 11, 1);   // I
  StampGlyph(image, LetterRows, 14, 8, 17, 1);  // S
  StampGlyph(image, LetterRows, 14, 8, 27, 1);  // S
  OutlineSprite(image);
  return image;
}

Image DrawSetAura() {
  // A glow that peaks on an elliptic ring and fades both ways; the game tints and scales it.
  Image image = MakeImage(48, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 48; ++x) {
      const double u = (x + 0.5 - 24) / 20.0, v = (y + 0.5 - 16) / 12.0;
      const double r = std::sqrt(u * u + v * v);
      const double ring = std::exp(-std::pow((r - 0.82) / 0.17, 2));
      const double inside = r < 0.82 ? 0.18 * r / 0.82 : 0.0;
      const double edge = std::clamp((1.18 - r) / 0.12, 0.0, 1.0);  // zero before the border
      const double alpha = std::min(1.0, (ring * 0.95 + inside) * edge);
      const int a = static_cast<int>(std::lround(alpha * 255));
      if (a == 0) continue;
      uint8_t* pixel = &image.Rgba[(static_cast<size_t>(y) * 48 + x) * 4];
      pixel[0] = 255;
      pixel[1] = static_cast<uint8_t>(238 + 17 * ring);
      pixel[2] = static_cast<uint8_t>(214 + 41 * ring);
      pixel[3] = static_cast<uint8_t>(a);
    }
  return image;
}

Image DrawSpiritSparkle() {
  Canvas canvas = OpenCanvas(24, 24);
  cairo_t* cr = canvas.Cr;
  const double c = 12;
  // A four-pointed star with shorter diagonal points.
  for (int pass = 0; pass < 2; ++pass) {
    const double longArm = pass == 0 ? 11.5 : 7.5, waist = pass == 0 ? 2.2 : 1.6;
    cairo_save(cr);
    cairo_translate(cr, c, c);
    cairo_rotate(cr, pass == 0 ? 0 : M_PI / 4);
    cairo_move_to(cr, 0, -longArm);
    cairo_line_to(cr, waist, -waist);
    cairo_line_to(cr, longArm, 0);
    cairo_line_to(cr, waist, waist);
    cairo_line_to(cr, 0, longArm);
    cairo_line_to(cr, -waist, waist);
    cairo_line_to(cr, -longArm, 0);
    cairo_line_to(cr, -waist, -waist);
    cairo_close_path(cr);
    cairo_restore(cr);
    cairo_pattern_t* light = cairo_pattern_create_radial(c, c, 0, c, c, 11);
    cairo_pattern_add_color_stop_rgb(light, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(light, 0.4, 1, 0.95, 0.7);
    cairo_pattern_add_color_stop_rgb(light, 1, Gold.Mid.R / 255.0, Gold.Mid.G / 255.0,
                                     Gold.Mid.B / 255.0);
    cairo_set_source(cr, light);
    cairo_fill(cr);
    cairo_pattern_destroy(light);
  }
  PathEllipse(cr, c, c, 2.5, 2.5);
  SetColour(cr, Rgb{255, 255, 255});
  cairo_fill(cr);
  return TakeSprite(canvas);
}

Image DrawGoldPile(int n, uint64_t seed) {
  if (n < 1 || n > GoldPileCount) throw std::out_of_range("gold pile " + std::to_string(n));
  struct Stack {
    double X, Y;
    int Coins;
  };
  // Each pile adds stacks and height to the one before; the seed only nudges them.
  static const std::vector<Stack> Piles[GoldPileCount] = {
      {{10, 22, 1}, {20, 23, 1}, {15, 18, 1}},
      {{9, 22, 2}, {21, 23, 1}, {15, 18, 3}},
      {{9, 23, 2}, {21, 22, 3}, {14, 17, 4}, {16, 25, 1}},
      {{8, 21, 3}, {22, 20, 4}, {14, 14, 5}, {11, 24, 1}, {20, 24, 2}},
      {{8, 23, 3}, {22, 23, 3}, {15, 25, 2}, {11, 19, 4}, {19, 19, 4}},
  };
  Prng prng = SeedPrng(seed ^ static_cast<uint64_t>(n), "gold pile");
  std::vector<Stack> stacks = Piles[n - 1];
  for (Stack& stack : stacks) {
    stack.X += NextRange(prng, -0.6, 0.6);
    stack.Y += NextRange(prng, -0.6, 0.6);
  }
  // Farther stacks (higher on screen) first, so nearer ones overlap them.
  std::stable_sort(stacks.begin(), stacks.end(),
                   [](const Stack& a, const Stack& b) { return a.Y < b.Y; });
  Canvas canvas = OpenCanvas(30, 30);
  cairo_t* cr = canvas.Cr;
  for (const Stack& stack : stacks) PaintCoinStack(cr, stack.X, stack.Y, stack.Coins);
  if (n == GoldPileCount) PaintIngot(cr, 15, 12);  // the largest pile is crowned with an ingot
  Image image = TakeSprite(canvas);
  OutlineSprite(image);
  return image;
}
