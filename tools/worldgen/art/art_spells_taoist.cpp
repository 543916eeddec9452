// art_spells_taoist: the Taoist's spells: the corpse-refining mist, the spirit shield, the
// healing spiral, the summoning sigil and the three snowflakes of the snow spell.
#include <algorithm>
#include <cmath>

#include "art/art_spells_kit.h"

namespace {

constexpr Rgb MistGlow{90, 220, 140}, MistCore{215, 255, 225}, MistDeep{40, 130, 100};
constexpr Rgb ShieldGlow{130, 200, 255}, ShieldCore{236, 248, 255};
constexpr Rgb HealGlow{120, 230, 140}, HealCore{240, 255, 220}, HealGold{255, 236, 150};
constexpr Rgb SnowGlow{170, 210, 255}, SnowCore{250, 252, 255};

void LineTo(cairo_t* cr, SpellPoint p, bool first) {
  if (first)
    cairo_move_to(cr, p.X, p.Y);
  else
    cairo_line_to(cr, p.X, p.Y);
}

}  // namespace

// Set 5: ghostly green mist seeps from the corpse, winds upward in wisps that gather into one
// bright drop (the moment the corpse is refined, picture 6), which sinks to the ground as the
// mist thins away.
void PaintCorpseMist(cairo_t* cr, int picture, SpellRandom& random) {
  static const double ground[10] = {0.5, 0.7, 0.7, 0.6, 0.5, 0.6, 0.45, 0.3, 0.2, 0.1};
  PaintLight(cr, {0, -2}, 30, GroundDepth, MistGlow, MistDeep, ground[picture - 1]);
  Prng layout = random.Set;
  const double gather = std::min(1.0, (picture - 1) / 5.0);
  for (int w = 0; w < 8; ++w) {
    const double a0 = 2 * M_PI * w / 8 + NextRange(layout, -0.3, 0.3);
    const double lift = NextRange(layout, 0.85, 1.15);
    if (picture > 6) {
      // Left-over mist drifts outward and fades.
      const double out = (picture - 6) / 4.0;
      const SpellPoint p{std::cos(a0) * (16 + 22 * out),
                         std::sin(a0) * (16 + 22 * out) * GroundDepth - 10 - 14 * out * lift};
      PaintLight(cr, p, 10 + 6 * out, 0.8, MistGlow, MistDeep, 0.5 * (1 - out));
      continue;
    }
    // A wisp and its tail along a narrowing helix up to the gathering point.
    for (int k = 9; k >= 0; --k) {
      const double t = std::max(0.0, gather - 0.035 * k);
      const double angle = a0 + t * 2.6;
      const double radius = 26 * std::pow(1 - t, 0.8) + 2;
      const SpellPoint p{std::cos(angle) * radius,
                         std::sin(angle) * radius * GroundDepth - 4 - 40 * std::pow(t, 1.2) * lift};
      const double fade = 1.0 - k / 10.0;
      PaintLight(cr, p, 6 + 5 * fade, 1.0, k == 0 ? MistCore : MistGlow, MistDeep,
                 0.4 * fade * (picture == 1 ? 0.6 : 1.0));
    }
  }
  // The refined drop.
  static const double dropY[10] = {0, 0, 0, 0, -44, -44, -38, -28, -18, -10};
  static const double dropR[10] = {0, 0, 0, 0, 6, 12, 9, 7, 5, 3.5};
  static const double dropA[10] = {0, 0, 0, 0, 0.6, 1.0, 0.9, 0.8, 0.65, 0.45};
  const int i = picture - 1;
  if (dropR[i] > 0) {
    PaintLight(cr, {0, dropY[i]}, dropR[i] * 2.2, 1.0, MistCore, MistGlow, dropA[i]);
    PaintSparkle(cr, {0, dropY[i]}, dropR[i] * 1.4, 0.4 * i, MistCore, dropA[i]);
  }
  if (picture == 6) PaintGroundRing(cr, {0, -44}, 20, 1.2, MistGlow, MistCore, 0.7);
}

// Set 7: a sphere of spirit light opens from the hero's chest and closes round him, shimmering
// (lit from the upper left like everything else), then settles and fades from sight.
void PaintSpiritShield(cairo_t* cr, int picture, SpellRandom&) {
  static const double size[6] = {0.45, 0.8, 1.0, 1.03, 1.0, 1.0};
  static const double strength[6] = {0.85, 1.0, 1.0, 0.9, 0.75, 0.4};
  const int i = picture - 1;
  const double rx = 32 * size[i], ry = 40 * size[i], a = strength[i];
  const SpellPoint c{0, -32};
  // The shell: clear in the middle, brighter toward the rim, a soft halo outside.
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  cairo_translate(cr, c.X, c.Y);
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* shell = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1.18);
  cairo_pattern_add_color_stop_rgba(shell, 0.0, 0.5, 0.8, 1.0, 0.06 * a);
  cairo_pattern_add_color_stop_rgba(shell, 0.7, 0.55, 0.8, 1.0, 0.2 * a);
  cairo_pattern_add_color_stop_rgba(shell, 0.84, 0.85, 0.95, 1.0, 0.6 * a);
  cairo_pattern_add_color_stop_rgba(shell, 0.9, 0.5, 0.78, 1.0, 0.35 * a);
  cairo_pattern_add_color_stop_rgba(shell, 1.0, 0.5, 0.78, 1.0, 0.0);
  cairo_set_source(cr, shell);
  cairo_arc(cr, 0, 0, 1.18, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(shell);
  cairo_restore(cr);
  // Lines of latitude and longitude turning slowly, so the sphere reads as round.
  for (int m = 0; m < 3; ++m) {
    const double phase = M_PI * (m / 3.0 + picture / 12.0);
    PathEllipse(cr, c.X, c.Y, std::max(1.0, rx * 0.86 * std::fabs(std::cos(phase))), ry * 0.86);
    StrokeLight(cr, ShieldGlow, ShieldGlow, 0.7, 0.28 * a);
  }
  PathEllipse(cr, c.X, c.Y + ry * 0.15, rx * 0.86, ry * 0.22);
  StrokeLight(cr, ShieldGlow, ShieldGlow, 0.7, 0.28 * a);
  PathEllipse(cr, c.X, c.Y, rx * 0.9, ry * 0.9);
  StrokeLight(cr, ShieldGlow, ShieldCore, 1.1, 0.8 * a);
  // The highlight of the light from the upper left.
  PaintLight(cr, {c.X - rx * 0.42, c.Y - ry * 0.5}, 10 * size[i], 0.8, ShieldCore, ShieldGlow,
             0.9 * a);
  cairo_save(cr);
  cairo_translate(cr, c.X, c.Y);
  cairo_scale(cr, rx * 0.72, ry * 0.72);
  cairo_arc(cr, 0, 0, 1, M_PI * 1.1, M_PI * 1.4);
  cairo_restore(cr);
  StrokeLight(cr, ShieldCore, ShieldCore, 1.0, 0.7 * a);
  if (picture == 1) PaintLight(cr, {0, -30}, 18, 1.0, ShieldCore, ShieldGlow, 0.9);
  PaintGroundRing(cr, {0, 0}, rx * 0.95, 1.2, ShieldGlow, ShieldCore, 0.45 * a);
}

// Set 8: green-gold light gathers in a ring at the hero's feet and two ribbons of it wind up
// around him, trailing rising motes, then fade above his head.
void PaintHealingSpiral(cairo_t* cr, int picture, SpellRandom& random) {
  const double p = Progress(picture, 10);
  const double fade = std::min(1.0, picture / 2.0) * (picture >= 8 ? (11 - picture) / 3.5 : 1.0);
  PaintLight(cr, {0, -2}, 26 + 10 * p, GroundDepth, HealCore, HealGlow, 0.55 * fade);
  PaintGroundRing(cr, {0, 0}, 18 + 16 * std::min(1.0, p * 3), 1.4, HealGlow, HealCore, 0.8 * fade);
  const double headHeight = 12 + 84 * p;
  for (int ribbon = 0; ribbon < 2; ++ribbon) {
    // Draw the ribbon in short pieces, dimmer where it passes behind the hero.
    constexpr int pieces = 14;
    SpellPoint last{};
    for (int k = 0; k <= pieces; ++k) {
      const double h = std::max(0.0, headHeight - 56.0 * (1.0 - static_cast<double>(k) / pieces));
      const double angle = 2 * M_PI * (h / 46.0) + M_PI * ribbon;
      const double radius = 24 - 8 * (h / 96.0);
      const SpellPoint point{std::cos(angle) * radius, -h + std::sin(angle) * radius * GroundDepth};
      if (k > 0) {
        const double along = static_cast<double>(k) / pieces;
        const double behind = std::sin(angle) < 0 ? 0.45 : 1.0;
        cairo_move_to(cr, last.X, last.Y);
        cairo_line_to(cr, point.X, point.Y);
        StrokeLight(cr, HealGlow, HealCore, 0.6 + 1.6 * along, fade * behind * along);
      }
      last = point;
    }
    PaintSparkle(cr, last, 6, p * 3, HealCore, fade);
  }
  Prng motes = random.Set;
  for (int m = 0; m < 10; ++m) {
    const double x = NextRange(motes, -26, 26), phase = NextUnit(motes);
    const double rise = std::fmod(phase + p * 1.3, 1.0);
    PaintSparkle(cr, {x + 3 * std::sin(rise * 6 + m), -8 - rise * 90}, 2.5 + 1.5 * (1 - rise),
                 rise * 2, HealGold, fade * (1 - 0.7 * rise));
  }
}

namespace {

// The eight trigrams round the sigil: three bars each, whole (1) or broken (0).
constexpr int Trigrams[8][3] = {{1, 1, 1}, {0, 1, 1}, {1, 0, 1}, {0, 0, 1},
                                {1, 1, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 0}};

SpellPoint OnGround(double angle, double radius) {
  return {std::cos(angle) * radius, std::sin(angle) * radius * GroundDepth};
}

void SolidLine(cairo_t* cr, SpellPoint a, SpellPoint b, Rgb colour, double width) {
  cairo_move_to(cr, a.X, a.Y);
  cairo_line_to(cr, b.X, b.Y);
  SetColour(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void SolidArc(cairo_t* cr, double radius, double from, double to, Rgb colour, double width) {
  cairo_save(cr);
  cairo_scale(cr, 1.0, GroundDepth);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, radius, from, to);
  cairo_restore(cr);
  SetColour(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// A solid four-pointed star, bright in the middle (the set is colour-keyed: no soft edges).
void SolidStar(cairo_t* cr, SpellPoint c, double r, Rgb rim, Rgb core) {
  const double waist = r * 0.28;
  cairo_move_to(cr, c.X, c.Y - r);
  cairo_line_to(cr, c.X + waist, c.Y - waist);
  cairo_line_to(cr, c.X + r, c.Y);
  cairo_line_to(cr, c.X + waist, c.Y + waist);
  cairo_line_to(cr, c.X, c.Y + r);
  cairo_line_to(cr, c.X - waist, c.Y + waist);
  cairo_line_to(cr, c.X - r, c.Y);
  cairo_line_to(cr, c.X - waist, c.Y - waist);
  cairo_close_path(cr);
  SetColour(cr, rim);
  cairo_fill(cr);
  if (r > 4) {
    PathEllipse(cr, c.X, c.Y, r * 0.22, r * 0.22);
    SetColour(cr, core);
    cairo_fill(cr);
  }
}

}  // namespace

// Set 9 (solid colours): a circle of the eight trigrams draws itself on the ground, rays of
// light rise from it with a star for the spirit, and it fades to a broken ring.
void PaintSummonSigil(cairo_t* cr, int picture, SpellRandom& random) {
  const Rgb gold{255, 214, 90}, pale{255, 244, 196}, violet{196, 150, 255}, white{255, 255, 244};
  const double outer = 36, inner = 27;
  const double sweep = picture == 1 ? 1.3 * M_PI : 2 * M_PI;
  if (picture < 6) {
    SolidArc(cr, outer, -M_PI / 2, -M_PI / 2 + sweep, picture >= 3 ? pale : gold, 2.4);
  } else {
    for (int k = 0; k < 8; ++k)  // the fading ring breaks into dashes
      SolidArc(cr, outer, k * M_PI / 4, k * M_PI / 4 + 0.45, gold, 2.0);
  }
  if (picture >= 2 && picture <= 5) {
    SolidArc(cr, inner, M_PI / 2, M_PI / 2 + (picture == 2 ? M_PI : 2 * M_PI), violet, 2.0);
    const int marks = picture == 2 ? 4 : 8;
    for (int k = 0; k < marks; ++k) {
      const double angle = -M_PI / 2 + k * M_PI / 4;
      for (int bar = 0; bar < 3; ++bar) {
        const double r = inner + 2.2 + bar * 2.4;
        const double half = 0.17;
        if (Trigrams[k][bar]) {
          SolidLine(cr, OnGround(angle - half, r), OnGround(angle + half, r), gold, 1.6);
        } else {
          SolidLine(cr, OnGround(angle - half, r), OnGround(angle - 0.04, r), gold, 1.6);
          SolidLine(cr, OnGround(angle + 0.04, r), OnGround(angle + half, r), gold, 1.6);
        }
      }
    }
  }
  if (picture == 1) SolidStar(cr, OnGround(-M_PI / 2 + sweep, outer), 5, pale, white);
  // Rays rising from the ring, and the spirit's star climbing in them.
  static const double rayTop[6] = {0, 0, 34, 72, 86, 0};
  static const double rayBottom[6] = {0, 0, 0, 6, 46, 0};
  Prng rays = random.Set;
  for (int k = 0; k < 6; ++k) {
    const SpellPoint foot = OnGround(M_PI * (0.1 + 0.16 * k) + NextRange(rays, -0.1, 0.1), outer);
    const double scale = NextRange(rays, 0.7, 1.0);
    const int i = picture - 1;
    if (rayTop[i] <= 0) continue;
    SolidLine(cr, {foot.X, foot.Y - rayBottom[i] * scale}, {foot.X, foot.Y - rayTop[i] * scale},
              k % 2 ? pale : gold, 2.0);
  }
  static const double starY[6] = {0, -4, -18, -40, -62, -70};
  static const double starR[6] = {0, 5, 8, 11, 9, 6};
  if (starR[picture - 1] > 0)
    SolidStar(cr, {0, starY[picture - 1]}, starR[picture - 1], pale, white);
  Prng sparks = random.Picture;
  const int sparkCount = picture >= 4 ? 6 : 2;
  for (int s = 0; s < sparkCount; ++s)
    SolidStar(cr, {NextRange(sparks, -34, 34), NextRange(sparks, -20 - 12 * picture, 6)},
              NextRange(sparks, 3, 4.5), s % 2 ? violet : pale, white);
}

// Set 10: three different snowflakes: a branching star, a star plate and a small crystal.
void PaintSnowflake(cairo_t* cr, int picture, SpellRandom&) {
  static const double radius[3] = {8.5, 6.5, 4.5};
  const double r = radius[picture - 1];
  PaintLight(cr, {0, 0}, r + 1.5, 1.0, SnowCore, SnowGlow, 0.4);
  for (int arm = 0; arm < 6; ++arm) {
    const double angle = arm * M_PI / 3 + M_PI / 2;
    const SpellPoint out{std::cos(angle), std::sin(angle)};
    const SpellPoint side{-out.Y, out.X};
    LineTo(cr, {0, 0}, true);
    LineTo(cr, Scale(out, r), false);
    if (picture == 1) {
      for (int branch = 1; branch <= 2; ++branch) {
        const SpellPoint at = Scale(out, r * (0.35 + 0.27 * branch));
        const double len = r * (0.4 - 0.12 * branch);
        for (int s = -1; s <= 1; s += 2) {
          LineTo(cr, at, true);
          LineTo(cr, Add(at, Add(Scale(out, len * 0.6), Scale(side, len * s))), false);
        }
      }
    } else if (picture == 2) {
      const SpellPoint at = Scale(out, r * 0.6);
      for (int s = -1; s <= 1; s += 2) {
        LineTo(cr, at, true);
        LineTo(cr, Add(at, Add(Scale(out, r * 0.2), Scale(side, r * 0.28 * s))), false);
      }
    }
  }
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  SetColour(cr, SnowGlow, 0.6);
  cairo_set_line_width(cr, picture == 3 ? 2.6 : 2.2);
  cairo_stroke_preserve(cr);
  SetColour(cr, SnowCore, 1.0);
  cairo_set_line_width(cr, picture == 3 ? 1.4 : 1.0);
  cairo_stroke(cr);
  cairo_restore(cr);
  if (picture == 2) {  // the plate in the middle
    cairo_new_path(cr);
    for (int k = 0; k < 6; ++k) {
      const double angle = k * M_PI / 3 + M_PI / 2;
      LineTo(cr, {std::cos(angle) * r * 0.38, std::sin(angle) * r * 0.38}, k == 0);
    }
    cairo_close_path(cr);
    SetColour(cr, SnowCore, 0.9);
    cairo_fill(cr);
  }
  if (picture == 3) PaintLight(cr, {0, 0}, 3, 1.0, SnowCore, SnowCore, 1.0);
}
