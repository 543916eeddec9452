// art_spells_wizard: the attack spells: lightning, the rolling stone, the whirlwind (also the
// charging wind) and the taiji fire circle round the hero.
#include <algorithm>
#include <cmath>

#include "art/art_spells_kit.h"

namespace {

constexpr Rgb BoltGlow{120, 170, 255}, BoltCore{240, 248, 255};
constexpr Rgb WindGlow{150, 230, 210}, WindCore{240, 255, 250}, Dust{200, 188, 156};
constexpr Rgb FireGold{255, 220, 120}, FireOrange{255, 140, 40}, FireDeep{190, 40, 20};

// Crackling arcs round a ball of lightning.
void PaintArcs(cairo_t* cr, Prng& prng, SpellPoint c, double radius, int count, double alpha) {
  for (int k = 0; k < count; ++k) {
    const double a0 = NextRange(prng, 0, 2 * M_PI), a1 = a0 + NextRange(prng, 0.8, 2.0);
    const double r0 = radius * NextRange(prng, 0.5, 1.0), r1 = radius * NextRange(prng, 1.1, 1.8);
    PaintBolt(cr, prng, Add(c, {std::cos(a0) * r0, std::sin(a0) * r0}),
              Add(c, {std::cos(a1) * r1, std::sin(a1) * r1}), 4, radius * 0.25, BoltGlow, BoltCore,
              0.9, alpha);
  }
}

}  // namespace

// Set 11: pictures 1..3 gather a ball of lightning above the caster's head (the game draws them
// at the cell two rows above his) and send a bolt up; pictures 4..8 are drawn on the target: the
// bolt comes down, strikes with a flash (picture 5, the hit), and the crackle dies on the ground.
void PaintLightning(cairo_t* cr, int picture, SpellRandom& random) {
  Prng& prng = random.Picture;
  if (picture <= 3) {
    const SpellPoint ball{0, -88};
    const double r = 5 + 4 * picture;
    PaintLight(cr, ball, r * 2.6, 1.0, BoltCore, BoltGlow, 0.5 + 0.15 * picture);
    PaintLight(cr, ball, r, 1.0, BoltCore, BoltCore, 0.9);
    PaintArcs(cr, prng, ball, r, 1 + picture, 0.9);
    if (picture == 3)
      PaintBolt(cr, prng, Add(ball, {0, -r}), {NextRange(prng, -10, 10), -192}, 7, 6, BoltGlow,
                BoltCore, 2.0, 1.0);
    return;
  }
  static const double boltWidth[5] = {2.4, 3.2, 1.6, 0, 0};
  static const double flash[5] = {0.7, 1.0, 0.75, 0.45, 0.2};
  static const double ring[5] = {0, 18, 30, 40, 46};
  const int i = picture - 4;
  if (boltWidth[i] > 0) {
    const SpellPoint sky{NextRange(prng, -14, 14), -190};
    PaintBolt(cr, prng, sky, {0, -2}, 12, 8, BoltGlow, BoltCore, boltWidth[i], 1.0);
    // Branches fork off the main bolt toward the ground.
    for (int b = 0; b < 2; ++b) {
      const SpellPoint from{NextRange(prng, -6, 6), NextRange(prng, -140, -60)};
      PaintBolt(cr, prng, from, Add(from, {NextRange(prng, -34, 34), NextRange(prng, 24, 46)}), 4,
                4, BoltGlow, BoltCore, boltWidth[i] * 0.45, 0.8);
    }
  }
  PaintLight(cr, {0, -8}, picture == 5 ? 54 : 38, 0.8, BoltCore, BoltGlow, flash[i]);
  if (picture == 5) PaintSparkle(cr, {0, -6}, 16, 0.2, BoltCore, 1.0);
  if (ring[i] > 0) PaintGroundRing(cr, {0, 0}, ring[i], 1.6, BoltGlow, BoltCore, flash[i]);
  if (picture >= 5) {
    for (int s = 0; s < 3; ++s) {  // the crackle running over the ground
      const SpellPoint from{NextRange(prng, -12, 12), NextRange(prng, -6, 4)};
      PaintBolt(cr, prng, from, Add(from, {NextRange(prng, -40, 40), NextRange(prng, -10, 10)}), 3,
                3, BoltGlow, BoltCore, 0.8, flash[i]);
    }
  }
}

// Set 12 (solid colours): a boulder bouncing and tumbling through one cell; it touches the
// ground at the first and last pictures, kicking up dust. Eight pictures make one full turn, so
// the segments of its run join without a jump whatever the direction.
void PaintBoulder(cairo_t* cr, int picture, SpellRandom& random) {
  const Tones stone{{204, 190, 164}, {146, 130, 110}, {88, 76, 68}};
  const Rgb crack{62, 52, 48}, dustLight{226, 208, 170}, dustDark{178, 156, 122};
  const double hop = 9 * std::sin(M_PI * (picture - 0.5) / 8);
  const SpellPoint c{0, -15 - hop};
  const double turn = picture * M_PI / 4;
  // The same stone in every picture: its outline and cracks come from the set's stream.
  Prng shape = random.Set;
  double radius[9];
  for (double& r : radius) r = NextRange(shape, 12.5, 15.5);
  for (int k = 0; k < 9; ++k) {
    const double a = turn + 2 * M_PI * k / 9;
    const double x = c.X + std::cos(a) * radius[k], y = c.Y + std::sin(a) * radius[k] * 0.92;
    if (k == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
  // Shading stays lit from the upper left while the stone turns.
  SetToneGradient(cr, c.X - 12, c.Y - 12, c.X + 12, c.Y + 12, stone);
  cairo_fill(cr);
  PathEllipse(cr, c.X - 5, c.Y - 6, 4.5, 3);
  SetColour(cr, stone.Light);
  cairo_fill(cr);
  for (int k = 0; k < 3; ++k) {  // cracks and a chip turn with it
    const double a = turn + NextRange(shape, 0, 2 * M_PI), len = NextRange(shape, 6, 10);
    const double r0 = NextRange(shape, 2, 6);
    cairo_move_to(cr, c.X + std::cos(a) * r0, c.Y + std::sin(a) * r0);
    cairo_line_to(cr, c.X + std::cos(a + 0.3) * (r0 + len * 0.6),
                  c.Y + std::sin(a + 0.3) * (r0 + len * 0.6));
    cairo_line_to(cr, c.X + std::cos(a) * (r0 + len), c.Y + std::sin(a) * (r0 + len));
    SetColour(cr, crack);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
  }
  // Dust where it lands: fresh at the last picture, settling at the first two.
  static const int puffs[8] = {3, 2, 0, 0, 0, 0, 1, 4};
  Prng dust = random.Picture;
  for (int k = 0; k < puffs[picture - 1]; ++k) {
    const double side = k % 2 ? 1 : -1;
    const double spread = picture <= 2 ? 16 + 5 * picture : 12 + 3 * k;
    const SpellPoint p{side * NextRange(dust, spread * 0.6, spread), -3 - NextRange(dust, 0, 6)};
    const double r = picture <= 2 ? 6 - picture : NextRange(dust, 4, 6);
    PathEllipse(cr, p.X, p.Y, r, r * 0.8);
    SetColour(cr, dustDark);
    cairo_fill(cr);
    PathEllipse(cr, p.X - r * 0.25, p.Y - r * 0.25, r * 0.6, r * 0.5);
    SetColour(cr, dustLight);
    cairo_fill(cr);
  }
}

// Set 13: a pale whirlwind spinning on the cell, a turn every four pictures; pictures 1..9
// join into one loop (the charging wind shows 1..8 in every cell), 10..12 blow apart.
void PaintWhirlwind(cairo_t* cr, int picture, SpellRandom& random) {
  const double apart = picture > 9 ? (picture - 9) / 3.0 : 0.0;
  const double alpha = 1.0 - 0.8 * apart;
  const double turn = 2 * M_PI * ((picture - 1) % 4) / 4.0;
  PaintLight(cr, {0, -2}, 36 + 14 * apart, 0.4, Dust, Dust, 0.45 * alpha);
  for (int band = 0; band < 12; ++band) {
    const double t = band / 11.0;  // 0 at the ground, 1 at the top
    const double y = -4 - t * 96 - 18 * apart * t;
    const double rx = (8 + 38 * std::pow(t, 1.5)) * (1 + 0.5 * apart);
    const double sway = 5 * std::sin(turn + t * 3);
    const double start = turn * 2 + band * 0.9;
    // In short pieces, dimmer where the band passes behind.
    for (int piece = 0; piece < 4; ++piece) {
      const double a0 = start + piece * 0.95, a1 = a0 + 0.97;
      cairo_save(cr);
      cairo_translate(cr, sway, y);
      cairo_scale(cr, rx, rx * 0.3);
      cairo_new_sub_path(cr);
      cairo_arc(cr, 0, 0, 1, a0, a1);
      cairo_restore(cr);
      const double front = std::sin(a0 + 0.5) > 0 ? 1.0 : 0.4;
      StrokeLight(cr, WindGlow, WindCore, 1.2 + 1.2 * t, alpha * front * (0.3 + 0.5 * piece / 3));
    }
  }
  // Leaves caught in the wind.
  Prng leaves = random.Set;
  const Rgb leaf[2] = {{120, 190, 90}, {200, 220, 120}};
  for (int k = 0; k < 6; ++k) {
    const double h = NextRange(leaves, 0.15, 0.9), phase = NextRange(leaves, 0, 2 * M_PI);
    const double a = phase + turn * 2;
    const double rx = (8 + 38 * std::pow(h, 1.5)) * (1 + 1.2 * apart) + 4;
    const SpellPoint p{std::cos(a) * rx, -4 - h * 96 + std::sin(a) * rx * 0.3 - 18 * apart};
    cairo_save(cr);
    cairo_translate(cr, p.X, p.Y);
    cairo_rotate(cr, a * 1.7);
    PathEllipse(cr, 0, 0, 3.2, 1.5);
    cairo_restore(cr);
    SetColour(cr, leaf[k % 2], alpha);
    cairo_fill(cr);
  }
}

// Set 15: a taiji fire circle on the ground round the hero, as wide as the five-by-five cells
// it burns: the rim kindles, the taiji turns in the middle with the trigram ring turning
// against it, flames stand up all round the rim and sink back at the end (the next wave's
// first pictures overlap this one's last).
void PaintTaijiFire(cairo_t* cr, int picture, SpellRandom& random) {
  const double R = 112;
  const double kindle = std::min(1.0, picture / 2.5);
  const double fade = picture >= 10 ? (13 - picture) / 4.0 : 1.0;
  const double strength = kindle * fade;
  const double turn = picture * M_PI / 6;
  PaintLight(cr, {0, 0}, R * 1.08, GroundDepth, FireOrange, FireDeep, 0.3 * strength);
  // The rim: two flames chasing round it until they meet.
  const double sweep = picture == 1 ? 0.55 * M_PI : M_PI;
  for (int half = 0; half < 2; ++half) {
    cairo_save(cr);
    cairo_scale(cr, 1.0, GroundDepth);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, R, half * M_PI, half * M_PI + sweep);
    cairo_restore(cr);
    StrokeLight(cr, FireOrange, FireGold, 2.6, strength);
  }
  // The trigram ring, turning the other way.
  for (int k = 0; k < 8; ++k) {
    const double a = -turn * 0.5 + k * M_PI / 4;
    for (int bar = 0; bar < 3; ++bar) {
      const double r = R * 0.56 + bar * 5;
      cairo_save(cr);
      cairo_scale(cr, 1.0, GroundDepth);
      cairo_new_sub_path(cr);
      cairo_arc(cr, 0, 0, r, a - 0.16, a + 0.16);
      cairo_restore(cr);
      StrokeLight(cr, FireOrange, FireGold, 1.3, 0.8 * strength);
    }
  }
  PaintGroundRing(cr, {0, 0}, R * 0.5, 1.2, FireOrange, FireGold, 0.7 * strength);
  // The taiji, lying on the ground and turning.
  const double r = 34;
  cairo_save(cr);
  cairo_scale(cr, 1.0, GroundDepth);
  cairo_rotate(cr, turn);
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  cairo_arc(cr, 0, 0, r, M_PI / 2, 3 * M_PI / 2);
  cairo_arc(cr, 0, -r / 2, r / 2, 3 * M_PI / 2, M_PI / 2);
  cairo_arc_negative(cr, 0, r / 2, r / 2, 3 * M_PI / 2, M_PI / 2);
  cairo_close_path(cr);
  SetColour(cr, FireGold, 0.75 * strength);
  cairo_fill(cr);
  cairo_arc(cr, 0, 0, r, -M_PI / 2, M_PI / 2);
  cairo_arc(cr, 0, r / 2, r / 2, M_PI / 2, 3 * M_PI / 2);
  cairo_arc_negative(cr, 0, -r / 2, r / 2, M_PI / 2, 3 * M_PI / 2);
  cairo_close_path(cr);
  SetColour(cr, FireDeep, 0.7 * strength);
  cairo_fill(cr);
  cairo_arc(cr, 0, -r / 2, r * 0.14, 0, 2 * M_PI);
  SetColour(cr, FireDeep, 0.8 * strength);
  cairo_fill(cr);
  cairo_arc(cr, 0, r / 2, r * 0.14, 0, 2 * M_PI);
  SetColour(cr, FireGold, 0.9 * strength);
  cairo_fill(cr);
  cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
  SetColour(cr, FireGold, 0.8 * strength);
  cairo_set_line_width(cr, 2.0);
  cairo_stroke(cr);
  cairo_restore(cr);
  // Flames round the rim, flickering from picture to picture.
  Prng& prng = random.Picture;
  constexpr int tongues = 30;
  for (int k = 0; k < tongues; ++k) {
    const double a = 2 * M_PI * (k + 0.5 * (picture % 2)) / tongues;
    const SpellPoint base{std::cos(a) * R, std::sin(a) * R * GroundDepth};
    const double height = NextRange(prng, 22, 44) * (0.35 + 0.65 * kindle) * (0.3 + 0.7 * fade);
    PaintFlame(cr, base, {0, -1}, height, NextRange(prng, 6, 8.5), NextRange(prng, -6, 6),
               0.9 * std::min(1.0, kindle + 0.3) * fade);
  }
  for (int e = 0; e < 10; ++e) {
    const double a = NextRange(prng, 0, 2 * M_PI);
    PaintSparkle(cr, {std::cos(a) * R, std::sin(a) * R * GroundDepth - NextRange(prng, 20, 50)},
                 NextRange(prng, 1.5, 3), a, FireGold, 0.8 * strength);
  }
}
