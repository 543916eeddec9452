// art_effects: screen-effect pictures, drawn with cairo as soft light, fire, smoke and sparks.
#include "art/art_effects.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "art/art_canvas.h"
#include "graphics/texture_store.h"
#include "prng.h"

namespace {

// Where each kind's picture sits: the game draws it at a fixed offset from the cell (or screen
// point) it belongs to, so a picture of this size has the cell's centre at (CentreX, FeetY).
struct EffectFrame {
  int Width, Height;
  double CentreX, FeetY;
};

const EffectFrame kFrames[ScreenEffectKindCount + 1] = {
    {0, 0, 0, 0},        {80, 140, 40, 136},  // 1 level-up glow, at (320, 120) of the screen
    {104, 80, 52, 56},                        // 2 buff-end puff, at (308, 200)
    {72, 84, 36, 78},                         // 3 paralysis sparks, cell point − (60, 80)
    {72, 84, 36, 78},                         // 4 monster spell, cell point − (60, 80)
    {112, 100, 56, 88},                       // 5 poison cloud, cell point − (80, 90)
    {102, 132, 51, 118},                      // 6 lightning, cell point − (75, 120)
    {122, 142, 61, 128},                      // 7 flame pillar, cell point − (85, 130)
    {128, 120, 64, 100},                      // 8 transformation smoke, at (296, 154)
    {128, 128, 64, 110},                      // 9 whirlwind, cell point − (88, 112)
    {64, 128, 32, 120},                       // 10 arrival flash, at the view cell − (56, 122)
};

// Rises and falls over the run, never quite zero at its ends.
double Swell(double p) { return 0.35 + 0.65 * std::sin(M_PI * std::clamp(p, 0.0, 1.0)); }

// A soft round light: `core` at its middle fading through `rim` to nothing at radius r, squashed
// vertically by `squash` (the ground seen at an angle).
void PaintBlob(cairo_t* cr, double cx, double cy, double r, double squash, Rgb core, Rgb rim,
               double alpha) {
  if (r <= 0.5 || alpha <= 0) return;
  FillRadialLight(cr, cx, cy, r, squash, core, rim, alpha, 0.45, 0.75);
}

// A four-pointed sparkle of arm length r.
void PaintSparkle(cairo_t* cr, double cx, double cy, double r, Rgb colour, double alpha) {
  if (r <= 0.5 || alpha <= 0) return;
  const double waist = r * 0.22;
  cairo_move_to(cr, cx, cy - r);
  cairo_line_to(cr, cx + waist, cy - waist);
  cairo_line_to(cr, cx + r, cy);
  cairo_line_to(cr, cx + waist, cy + waist);
  cairo_line_to(cr, cx, cy + r);
  cairo_line_to(cr, cx - waist, cy + waist);
  cairo_line_to(cr, cx - r, cy);
  cairo_line_to(cr, cx - waist, cy - waist);
  cairo_close_path(cr);
  SetColour(cr, colour, alpha);
  cairo_fill(cr);
}

// An elliptic ring on the ground around the feet.
void PaintGroundRing(cairo_t* cr, double cx, double cy, double rx, Rgb colour, double width,
                     double alpha) {
  if (rx <= 0.5 || alpha <= 0) return;
  PathEllipse(cr, cx, cy, rx, rx * 0.38);
  SetColour(cr, colour, alpha);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// A jagged line from (x0, y0) to (x1, y1): a bright core inside a coloured glow.
void PaintBolt(cairo_t* cr, Prng& prng, double x0, double y0, double x1, double y1, int segments,
               double jitter, Rgb glow, Rgb core, double width, double alpha) {
  std::vector<std::pair<double, double>> points;
  for (int s = 0; s <= segments; ++s) {
    const double t = static_cast<double>(s) / segments;
    const double wobble = (s == 0 || s == segments) ? 0.0 : NextRange(prng, -jitter, jitter);
    // Sideways to the bolt's own direction.
    const double dx = x1 - x0, dy = y1 - y0, len = std::max(1.0, std::hypot(dx, dy));
    points.emplace_back(x0 + dx * t - dy / len * wobble, y0 + dy * t + dx / len * wobble);
  }
  for (int pass = 0; pass < 2; ++pass) {
    cairo_move_to(cr, points[0].first, points[0].second);
    for (size_t k = 1; k < points.size(); ++k) cairo_line_to(cr, points[k].first, points[k].second);
    cairo_set_line_width(cr, pass == 0 ? width * 3 : width);
    SetColour(cr, pass == 0 ? glow : core, pass == 0 ? alpha * 0.45 : alpha);
    cairo_stroke(cr);
  }
}

// 1: a column of golden light rises around the hero, sparkles climbing through it, while a ring
// spreads on the ground.
void DrawLevelUpGlow(cairo_t* cr, const EffectFrame& f, double p, Prng& prng) {
  const Rgb gold{255, 214, 90}, pale{255, 250, 220};
  const double strength = Swell(p);
  const double top = f.FeetY - 40 - 90 * std::min(1.0, p * 1.6);
  cairo_pattern_t* beam = cairo_pattern_create_linear(0, top, 0, f.FeetY);
  AddColourStop(beam, 0.0, gold, 0.0);
  AddColourStop(beam, 0.35, gold, 0.45 * strength);
  AddColourStop(beam, 1.0, pale, 0.7 * strength);
  cairo_set_source(cr, beam);
  const double half = 14 + 8 * std::sin(M_PI * p);
  cairo_move_to(cr, f.CentreX - half * 0.6, top);
  cairo_line_to(cr, f.CentreX + half * 0.6, top);
  cairo_line_to(cr, f.CentreX + half, f.FeetY);
  cairo_line_to(cr, f.CentreX - half, f.FeetY);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_pattern_destroy(beam);
  PaintBlob(cr, f.CentreX, f.FeetY, 30 + 8 * p, 0.4, pale, gold, 0.8 * strength);
  PaintGroundRing(cr, f.CentreX, f.FeetY, 12 + 26 * p, gold, 2.5, 1.0 - 0.7 * p);
  for (int s = 0; s < 7; ++s) {
    const double x = f.CentreX + NextRange(prng, -26, 26);
    const double phase = NextUnit(prng);
    const double climb = std::fmod(phase + p, 1.0);
    PaintSparkle(cr, x, f.FeetY - 10 - climb * 110, 3 + 3 * (1 - climb), pale,
                 strength * (1 - 0.6 * climb));
  }
}

// 2: the shield's bubble cracks and its shards fly apart and fade.
void DrawBuffEndPuff(cairo_t* cr, const EffectFrame& f, double p, Prng& prng) {
  const Rgb ice{150, 210, 255}, white{235, 248, 255};
  const double cy = f.FeetY - 22;
  PaintBlob(cr, f.CentreX, cy, 34 + 14 * p, 0.9, white, ice, 0.55 * (1 - p));
  for (int s = 0; s < 14; ++s) {
    const double angle = 2 * M_PI * s / 14 + NextRange(prng, -0.15, 0.15);
    const double dist = 18 + 30 * p + NextRange(prng, 0, 6);
    const double x = f.CentreX + std::cos(angle) * dist;
    const double y = cy + std::sin(angle) * dist * 0.7 + 10 * p * p;
    const double size = 5 - 2 * p;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle + 3 * p);
    cairo_move_to(cr, -size, 0);
    cairo_line_to(cr, 0, -size * 0.6);
    cairo_line_to(cr, size, 0);
    cairo_line_to(cr, 0, size * 0.6);
    cairo_close_path(cr);
    SetColour(cr, s % 2 ? white : ice, 1.0 - 0.8 * p);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

// 3: crackling yellow arcs around the body; each picture a new set of arcs.
void DrawParalysisSparks(cairo_t* cr, const EffectFrame& f, double, Prng& prng) {
  const Rgb glow{255, 220, 60}, core{255, 255, 220};
  const double cy = f.FeetY - 34;
  PaintBlob(cr, f.CentreX, cy, 30, 1.2, core, glow, 0.25);
  for (int b = 0; b < 4; ++b) {
    const double a0 = NextRange(prng, 0, 2 * M_PI), a1 = a0 + NextRange(prng, 1.2, 2.6);
    PaintBolt(cr, prng, f.CentreX + std::cos(a0) * 26, cy + std::sin(a0) * 34,
              f.CentreX + std::cos(a1) * 24, cy + std::sin(a1) * 32, 6, 5, glow, core, 1.6, 0.95);
  }
  for (int s = 0; s < 5; ++s)
    PaintSparkle(cr, f.CentreX + NextRange(prng, -28, 28), cy + NextRange(prng, -34, 34), 3.5, core,
                 0.9);
}

// 4: a fireball bursts on the target: a hot core, an expanding ring of flame, embers.
void DrawFireBurst(cairo_t* cr, const EffectFrame& f, double p, Prng& prng) {
  const Rgb yellow{255, 236, 140}, orange{255, 130, 30}, red{200, 40, 20};
  const double cy = f.FeetY - 30;
  const double fade = 1.0 - std::max(0.0, p - 0.5) * 1.8;
  PaintBlob(cr, f.CentreX, cy, 16 + 20 * std::sqrt(p), 1.0, yellow, orange, fade);
  PaintBlob(cr, f.CentreX, cy, 22 + 14 * p, 1.0, orange, red, 0.6 * fade);
  for (int e = 0; e < 9; ++e) {
    const double angle = NextRange(prng, 0, 2 * M_PI), speed = NextRange(prng, 18, 32);
    PaintBlob(cr, f.CentreX + std::cos(angle) * speed * p, cy + std::sin(angle) * speed * p, 3.5,
              1.0, yellow, orange, fade);
  }
}

// 5: green poison billows up around the victim in swelling puffs, with rising bubbles.
void DrawPoisonCloud(cairo_t* cr, const EffectFrame& f, double p, Prng& prng) {
  const Rgb light{170, 255, 120}, dark{40, 140, 50};
  const double strength = Swell(p);
  for (int puff = 0; puff < 7; ++puff) {
    // Spread evenly round the victim, so the cloud stays centred on him.
    const double x = f.CentreX + std::cos(2 * M_PI * puff / 7 + p) * 26 + NextRange(prng, -4, 4);
    const double y = f.FeetY - 14 - NextRange(prng, 0, 40) - 14 * p;
    const double r = NextRange(prng, 14, 20) * (0.9 + 0.6 * p);
    PaintBlob(cr, x, y, r, 0.85, light, dark, 0.8 * strength);
  }
  for (int b = 0; b < 6; ++b) {
    const double x = f.CentreX + NextRange(prng, -34, 34);
    const double y = f.FeetY - 10 - std::fmod(NextUnit(prng) + p, 1.0) * 76;
    PathEllipse(cr, x, y, 2.5, 2.5);
    SetColour(cr, light, 0.9 * strength);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
}

// 6: lightning strikes from the sky onto the cell and flashes there.
void DrawLightning(cairo_t* cr, const EffectFrame& f, double p, Prng& prng) {
  const Rgb glow{120, 170, 255}, core{240, 248, 255};
  const double strength = p < 0.7 ? 1.0 : 1.0 - (p - 0.7) / 0.3 * 0.8;
  const double reach = std::min(1.0, p * 3.0);  // the bolt comes down over the first pictures
  const double bottom = 4 + (f.FeetY - 8) * reach;
  PaintBolt(cr, prng, f.CentreX + NextRange(prng, -10, 10), 2, f.CentreX, bottom, 10, 7, glow, core,
            2.4, strength);
  if (reach >= 1.0) {
    PaintBolt(cr, prng, f.CentreX, f.FeetY * 0.45, f.CentreX + NextRange(prng, -30, 30),
              f.FeetY - 10, 5, 5, glow, core, 1.4, 0.8 * strength);
    PaintBlob(cr, f.CentreX, f.FeetY - 6, 34, 0.45, core, glow, 0.85 * strength);
    PaintGroundRing(cr, f.CentreX, f.FeetY - 4, 14 + 30 * p, glow, 2.0, strength);
  }
}

// 7: a pillar of crimson and violet flame bursts from the ground, roars and sinks back.
void DrawFlamePillar(cairo_t* cr, const EffectFrame& f, double p, Prng& prng) {
  const Rgb hot{255, 210, 160}, crimson{220, 40, 70}, violet{130, 40, 170};
  const double height = 30 + 100 * std::sin(M_PI * std::min(1.0, p * 1.15));
  PaintBlob(cr, f.CentreX, f.FeetY - 4, 44, 0.4, crimson, violet, 0.8);
  for (int tongue = 0; tongue < 9; ++tongue) {
    const double x = f.CentreX + NextRange(prng, -22, 22);
    const double h = height * NextRange(prng, 0.55, 1.0);
    const double w = NextRange(prng, 8, 14);
    cairo_pattern_t* fire = cairo_pattern_create_linear(0, f.FeetY - h, 0, f.FeetY);
    AddColourStop(fire, 0.0, violet, 0.0);
    AddColourStop(fire, 0.4, crimson, 0.75);
    AddColourStop(fire, 1.0, hot, 0.95);
    cairo_set_source(cr, fire);
    cairo_move_to(cr, x - w, f.FeetY);
    cairo_curve_to(cr, x - w, f.FeetY - h * 0.5, x + NextRange(prng, -8, 8), f.FeetY - h * 0.7,
                   x + NextRange(prng, -6, 6), f.FeetY - h);
    cairo_curve_to(cr, x + w * 0.3, f.FeetY - h * 0.6, x + w, f.FeetY - h * 0.4, x + w, f.FeetY);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(fire);
  }
}

// 8: violet and green smoke winds round the hero, thickest at the middle picture when he
// changes, then blows away.
void DrawTransformationSmoke(cairo_t* cr, const EffectFrame& f, double p, Prng& prng) {
  const Rgb violet{170, 110, 230}, green{110, 220, 160}, pale{240, 230, 255};
  const double strength = Swell(p);
  const double cy = f.FeetY - 36;
  for (int wisp = 0; wisp < 16; ++wisp) {
    const double t = static_cast<double>(wisp) / 16;
    const double angle = 2 * M_PI * (t * 2 + p * 1.5);
    const double radius = 38 - 18 * std::sin(M_PI * p) + 6 * NextUnit(prng);
    const double x = f.CentreX + std::cos(angle) * radius;
    const double y = cy + 30 - t * 70 + std::sin(angle) * radius * 0.35;
    PaintBlob(cr, x, y, 10 + 6 * std::sin(M_PI * p), 0.9, wisp % 2 ? violet : green, violet,
              0.65 * strength);
  }
  PaintBlob(cr, f.CentreX, cy, 26 * std::sin(M_PI * p) + 4, 1.3, pale, violet, 0.7 * strength);
  for (int s = 0; s < 5; ++s)
    PaintSparkle(cr, f.CentreX + NextRange(prng, -40, 40), cy + NextRange(prng, -40, 34), 3.5, pale,
                 strength);
}

// 9: a dark whirlwind spins on the cell; six pictures make one turn, so it loops.
void DrawWhirlwind(cairo_t* cr, const EffectFrame& f, double, int picture, int count) {
  const Rgb dust{190, 170, 140}, shadow{90, 80, 110}, light{235, 225, 205};
  const double turn = 2 * M_PI * (picture - 1) / count;
  PaintBlob(cr, f.CentreX, f.FeetY - 2, 40, 0.35, shadow, dust, 0.6);
  for (int band = 0; band < 12; ++band) {
    const double t = static_cast<double>(band) / 11;  // 0 at the ground, 1 at the top
    const double y = f.FeetY - 8 - t * 96;
    const double rx = 10 + 44 * t * t + 4 * t;
    const double start = turn + band * 0.9;
    cairo_save(cr);
    cairo_translate(cr, f.CentreX + 6 * std::sin(turn + t * 3), y);
    cairo_scale(cr, rx, rx * 0.28);
    cairo_arc(cr, 0, 0, 1, start, start + 3.6);
    cairo_restore(cr);
    SetColour(cr, band % 3 == 0 ? light : (band % 3 == 1 ? dust : shadow), 0.85);
    cairo_set_line_width(cr, 3.0 + 2.0 * t);
    cairo_stroke(cr);
  }
}

// 10: a column of blue-white light flares where the hero arrives and narrows away.
void DrawArrivalFlash(cairo_t* cr, const EffectFrame& f, double p, Prng& prng) {
  const Rgb blue{140, 200, 255}, white{245, 252, 255};
  const double strength = 1.0 - 0.75 * p;
  const double half = 22 * (1.0 - p * 0.7);
  cairo_pattern_t* beam = cairo_pattern_create_linear(f.CentreX - half, 0, f.CentreX + half, 0);
  AddColourStop(beam, 0.0, blue, 0.0);
  AddColourStop(beam, 0.5, white, 0.85 * strength);
  AddColourStop(beam, 1.0, blue, 0.0);
  cairo_set_source(cr, beam);
  cairo_rectangle(cr, f.CentreX - half, 0, 2 * half, f.FeetY);
  cairo_fill(cr);
  cairo_pattern_destroy(beam);
  PaintBlob(cr, f.CentreX, f.FeetY - 4, 30, 0.4, white, blue, strength);
  PaintGroundRing(cr, f.CentreX, f.FeetY - 4, 10 + 18 * p, blue, 2.0, strength);
  for (int s = 0; s < 4; ++s)
    PaintSparkle(cr, f.CentreX + NextRange(prng, -20, 20), NextRange(prng, 10, f.FeetY - 10),
                 2.5 + 2 * (1 - p), white, strength);
}

Image DrawEffectPicture(int kind, int picture, int count, uint64_t seed) {
  const EffectFrame& f = kFrames[kind];
  Canvas canvas = OpenCanvas(f.Width, f.Height);
  cairo_t* cr = canvas.Cr;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // One stream per picture, so that each picture is the same whatever else is drawn.
  const std::string topic = "screen effect " + std::to_string(kind) + "/" + std::to_string(picture);
  Prng prng = SeedPrng(seed, topic.c_str());
  const double p = Progress(picture, count);
  switch (kind) {
    case 1:
      DrawLevelUpGlow(cr, f, p, prng);
      break;
    case 2:
      DrawBuffEndPuff(cr, f, p, prng);
      break;
    case 3:
      DrawParalysisSparks(cr, f, p, prng);
      break;
    case 4:
      DrawFireBurst(cr, f, p, prng);
      break;
    case 5:
      DrawPoisonCloud(cr, f, p, prng);
      break;
    case 6:
      DrawLightning(cr, f, p, prng);
      break;
    case 7:
      DrawFlamePillar(cr, f, p, prng);
      break;
    case 8:
      DrawTransformationSmoke(cr, f, p, prng);
      break;
    case 9:
      DrawWhirlwind(cr, f, p, picture, count);
      break;
    case 10:
      DrawArrivalFlash(cr, f, p, prng);
      break;
  }
  return TakeStraightAlpha(canvas);
}

}  // namespace

std::vector<Image> DrawScreenEffectPictures(int kind, uint64_t seed) {
  if (kind < 1 || kind > ScreenEffectKindCount)
    throw std::out_of_range("screen effect kind " + std::to_string(kind));
  const int count = graphics::SpFrameCount(kind);
  std::vector<Image> pictures;
  pictures.reserve(static_cast<size_t>(count));
  for (int picture = 1; picture <= count; ++picture)
    pictures.push_back(DrawEffectPicture(kind, picture, count, seed));
  return pictures;
}
