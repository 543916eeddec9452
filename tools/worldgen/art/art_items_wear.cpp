// art_items_wear: the icons of what the hero wears: helmets, crowns and hats, necklaces,
// armour and robes, bracelets, rings, boots and belts.
#include "art/art_items_kit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <string>

namespace item_icons {

// ---- Head, neck, body ----------------------------------------------------------------------

void PaintHelmet(cairo_t* cr, const Dress& d) {
  // Dome and cheek guards, the face left open.
  cairo_move_to(cr, 5, 17);
  // Moving to (5,17) first puts the pen on the arc's start, so no stray segment is drawn. The arc
  // runs from π to 2π and passes the top at 3π/2 because cairo's y axis points down, so the dome
  // peaks at y = 7.
  cairo_arc(cr, 15, 17, 10, M_PI, 2 * M_PI);
  cairo_line_to(cr, 25, 23);
  cairo_curve_to(cr, 25, 25, 23, 26, 21, 26);
  // The outline climbs back up the inner edge of the cheek guard and runs across at y = 20, so the
  // face area between x = 10 and x = 20 is left open below that line.
  cairo_line_to(cr, 20, 20);
  cairo_line_to(cr, 10, 20);
  cairo_line_to(cr, 9, 26);
  cairo_curve_to(cr, 7, 26, 5, 25, 5, 23);
  cairo_close_path(cr);
  // The shading box runs from y = 7, the dome's top (17 − 10), down to the cheek guards' lower
  // ends at y = 26.
  FillTones(cr, d.Metal, 6, 7, 24, 26);
  cairo_move_to(cr, 15, 8);
  cairo_line_to(cr, 15, 15.5);
  StrokeIn(cr, d.Metal.Light, 1.4);
  // A short arc of radius 7.5 from 1.1π to 1.4π sits on the upper left of the dome, the side that
  // faces the light.
  cairo_arc(cr, 15, 17, 7.5, M_PI * 1.1, M_PI * 1.4);
  StrokeIn(cr, White, 1.0, 0.7);
  // The brow band is 21 wide from x = 4.5, half a unit past each side of the dome.
  cairo_rectangle(cr, 4.5, 16, 21, 3);
  FillTones(cr, d.Fittings, 4.5, 16, 25.5, 19);
  // The plume is the band's or set's colour.
  PathEllipse(cr, 15, 5, 2.8, 2.4);
  FillTones(cr, d.Gem, 12, 3, 18, 7);
  // Only bands 2 and up get a stone on the brow. Band 0 and band 1 show only the plume.
  if (d.Band >= 2) PaintGem(cr, 15, 13.5, 1.6, d.Gem);
}

// A Taoist's crown: a lotus-peaked cap held by a pin through it.
void PaintCrown(cairo_t* cr, const Dress& d) {
  // The cap rises from a flat base at y = 23 to a single peak at (15,6), with a curved shoulder on
  // each side.
  cairo_move_to(cr, 8, 23);
  cairo_line_to(cr, 8, 15);
  cairo_curve_to(cr, 9, 12, 12, 11, 13, 10);
  cairo_line_to(cr, 15, 6);
  cairo_line_to(cr, 17, 10);
  cairo_curve_to(cr, 18, 11, 21, 12, 22, 15);
  cairo_line_to(cr, 22, 23);
  cairo_close_path(cr);
  FillTones(cr, d.Metal, 8, 6, 22, 23);
  cairo_move_to(cr, 10.5, 22);
  cairo_line_to(cr, 10.5, 15.5);
  cairo_line_to(cr, 15, 9.5);
  StrokeIn(cr, d.Metal.Light, 1.0);
  cairo_rectangle(cr, 8, 20, 14, 3);
  FillTones(cr, d.Fittings, 8, 20, 22, 23);
  // The pin is one line through the whole cap, sticking out 4.5 units on each side. A stone caps
  // each end, and a slightly larger one sits where the pin crosses the middle.
  cairo_move_to(cr, 3.5, 16.5);
  cairo_line_to(cr, 26.5, 16.5);
  StrokeIn(cr, d.Fittings.Mid, 1.5);
  PaintGem(cr, 3.5, 16.5, 1.6, d.Gem);
  PaintGem(cr, 26.5, 16.5, 1.6, d.Gem);
  PaintGem(cr, 15, 16.5, 2.0, d.Gem);
}

// A soft scholar's cap with a knot and two ribbons behind.
void PaintHeadband(cairo_t* cr, const Dress& d, const ItemLook& item) {
  // The ribbons are drawn before the cap so the cap covers their roots at (20,19). They end at
  // (24,27) and (27,27), and each curve's last control point sits 3 units left of its own end.
  for (double end : {24.0, 27.0}) {
    cairo_move_to(cr, 20, 19);
    cairo_curve_to(cr, 24, 20, end - 3, 24, end, 27);
    StrokeIn(cr, d.Cloth.Dark, 2.0);
  }
  cairo_move_to(cr, 6, 21);
  cairo_curve_to(cr, 5, 12, 9, 7, 15, 7);
  cairo_curve_to(cr, 21, 7, 25, 12, 24, 21);
  cairo_close_path(cr);
  FillTones(cr, d.Cloth, 6, 7, 24, 21);
  cairo_move_to(cr, 15, 8);
  cairo_curve_to(cr, 13, 12, 13, 16, 15, 19);
  StrokeIn(cr, d.Cloth.Dark, 0.9);
  PathRoundedRect(cr, 5.5, 18, 19, 4, 1.5);
  FillTones(cr, d.Fittings, 5.5, 18, 24.5, 22);
  // Names containing 星 add three dots in the fittings' light tone. Any other name leaves the cap
  // plain.
  if (Has(item.Name, "星"))
    for (auto [x, y] : {std::pair{10.5, 12.5}, {19.5, 11.5}, {17, 15.5}}) {
      PathEllipse(cr, x, y, 1.1, 1.1);
      FillIn(cr, d.Fittings.Light);
    }
  PaintGem(cr, 15, 20, 1.5, d.Gem);
}

void PaintStrawHat(cairo_t* cr) {
  // The chin cord is stroked first, so the hat drawn next covers its ends.
  cairo_move_to(cr, 9, 20);
  cairo_curve_to(cr, 10, 24, 20, 24, 21, 20);
  StrokeIn(cr, Grip.Mid, 1.2);
  cairo_move_to(cr, 15, 5);
  cairo_curve_to(cr, 19, 9, 24, 15, 28, 19);
  cairo_curve_to(cr, 22, 22, 8, 22, 2, 19);
  cairo_curve_to(cr, 6, 15, 11, 9, 15, 5);
  cairo_close_path(cr);
  FillTones(cr, Straw, 4, 5, 24, 22);
  // The five ribs fan out from the apex to the brim. They stay one path and are stroked together
  // by the single StrokeIn after the loop.
  for (double x : {6.0, 10.5, 15.0, 19.5, 24.0}) {  // the weave's ribs
    cairo_move_to(cr, 15, 5.5);
    cairo_line_to(cr, x, 20.5);
  }
  StrokeIn(cr, Straw.Dark, 0.6);
  cairo_move_to(cr, 3.5, 18.8);
  cairo_curve_to(cr, 9, 21.2, 21, 21.2, 26.5, 18.8);
  StrokeIn(cr, Straw.Dark, 1.0);
  PathEllipse(cr, 15, 5.5, 1.3, 1.1);
  FillIn(cr, Straw.Dark);
}

// Points evenly round an ellipse, skipping a gap at the top where the clasp is.
template <typename Paint>
void AroundLoop(double cx, double cy, double rx, double ry, int count, double gap, Paint paint) {
  // Angle −π/2 is the top in cairo's y-down space. The points start gap radians past the top and
  // cover 2π − 2·gap, and dividing by count − 1 puts the first and last point exactly on the two
  // ends of that span.
  const double from = -M_PI / 2 + gap, span = 2 * M_PI - 2 * gap;
  for (int i = 0; i < count; ++i) {
    const double a = from + span * i / (count - 1);
    paint(cx + rx * std::cos(a), cy + ry * std::sin(a), i);
  }
}

void PaintNecklace(cairo_t* cr, const Dress& d, const ItemLook& item) {
  // 22 beads with a gap of 0.35 are spaced (2π − 0.7) / 21 ≈ 0.266 rad apart. Even and odd indices
  // alternate between light and mid metal.
  AroundLoop(15, 11, 10, 8.5, 22, 0.35, [&](double x, double y, int i) {
    PathEllipse(cr, x, y, 1.3, 1.3);
    FillIn(cr, i % 2 == 0 ? d.Metal.Light : d.Metal.Mid);
  });
  // The name checks run in order and the first match wins. A name holding both 牙 and 锁 therefore
  // gets the fang.
  if (Has(item.Name, "牙")) {  // a fang on a cord
    cairo_move_to(cr, 10.5, 18);
    cairo_curve_to(cr, 13, 16.5, 18, 16.5, 19.5, 18);
    cairo_curve_to(cr, 19.5, 22, 18, 25.5, 12.5, 27.5);
    cairo_curve_to(cr, 14.5, 24.5, 13, 21, 10.5, 18);
    cairo_close_path(cr);
    FillTones(cr, Bone, 10.5, 16.5, 19.5, 27.5);
    cairo_move_to(cr, 11, 18);
    cairo_line_to(cr, 19, 18);
    // This cord across the fang's top edge is drawn after the fill, so it lies over the ivory.
    StrokeIn(cr, d.Fittings.Mid, 1.6);
  } else if (Has(item.Name, "锁")) {  // a longevity lock
    cairo_move_to(cr, 9.5, 19);
    cairo_line_to(cr, 20.5, 19);
    cairo_curve_to(cr, 21, 24, 18, 27, 15, 27);
    cairo_curve_to(cr, 12, 27, 9, 24, 9.5, 19);
    cairo_close_path(cr);
    FillTones(cr, d.Fittings, 9, 19, 21, 27);
    PaintGem(cr, 15, 22.5, 1.6, d.Gem);
  } else if (Has(item.Name, "璎珞")) {  // strings of stones under a plate
    for (double x : {10.0, 15.0, 20.0}) {
      cairo_move_to(cr, x, 19);
      // The middle string is longer than the outer two: it ends at 24 instead of 22, and its stone
      // sits one unit lower. The exact == test works because x comes straight from the literal
      // list.
      cairo_line_to(cr, x, x == 15 ? 24 : 22);
      StrokeIn(cr, d.Fittings.Mid, 1.0);
      PaintGem(cr, x, x == 15 ? 25 : 23, 1.8, d.Gem);
    }
    PaintGem(cr, 15, 19.5, 2.4, d.Fittings);
  } else {  // a medallion holding the stone
    PathEllipse(cr, 15, 21.5, 4, 4);
    FillTones(cr, d.Fittings, 11, 17.5, 19, 25.5);
    PaintGem(cr, 15, 21.5, 2.4, d.Gem);
  }
}

// Prayer beads: a loop of large beads with a guru bead and tassel at the bottom.
void PaintBeads(cairo_t* cr, const Dress& d) {
  // Band 0 beads are plain wood. Every higher band takes the dress's stone tones.
  const Tones& bead = d.Band == 0 ? LightWood : d.Gem;
  // The three tassel strands share one path from the knot at (15,22) and are drawn before the
  // loop, so the guru bead covers their top.
  for (double x : {13.5, 15.0, 16.5}) {
    cairo_move_to(cr, 15, 22);
    cairo_line_to(cr, x, 27.5);
  }
  StrokeIn(cr, d.Gem.Dark, 1.0);
  // With gap 0 the span is a full turn. Indices 0 and 14 both land on the top point, and index 7
  // lands at −π/2 + π = π/2, the bottom point (15,20), which is why that bead is skipped for the
  // guru bead at (15,20.5).
  AroundLoop(15, 12, 9.5, 8, 15, 0.0, [&](double x, double y, int i) {
    if (i == 7) return;  // the guru bead's place
    FillCelEllipse(cr, x, y, 2.0, 2.0, bead, 0);
  });
  FillCelEllipse(cr, 15, 20.5, 2.6, 2.6, d.Fittings, 0);
}

// A stone on a cord: a teardrop, or a yin-yang or a crescent moon when the name says so.
void PaintPendant(cairo_t* cr, const Dress& d, const ItemLook& item) {
  cairo_move_to(cr, 8, 3);
  cairo_curve_to(cr, 9, 9, 12, 12, 15, 12);
  cairo_curve_to(cr, 18, 12, 21, 9, 22, 3);
  StrokeIn(cr, Grip.Mid, 1.2);
  cairo_rectangle(cr, 13.5, 11, 3, 3);
  FillIn(cr, d.Fittings.Mid);
  // The yin-yang check comes before the moon check, and both return early, so a matching name
  // never draws the teardrop.
  if (Has(item.Name, "太极")) {
    PaintYinYang(cr, 15, 19.5, 5.5, 1.1);
    return;
  }
  if (Has(item.Name, "月")) {
    // The even-odd clip keeps the big disc minus its overlap with the offset circle, leaving a
    // crescent. cairo_restore removes that clip and resets the fill rule before returning.
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    PathEllipse(cr, 15, 19.5, 6, 6);
    PathEllipse(cr, 18, 17.5, 4.8, 4.8);
    cairo_clip(cr);
    PathEllipse(cr, 15, 19.5, 6, 6);
    FillTones(cr, d.Gem, 9, 14, 21, 26);
    cairo_restore(cr);
    return;
  }
  // The teardrop starts at its tip (15,13.5) and curves down to (21,21.5). The arc from 0 to π
  // then sweeps through the bottom to (9,21.5), and the last curve climbs back to the tip.
  cairo_move_to(cr, 15, 13.5);
  cairo_curve_to(cr, 18, 17, 21, 19, 21, 21.5);
  cairo_arc(cr, 15, 21.5, 6, 0, M_PI);
  cairo_curve_to(cr, 9, 19, 12, 17, 15, 13.5);
  cairo_close_path(cr);
  FillTones(cr, d.Gem, 9, 14, 21, 27.5);
  // A light oval and a smaller white glint on the upper left give the stone its shine.
  PathEllipse(cr, 13, 20, 1.6, 2.4);
  FillIn(cr, d.Gem.Light);
  PathEllipse(cr, 12.5, 19.5, 0.8, 1.0);
  FillIn(cr, White);
}

void PaintArmour(cairo_t* cr, const Dress& d) {
  // The dip at (15,10) between the two shoulder points forms the neck opening.
  cairo_move_to(cr, 8, 8);
  cairo_line_to(cr, 12, 7);
  cairo_line_to(cr, 15, 10);
  cairo_line_to(cr, 18, 7);
  cairo_line_to(cr, 22, 8);
  cairo_line_to(cr, 23, 15);
  cairo_line_to(cr, 22.5, 26);
  cairo_line_to(cr, 7.5, 26);
  cairo_line_to(cr, 7, 15);
  cairo_close_path(cr);
  FillTones(cr, d.Metal, 7, 7, 23, 26);
  // Rows of scales or lamellae.
  for (double y = 12.5; y < 20; y += 2.5)
    for (double x = 8.5; x < 22; x += 3) {
      cairo_arc(cr, x + 1.5, y, 1.5, 0, M_PI);
      StrokeIn(cr, d.Metal.Dark, 0.7);
    }
  // Band 3 and up adds two mirror discs, drawn with PaintGem in the metal's own tones.
  if (d.Band >= 3)  // the polished mirrors of a fine cuirass
    for (double x : {11.5, 18.5}) PaintGem(cr, x, 13, 2.3, d.Metal);
  // The shoulder guards come after the scales, so they overlap the body's top corners.
  for (double x : {6.0, 24.0}) {  // shoulder guards
    PathEllipse(cr, x, 10, 3.5, 3);
    FillTones(cr, d.Fittings, x - 3.5, 7, x + 3.5, 13);
  }
  cairo_rectangle(cr, 7.5, 20, 15, 2.6);
  FillTones(cr, Grip, 7.5, 20, 22.5, 22.6);
  // The buckle is centred on the belt, which runs from y = 20 to 22.6. It shows the stone from
  // band 2 up and the fittings below that.
  PaintGem(cr, 15, 21.3, 1.7, d.Band >= 2 ? d.Gem : d.Fittings);
  cairo_move_to(cr, 15, 22.6);
  cairo_line_to(cr, 15, 26);
  StrokeIn(cr, d.Metal.Dark, 0.8);
}

// A robe laid out flat: sleeves spread, crossed collar, sash; Taoist robes carry the
// yin-yang, wizards' robes stars.
void PaintRobe(cairo_t* cr, const Dress& d, const ItemLook& item) {
  cairo_move_to(cr, 2.5, 10);
  cairo_line_to(cr, 10, 5.5);
  cairo_line_to(cr, 15, 8);
  cairo_line_to(cr, 20, 5.5);
  cairo_line_to(cr, 27.5, 10);
  cairo_line_to(cr, 27.5, 16);
  cairo_line_to(cr, 22, 16);
  cairo_line_to(cr, 23.5, 27);
  cairo_line_to(cr, 6.5, 27);
  cairo_line_to(cr, 8, 16);
  cairo_line_to(cr, 2.5, 16);
  cairo_close_path(cr);
  FillTones(cr, d.Cloth, 3, 5, 27, 27);
  // Band 0 trims cuffs, collar and hem in hemp. Every higher band uses the fittings.
  const Tones& trim = d.Band == 0 ? Hemp : d.Fittings;
  for (double x : {2.5, 25.5}) {  // cuffs
    cairo_rectangle(cr, x, 10.5, 2, 5.5);
    FillIn(cr, trim.Mid);
  }
  // Two lapel strokes cross just below the neck. Their collar ends, at x = 10 and x = 20, sit at
  // the neckline points.
  cairo_move_to(cr, 10, 6);
  cairo_line_to(cr, 16.5, 14.5);
  cairo_move_to(cr, 20, 6);
  cairo_line_to(cr, 14, 12);
  StrokeIn(cr, trim.Light, 1.6);
  cairo_move_to(cr, 8.5, 16);
  cairo_line_to(cr, 8.5, 26);
  StrokeIn(cr, d.Cloth.Dark, 0.8);
  cairo_rectangle(cr, 7.8, 16, 14.4, 2.8);
  // The sash is plain grip tones at band 0 and the stone's tones above that.
  FillTones(cr, d.Band == 0 ? Grip : d.Gem, 8, 16, 22, 19);
  cairo_rectangle(cr, 6.8, 25.3, 16.4, 1.7);
  FillIn(cr, trim.Mid);
  // Only names containing 道袍 or 法衣 get a motif. Any other robe stays plain.
  if (Has(item.Name, "道袍")) {
    PaintYinYang(cr, 15, 22, 2.6, 0.6);
  } else if (Has(item.Name, "法衣")) {
    for (auto [x, y] : {std::pair{11.5, 22.0}, {18.5, 21.0}, {15.0, 24.0}}) {
      PathEllipse(cr, x, y, 1.0, 1.0);
      FillIn(cr, d.Fittings.Light);
    }
  }
}

// ---- Hands, feet, waist --------------------------------------------------------------------

// A band seen at a slant: the outer ellipse less the inner one.
void PathBand(cairo_t* cr, double cx, double cy, double rx, double ry, double thick) {
  // The even-odd rule is left set when this returns. Each caller switches back to
  // CAIRO_FILL_RULE_WINDING after its fill.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  PathEllipse(cr, cx, cy, rx, ry);
  // The hole is raised by 0.3·thick and shortened by 0.9·thick, so the band reads thicker at the
  // bottom. For the bracelet the outer ellipse spans y 8 to 23 and the hole y 9.92 to 19.16,
  // giving 1.92 at the top and 3.84 at the bottom.
  PathEllipse(cr, cx, cy - thick * 0.3, rx - thick, ry - thick * 0.9);
}

void PaintBracelet(cairo_t* cr, const Dress& d) {
  PathBand(cr, 15, 15.5, 11.5, 7.5, 3.2);
  // The two numbers are the outer ellipse's top and bottom (15.5 ∓ 7.5). The ring and the belt
  // follow the same rule.
  SetMetalGradient(cr, 8, 23, d.Metal);
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_arc(cr, 15, 15.5, 10.2, M_PI * 1.1, M_PI * 1.5);
  StrokeIn(cr, White, 1.0, 0.75);
  for (double x : {9.0, 21.0}) PaintGem(cr, x, 21, 1.3, d.Fittings);
  PaintGem(cr, 15, 22.3, 2.6, d.Gem);
}

// A cuff round the forearm: a short tube with straps and a boss.
void PaintWristguard(cairo_t* cr, const Dress& d) {
  cairo_move_to(cr, 7, 8);
  cairo_line_to(cr, 6, 22);
  cairo_curve_to(cr, 6, 27, 24, 27, 24, 22);
  cairo_line_to(cr, 23, 8);
  cairo_close_path(cr);
  FillTones(cr, d.Metal, 6, 6, 24, 26);
  // A lit ellipse and a darker one inside it form the open top of the tube.
  PathEllipse(cr, 15, 8, 8, 2.8);
  FillIn(cr, d.Metal.Light);
  PathEllipse(cr, 15, 8.4, 6.4, 1.8);
  FillIn(cr, d.Metal.Dark);
  for (double y : {13.0, 19.0}) {
    cairo_move_to(cr, 6.6, y);
    cairo_curve_to(cr, 9, y + 3.2, 21, y + 3.2, 23.4, y);
    // The straps are metal fittings from band 3 up and plain grip below that.
    StrokeIn(cr, d.Band >= 3 ? d.Fittings.Mid : Grip.Mid, 1.8);
  }
  cairo_move_to(cr, 15, 12.5);
  cairo_line_to(cr, 18.5, 16.5);
  cairo_line_to(cr, 15, 20.5);
  cairo_line_to(cr, 11.5, 16.5);
  cairo_close_path(cr);
  FillTones(cr, d.Fittings, 11.5, 12.5, 18.5, 20.5);
  if (d.Band >= 2) PaintGem(cr, 15, 16.5, 1.5, d.Gem);
}

// A ring: the band, and on it a stone from band 7 up (a plain signet below).
void PaintRing(cairo_t* cr, const Dress& d) {
  PathBand(cr, 15, 19, 9, 6.5, 2.6);
  SetMetalGradient(cr, 12.5, 25.5, d.Metal);
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_arc(cr, 15, 19, 8, M_PI * 1.05, M_PI * 1.45);
  StrokeIn(cr, White, 0.9, 0.7);
  // Band 0 gets a flat signet plate and returns. Every other band gets a setting and a stone.
  if (d.Band == 0) {
    PathRoundedRect(cr, 10.5, 10, 9, 5.5, 1.5);
    FillTones(cr, d.Metal, 10.5, 10, 19.5, 15.5);
    PathEllipse(cr, 15, 12.7, 2, 1.6);
    FillIn(cr, d.Metal.Dark);
    return;
  }
  // The setting is a trapezoid that narrows upward, from x 10–20 down to x 12–18. It holds the
  // stone drawn above it at y = 9.5.
  cairo_move_to(cr, 10, 14);
  cairo_line_to(cr, 20, 14);
  cairo_line_to(cr, 18, 10);
  cairo_line_to(cr, 12, 10);
  cairo_close_path(cr);
  FillTones(cr, d.Fittings, 10, 10, 20, 14);
  PaintGem(cr, 15, 9.5, 4.3, d.Gem);
}

// A riding boot in profile, toe to the left; winged from band 30 up.
void PaintBoots(cairo_t* cr, const Dress& d) {
  // The nested conditional groups to the right: band 0 is straw, band 1 metal, and band 2 and up
  // cloth.
  const Tones& body = d.Band == 0 ? Straw : d.Band >= 2 ? d.Cloth : d.Metal;
  cairo_move_to(cr, 12.5, 3.5);
  cairo_line_to(cr, 23, 3.5);
  cairo_line_to(cr, 24, 20);
  cairo_line_to(cr, 24.5, 26);
  cairo_line_to(cr, 5, 26);
  cairo_curve_to(cr, 2.5, 26, 2.5, 21, 4.5, 20.5);
  cairo_curve_to(cr, 8, 20, 12, 19, 13, 16);
  cairo_close_path(cr);
  FillTones(cr, body, 4, 4, 24, 26);
  cairo_rectangle(cr, 3.5, 24.5, 21, 2);
  FillIn(cr, Grip.Dark);
  PathRoundedRect(cr, 12, 3, 11.8, 3.5, 1.2);
  FillTones(cr, d.Band == 0 ? Hemp : d.Fittings, 12, 3, 24, 6.5);
  cairo_move_to(cr, 20.5, 8);
  cairo_line_to(cr, 21.5, 22);
  StrokeIn(cr, body.Light, 1.0);
  // Band 4 and up adds three feathers. Each is drawn after the one above it, so it lies over that
  // one's lower edge, and only the first is in the light tone.
  if (d.Band >= 4) {  // a wing at the ankle
    for (int i = 0; i < 3; ++i) {
      cairo_move_to(cr, 18, 14 + i * 2.4);
      cairo_curve_to(cr, 22, 12 + i * 2.4, 25, 10 + i * 2.2, 27.5, 9 + i * 2.5);
      cairo_curve_to(cr, 25, 13 + i * 2.2, 22, 15 + i * 2.4, 18, 15.8 + i * 2.4);
      cairo_close_path(cr);
      FillIn(cr, i == 0 ? d.Gem.Light : d.Gem.Mid);
    }
  }
}

// A belt coiled flat, its buckle in front and the tongue hanging.
void PaintBelt(cairo_t* cr, const Dress& d, const ItemLook& item) {
  // 布 is checked first and means hemp even at band 0. Otherwise band 0 or 皮 means leather, and
  // anything else means grip.
  const Tones& strap = Has(item.Name, "布")                  ? Hemp
                       : d.Band == 0 || Has(item.Name, "皮") ? Leather
                                                             : Grip;
  // The hanging tongue is stroked first, so the strap's band covers its root.
  cairo_move_to(cr, 18, 21);
  cairo_curve_to(cr, 19, 24, 21, 26, 23, 27.5);
  StrokeIn(cr, strap.Dark, 2.4);
  PathBand(cr, 15, 14.5, 13, 7.5, 2.8);
  SetMetalGradient(cr, 7, 22, strap);
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  if (d.Band >= 2)  // plaques along the strap
    AroundLoop(15, 14.2, 11.6, 6.3, 7, 0.9, [&](double x, double y, int) {
      PathRoundedRect(cr, x - 1.3, y - 1.1, 2.6, 2.2, 0.6);
      FillIn(cr, d.Fittings.Light);
    });
  PathRoundedRect(cr, 10, 18, 10, 6.5, 1.8);
  FillTones(cr, d.Band == 0 ? Bronze : d.Fittings, 10, 18, 20, 24.5);
  // Band 1 and up sets a stone in the buckle. Band 0 gets only an outlined bronze frame.
  if (d.Band >= 1)
    PaintGem(cr, 15, 21.2, 1.8, d.Gem);
  else {
    PathRoundedRect(cr, 12, 19.8, 6, 3, 1);
    StrokeIn(cr, Bronze.Dark, 0.9);
  }
}

}  // namespace item_icons
