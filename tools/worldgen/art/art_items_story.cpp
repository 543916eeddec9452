// art_items_story: the icons of the story items: letters, tokens, keys, jade, charts, tusks
// and the venom sac.
#include "art/art_items_kit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <string>

namespace item_icons {

// ---- Story items ---------------------------------------------------------------------------

// A sealed letter, or a sheet written in blood.
void PaintLetter(cairo_t* cr, const ItemLook& item) {
  if (Has(item.Name, "血")) {
    cairo_move_to(cr, 6, 4);
    cairo_line_to(cr, 24, 4);
    cairo_line_to(cr, 24, 21);
    cairo_line_to(cr, 18, 27);
    cairo_line_to(cr, 6, 27);
    cairo_close_path(cr);
    FillTones(cr, Parchment, 6, 4, 24, 27);
    cairo_move_to(cr, 24, 21);
    cairo_line_to(cr, 18, 21);
    cairo_line_to(cr, 18, 27);
    FillIn(cr, Parchment.Dark);
    for (double x : {20.0, 15.5, 11.0}) {  // columns of writing
      cairo_move_to(cr, x, 7);
      cairo_line_to(cr, x, x > 19 ? 18 : 23);
    }
    StrokeIn(cr, Lacquer.Dark, 1.6);
    PathEllipse(cr, 9, 22, 1.6, 2);
    FillIn(cr, Lacquer.Mid);
    return;
  }
  cairo_rectangle(cr, 4, 8, 22, 15);
  FillTones(cr, Parchment, 4, 8, 26, 23);
  cairo_move_to(cr, 4.5, 8.5);
  cairo_line_to(cr, 15, 16.5);
  cairo_line_to(cr, 25.5, 8.5);
  StrokeIn(cr, Parchment.Dark, 1.0);
  cairo_rectangle(cr, 7, 11, 3, 9);
  FillIn(cr, Lacquer.Mid);
  PaintGem(cr, 15, 16.5, 2.6, Lacquer);
}

// A command tablet with the character 令, wood for bandits, black lacquer for demons.
void PaintToken(cairo_t* cr, const ItemLook& item) {
  const bool demon = Has(item.Name, "魔");
  const Tones body = demon ? Tones{{110, 80, 120}, {62, 40, 72}, {34, 20, 40}} : LightWood;
  const Tones& mark = demon ? Lacquer : Gold;
  cairo_move_to(cr, 15, 4);
  cairo_line_to(cr, 14, 2.5);
  StrokeIn(cr, Lacquer.Mid, 1.4);
  cairo_move_to(cr, 7.5, 9);
  cairo_arc(cr, 15, 10, 7.5, M_PI * 1.08, M_PI * 1.92);
  cairo_line_to(cr, 22.5, 26);
  cairo_line_to(cr, 7.5, 26);
  cairo_close_path(cr);
  FillTones(cr, body, 7.5, 3, 22.5, 26);
  PathRoundedRect(cr, 9, 7.5, 12, 17, 2);
  // A sunken panel behind the character, so it stands out on either material.
  FillTones(cr, {body.Mid, body.Dark, body.Dark}, 9, 7.5, 21, 24.5);
  // The character is brushed stroke by stroke: a font's hairlines vanish at this size.
  cairo_move_to(cr, 9.5, 14);
  cairo_line_to(cr, 15, 9);
  cairo_line_to(cr, 20.5, 14);
  cairo_move_to(cr, 14.2, 13.6);
  cairo_line_to(cr, 15.8, 14.6);
  cairo_move_to(cr, 10.5, 17);
  cairo_line_to(cr, 19.5, 17);
  cairo_line_to(cr, 18, 20.5);
  cairo_move_to(cr, 15, 17);
  cairo_line_to(cr, 15, 23.5);
  StrokeIn(cr, mark.Light, 1.7);
}

void PaintKey(cairo_t* cr) {
  // Tomb bronze, green with age.
  const Tones patina{{170, 210, 160}, {104, 150, 110}, {52, 84, 62}};
  EnterWeaponFrame(cr);
  cairo_rectangle(cr, -7, -1.3, 20, 2.6);
  FillTones(cr, Bronze, 0, -1.3, 0, 1.3);
  cairo_rectangle(cr, 9, 1, 2, 4);
  cairo_rectangle(cr, 12, 1, 1.8, 5);
  FillTones(cr, Bronze, 9, 1, 14, 6);
  cairo_arc(cr, -10.5, 0, 3.8, 0, 2 * M_PI);
  StrokeIn(cr, Bronze.Mid, 2.4);
  cairo_arc(cr, -10.5, 0, 3.8, M_PI * 1.1, M_PI * 1.6);
  StrokeIn(cr, Bronze.Light, 1.0);
  for (auto [x, y] : {std::pair{-1.0, 0.3}, {5.0, -0.4}, {-12.5, 3.0}}) {
    PathEllipse(cr, x, y, 1.1, 0.9);
    FillIn(cr, patina.Mid);
  }
}

// A jade disc on a red cord.
void PaintJade(cairo_t* cr) {
  cairo_move_to(cr, 15, 9);
  cairo_curve_to(cr, 12, 5, 13, 3, 15, 2.5);
  cairo_curve_to(cr, 17, 3, 18, 5, 15, 9);
  StrokeIn(cr, Lacquer.Mid, 1.3);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  PathEllipse(cr, 15, 17, 10, 10);
  PathEllipse(cr, 15, 17, 3.2, 3.2);
  FillTones(cr, Jade, 5, 7, 25, 27);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  PathEllipse(cr, 15, 17, 6.8, 6.8);
  StrokeIn(cr, Jade.Dark, 0.8);
  cairo_arc(cr, 15, 17, 8.6, M_PI * 1.05, M_PI * 1.45);
  StrokeIn(cr, White, 1.0, 0.8);
  for (int i = 0; i < 6; ++i) {  // the carved grain
    const double a = i * M_PI / 3 + 0.3;
    PathEllipse(cr, 15 + 5 * std::cos(a), 17 + 5 * std::sin(a), 0.7, 0.7);
    FillIn(cr, Jade.Light);
  }
}

// A sea chart between two rollers: water, a crescent island, the route in red.
void PaintChart(cairo_t* cr) {
  cairo_rectangle(cr, 5, 6, 20, 18);
  FillTones(cr, Parchment, 5, 6, 25, 24);
  cairo_rectangle(cr, 6.5, 8, 17, 14);
  FillTones(cr, {{176, 214, 232}, {120, 170, 204}, {70, 110, 150}}, 6.5, 8, 23.5, 22);
  cairo_save(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  PathEllipse(cr, 16, 15, 5, 5);
  PathEllipse(cr, 18.5, 13.5, 4, 4);
  FillTones(cr, {{190, 200, 120}, {130, 150, 70}, {80, 90, 40}}, 11, 10, 21, 20);
  cairo_restore(cr);
  cairo_set_dash(cr, std::array<double, 2>{1.5, 1.2}.data(), 2, 0);
  cairo_move_to(cr, 8, 20.5);
  cairo_curve_to(cr, 9, 17, 10, 16, 12.5, 15.5);
  StrokeIn(cr, Lacquer.Mid, 1.0);
  cairo_set_dash(cr, nullptr, 0, 0);
  for (double x : {3.5, 24.5}) {
    PathRoundedRect(cr, x, 4.5, 2.5, 21, 1);
    FillTones(cr, Grip, x, 4.5, x + 2.5, 25.5);
  }
}

// A boar's tusk, ivory curving up from a dark root.
void PaintTusk(cairo_t* cr) {
  cairo_move_to(cr, 5, 22);
  cairo_curve_to(cr, 13, 23, 22, 17, 25, 4);
  cairo_curve_to(cr, 26, 14, 20, 25, 8, 27.5);
  cairo_close_path(cr);
  FillTones(cr, Bone, 8, 4, 25, 27);
  cairo_move_to(cr, 8, 24);
  cairo_curve_to(cr, 15, 23, 21, 17, 24, 8);
  StrokeIn(cr, Bone.Light, 1.0);
  cairo_move_to(cr, 5, 22);
  cairo_line_to(cr, 8, 27.5);
  cairo_line_to(cr, 10.5, 26.5);
  cairo_line_to(cr, 8, 22.2);
  cairo_close_path(cr);
  FillIn(cr, Leather.Dark);
  cairo_move_to(cr, 11.5, 21);
  cairo_line_to(cr, 13, 25.8);
  StrokeIn(cr, Lacquer.Mid, 1.4);
}

// A spider queen's venom sac: a swollen purple bag with green veins and a drip of venom.
void PaintVenomSac(cairo_t* cr) {
  const Tones sac{{214, 150, 220}, {146, 70, 156}, {76, 30, 86}};
  const Tones venom = Shade(CureGreen);
  cairo_move_to(cr, 18, 9);
  cairo_line_to(cr, 22, 4);
  StrokeIn(cr, sac.Dark, 2.4);
  FillCelEllipse(cr, 14, 17, 9, 8.5, sac, 0);
  cairo_move_to(cr, 9, 13);
  cairo_curve_to(cr, 12, 16, 11, 20, 14, 22);
  cairo_move_to(cr, 16, 11);
  cairo_curve_to(cr, 17, 15, 20, 17, 19, 21);
  StrokeIn(cr, venom.Mid, 0.9);
  cairo_move_to(cr, 23, 21);
  cairo_curve_to(cr, 25, 23.5, 25.5, 25.5, 23.5, 27);
  cairo_curve_to(cr, 21.5, 26.5, 21.5, 23.5, 23, 21);
  cairo_close_path(cr);
  FillTones(cr, venom, 21.5, 21, 25.5, 27);
}

}  // namespace item_icons
