// art_weapons: a weapon is drawn once per pose in its own frame (x along the blade from the
// grip), then set into the hand the rig gives for that frame; a band row picks the materials.
#include "art/art_weapons.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "art/art_armour.h"
#include "art/art_hero_rig.h"
#include "prng.h"

namespace {

// Raised staffs reach far above the head, so weapon frames get a taller canvas.
constexpr RigCanvas WeaponCanvas{150, 150, {75, 124}};

constexpr Tones PeachWood{{224, 150, 116}, {176, 96, 72}, {112, 58, 44}};
constexpr Tones Bamboo{{214, 222, 130}, {160, 172, 76}, {96, 108, 44}};
constexpr Tones Iron{{150, 156, 170}, {96, 100, 116}, {52, 56, 70}};
constexpr Tones Grip{{110, 70, 60}, {72, 44, 40}, {44, 26, 26}};
constexpr Tones Charged{{240, 250, 255}, {170, 210, 250}, {96, 136, 210}};

// The blade (or staff head) and the fittings of each band: wood or bamboo, steel, blue-green
// steel, black iron, bright steel, white jade and gold, violet steel.
constexpr Tones Blades[ItemBandCount] = {
    Wood,  Steel, {{206, 240, 232}, {132, 194, 188}, {70, 122, 126}}, Iron,
    {{250, 252, 255}, {196, 214, 232}, {112, 130, 160}}, {{248, 250, 240}, {200, 214, 200}, {120, 140, 128}},
    {{240, 220, 252}, {190, 154, 218}, {114, 82, 152}}};
constexpr Tones Fittings[ItemBandCount] = {Wood, Iron, Gold, Iron, Gold, Jade, Gold};

double BladeLength(const WeaponLook& w) {
  switch (w.Kind) {
    case WeaponKind::Sword:
      return 24 + 2.0 * w.Band;
    case WeaponKind::Sabre:
      return w.Band == 0 ? 11 : 20 + 2.5 * w.Band;  // the first band's sabre is a dagger
    case WeaponKind::Staff:
      return 50 + 2.0 * w.Band;
    case WeaponKind::Fan:
      return 11 + 0.6 * w.Band;
  }
  return 24;
}

void FillPath(cairo_t* cr, double x0, double y0, double x1, double y1, const Tones& tones) {
  SetToneGradient(cr, x0, y0, x1, y1, tones);
  cairo_fill(cr);
}

// A straight two-edged blade with a cross guard; x from the grip to the point at `length`.
void PaintSword(cairo_t* cr, const WeaponLook& w, double length) {
  const Tones blade = w.Thunder ? Charged : (w.Taoist && w.Band == 0 ? PeachWood : Blades[w.Band]);
  const double half = 1.3 + 0.08 * w.Band;
  if (w.Thunder) {  // the charge around the blade
    cairo_move_to(cr, 1, 0);
    cairo_line_to(cr, length + 1.5, 0);
    SetColour(cr, {120, 188, 255});
    cairo_set_line_width(cr, half * 2 + 3.2);
    cairo_stroke(cr);
  }
  cairo_move_to(cr, 1, -half);
  cairo_line_to(cr, length - 3, -half);
  cairo_line_to(cr, length, 0);
  cairo_line_to(cr, length - 3, half);
  cairo_line_to(cr, 1, half);
  cairo_close_path(cr);
  FillPath(cr, 0, -half, 0, half, blade);
  // The ridge down the middle catches the light.
  cairo_move_to(cr, 2, -0.3);
  cairo_line_to(cr, length - 3, -0.3);
  SetColour(cr, blade.Light);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // Grip, guard and pommel.
  cairo_rectangle(cr, -5.5, -0.9, 5.5, 1.8);
  FillPath(cr, -5, -1, -5, 1, Grip);
  const Tones& metal = Fittings[w.Band];
  cairo_rectangle(cr, -0.6, -3.2 - 0.2 * w.Band, 1.8, 6.4 + 0.4 * w.Band);
  FillPath(cr, 0, -3, 1, 3, metal);
  FillCelBlob(cr, {-6.2, 0}, 1.3, 1.3, metal, 0);
  if (w.Taoist && !w.Thunder) {  // charm marks along the blade
    SetColour(cr, w.Band == 0 ? Rgb{250, 236, 180} : Lacquer.Mid);
    for (double x = 5; x < length - 5; x += 5) cairo_rectangle(cr, x, -0.5, 1.2, 1);
    cairo_fill(cr);
  }
}

// A curved single-edged blade, broad toward the point; a ring pommel from the fourth band.
void PaintSabre(cairo_t* cr, const WeaponLook& w, double length) {
  const Tones& blade = Blades[w.Band == 0 ? 1 : w.Band];
  const double back = 1.4 + 0.15 * w.Band, edge = 2.0 + 0.3 * w.Band;
  cairo_move_to(cr, 1, -back);
  cairo_curve_to(cr, length * 0.5, -back - 0.5, length * 0.85, -back - 1.5, length, -back - 2.5);
  cairo_curve_to(cr, length - 2, edge * 0.5, length * 0.6, edge + 0.8, 1, edge * 0.7);
  cairo_close_path(cr);
  FillPath(cr, 0, -back, 0, edge, blade);
  cairo_move_to(cr, 2, -back + 0.7);
  cairo_curve_to(cr, length * 0.5, -back + 0.2, length * 0.8, -back - 0.8, length - 2, -back - 1.6);
  SetColour(cr, blade.Light);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  cairo_rectangle(cr, -5.5, -1, 5.5, 2);
  FillPath(cr, -5, -1, -5, 1, Grip);
  const Tones& metal = Fittings[w.Band];
  PathEllipse(cr, 0.2, 0.3, 1.2, 2.6 + 0.2 * w.Band);
  FillPath(cr, -1, -3, 1, 3, metal);
  if (w.Band >= 3) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, -7.2, 0, 1.8, 0, 2 * M_PI);
    SetColour(cr, metal.Mid);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
  }
}

// A pole held a third of the way up, its head at the far end.
void PaintStaff(cairo_t* cr, const WeaponLook& w, double length, double glow) {
  const double top = length * 0.65, bottom = -length * 0.35;
  const Tones& pole = w.Band == 0 ? Bamboo : (w.Band == 3 || w.Band == 6 ? Iron : Wood);
  cairo_rectangle(cr, bottom, -1.1, top - bottom, 2.2);
  FillPath(cr, 0, -1.1, 0, 1.1, pole);
  if (w.Band == 0) {  // bamboo nodes
    SetColour(cr, Bamboo.Dark);
    for (double x = bottom + 6; x < top; x += 9) cairo_rectangle(cr, x, -1.2, 1, 2.4);
    cairo_fill(cr);
  }
  const Tones& head = Blades[w.Band];
  const Tones& metal = Fittings[w.Band];
  if (glow > 0) {
    PathEllipse(cr, top + 3, 0, 5 + glow * 3, 5 + glow * 3);
    SetColour(cr, w.Band >= 5 ? Rgb{220, 170, 255} : Rgb{190, 240, 255});
    cairo_fill(cr);
  }
  switch (w.Band) {
    case 0:
    case 1:
      FillCelBlob(cr, {top + 1, 0}, 2.2, 2.2, w.Band == 0 ? Bamboo : Wood, 0.7);
      break;
    case 3:  // ice: a crown of crystal shards
      for (double a : {-0.5, 0.0, 0.5}) {
        cairo_move_to(cr, top, -1.5);
        cairo_line_to(cr, top + 7 * std::cos(a), 7 * std::sin(a));
        cairo_line_to(cr, top, 1.5);
        cairo_close_path(cr);
      }
      FillPath(cr, top, -4, top + 7, 4, {{236, 252, 255}, {160, 220, 244}, {90, 150, 196}});
      break;
    case 5:  // a gold ring with hanging rings
      cairo_new_sub_path(cr);
      cairo_arc(cr, top + 4, 0, 3.6, 0, 2 * M_PI);
      SetColour(cr, metal.Mid);
      cairo_set_line_width(cr, 1.6);
      cairo_stroke(cr);
      FillCelBlob(cr, {top + 4, 0}, 1.6, 1.6, Jade, 0);
      break;
    default:  // an orb in a cup of the band's metal
      PathEllipse(cr, top, 0, 1.6, 3);
      FillPath(cr, top - 1, -3, top + 1, 3, metal);
      FillCelBlob(cr, {top + 3.4, 0}, 2.9, 2.9, w.Band == 6 ? Tones{{196, 150, 255}, {120, 70, 200}, {60, 30, 120}} : head, 0.7);
      break;
  }
}

// A folding fan spread open around the x axis, its ribs meeting at the grip.
void PaintFan(cairo_t* cr, const WeaponLook& w, double radius) {
  const double spread = 0.75;
  const Tones leaf = w.Band >= 4 ? Tones{{236, 244, 255}, {170, 196, 236}, {100, 126, 180}}
                                 : Tones{{250, 244, 222}, {222, 208, 172}, {160, 142, 108}};
  cairo_move_to(cr, radius * 0.3 * std::cos(spread), -radius * 0.3 * std::sin(spread));
  cairo_arc(cr, 0, 0, radius, -spread, spread);
  cairo_arc_negative(cr, 0, 0, radius * 0.3, spread, -spread);
  cairo_close_path(cr);
  FillPath(cr, 0, -radius, radius, radius, leaf);
  SetColour(cr, w.Band >= 1 ? Iron.Mid : Wood.Mid);
  cairo_set_line_width(cr, 0.7);
  for (int k = -3; k <= 3; ++k) {
    const double a = spread * k / 3.0;
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, radius * std::cos(a), radius * std::sin(a));
  }
  cairo_stroke(cr);
  if (w.Band >= 4) {  // drifting clouds on the leaf
    SetColour(cr, {90, 120, 190});
    cairo_set_line_width(cr, 0.8);
    cairo_new_sub_path(cr);
    cairo_arc(cr, radius * 0.7, -1, 1.6, M_PI, 2.6 * M_PI);
    cairo_stroke(cr);
  }
  FillCelBlob(cr, {0, 0}, 1.2, 1.2, Iron, 0);
}

// Forked sparks jumping off the charged blade; the seed makes them flicker frame to frame.
void PaintSparks(cairo_t* cr, const WeaponHold& hold, double length, int frame) {
  Prng prng = SeedPrng(static_cast<uint64_t>(frame), "thunder-sword-sparks");
  const double norm = std::max(0.25, std::hypot(hold.Along.X, hold.Along.Y));
  for (int k = 0; k < 3; ++k) {
    const double at = NextRange(prng, 0.35, 1.0) * length;
    RigPoint p = Plus(hold.Grip, Times(hold.Along, at / norm * norm));
    cairo_move_to(cr, p.X, p.Y);
    for (int seg = 0; seg < 3; ++seg) {
      p = Plus(p, RigPoint{NextRange(prng, -5.5, 5.5), NextRange(prng, -5.5, 5.5)});
      cairo_line_to(cr, p.X, p.Y);
    }
  }
  SetColour(cr, {120, 188, 255});
  cairo_set_line_width(cr, 2.2);
  cairo_stroke_preserve(cr);
  SetColour(cr, {255, 252, 200});
  cairo_set_line_width(cr, 1.1);
  cairo_stroke(cr);
}

void PaintWeapon(cairo_t* cr, const WeaponLook& w, HeroAction action, int direction, int step) {
  const bool upright = w.Kind == WeaponKind::Staff;
  const WeaponHold hold = GetWeaponHold(action, direction, step, upright);
  const double length = BladeLength(w);
  // Set the weapon's own frame: x along the (foreshortened) weapon, y across it, one pixel.
  const double norm = std::max(0.3, std::hypot(hold.Along.X, hold.Along.Y));
  const RigPoint along = Times(hold.Along, norm / std::hypot(hold.Along.X, hold.Along.Y));
  const RigPoint across{-along.Y / norm, along.X / norm};
  cairo_save(cr);
  cairo_matrix_t m;
  cairo_matrix_init(&m, along.X, along.Y, across.X, across.Y, hold.Grip.X, hold.Grip.Y);
  cairo_transform(cr, &m);
  switch (w.Kind) {
    case WeaponKind::Sword:
      PaintSword(cr, w, length);
      break;
    case WeaponKind::Sabre:
      PaintSabre(cr, w, length);
      break;
    case WeaponKind::Staff: {
      static const double glow[6] = {0, 0.3, 0.8, 1, 0.6, 0.2};
      PaintStaff(cr, w, length, action == HeroAction::Cast ? glow[step - 1] : 0);
      break;
    }
    case WeaponKind::Fan:
      PaintFan(cr, w, length);
      break;
  }
  cairo_restore(cr);
  if (w.Taoist && w.Kind == WeaponKind::Sword && !hold.Lying) {
    // A red tassel hangs from the pommel, whichever way the blade points.
    const RigPoint pommel = Plus(hold.Grip, Times(along, -7));
    StrokeRimmed(cr, pommel, Plus(pommel, RigPoint{-along.X * 2, 6}), 1.4, Lacquer.Mid);
  }
  if (w.Thunder) PaintSparks(cr, {hold.Grip, along, hold.Lying}, length, GetHeroFrame(action, direction, step));
  // The hand's fingers close over the grip (the body sheet's hand lies under the weapon in
  // the directions where the weapon is drawn in front).
  if (!hold.Lying) FillCelBlob(cr, hold.Grip, 1.6, 1.6, Skin, 0);
}

WeaponKind GetWeaponKind(const std::string& type2) {
  if (type2 == "刀") return WeaponKind::Sabre;
  if (type2 == "杖") return WeaponKind::Staff;
  if (type2 == "扇") return WeaponKind::Fan;
  return WeaponKind::Sword;
}

}  // namespace

std::vector<HeroWeaponSheet> ListHeroWeaponSheets(const ItemTable& items) {
  std::map<int, WeaponLook> looks;
  for (const ItemRecord& row : FindEquipmentRows(items, 20)) {
    WeaponLook look;
    look.Kind = GetWeaponKind(row.Type2);
    look.Band = GetItemBand(row.NdLevel);
    look.Taoist = look.Kind == WeaponKind::Sword && row.McMax > 0;
    look.Thunder = row.Pic2 == ThunderWeaponSheet;
    looks.emplace(row.Pic2, look);
  }
  std::vector<HeroWeaponSheet> sheets;
  for (const auto& [sheet, look] : looks) sheets.push_back({sheet, look});
  return sheets;
}

FrameSheet DrawHeroWeapon(const WeaponLook& look) {
  return DrawRigSheet(
      WeaponCanvas,
      [&](cairo_t* cr, HeroAction action, int direction, int step) {
        PaintWeapon(cr, look, action, direction, step);
      },
      [&](HeroAction action, int direction, int step) {
        std::vector<double> key = GetRigKey(action, direction, step);
        // Sparks flicker in every frame; a staff glows while a spell is cast.
        if (look.Thunder) key.push_back(GetHeroFrame(action, direction, step));
        if (look.Kind == WeaponKind::Staff && action == HeroAction::Cast) key.push_back(step);
        return key;
      });
}
