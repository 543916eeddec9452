// art_canvas: cairo set-up and the pixel conversions every picture goes through.
#include "art/art_canvas.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {

// The face of all Chinese lettering; a Ming face drawn heavier reads as brush work.
const char* const LetteringFace = "AR PL UMing CN";

// Reads one pixel as cairo stores it. Each pixel is a native-endian 32-bit word with alpha in the
// top byte and premultiplied red, green and blue below it. Rows are stride bytes apart, which may
// be more than four times the width.
uint32_t ReadArgb(const Canvas& canvas, int x, int y) {
  const unsigned char* row =
      cairo_image_surface_get_data(canvas.Surface) +
      static_cast<size_t>(y) * cairo_image_surface_get_stride(canvas.Surface);
  return reinterpret_cast<const uint32_t*>(row)[x];
}

// Undoes premultiplication with rounding. For example, channel 64 at alpha 128 gives (16320 + 64)
// / 128 = 128. Alpha must not be zero here, and both callers return before reaching this for low
// alpha.
uint8_t Unpremultiply(uint32_t channel, uint32_t alpha) {
  uint32_t value = (channel * 255 + alpha / 2) / alpha;
  // A channel above its own alpha would come out over 255, so the result is capped.
  return static_cast<uint8_t>(value > 255 ? 255 : value);
}

void StoreRgba(Image& image, int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  // Image.Rgba is tightly packed: four bytes per pixel and Width pixels per row, with no padding.
  uint8_t* pixel = &image.Rgba[(static_cast<size_t>(y) * image.Width + x) * 4];
  pixel[0] = r;
  pixel[1] = g;
  pixel[2] = b;
  pixel[3] = a;
}

// Converts every pixel with the given rule, then frees the canvas.
template <typename Rule>
Image TakeWith(Canvas& canvas, Rule rule) {
  // Pending drawing must reach the pixel memory before that memory is read directly.
  cairo_surface_flush(canvas.Surface);
  Image image = MakeImage(canvas.Width, canvas.Height);
  for (int y = 0; y < canvas.Height; ++y)
    for (int x = 0; x < canvas.Width; ++x) {
      // The rule gets alpha, red, green and blue in that order, each 0..255 and still
      // premultiplied. Pixels it skips stay as MakeImage made them.
      uint32_t argb = ReadArgb(canvas, x, y);
      rule(image, x, y, argb >> 24, (argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
    }
  // The canvas is consumed here: afterwards its pointers are null and it must not be drawn on.
  CloseCanvas(canvas);
  return image;
}

// Splits UTF-8 text into its characters.
int CountCharacters(const char* text) {
  // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), that is, each character's
  // lead byte. "中A" is four bytes and counts 2.
  int count = 0;
  for (const char* c = text; *c != '\0'; ++c)
    if ((static_cast<unsigned char>(*c) & 0xC0) != 0x80) ++count;
  return count;
}

// Returns the bytes of the 0-based character index. Count turns 0 on the first lead byte, so the
// loop collects bytes while count equals index and stops at the next character. An index past the
// end gives an empty string.
std::string CharacterAt(const char* text, int index) {
  int count = -1;
  std::string character;
  for (const char* c = text; *c != '\0'; ++c) {
    if ((static_cast<unsigned char>(*c) & 0xC0) != 0x80) ++count;
    if (count == index)
      character += *c;
    else if (count > index)
      break;
  }
  return character;
}

// Fails loudly when the lettering face is missing: fontconfig would quietly substitute
// another face, and the world would lose its look and change its bytes.
void RequireLetteringFace() {
  // FcFontMatch returns some other installed face instead of failing when the wanted one is
  // absent, so the family names of the match are compared with LetteringFace.
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(LetteringFace));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  bool found = false;
  FcChar8* family = nullptr;
  // A matched face may list several family names; each index is tried until one equals
  // LetteringFace or the list runs out.
  for (int i = 0; match != nullptr && !found &&
                  FcPatternGetString(match, FC_FAMILY, i, &family) == FcResultMatch;
       ++i)
    found = std::string(reinterpret_cast<const char*>(family)) == LetteringFace;
  if (match != nullptr) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  if (!found)
    throw std::runtime_error(std::string("the lettering face \"") + LetteringFace +
                             "\" is not installed (Debian package fonts-arphic-uming)");
}

}  // namespace

// The first call checks the lettering face. If that check throws, the static stays uninitialised
// and the next OpenCanvas call checks again.
Canvas OpenCanvas(int width, int height) {
  // Once per run: the face cannot vanish while worldgen runs.
  static const bool faceFound = (RequireLetteringFace(), true);
  (void)faceFound;
  Canvas canvas;
  canvas.Width = width;
  canvas.Height = height;
  // A new cairo image surface starts fully transparent, which the Take... conversions read as
  // clear pixels.
  canvas.Surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  canvas.Cr = cairo_create(canvas.Surface);
  // An error in creating the surface carries over to the context, so this one status check covers
  // both.
  if (cairo_status(canvas.Cr) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cairo cannot make a " + std::to_string(width) + "x" +
                             std::to_string(height) + " canvas");
  // GRAY antialiasing rules out subpixel colour fringes on glyph edges, and hinting and hinted
  // metrics are both off.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(canvas.Cr, options);
  cairo_font_options_destroy(options);
  cairo_select_font_face(canvas.Cr, LetteringFace, CAIRO_FONT_SLANT_NORMAL,
                         CAIRO_FONT_WEIGHT_NORMAL);
  // Round joins and caps apply to every later stroke on this context, including the thick
  // lettering strokes of PaintLettering.
  cairo_set_line_join(canvas.Cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(canvas.Cr, CAIRO_LINE_CAP_ROUND);
  return canvas;
}

// Either pointer may already be null, and the reset to an empty Canvas makes a second close do
// nothing.
void CloseCanvas(Canvas& canvas) {
  if (canvas.Cr != nullptr) cairo_destroy(canvas.Cr);
  if (canvas.Surface != nullptr) cairo_surface_destroy(canvas.Surface);
  canvas = Canvas{};
}

void ReleaseArtCaches() {
  // cairo's static data may only be reset while no cairo object is alive, which is why no canvas
  // may be open here.
  cairo_debug_reset_static_data();
  FcFini();
}

// Alpha 128 is the cut: a pixel covered half or more is kept opaque in its unpremultiplied colour.
// For example, alpha 200 with red 100 becomes red (25500 + 100) / 200 = 128.
Image TakeSprite(Canvas& canvas) {
  return TakeWith(
      canvas, [](Image& image, int x, int y, uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
        if (a < 128) return;  // stays pure black: transparent in the game
        uint8_t red = Unpremultiply(r, a), green = Unpremultiply(g, a), blue = Unpremultiply(b, a);
        if (red == 0 && green == 0 && blue == 0)
          StoreRgba(image, x, y, Outline.R, Outline.G, Outline.B, 255);
        else
          StoreRgba(image, x, y, red, green, blue, 255);
      });
}

Image TakeOpaque(Canvas& canvas) {
  // Premultiplied channels are exactly the colour over black.
  return TakeWith(canvas,
                  [](Image& image, int x, int y, uint32_t, uint32_t r, uint32_t g, uint32_t b) {
                    // Alpha is dropped because the premultiplied values are already the colour
                    // over black, so a half-covered white pixel comes out as a mid grey.
                    StoreRgba(image, x, y, static_cast<uint8_t>(r), static_cast<uint8_t>(g),
                              static_cast<uint8_t>(b), 255);
                  });
}

// Unlike TakeSprite, the coverage is kept as alpha, so edges fade instead of being cut at half
// coverage.
Image TakeStraightAlpha(Canvas& canvas) {
  return TakeWith(
      canvas, [](Image& image, int x, int y, uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
        if (a < 6) return;  // too faint to see: keep it clear
        const uint8_t red = Unpremultiply(r, a), green = Unpremultiply(g, a),
                      blue = Unpremultiply(b, a);
        if (red == 0 && green == 0 && blue == 0)
          StoreRgba(image, x, y, Outline.R, Outline.G, Outline.B, static_cast<uint8_t>(a));
        else
          StoreRgba(image, x, y, red, green, blue, static_cast<uint8_t>(a));
      });
}

double Progress(int picture, int count) {
  // Maps picture 1..count onto 0..1. For example, picture 3 of 5 gives 2 / 4 = 0.5. A run of one
  // picture gives 0, with no division by zero.
  return count > 1 ? static_cast<double>(picture - 1) / (count - 1) : 0.0;
}

void SetColour(cairo_t* cr, Rgb colour, double alpha) {
  // Channels scale from 0..255 to cairo's 0..1.
  cairo_set_source_rgba(cr, colour.R / 255.0, colour.G / 255.0, colour.B / 255.0, alpha);
}

void AddColourStop(cairo_pattern_t* pattern, double at, Rgb colour, double alpha) {
  // Alpha is clamped because callers pass products such as alpha * rimShare, which can fall
  // outside 0..1.
  cairo_pattern_add_color_stop_rgba(pattern, at, colour.R / 255.0, colour.G / 255.0,
                                    colour.B / 255.0, std::clamp(alpha, 0.0, 1.0));
}

void FillRadialLight(cairo_t* cr, double cx, double cy, double r, double squash, Rgb core,
                     Rgb rim, double alpha, double rimAt, double rimShare) {
  cairo_save(cr);
  // The pattern is set after the translate and scale, so its circles are squashed into the same
  // ellipse as the disc.
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 1.0, squash);
  cairo_pattern_t* light = cairo_pattern_create_radial(0, 0, 0, 0, 0, r);
  AddColourStop(light, 0.0, core, alpha);
  // For example, rimAt 0.6 and rimShare 0.5 put half the core's alpha, in the rim colour, at 60%
  // of r, fading to nothing at r.
  AddColourStop(light, rimAt, rim, alpha * rimShare);
  AddColourStop(light, 1.0, rim, 0.0);
  cairo_set_source(cr, light);
  cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(light);
  cairo_restore(cr);
}

void FillOutlined(cairo_t* cr, Rgb colour, double lineWidth) {
  SetColour(cr, colour);
  // fill_preserve keeps the path so the outline stroke follows the same shape.
  cairo_fill_preserve(cr);
  SetColour(cr, Outline);
  cairo_set_line_width(cr, lineWidth);
  cairo_stroke(cr);
}

void PathEllipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // A new sub-path keeps cairo_arc from joining the ellipse to the current point with a straight
  // line.
  cairo_new_sub_path(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Scaling turns the unit circle into the ellipse. The path is stored in device space, so
  // restoring the transform leaves the ellipse in place and later strokes are not stretched.
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_close_path(cr);
}

void PathRoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
  cairo_new_sub_path(cr);
  // Four quarter-circle arcs go clockwise from the top-right corner, and cairo joins each arc to
  // the previous one with a straight side.
  cairo_arc(cr, x + w - radius, y + radius, radius, -M_PI / 2, 0);
  cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, M_PI / 2);
  cairo_arc(cr, x + radius, y + h - radius, radius, M_PI / 2, M_PI);
  cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void SetVerticalGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom) {
  cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgb(pattern, 0, top.R / 255.0, top.G / 255.0, top.B / 255.0);
  cairo_pattern_add_color_stop_rgb(pattern, 1, bottom.R / 255.0, bottom.G / 255.0,
                                   bottom.B / 255.0);
  cairo_set_source(cr, pattern);
  cairo_pattern_destroy(pattern);
}

void SetMetalGradient(cairo_t* cr, double y0, double y1, const Tones& tones) {
  cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y0, 0, y1);
  const Rgb stops[3] = {tones.Light, tones.Mid, tones.Dark};
  // The mid tone sits at 0.55, a little past halfway, so the light upper band is wider than the
  // dark lower one.
  const double at[3] = {0.0, 0.55, 1.0};
  for (int i = 0; i < 3; ++i)
    cairo_pattern_add_color_stop_rgb(pattern, at[i], stops[i].R / 255.0, stops[i].G / 255.0,
                                     stops[i].B / 255.0);
  cairo_set_source(cr, pattern);
  cairo_pattern_destroy(pattern);
}

void FillCelEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, const Tones& tones,
                    double rimWidth) {
  cairo_save(cr);
  PathEllipse(cr, cx, cy, rx, ry);
  // The clip keeps the two offset lighter ellipses inside the outer shape, and clip_preserve keeps
  // the path for the dark fill.
  cairo_clip_preserve(cr);
  SetColour(cr, tones.Dark);
  cairo_fill(cr);
  // Each lighter tone is the same shape pushed toward the light, so the bands are crescents.
  PathEllipse(cr, cx - rx * 0.12, cy - ry * 0.14, rx * 0.92, ry * 0.9);
  SetColour(cr, tones.Mid);
  cairo_fill(cr);
  // The highlight is a smaller ellipse further up and to the left. For rx 10 its centre lies 3.8
  // left of the middle and its radius is 4.2.
  PathEllipse(cr, cx - rx * 0.38, cy - ry * 0.4, rx * 0.42, ry * 0.36);
  SetColour(cr, tones.Light);
  cairo_fill(cr);
  // Restoring before the rim drops the clip, so the rim stroke is not cut down to its inner half.
  cairo_restore(cr);
  if (rimWidth > 0) {
    PathEllipse(cr, cx, cy, rx, ry);
    SetColour(cr, Outline);
    cairo_set_line_width(cr, rimWidth);
    cairo_stroke(cr);
  }
}

void PathLettering(cairo_t* cr, const char* text, double size, double cx, double cy) {
  cairo_set_font_size(cr, size);
  cairo_text_extents_t extents;
  // Ink extents measure the drawn glyphs rather than the advance, so the centring ignores side
  // bearings and empty space.
  cairo_text_extents(cr, text, &extents);
  // For example, x_bearing 1, width 10 and cx 16 give a start of 10, so the ink spans 11..21 and
  // centres on 16.
  cairo_move_to(cr, cx - extents.x_bearing - extents.width / 2,
                cy - extents.y_bearing - extents.height / 2);
  cairo_text_path(cr, text);
}

void PathLetteringSpread(cairo_t* cr, const char* text, double size, double left, double right,
                         double cy) {
  const int count = CountCharacters(text);
  // An empty string adds nothing to the path.
  if (count == 0) return;
  // Every character sits on the row's common ink centre so mixed shapes share one baseline.
  cairo_set_font_size(cr, size);
  cairo_text_extents_t whole;
  cairo_text_extents(cr, text, &whole);
  const double baseline = cy - whole.y_bearing - whole.height / 2;
  // Each character gets an equal cell. For example, left 10, right 110 and three characters give a
  // pitch of 33.3 and centres at 26.7, 60 and 93.3.
  const double pitch = (right - left) / count;
  for (int i = 0; i < count; ++i) {
    std::string character = CharacterAt(text, i);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, character.c_str(), &extents);
    const double centre = left + pitch * (i + 0.5);
    // Only the horizontal placement uses the character's own extents; the height comes from the
    // shared baseline.
    cairo_move_to(cr, centre - extents.x_bearing - extents.width / 2, baseline);
    cairo_text_path(cr, character.c_str());
  }
}

void PaintLettering(cairo_t* cr, double boldWidth, Rgb outline, double outlineWidth) {
  // The caller's source is referenced before SetColour replaces it, so it can be put back for the
  // fill.
  cairo_pattern_t* fill = cairo_pattern_reference(cairo_get_source(cr));
  if (outlineWidth > 0) {
    SetColour(cr, outline);
    // A stroke reaches half its width past the path, so this one ends outlineWidth beyond the bold
    // stroke. Bold 1 and outline 1 give a 3-wide stroke and a 1-unit ring.
    cairo_set_line_width(cr, boldWidth + 2 * outlineWidth);
    cairo_stroke_preserve(cr);
  }
  // The fill and the bold stroke go on after the outline stroke and cover its inner part, leaving
  // only the ring outside.
  cairo_set_source(cr, fill);
  cairo_fill_preserve(cr);
  if (boldWidth > 0) {
    cairo_set_line_width(cr, boldWidth);
    cairo_stroke_preserve(cr);
  }
  // The path must be cleared here because every paint call above preserved it.
  cairo_new_path(cr);
  cairo_pattern_destroy(fill);
}

void PaintSword(cairo_t* cr, double x0, double x1, double bladeHalf) {
  // The guard sits a fifth of the way from pommel to point, and the grip fills the space before
  // it.
  const double guard = x0 + (x1 - x0) * 0.2;
  cairo_move_to(cr, guard, -bladeHalf);
  // The blade narrows to its point over the last three half-widths; bladeHalf 2 gives a 6-unit
  // taper.
  cairo_line_to(cr, x1 - bladeHalf * 3, -bladeHalf);
  cairo_line_to(cr, x1, 0);
  cairo_line_to(cr, x1 - bladeHalf * 3, bladeHalf);
  cairo_line_to(cr, guard, bladeHalf);
  cairo_close_path(cr);
  SetMetalGradient(cr, -bladeHalf, bladeHalf, Steel);
  cairo_fill_preserve(cr);
  SetColour(cr, Outline);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // A darker line down the middle of the blade gives it a ridge.
  cairo_move_to(cr, guard, 0);
  cairo_line_to(cr, x1 - bladeHalf * 3, 0);
  SetColour(cr, Steel.Dark, 0.6);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  PathRoundedRect(cr, x0, -bladeHalf * 0.7, guard - x0, bladeHalf * 1.4, bladeHalf * 0.5);
  SetMetalGradient(cr, -bladeHalf, bladeHalf, Lacquer);
  cairo_fill(cr);
  // The guard crosses the blade, 5.2 half-widths tall and centred on y = 0.
  PathRoundedRect(cr, guard - bladeHalf, -bladeHalf * 2.6, bladeHalf * 1.6, bladeHalf * 5.2,
                  bladeHalf * 0.6);
  SetMetalGradient(cr, -bladeHalf * 2.6, bladeHalf * 2.6, Gold);
  cairo_fill_preserve(cr);
  SetColour(cr, Outline);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // The pommel is a gold disc centred at x0.
  PathEllipse(cr, x0, 0, bladeHalf, bladeHalf);
  SetMetalGradient(cr, -bladeHalf, bladeHalf, Gold);
  cairo_fill(cr);
}

void PutPixel(Image& image, int x, int y, Rgb colour) {
  if (x < 0 || y < 0 || x >= image.Width || y >= image.Height) return;
  StoreRgba(image, x, y, colour.R, colour.G, colour.B, 255);
}

bool IsClear(const Image& image, int x, int y) {
  const uint8_t* pixel = &image.Rgba[(static_cast<size_t>(y) * image.Width + x) * 4];
  // The index uses the same packing as StoreRgba.
  return pixel[3] == 0 || (pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0);
}

void OutlineSprite(Image& image) {
  // Rings are judged against a copy, so outline pixels added during the pass do not count as shape
  // and grow further rings.
  const Image shape = image;
  for (int y = 0; y < image.Height; ++y)
    for (int x = 0; x < image.Width; ++x) {
      if (!IsClear(shape, x, y)) continue;
      bool touches = false;
      for (int dy = -1; dy <= 1 && !touches; ++dy)
        for (int dx = -1; dx <= 1 && !touches; ++dx) {
          int nx = x + dx, ny = y + dy;
          // Neighbours off the picture do not count, so a shape at the edge gets no ring beyond
          // that edge.
          touches = nx >= 0 && ny >= 0 && nx < image.Width && ny < image.Height &&
                    !IsClear(shape, nx, ny);
        }
      if (touches) PutPixel(image, x, y, Outline);
    }
}

// Stops at 0, 0.5 and 1 put the mid tone halfway along the line.
void SetToneGradient(cairo_t* cr, double x0, double y0, double x1, double y1, const Tones& tones) {
  cairo_pattern_t* gradient = cairo_pattern_create_linear(x0, y0, x1, y1);
  const Rgb stops[] = {tones.Light, tones.Mid, tones.Dark};
  for (int i = 0; i < 3; ++i)
    cairo_pattern_add_color_stop_rgb(gradient, i * 0.5, stops[i].R / 255.0, stops[i].G / 255.0,
                                     stops[i].B / 255.0);
  cairo_set_source(cr, gradient);
  cairo_pattern_destroy(gradient);  // the context keeps its own reference
}

void PaintYinYang(cairo_t* cr, double cx, double cy, double r, double dot) {
  constexpr Rgb Yang{244, 238, 222};
  constexpr Rgb Yin{34, 28, 30};
  // The light disc is painted first, and the dark half is painted over it.
  PathEllipse(cr, cx, cy, r, r);
  SetColour(cr, Yang);
  cairo_fill(cr);
  // The dark shape is the right half of the disc, less a half-size disc bulging right at the
  // bottom, plus a half-size disc bulging left at the top.
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, -M_PI / 2, M_PI / 2);
  cairo_arc_negative(cr, cx, cy + r / 2, r / 2, M_PI / 2, -M_PI / 2);
  cairo_arc(cr, cx, cy - r / 2, r / 2, M_PI / 2, 3 * M_PI / 2);
  cairo_close_path(cr);
  SetColour(cr, Yin);
  cairo_fill(cr);
  // The lower half-size disc is left light, so its dot is dark; the upper one is dark and gets a
  // light dot.
  PathEllipse(cr, cx, cy + r / 2, dot, dot);
  cairo_fill(cr);
  PathEllipse(cr, cx, cy - r / 2, dot, dot);
  SetColour(cr, Yang);
  cairo_fill(cr);
}
