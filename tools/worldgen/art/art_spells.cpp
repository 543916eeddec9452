// art_spells: places every skill-effect set (where the effect's feet sit, where the game
// draws it) and turns what the painters draw into pictures and offsets; also the shared light,
// spark, bolt and flame painters of art_spells_kit.h.
#include "art/art_spells.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "art/art_hero_rig.h"
#include "art/art_spells_kit.h"

const std::vector<int> SkillEffectSets = {2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 15};

namespace {

// Where the skills draw: the hero point is the bottom-right corner of the hero's cell, the cell
// point a cell's top-left (the taiji circle uses the hero's cell's top-left). Feet stand on the
// cell's bottom centre, two pixels up, as on the hero's and the monsters' sheets.
constexpr SpellPoint FeetFromHeroPoint{-24, -2};
constexpr SpellPoint FeetFromCellPoint{24, 30};
// Lightning first gathers drawn at the cell two rows above the hero's: there the hero's feet
// lie 64 pixels further down.
constexpr SpellPoint FeetFromSkyPoint{24, 94};

using Painter = void (*)(cairo_t*, int, SpellRandom&);

struct SetLayout {
  int Set;
  Painter Paint;
  SpellPoint Anchor;  // the feet, from the point the game draws the set at
  bool Bmp;
  int Pictures;
};

const SetLayout kLayouts[] = {
    {2, PaintSwordWave, FeetFromHeroPoint, false, 48},
    {3, PaintFireDragon, FeetFromHeroPoint, false, 48},
    {4, PaintShockRing, FeetFromHeroPoint, false, 32},
    {5, PaintCorpseMist, FeetFromCellPoint, false, 10},
    {7, PaintSpiritShield, FeetFromHeroPoint, false, 6},
    {8, PaintHealingSpiral, FeetFromHeroPoint, false, 10},
    {9, PaintSummonSigil, FeetFromCellPoint, true, 6},
    {10, PaintSnowflake, {0, 0}, false, 3},
    {11, PaintLightning, FeetFromCellPoint, false, 8},
    {12, PaintBoulder, FeetFromCellPoint, true, 8},
    {13, PaintWhirlwind, FeetFromCellPoint, false, 12},
    {15, PaintTaijiFire, FeetFromCellPoint, false, 12},
};

// The snowflakes keep one size, centred, since the spell places them by their corner.
constexpr int SnowflakeSize = 20;

const SetLayout& GetLayout(int set) {
  for (const SetLayout& layout : kLayouts)
    if (layout.Set == set) return layout;
  throw std::out_of_range("skill effect set " + std::to_string(set));
}

// Where thin solid strokes cross, cairo's coverage can dip under half for a lone pixel, which
// the game would show as a pinhole of the ground; such a pixel takes its neighbours' colour.
void FillPinholes(Image& image) {
  const Image shape = image;
  auto shows = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < shape.Width && y < shape.Height && !IsClear(shape, x, y);
  };
  for (int y = 0; y < image.Height; ++y)
    for (int x = 0; x < image.Width; ++x) {
      if (shows(x, y) || !shows(x - 1, y) || !shows(x + 1, y) || !shows(x, y - 1) ||
          !shows(x, y + 1))
        continue;
      int sum[3] = {0, 0, 0};
      for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
        for (int c = 0; c < 3; ++c)
          sum[c] += shape.Rgba[(static_cast<size_t>(y + dy) * shape.Width + x + dx) * 4 + c];
      PutPixel(image, x, y,
               Rgb{static_cast<uint8_t>(sum[0] / 4), static_cast<uint8_t>(sum[1] / 4),
                   static_cast<uint8_t>(sum[2] / 4)});
    }
}

// One picture, cropped to what shows, and the offset that puts its feet on the anchor. The
// painter draws into a recording first, so the picture's canvas is just as large as what it
// drew, wherever around the feet that is.
std::pair<Image, FrameOffset> DrawPicture(const SetLayout& layout, SpellPoint anchor, int picture,
                                          uint64_t seed) {
  cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
  cairo_t* cr = cairo_create(recording);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  const std::string set = "skill effect " + std::to_string(layout.Set);
  const std::string own = set + "/" + std::to_string(picture);
  SpellRandom random{SeedPrng(seed, set.c_str()), SeedPrng(seed, own.c_str())};
  layout.Paint(cr, picture, random);
  cairo_destroy(cr);
  int x0 = -SnowflakeSize / 2, y0 = -SnowflakeSize / 2, x1 = x0 + SnowflakeSize,
      y1 = y0 + SnowflakeSize;
  if (layout.Set != 10) {
    // A margin for the outline ring of solid sets.
    double x = 0, y = 0, w = 0, h = 0;
    cairo_recording_surface_ink_extents(recording, &x, &y, &w, &h);
    x0 = static_cast<int>(std::floor(x)) - 2, y0 = static_cast<int>(std::floor(y)) - 2;
    x1 = std::max(x0 + 1, static_cast<int>(std::ceil(x + w)) + 2);
    y1 = std::max(y0 + 1, static_cast<int>(std::ceil(y + h)) + 2);
  }
  Canvas canvas = OpenCanvas(x1 - x0, y1 - y0);
  cairo_set_source_surface(canvas.Cr, recording, -x0, -y0);
  cairo_paint(canvas.Cr);
  cairo_surface_destroy(recording);
  Image image;
  if (layout.Bmp) {
    image = TakeSprite(canvas);
    FillPinholes(image);
    // The stone is a solid body like the actors, ringed in the outline colour. (No dithered
    // shadow: it would leave pinholes, and the stone is past before a shadow would register.)
    if (layout.Set == 12) OutlineSprite(image);
  } else {
    image = TakeStraightAlpha(canvas);  // light painted additively is premultiplied
  }
  if (layout.Set == 10) return {std::move(image), FrameOffset{}};
  int left = 0, top = 0;
  Image cropped = CropToShape(image, left, top);
  const FrameOffset offset{static_cast<int>(anchor.X) + x0 + left,
                           static_cast<int>(anchor.Y) + y0 + top};
  return {std::move(cropped), offset};
}

}  // namespace

SkillEffectSet DrawSkillEffectSet(int set, uint64_t seed) {
  const SetLayout& layout = GetLayout(set);
  const int count = layout.Pictures;
  SkillEffectSet drawn;
  drawn.Bmp = layout.Bmp;
  for (int picture = 1; picture <= count; ++picture) {
    const SpellPoint anchor = set == 11 && picture <= 3 ? FeetFromSkyPoint : layout.Anchor;
    auto [image, offset] = DrawPicture(layout, anchor, picture, seed);
    drawn.Pictures.push_back(std::move(image));
    if (set != 10) drawn.Offsets.push_back(offset);
  }
  return drawn;
}

// ---- The shared kit ---------------------------------------------------------------------------

SpellPoint Add(SpellPoint a, SpellPoint b) { return {a.X + b.X, a.Y + b.Y}; }
SpellPoint Scale(SpellPoint a, double s) { return {a.X * s, a.Y * s}; }
SpellPoint Lerp(SpellPoint a, SpellPoint b, double t) {
  return {a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t};
}

SpellPoint DirectionStep(int direction) {
  static const SpellPoint steps[8] = {{0, -1}, {1, -1}, {1, 0},  {1, 1},
                                      {0, 1},  {-1, 1}, {-1, 0}, {-1, -1}};
  return steps[((direction % 8) + 8) % 8];
}

SpellPoint CellsAlong(int direction, double k) {
  const SpellPoint step = DirectionStep(direction);
  return {step.X * 48 * k, step.Y * 32 * k};
}

SpellPoint GroundForward(int direction) {
  const double angle = direction * M_PI / 4;
  return {std::sin(angle), -std::cos(angle) * GroundDepth};
}

SpellPoint GroundRight(int direction) {
  const double angle = direction * M_PI / 4;
  return {std::cos(angle), std::sin(angle) * GroundDepth};
}

void PaintLight(cairo_t* cr, SpellPoint c, double r, double squash, Rgb core, Rgb rim,
                double alpha) {
  if (r <= 0.5 || alpha <= 0.01) return;
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);  // lights add up where they overlap
  FillRadialLight(cr, c.X, c.Y, r, squash, core, rim, alpha, 0.35, 0.7);
  cairo_restore(cr);
}

void StrokeLight(cairo_t* cr, Rgb glow, Rgb core, double width, double alpha) {
  if (alpha <= 0.01) {
    cairo_new_path(cr);
    return;
  }
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  const double widths[4] = {width * 5, width * 3, width * 1.8, width};
  const double alphas[4] = {0.10, 0.16, 0.35, 1.0};
  for (int pass = 0; pass < 4; ++pass) {
    SetColour(cr, pass < 3 ? glow : core, alpha * alphas[pass]);
    cairo_set_line_width(cr, widths[pass]);
    if (pass < 3)
      cairo_stroke_preserve(cr);
    else
      cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void PaintSparkle(cairo_t* cr, SpellPoint c, double r, double turn, Rgb colour, double alpha) {
  if (r <= 0.5 || alpha <= 0.01) return;
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  cairo_translate(cr, c.X, c.Y);
  cairo_rotate(cr, turn);
  const double waist = r * 0.2;
  cairo_move_to(cr, 0, -r);
  cairo_line_to(cr, waist, -waist);
  cairo_line_to(cr, r, 0);
  cairo_line_to(cr, waist, waist);
  cairo_line_to(cr, 0, r);
  cairo_line_to(cr, -waist, waist);
  cairo_line_to(cr, -r, 0);
  cairo_line_to(cr, -waist, -waist);
  cairo_close_path(cr);
  SetColour(cr, colour, alpha);
  cairo_fill(cr);
  cairo_restore(cr);
  PaintLight(cr, c, r * 0.9, 1.0, colour, colour, alpha * 0.5);
}

void PaintBolt(cairo_t* cr, Prng& prng, SpellPoint a, SpellPoint b, int segments, double jitter,
               Rgb glow, Rgb core, double width, double alpha) {
  const double dx = b.X - a.X, dy = b.Y - a.Y, len = std::max(1.0, std::hypot(dx, dy));
  cairo_move_to(cr, a.X, a.Y);
  for (int s = 1; s <= segments; ++s) {
    const double t = static_cast<double>(s) / segments;
    const double wobble = s == segments ? 0.0 : NextRange(prng, -jitter, jitter);
    cairo_line_to(cr, a.X + dx * t - dy / len * wobble, a.Y + dy * t + dx / len * wobble);
  }
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  StrokeLight(cr, glow, core, width, alpha);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

void PaintGroundRing(cairo_t* cr, SpellPoint c, double rx, double width, Rgb glow, Rgb core,
                     double alpha) {
  if (rx <= 0.5) return;
  PathEllipse(cr, c.X, c.Y, rx, rx * GroundDepth);
  StrokeLight(cr, glow, core, width, alpha);
}

void PaintFlame(cairo_t* cr, SpellPoint base, SpellPoint up, double length, double width,
                double lean, double alpha) {
  if (length <= 1 || alpha <= 0.01) return;
  const SpellPoint side{-up.Y, up.X};
  const SpellPoint tip = Add(base, Add(Scale(up, length), Scale(side, lean)));
  const SpellPoint mid = Add(base, Add(Scale(up, length * 0.5), Scale(side, lean * 0.2)));
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  cairo_pattern_t* fire = cairo_pattern_create_linear(base.X, base.Y, tip.X, tip.Y);
  AddColourStop(fire, 0.0, Rgb{255, 230, 150}, alpha * 0.75);
  AddColourStop(fire, 0.3, Rgb{255, 180, 50}, alpha * 0.85);
  AddColourStop(fire, 0.7, Rgb{235, 80, 20}, alpha * 0.7);
  AddColourStop(fire, 1.0, Rgb{170, 30, 20}, 0.0);
  cairo_set_source(cr, fire);
  const SpellPoint l = Add(base, Scale(side, -width)), r = Add(base, Scale(side, width));
  cairo_move_to(cr, l.X, l.Y);
  cairo_curve_to(cr, l.X + (mid.X - base.X) * 0.8 - side.X * width * 0.3,
                 l.Y + (mid.Y - base.Y) * 0.8 - side.Y * width * 0.3, mid.X - side.X * width * 0.4,
                 mid.Y - side.Y * width * 0.4, tip.X, tip.Y);
  cairo_curve_to(cr, mid.X + side.X * width * 0.6, mid.Y + side.Y * width * 0.6,
                 r.X + (mid.X - base.X) * 0.8, r.Y + (mid.Y - base.Y) * 0.8, r.X, r.Y);
  cairo_arc(cr, base.X, base.Y, width, std::atan2(side.Y, side.X),
            std::atan2(side.Y, side.X) + M_PI);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_pattern_destroy(fire);
  cairo_restore(cr);
}
