// art_items_weapons: the weapon icons: swords, sabres and daggers, staffs and fans.
#include "art/art_items_kit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <string>

namespace item_icons {

// Weapons are laid along the diagonal, hilt at the lower left, point at the upper right; in
// this frame +x runs to the point and -y faces the light.
void EnterWeaponFrame(cairo_t* cr) {
  cairo_translate(cr, 15, 15);
  cairo_rotate(cr, -M_PI / 4);
}

// Grip, guard and pommel shared by sword and sabre; the guard sits at x = guard.
void PaintHilt(cairo_t* cr, const Dress& d, double guard, double guardHalf, bool ringPommel) {
  cairo_rectangle(cr, guard - 7, -1.4, 7, 2.8);
  FillTones(cr, Grip, 0, -1.4, 0, 1.4);
  for (double x = guard - 6; x < guard - 0.5; x += 1.6) {
    cairo_move_to(cr, x, -1.4);
    cairo_line_to(cr, x + 1, 1.4);
  }
  StrokeIn(cr, Grip.Light, 0.6);
  PathRoundedRect(cr, guard - 1.3, -guardHalf, 2.6, guardHalf * 2, 1.2);
  FillTones(cr, d.Fittings, guard - 1.3, -guardHalf, guard + 1.3, guardHalf);
  if (ringPommel) {
    cairo_arc(cr, guard - 9, 0, 2.2, 0, 2 * M_PI);
    StrokeIn(cr, d.Fittings.Mid, 1.5);
  } else {
    PathEllipse(cr, guard - 8, 0, 1.9, 1.9);
    FillTones(cr, d.Fittings, guard - 10, -2, guard - 6, 2);
  }
  if (d.Band >= 2) PaintGem(cr, guard, 0, 1.2, d.Gem);
}

void PaintSword(cairo_t* cr, const Dress& d) {
  EnterWeaponFrame(cr);
  const double guard = -5;
  cairo_move_to(cr, guard, -2);
  cairo_line_to(cr, 11, -2);
  cairo_line_to(cr, 15.5, 0);
  cairo_line_to(cr, 11, 2);
  cairo_line_to(cr, guard, 2);
  cairo_close_path(cr);
  FillIn(cr, d.Metal.Mid);
  // The lit half of a ridged blade.
  cairo_move_to(cr, guard, -2);
  cairo_line_to(cr, 11, -2);
  cairo_line_to(cr, 15.5, 0);
  cairo_line_to(cr, guard, 0);
  cairo_close_path(cr);
  FillIn(cr, d.Metal.Light);
  cairo_move_to(cr, guard, 1.4);
  cairo_line_to(cr, 11, 1.4);
  StrokeIn(cr, d.Metal.Dark, 0.8);
  PaintHilt(cr, d, guard, 4.5, false);
}

// A broad single-edged blade whose point sweeps back toward the spine; `scale` shortens it
// into a dagger.
void PaintSabre(cairo_t* cr, const Dress& d, double scale) {
  EnterWeaponFrame(cr);
  cairo_scale(cr, scale, scale);
  const double guard = -4;
  cairo_move_to(cr, guard, -2.2);
  cairo_line_to(cr, 9, -2.4);
  cairo_curve_to(cr, 12, -2.5, 14.5, -3.2, 15.8, -3.6);
  cairo_curve_to(cr, 14.5, 0.5, 10, 3.9, 3, 3.7);
  cairo_line_to(cr, guard, 2.8);
  cairo_close_path(cr);
  FillTones(cr, d.Metal, 0, -3, 0, 4);
  cairo_move_to(cr, guard, -1.5);
  cairo_line_to(cr, 10, -1.7);
  StrokeIn(cr, d.Metal.Light, 1.2);
  cairo_move_to(cr, guard + 1, 2.4);
  cairo_curve_to(cr, 4, 3, 10, 2.6, 14, -1.2);
  StrokeIn(cr, d.Metal.Dark, 0.7);
  PaintHilt(cr, d, guard, 3.6, true);
}

void PaintStaff(cairo_t* cr, const Dress& d, const ItemLook& item) {
  const bool bamboo = Has(item.Name, "竹");
  const Tones& shaft = d.Band <= 2 || bamboo ? d.Metal : d.Fittings;
  cairo_save(cr);
  EnterWeaponFrame(cr);
  cairo_rectangle(cr, -15, -1.2, 23, 2.4);
  FillTones(cr, shaft, 0, -1.2, 0, 1.2);
  if (bamboo)
    for (double x = -12; x < 8; x += 5) {
      cairo_move_to(cr, x, -1.2);
      cairo_line_to(cr, x, 1.2);
      StrokeIn(cr, shaft.Dark, 0.9);
    }
  else
    for (double x : {-15.0, -4.0}) {  // bindings of the grip
      cairo_rectangle(cr, x, -1.5, 1.6, 3);
      FillIn(cr, d.Fittings.Dark);
    }
  cairo_restore(cr);
  if (bamboo) {  // a plain crook
    cairo_arc(cr, 21.5, 8.5, 3, M_PI * 0.9, M_PI * 2.4);
    StrokeIn(cr, shaft.Mid, 2.2);
    return;
  }
  // An orb held in a claw of the head's metal.
  cairo_arc(cr, 22, 8, 4.6, M_PI * 0.55, M_PI * 1.95);
  StrokeIn(cr, d.Metal.Mid, 1.6);
  cairo_arc(cr, 22, 8, 4.6, M_PI * 1.0, M_PI * 1.5);
  StrokeIn(cr, d.Metal.Light, 0.9);
  PaintGem(cr, 22, 8, 3.2, d.Gem);
}

// A folding fan spread upward from its rivet.
void PaintFan(cairo_t* cr, const Dress& d) {
  const double cx = 15, cy = 24, outer = 13, inner = 4.5;
  const int pleats = 8;
  const double from = M_PI * 1.12, to = M_PI * 1.88, step = (to - from) / pleats;
  for (int i = 0; i < pleats; ++i) {
    const double a = from + step * i, b = a + step;
    cairo_move_to(cr, cx + inner * std::cos(a), cy + inner * std::sin(a));
    cairo_line_to(cr, cx + outer * std::cos(a), cy + outer * std::sin(a));
    cairo_line_to(cr, cx + (outer - 0.8) * std::cos(b), cy + (outer - 0.8) * std::sin(b));
    cairo_line_to(cr, cx + inner * std::cos(b), cy + inner * std::sin(b));
    cairo_close_path(cr);
    FillIn(cr, i % 2 == 0 ? d.Cloth.Light : d.Cloth.Mid);
  }
  // A stroke of painted cloud across the leaf.
  cairo_arc(cr, cx - 3, cy - 8.5, 2.2, M_PI, M_PI * 2.2);
  cairo_arc_negative(cr, cx + 2, cy - 8.2, 2.2, M_PI * 1.2, 0);
  StrokeIn(cr, d.Gem.Mid, 1.0);
  for (int i = 0; i <= pleats; i += pleats) {  // the two guard sticks
    const double a = from + step * i;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + (outer + 0.3) * std::cos(a), cy + (outer + 0.3) * std::sin(a));
    StrokeIn(cr, d.Metal.Mid, 1.6);
  }
  PaintGem(cr, cx, cy, 1.8, d.Fittings);
  cairo_move_to(cr, cx, cy + 1.5);
  cairo_curve_to(cr, cx + 1, cy + 2.5, cx + 3, cy + 2, cx + 4, cy + 3.2);
  StrokeIn(cr, d.Gem.Mid, 1.3);
}

}  // namespace item_icons
