// art_story: hand-scroll story pictures in ink-wash style and the opening pictures; the seed
// shapes the mountain ridges, clouds and birds.
#include "art/art_story.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/art_canvas.h"
#include "prng.h"

namespace {

// Story pictures are hand scrolls: wooden rods left and right, a silk mount, and the painting.
constexpr int StoryWidth = 400;
// The scroll fills the whole 400 by 200 canvas: a rod at x 2..12, silk from x 12 to 388, a rod at
// x 388..398, and a few pixels of dark backdrop round the edges.
constexpr int StoryHeight = 200;
// The painting sits inside the silk: x 22..378 and y 14..186, a 356 by 172 area. Every scene
// coordinate below is absolute on the canvas, not relative to this rectangle.
constexpr double PaintLeft = 22, PaintTop = 14, PaintRight = 378, PaintBottom = 186;

// Top colour of the silk mount; it darkens to {140, 154, 136} at the bottom.
constexpr Rgb Silk{172, 184, 166};
constexpr Rgb InkWash{96, 100, 96};
constexpr Rgb PineInk{38, 56, 46};

// x is the rod's left edge; the rod is 10 px wide and runs from y 5 to y 195.
void PaintRod(cairo_t* cr, double x) {
  // A lathe-turned rod: lit on its left, with gold caps past the mount.
  cairo_pattern_t* pattern = cairo_pattern_create_linear(x, 0, x + 10, 0);
  // The horizontal gradient is mid tone at the left edge, lightest 3 px in, and dark at the right
  // edge, so the rod looks round and lit from the left. Rgb channels 0..255 are scaled to cairo's
  // 0..1.
  cairo_pattern_add_color_stop_rgb(pattern, 0.0, Wood.Mid.R / 255.0, Wood.Mid.G / 255.0,
                                   Wood.Mid.B / 255.0);
  cairo_pattern_add_color_stop_rgb(pattern, 0.3, Wood.Light.R / 255.0, Wood.Light.G / 255.0,
                                   Wood.Light.B / 255.0);
  cairo_pattern_add_color_stop_rgb(pattern, 1.0, Wood.Dark.R / 255.0, Wood.Dark.G / 255.0,
                                   Wood.Dark.B / 255.0);
  cairo_rectangle(cr, x, 5, 10, StoryHeight - 10);
  cairo_set_source(cr, pattern);
  cairo_fill(cr);
  cairo_pattern_destroy(pattern);
  // Caps at y 0 and y 193, 7 px tall, so the bottom cap ends on the canvas edge. Each is 12 px
  // wide from x - 1, overhanging the rod by a pixel on each side.
  for (double capY : {0.0, StoryHeight - 7.0}) {
    PathRoundedRect(cr, x - 1, capY, 12, 7, 2.5);
    // The metal gradient spans only this cap's height, so both caps get the full shading.
    SetMetalGradient(cr, capY, capY + 7, Gold);
    cairo_fill_preserve(cr);
    SetColour(cr, Outline);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
}

// Paints backdrop, rods and silk mount, then clips to the painting for the scene.
void BeginScroll(cairo_t* cr, Rgb skyTop, Rgb skyBottom) {
  // Dark backdrop over the whole canvas; it stays visible only in the margins outside the silk and
  // rods.
  SetColour(cr, Rgb{46, 30, 24});
  cairo_paint(cr);
  // Silk at x 12..388, y 4..196; its side edges meet the rods' inner edges.
  cairo_rectangle(cr, 12, 4, StoryWidth - 24, StoryHeight - 8);
  SetVerticalGradient(cr, 4, StoryHeight - 4, Silk, Rgb{140, 154, 136});
  cairo_fill(cr);
  PaintRod(cr, 2);
  PaintRod(cr, StoryWidth - 12);
  // The clip stays set until EndScroll resets it. Every scene must call BeginScroll first and
  // EndScroll last, so nothing the scene paints spills onto the mount or rods.
  cairo_rectangle(cr, PaintLeft, PaintTop, PaintRight - PaintLeft, PaintBottom - PaintTop);
  cairo_clip(cr);
  // cairo_paint covers only the clipped painting, giving the scene's own sky gradient from top to
  // bottom.
  SetVerticalGradient(cr, PaintTop, PaintBottom, skyTop, skyBottom);
  cairo_paint(cr);
}

// Ends the clip and frames the painting with a thin gold line.
void EndScroll(cairo_t* cr) {
  // Reset first: the frame lies outside the painting and would be clipped away otherwise.
  cairo_reset_clip(cr);
  // The 1.5 px stroke is centred 1.5 px outside the painting edge, so the gold line sits just
  // beyond the scene.
  cairo_rectangle(cr, PaintLeft - 1.5, PaintTop - 1.5, PaintRight - PaintLeft + 3,
                  PaintBottom - PaintTop + 3);
  SetColour(cr, Gold.Dark);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// Ridge heights at segments + 1 evenly spaced points (segments a power of two), by midpoint
// displacement around baseY, with a few tall peaks raised out of it (the pillar mountains of
// ink landscapes).
std::vector<double> MakeRidge(Prng& prng, int segments, double baseY, double roughness, int peaks) {
  // Holds segments + 1 samples, indices 0..segments; smaller values are higher on screen because y
  // grows down.
  std::vector<double> heights(segments + 1);
  // Both ends are set first, within ±roughness/2 of baseY, so each midpoint pass has two known
  // neighbours.
  heights[0] = baseY + NextRange(prng, -0.5, 0.5) * roughness;
  heights[segments] = baseY + NextRange(prng, -0.5, 0.5) * roughness;
  double amplitude = roughness;
  // Each pass halves step and fills the points midway between ones already set. With 64 segments:
  // step 32 sets index 32 from 0 and 64; step 16 sets 16 and 48; and so on down to the odd indices
  // at step 1.
  for (int step = segments / 2; step >= 1; step /= 2) {
    for (int i = step; i < segments; i += 2 * step)
      heights[i] = (heights[i - step] + heights[i + step]) / 2 + NextRange(prng, -1, 1) * amplitude;
    // Each level gets 0.55 times the previous offset: ±roughness, then ±0.55, ±0.30, … times
    // roughness, so detail shrinks as spacing shrinks.
    amplitude *= 0.55;
  }
  // Each peak subtracts a Gaussian bump, raising the ridge on screen. A bump of rise 40 and spread
  // 4 lifts its centre by 40 and a point 4 samples away by about 40/e ≈ 15.
  for (int peak = 0; peak < peaks; ++peak) {
    // The centre stays within 5%..95% of the width, so a peak is never cut off at the painting's
    // edge.
    const double centre = NextRange(prng, 0.05, 0.95) * segments;
    const double rise = NextRange(prng, 1.2, 2.2) * roughness, spread = NextRange(prng, 2.5, 5);
    for (int i = 0; i <= segments; ++i)
      heights[i] -= rise * std::exp(-std::pow((i - centre) / spread, 2));
  }
  return heights;
}

// A ridge across the painting filled down to bottom in an ink wash that is darkest along the
// ridge and thins toward its foot.
void PaintRidge(cairo_t* cr, Prng& prng, double baseY, double roughness, double bottom, Rgb colour,
                double alpha, int peaks = 0) {
  // 64 segments over the 360 px drawn span put a sample every 5.625 px.
  constexpr int Segments = 64;
  const std::vector<double> heights = MakeRidge(prng, Segments, baseY, roughness, peaks);
  // Two pixels past the painting on each side, so the clipped edges are always covered.
  const double left = PaintLeft - 2, right = PaintRight + 2;
  cairo_move_to(cr, left, bottom);
  // top ends as the smallest y, the highest point, and becomes the start of the wash gradient.
  double top = bottom;
  for (int i = 0; i <= Segments; ++i) {
    cairo_line_to(cr, left + (right - left) * i / Segments, heights[i]);
    top = std::min(top, heights[i]);
  }
  cairo_line_to(cr, right, bottom);
  cairo_close_path(cr);
  // The wash is vertical: full alpha at the highest peak, 35% of alpha at bottom. Lower stretches
  // of the ridge line start partway down it, so they are lighter than the peaks.
  cairo_pattern_t* wash = cairo_pattern_create_linear(0, top, 0, bottom);
  cairo_pattern_add_color_stop_rgba(wash, 0, colour.R / 255.0, colour.G / 255.0, colour.B / 255.0,
                                    alpha);
  cairo_pattern_add_color_stop_rgba(wash, 1, colour.R / 255.0, colour.G / 255.0, colour.B / 255.0,
                                    alpha * 0.35);
  cairo_set_source(cr, wash);
  cairo_fill(cr);
  cairo_pattern_destroy(wash);
}

// A horizontal band 2 × height tall, clear at both edges and reaching alpha at y. It spans just
// the painting's width and softens whatever ridge lies behind it.
void PaintMist(cairo_t* cr, double y, double height, double alpha) {
  cairo_pattern_t* mist = cairo_pattern_create_linear(0, y - height, 0, y + height);
  cairo_pattern_add_color_stop_rgba(mist, 0, 1, 1, 0.96, 0);
  cairo_pattern_add_color_stop_rgba(mist, 0.5, 1, 1, 0.96, alpha);
  cairo_pattern_add_color_stop_rgba(mist, 1, 1, 1, 0.96, 0);
  cairo_rectangle(cr, PaintLeft, y - height, PaintRight - PaintLeft, 2 * height);
  cairo_set_source(cr, mist);
  cairo_fill(cr);
  cairo_pattern_destroy(mist);
}

// Draws count small V-shaped birds scattered within ±18 px of x and ±8 px of y. Each takes three
// numbers from prng, so changing count shifts what later draws from the same stream get.
void PaintBirds(cairo_t* cr, Prng& prng, double x, double y, int count) {
  SetColour(cr, Ink);
  cairo_set_line_width(cr, 1.1);
  for (int i = 0; i < count; ++i) {
    double bx = x + NextRange(prng, -18, 18), by = y + NextRange(prng, -8, 8);
    double span = NextRange(prng, 2.5, 4);
    cairo_move_to(cr, bx - span, by - span * 0.5);
    // Two curves meet in a slight dip at (bx, by + 0.4), and the wing tips rise span/2 above by.
    cairo_curve_to(cr, bx - span * 0.5, by - span * 0.7, bx - 0.5, by - 0.4, bx, by + 0.4);
    cairo_curve_to(cr, bx + 0.5, by - 0.4, bx + span * 0.5, by - span * 0.7, bx + span,
                   by - span * 0.5);
    cairo_stroke(cr);
  }
}

// The trunk is a curve climbing 38 × scale from the ground point. Needle clouds are then laid over
// it, each one filled separately.
void PaintPine(cairo_t* cr, double x, double groundY, double scale) {
  SetColour(cr, Wood.Dark);
  cairo_set_line_width(cr, 2.4 * scale);
  cairo_move_to(cr, x, groundY);
  cairo_curve_to(cr, x + 6 * scale, groundY - 14 * scale, x - 4 * scale, groundY - 24 * scale,
                 x + 4 * scale, groundY - 38 * scale);
  cairo_stroke(cr);
  // Flat needle clouds, the way ink painters stack pine foliage.
  const double clouds[][3] = {{-10, -20, 11}, {12, -27, 9}, {-2, -36, 10}, {8, -42, 7}};
  for (const auto& cloud : clouds) {
    PathEllipse(cr, x + cloud[0] * scale, groundY + cloud[1] * scale, cloud[2] * scale,
                cloud[2] * 0.36 * scale);
    SetColour(cr, PineInk, 0.92);
    cairo_fill(cr);
  }
}

// A square seal of side size with its top-left at (x, y), rounded by 12% of size. The character is
// placed at its centre at 72% of the side.
void PaintSeal(cairo_t* cr, double x, double y, double size, const char* character) {
  PathRoundedRect(cr, x, y, size, size, size * 0.12);
  SetColour(cr, Lacquer.Mid);
  cairo_fill(cr);
  PathLettering(cr, character, size * 0.72, x + size / 2, y + size / 2);
  SetColour(cr, Paper);
  PaintLettering(cr, size * 0.02, Outline, 0);
}

// A band of paper across the foot of the painting carrying the scene's caption.
void PaintCaption(cairo_t* cr, const char* caption) {
  // The band covers the painting's bottom 28 px (y 158..186). It is clear at its top edge, 0.82
  // opaque a third of the way down and 0.9 at the foot, so the scene fades into paper under the
  // text.
  const double bandTop = PaintBottom - 28;
  cairo_pattern_t* band = cairo_pattern_create_linear(0, bandTop, 0, PaintBottom);
  cairo_pattern_add_color_stop_rgba(band, 0, Paper.R / 255.0, Paper.G / 255.0, Paper.B / 255.0, 0);
  cairo_pattern_add_color_stop_rgba(band, 0.35, Paper.R / 255.0, Paper.G / 255.0, Paper.B / 255.0,
                                    0.82);
  cairo_pattern_add_color_stop_rgba(band, 1, Paper.R / 255.0, Paper.G / 255.0, Paper.B / 255.0,
                                    0.9);
  cairo_rectangle(cr, PaintLeft, bandTop, PaintRight - PaintLeft, PaintBottom - bandTop);
  cairo_set_source(cr, band);
  cairo_fill(cr);
  cairo_pattern_destroy(band);
  // The caption is placed at the painting's centre line, x 200, 12 px above the bottom.
  PathLettering(cr, caption, 17, (PaintLeft + PaintRight) / 2, PaintBottom - 12);
  SetColour(cr, Ink);
  PaintLettering(cr, 0.7, Outline, 0);
}

// Lies around the ground point (x, y): cape first, then body, head and horns on top.
void PaintFallenDemon(cairo_t* cr, double x, double y) {
  constexpr Rgb DemonInk{38, 22, 32};
  // Torn cape spread on the ground.
  cairo_move_to(cr, x - 30, y + 2);
  cairo_curve_to(cr, x - 20, y - 12, x + 10, y - 14, x + 34, y - 4);
  cairo_line_to(cr, x + 30, y + 1);
  cairo_line_to(cr, x + 36, y + 4);
  cairo_line_to(cr, x + 24, y + 5);
  cairo_line_to(cr, x + 20, y + 8);
  cairo_line_to(cr, x - 8, y + 6);
  cairo_close_path(cr);
  SetColour(cr, Rgb{70, 24, 40});
  cairo_fill(cr);
  // Body and head lying toward the left, horns curling up.
  PathEllipse(cr, x, y - 3, 22, 6);
  SetColour(cr, DemonInk);
  cairo_fill(cr);
  PathEllipse(cr, x - 26, y - 5, 6, 5);
  // The head reuses DemonInk, the source still set from the body.
  cairo_fill(cr);
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, x - 29, y - 8);
  cairo_curve_to(cr, x - 34, y - 14, x - 30, y - 19, x - 25, y - 19);
  // The second move_to starts a separate subpath, so one stroke draws both horns.
  cairo_move_to(cr, x - 23, y - 9);
  cairo_curve_to(cr, x - 22, y - 15, x - 18, y - 17, x - 14, y - 16);
  cairo_stroke(cr);
}

void PaintPlantedSword(cairo_t* cr, double x, double groundY) {
  // The tip is 4 px below groundY so the blade looks sunk into the earth; the guard stands 46 px
  // above the ground.
  const double tip = groundY + 4, guard = groundY - 46;
  cairo_move_to(cr, x - 2.5, guard);
  cairo_line_to(cr, x + 2.5, guard);
  cairo_line_to(cr, x + 2.5, tip - 4);
  cairo_line_to(cr, x, tip);
  cairo_line_to(cr, x - 2.5, tip - 4);
  cairo_close_path(cr);
  // The horizontal gradient runs bright on the blade's left edge to grey on its right.
  cairo_pattern_t* blade = cairo_pattern_create_linear(x - 2.5, 0, x + 2.5, 0);
  cairo_pattern_add_color_stop_rgb(blade, 0, 0.95, 0.96, 0.98);
  cairo_pattern_add_color_stop_rgb(blade, 1, 0.55, 0.58, 0.64);
  cairo_set_source(cr, blade);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(blade);
  SetColour(cr, Outline);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  PathRoundedRect(cr, x - 9, guard - 3, 18, 4, 1.5);
  SetMetalGradient(cr, guard - 3, guard + 1, Gold);
  cairo_fill(cr);
  // Grip 12 px tall above the guard, then the pommel 17 px up, where the tassel starts.
  cairo_rectangle(cr, x - 2, guard - 15, 4, 12);
  SetColour(cr, Lacquer.Mid);
  cairo_fill(cr);
  PathEllipse(cr, x, guard - 17, 3, 3);
  SetColour(cr, Gold.Mid);
  cairo_fill(cr);
  // The tassel drifts in the wind that clears the blood moon.
  SetColour(cr, Lacquer.Light);
  cairo_set_line_width(cr, 1.4);
  cairo_move_to(cr, x, guard - 17);
  cairo_curve_to(cr, x + 8, guard - 20, x + 12, guard - 12, x + 20, guard - 14);
  cairo_stroke(cr);
}

Image DrawEndingDefeat(uint64_t seed) {
  // Every random draw below comes from this one stream in order: cloud streaks, far ridge, near
  // ridge, wisps. Moving a call changes the whole picture a seed gives.
  Prng prng = SeedPrng(seed, "ending defeat");
  Canvas canvas = OpenCanvas(StoryWidth, StoryHeight);
  cairo_t* cr = canvas.Cr;
  BeginScroll(cr, Rgb{96, 34, 40}, Rgb{206, 140, 108});
  // A glow from radius 10 to 60 round the moon at (292, 50), painted over the clipped painting
  // before the moon disc itself.
  cairo_pattern_t* glow = cairo_pattern_create_radial(292, 50, 10, 292, 50, 60);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.55, 0.45, 0.5);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.55, 0.45, 0);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  cairo_pattern_destroy(glow);
  PathEllipse(cr, 292, 50, 22, 22);
  SetColour(cr, Rgb{226, 104, 86});
  cairo_fill(cr);
  // Four thin cloud streaks at y 40, 49, 58 and 67 (±2 px) lie over the moon's disc.
  for (int i = 0; i < 4; ++i) {
    PathEllipse(cr, 292 + NextRange(prng, -40, 40), 40 + i * 9 + NextRange(prng, -2, 2),
                NextRange(prng, 30, 55), 2.5);
    SetColour(cr, Rgb{80, 30, 38}, 0.75);
    cairo_fill(cr);
  }
  PaintRidge(cr, prng, 128, 18, PaintBottom, Rgb{66, 34, 50}, 0.85);
  // The demon lord's broken towers on the far ridge.
  const double towers[][3] = {{248, 96, 12}, {268, 80, 14}, {290, 100, 10}, {312, 88, 12}};
  for (const auto& tower : towers) {
    const double tx = tower[0], top = tower[1], half = tower[2] / 2;
    // The top is jagged: the corners and middle are set at different heights, up to 8 px below and
    // 3 px above top.
    cairo_move_to(cr, tx - half, 134);
    cairo_line_to(cr, tx - half, top + 6);
    cairo_line_to(cr, tx - half + 2, top);
    cairo_line_to(cr, tx, top + 5);
    cairo_line_to(cr, tx + half - 3, top - 3);
    cairo_line_to(cr, tx + half, top + 8);
    cairo_line_to(cr, tx + half, 134);
    cairo_close_path(cr);
    SetColour(cr, Rgb{54, 28, 42});
    cairo_fill(cr);
  }
  // Mist at y 140 lies between the far and near ridges, parting the two planes.
  PaintMist(cr, 140, 8, 0.25);
  PaintRidge(cr, prng, 164, 8, PaintBottom, Rgb{44, 26, 32}, 0.95);
  // Dark wisps leaving the fallen body.
  cairo_set_line_width(cr, 2);
  for (int i = 0; i < 3; ++i) {
    // Wisps rise from x 236, 250 and 264 at y 150, right over the demon at (250, 158), up to y
    // 116.
    const double wx = 236 + i * 14;
    cairo_move_to(cr, wx, 150);
    cairo_curve_to(cr, wx - 8, 138, wx + 8, 128, wx + NextRange(prng, -4, 4), 116);
    SetColour(cr, Rgb{120, 60, 110}, 0.45);
    cairo_stroke(cr);
  }
  // The demon and sword are drawn after the near ridge at 164, so they stand on it.
  PaintFallenDemon(cr, 250, 158);
  PaintPlantedSword(cr, 128, 160);
  // The caption is drawn inside the clip and EndScroll only after it, so the caption band stays
  // within the painting.
  PaintCaption(cr, "魔尊伏诛，血月渐隐");
  EndScroll(cr);
  return TakeOpaque(canvas);
}

void PaintHouse(cairo_t* cr, double x, double groundY, double scale) {
  const double w = 30 * scale, h = 14 * scale;
  cairo_rectangle(cr, x - w / 2, groundY - h, w, h);
  SetColour(cr, Rgb{234, 218, 182});
  cairo_fill(cr);
  cairo_rectangle(cr, x - 3 * scale, groundY - 9 * scale, 6 * scale, 9 * scale);
  SetColour(cr, Rgb{96, 62, 42});
  cairo_fill(cr);
  // A roof whose eaves sweep up at both ends.
  const double eave = groundY - h, ridge = eave - 10 * scale, overhang = 6 * scale;
  cairo_move_to(cr, x - w / 2 - overhang, eave - 3 * scale);
  cairo_curve_to(cr, x - w / 2, eave + 1 * scale, x + w / 2, eave + 1 * scale, x + w / 2 + overhang,
                 eave - 3 * scale);
  cairo_line_to(cr, x + w / 2 - 4 * scale, ridge);
  cairo_line_to(cr, x - w / 2 + 4 * scale, ridge);
  cairo_close_path(cr);
  SetColour(cr, Rgb{76, 66, 70});
  cairo_fill(cr);
  cairo_move_to(cr, x - w / 2 + 2 * scale, ridge);
  cairo_line_to(cr, x + w / 2 - 2 * scale, ridge);
  SetColour(cr, Rgb{46, 38, 42});
  cairo_set_line_width(cr, 1.6 * scale);
  cairo_stroke(cr);
}

void PaintTree(cairo_t* cr, double x, double groundY, double scale) {
  cairo_rectangle(cr, x - 1.2 * scale, groundY - 10 * scale, 2.4 * scale, 10 * scale);
  SetColour(cr, Wood.Dark);
  cairo_fill(cr);
  FillCelEllipse(cr, x, groundY - 15 * scale, 8 * scale, 7 * scale, Jade, 0);
}

Image DrawEndingSunrise(uint64_t seed) {
  Prng prng = SeedPrng(seed, "ending sunrise");
  Canvas canvas = OpenCanvas(StoryWidth, StoryHeight);
  cairo_t* cr = canvas.Cr;
  BeginScroll(cr, Rgb{252, 238, 196}, Rgb{250, 186, 118});
  // Sun rays as faint wedges from the rising sun.
  for (int i = 0; i < 14; ++i) {
    const double a0 = M_PI + i * M_PI / 14, a1 = a0 + M_PI / 28;
    cairo_move_to(cr, 200, 130);
    cairo_arc(cr, 200, 130, 260, a0, a1);
    cairo_close_path(cr);
    SetColour(cr, Rgb{255, 222, 140}, 0.28);
    cairo_fill(cr);
  }
  // The sun, radius 28 at (200, 130), is drawn before the ridge at 124 and the fields from y 130,
  // which hide its lower part.
  PathEllipse(cr, 200, 130, 28, 28);
  SetColour(cr, Rgb{255, 208, 104});
  cairo_fill(cr);
  PaintRidge(cr, prng, 124, 12, PaintBottom, Rgb{176, 146, 112}, 0.7);
  // The fields start at y 130 and cover the ridge's lower part in one gradient.
  cairo_rectangle(cr, PaintLeft, 130, PaintRight - PaintLeft, PaintBottom - 130);
  SetVerticalGradient(cr, 130, PaintBottom, Rgb{176, 186, 112}, Rgb{112, 146, 84});
  cairo_fill(cr);
  // Five furrow lines at y 138..174, 9 px apart, each sagging slightly across the field.
  for (int i = 0; i < 5; ++i) {
    const double y = 138 + i * 9;
    cairo_move_to(cr, PaintLeft, y);
    cairo_curve_to(cr, 120, y - 3, 280, y + 4, PaintRight, y - 1);
    SetColour(cr, Rgb{92, 128, 70}, 0.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  PaintTree(cr, 72, 140, 1.0);
  PaintTree(cr, 330, 142, 1.1);
  // Rows are x, ground y and scale. The nearest, largest house at (196, 150) comes last so it
  // overlaps the rest.
  const double houses[][3] = {
      {110, 142, 0.8}, {150, 136, 0.65}, {254, 137, 0.7}, {292, 144, 0.85}, {196, 150, 1.0}};
  for (const auto& house : houses) PaintHouse(cr, house[0], house[1], house[2]);
  // Morning smoke from the nearest chimney: the village lives again.
  cairo_set_line_width(cr, 2.2);
  // Smoke begins at y 126, the roof ridge of the house at (196, 150): 150 − 14 − 10.
  cairo_move_to(cr, 204, 126);
  cairo_curve_to(cr, 196, 114, 214, 106, 204, 92);
  cairo_curve_to(cr, 198, 84, 210, 78, 206, 70);
  SetColour(cr, Rgb{250, 246, 236}, 0.7);
  cairo_stroke(cr);
  PaintBirds(cr, prng, 120, 70, 4);
  PaintCaption(cr, "旭日东升，山村重归安宁");
  EndScroll(cr);
  return TakeOpaque(canvas);
}

// Drawn round the feet at (x, feetY) and about 35 px tall. The caller scales it with the cairo
// transform.
void PaintWanderer(cairo_t* cr, double x, double feetY) {
  // Seen from behind: bamboo hat, travel cloak, sword across the back.
  PathEllipse(cr, x, feetY, 7, 2);
  SetColour(cr, Ink, 0.35);
  cairo_fill(cr);
  SetColour(cr, Rgb{52, 50, 60});
  cairo_set_line_width(cr, 2.4);
  cairo_move_to(cr, x - 2, feetY - 12);
  cairo_line_to(cr, x - 3.5, feetY);
  cairo_move_to(cr, x + 2, feetY - 12);
  cairo_line_to(cr, x + 3, feetY - 1);
  cairo_stroke(cr);
  cairo_move_to(cr, x - 6, feetY - 10);
  cairo_line_to(cr, x - 4, feetY - 26);
  cairo_line_to(cr, x + 4, feetY - 26);
  cairo_line_to(cr, x + 7, feetY - 9);
  cairo_close_path(cr);
  SetColour(cr, Rgb{70, 84, 104});
  cairo_fill(cr);
  SetColour(cr, Gold.Dark);
  cairo_set_line_width(cr, 1.6);
  cairo_move_to(cr, x - 6, feetY - 14);
  // The sword across the back is a single gold stroke from the lower left to the upper right.
  cairo_line_to(cr, x + 7, feetY - 33);
  cairo_stroke(cr);
  cairo_move_to(cr, x - 11, feetY - 27);
  cairo_line_to(cr, x, feetY - 35);
  cairo_line_to(cr, x + 11, feetY - 27);
  cairo_close_path(cr);
  FillOutlined(cr, Rgb{196, 164, 104}, 0.8);
}

Image DrawEndingDeparture(uint64_t seed) {
  Prng prng = SeedPrng(seed, "ending departure");
  Canvas canvas = OpenCanvas(StoryWidth, StoryHeight);
  cairo_t* cr = canvas.Cr;
  BeginScroll(cr, Rgb{208, 216, 212}, Rgb{246, 224, 182});
  // The far ridge has three raised peaks and the middle ridge one; each ridge takes its draws from
  // prng in order.
  PaintRidge(cr, prng, 84, 30, PaintBottom, Rgb{132, 140, 138}, 0.5, 3);
  PaintMist(cr, 98, 10, 0.6);
  PaintRidge(cr, prng, 108, 18, PaintBottom, InkWash, 0.7, 1);
  PaintMist(cr, 116, 8, 0.5);
  // The ground starts at y 114, covering the lower slopes of both ridges.
  cairo_rectangle(cr, PaintLeft, 114, PaintRight - PaintLeft, PaintBottom - 114);
  SetVerticalGradient(cr, 114, PaintBottom, Rgb{160, 168, 122}, Rgb{104, 122, 86});
  cairo_fill(cr);
  // The road narrows into the pass, where the hero is heading.
  cairo_move_to(cr, 130, PaintBottom);
  cairo_curve_to(cr, 160, 160, 240, 140, 205, 114);
  cairo_line_to(cr, 210, 114);
  cairo_curve_to(cr, 262, 140, 210, 160, 282, PaintBottom);
  cairo_close_path(cr);
  SetColour(cr, Rgb{222, 200, 150});
  cairo_fill_preserve(cr);
  SetColour(cr, Rgb{150, 124, 84});
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_save(cr);
  // The figure is drawn at the origin after the translation, so its feet land at (214, 148). The
  // 1.25 scale makes it about 44 px tall.
  cairo_translate(cr, 214, 148);
  cairo_scale(cr, 1.25, 1.25);
  PaintWanderer(cr, 0, 0);
  cairo_restore(cr);
  PaintPine(cr, 64, 164, 1.1);
  PaintPine(cr, 330, 150, 0.7);
  PaintBirds(cr, prng, 280, 50, 3);
  PaintCaption(cr, "侠客远行，江湖再会");
  EndScroll(cr);
  return TakeOpaque(canvas);
}

}  // namespace

Image DrawOpeningStory(uint64_t seed) {
  // The three ridges and the birds draw in turn from this single stream, so their order fixes what
  // each seed produces.
  Prng prng = SeedPrng(seed, "opening story");
  Canvas canvas = OpenCanvas(StoryWidth, StoryHeight);
  cairo_t* cr = canvas.Cr;
  BeginScroll(cr, Rgb{242, 230, 198}, Rgb{224, 204, 160});
  // A red sun, radius 15, at (318, 50), drawn first so the far ridge can overlap it.
  PathEllipse(cr, 318, 50, 15, 15);
  SetColour(cr, Rgb{204, 62, 44}, 0.9);
  cairo_fill(cr);
  // Three ridges from far to near, at baselines 118, 142 and 170. Each is darker and more opaque
  // than the one behind; mist bands at 128 and 152 part them.
  PaintRidge(cr, prng, 118, 30, PaintBottom, Rgb{128, 132, 126}, 0.55, 3);
  PaintMist(cr, 128, 10, 0.6);
  PaintRidge(cr, prng, 142, 22, PaintBottom, InkWash, 0.75, 2);
  PaintMist(cr, 152, 8, 0.5);
  PaintRidge(cr, prng, 170, 14, PaintBottom, Ink, 0.9);
  PaintPine(cr, 58, 170, 1.0);
  PaintPine(cr, 348, 174, 0.7);
  PaintBirds(cr, prng, 290, 74, 3);
  // The title and the smaller line under it share x 178; the seal at (272, 30) sits to the right
  // of the title.
  PathLettering(cr, "侠影江湖", 40, 178, 46);
  SetColour(cr, Ink);
  PaintLettering(cr, 1.4, Outline, 0);
  PathLettering(cr, "江湖路远，侠影留香", 15, 178, 84);
  SetColour(cr, Rgb{84, 62, 50});
  PaintLettering(cr, 0.4, Outline, 0);
  PaintSeal(cr, 272, 30, 18, "侠");
  EndScroll(cr);
  return TakeOpaque(canvas);
}

Image DrawEndingStory(int scene, uint64_t seed) {
  // Scenes 1, 2 and 3 are the defeat, sunrise and departure pictures.
  switch (scene) {
    case 1:
      return DrawEndingDefeat(seed);
    case 2:
      return DrawEndingSunrise(seed);
    case 3:
      return DrawEndingDeparture(seed);
  }
  // Any other scene number throws std::out_of_range naming that number.
  throw std::out_of_range("ending story scene " + std::to_string(scene));
}

// Takes no seed, so the emblem is the same every time; it is a bare 360 by 110 canvas with no
// scroll.
Image DrawStudioEmblem() {
  Canvas canvas = OpenCanvas(360, 110);
  cairo_t* cr = canvas.Cr;
  // A lacquer square of side 74 at (24, 18) with a paper line inset 5 px. Its centre x, 61, is
  // where both stacked characters are placed.
  PathRoundedRect(cr, 24, 18, 74, 74, 6);
  SetColour(cr, Lacquer.Mid);
  cairo_fill(cr);
  PathRoundedRect(cr, 29, 23, 64, 64, 3);
  SetColour(cr, Paper, 0.85);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  PathLettering(cr, "侠", 28, 61, 39);
  PathLettering(cr, "影", 28, 61, 71);
  SetColour(cr, Paper);
  PaintLettering(cr, 1.0, Outline, 0);
  PathLetteringSpread(cr, "侠影工作室", 38, 112, 344, 48);
  SetMetalGradient(cr, 28, 68, Gold);
  PaintLettering(cr, 1.0, Lacquer.Dark, 1.5);
  // A gold rule from x 122 to 334 at y 80, with diamonds at both ends and at the midpoint 228.
  cairo_move_to(cr, 122, 80);
  cairo_line_to(cr, 334, 80);
  SetColour(cr, Gold.Mid);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  for (double x : {122.0, 228.0, 334.0}) {
    cairo_move_to(cr, x - 4, 80);
    cairo_line_to(cr, x, 76);
    cairo_line_to(cr, x + 4, 80);
    cairo_line_to(cr, x, 84);
    cairo_close_path(cr);
    // The diamonds reuse the Gold.Mid source set for the rule.
    cairo_fill(cr);
  }
  PathLettering(cr, "出品", 14, 228, 97);
  SetColour(cr, Gold.Mid);
  PaintLettering(cr, 0.2, Outline, 0);
  return TakeOpaque(canvas);
}

Image DrawOpeningTitle(uint64_t seed) {
  Prng prng = SeedPrng(seed, "opening title");
  Canvas canvas = OpenCanvas(420, 210);
  cairo_t* cr = canvas.Cr;
  // Moon glow from radius 20 to 90 round (318, 62), painted over the whole canvas because nothing
  // is clipped here.
  cairo_pattern_t* glow = cairo_pattern_create_radial(318, 62, 20, 318, 62, 90);
  cairo_pattern_add_color_stop_rgba(glow, 0, 0.55, 0.6, 0.75, 0.4);
  cairo_pattern_add_color_stop_rgba(glow, 1, 0.55, 0.6, 0.75, 0);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  cairo_pattern_destroy(glow);
  PathEllipse(cr, 318, 62, 30, 30);
  SetColour(cr, Rgb{226, 228, 236}, 0.9);
  cairo_fill(cr);
  // Far and near ranges melting into the black the picture fades in from.
  for (int layer = 0; layer < 2; ++layer) {
    // Far range at baseline 160 with roughness 40, near range at 184 with 22; the near one is
    // drawn second and overlaps the far one.
    const double base = layer == 0 ? 160 : 184, rough = layer == 0 ? 40 : 22;
    const Rgb colour = layer == 0 ? Rgb{52, 64, 92} : Rgb{30, 36, 52};
    const std::vector<double> heights = MakeRidge(prng, 32, base, rough, 0);
    cairo_move_to(cr, 0, 210);
    for (int i = 0; i <= 32; ++i) cairo_line_to(cr, 420.0 * i / 32, heights[i]);
    cairo_line_to(cr, 420, 210);
    cairo_close_path(cr);
    // Each wash starts at base − rough and runs to the canvas bottom, fading to black. Ridge
    // points above its start take the start colour, since cairo's linear gradients pad by default.
    cairo_pattern_t* wash = cairo_pattern_create_linear(0, base - rough, 0, 210);
    cairo_pattern_add_color_stop_rgb(wash, 0, colour.R / 255.0, colour.G / 255.0, colour.B / 255.0);
    cairo_pattern_add_color_stop_rgb(wash, 1, 0, 0, 0);
    cairo_set_source(cr, wash);
    cairo_fill(cr);
    cairo_pattern_destroy(wash);
  }
  cairo_save(cr);
  // The sword is turned −0.32 rad about (210, 112), the canvas centre, so it lies slanted behind
  // the title.
  cairo_translate(cr, 210, 112);
  cairo_rotate(cr, -0.32);
  PaintSword(cr, -196, 196, 5);
  cairo_restore(cr);
  // The title is spread between x 30 and 390 at y 104; the gold gradient spans y 64..144 round it.
  PathLetteringSpread(cr, "侠影江湖", 80, 30, 390, 104);
  SetMetalGradient(cr, 64, 144, Gold);
  PaintLettering(cr, 2.4, Lacquer.Dark, 2.5);
  return TakeOpaque(canvas);
}
