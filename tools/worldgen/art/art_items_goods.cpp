// art_items_goods: the icons of what is used up: potions and bundles, scrolls and sutras,
// oils, spirits and ore.
#include "art/art_items_kit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <string>

namespace item_icons {

// ---- Consumables ---------------------------------------------------------------------------

// What a potion or pouch holds, by the table's Hp and Mp or, for pouches, by the name.
Rgb FindPotionColour(const ItemLook& item) {
  // The table's Hp and Mp decide first. Name words are read only when neither is positive, and in
  // this order, so 天仙 beats 金创 in a name holding both.
  if (item.Hp > 0 && item.Mp > 0) return BothGold;
  if (item.Hp > 0) return LifeRed;
  if (item.Mp > 0) return ManaBlue;
  if (Has(item.Name, "天仙")) return BothGold;
  if (Has(item.Name, "金创")) return LifeRed;
  if (Has(item.Name, "魔法")) return ManaBlue;
  if (Has(item.Name, "解毒")) return CureGreen;
  // A name with none of the words, for example a plain pouch, gets the pale violet.
  return MistViolet;
}

// 0 small, 1 middle, 2 large, 3 strong: by what the potion restores, or the pouch's name.
int FindPotionSize(const ItemLook& item) {
  // Sizes come from Hp plus Mp. For example, Hp 50 and Mp 40 make 90, which is over 80 but at most
  // 150, so size 2. Hp 30 alone gives size 0, and Hp 200 gives size 3.
  if (item.Hp > 0 || item.Mp > 0) {
    const int amount = item.Hp + item.Mp;
    return amount <= 30 ? 0 : amount <= 80 ? 1 : amount <= 150 ? 2 : 3;
  }
  // Size words are tested in this order, so 小 wins over 超级. A name with no size word is middle, 1.
  if (Has(item.Name, "小")) return 0;
  if (Has(item.Name, "中")) return 1;
  if (Has(item.Name, "大")) return 2;
  if (Has(item.Name, "超级") || Has(item.Name, "绝强") || Has(item.Name, "天仙")) return 3;
  return 1;
}

// The glint is a short white line that slants 0.6 left over its height h, drawn at 85% opacity.
void PaintGlassGlint(cairo_t* cr, double x, double y, double h) {
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x - 0.6, y + h);
  StrokeIn(cr, White, 1.3, 0.85);
}

// Each case paints from back to front: neck, stopper, body, then the glint last so it lies on the
// glass.
void PaintPotion(cairo_t* cr, const ItemLook& item) {
  const Tones liquid = Shade(FindPotionColour(item));
  switch (FindPotionSize(item)) {
    case 0:  // a round vial
      // The neck is drawn before the body: the vial's body ellipse, centred at y 20.5 with radius
      // 6, reaches up to y 14.5 and covers the neck's lower edge at y 16.
      cairo_rectangle(cr, 12.5, 11, 5, 5);
      FillTones(cr, Silver, 12.5, 11, 17.5, 16);
      PathRoundedRect(cr, 12, 7.5, 6, 4, 1);
      FillTones(cr, LightWood, 12, 7.5, 18, 11.5);
      FillCelEllipse(cr, 15, 20.5, 6, 6, liquid, 0);
      PaintGlassGlint(cr, 12.3, 17.5, 3);
      break;
    case 1:  // a flask with a lip
      cairo_rectangle(cr, 12.5, 8, 5, 6);
      FillTones(cr, Silver, 12.5, 8, 17.5, 14);
      PathRoundedRect(cr, 11.5, 7, 7, 2.2, 1);
      FillIn(cr, Silver.Mid);
      PathRoundedRect(cr, 12.5, 3.5, 5, 4, 1);
      FillTones(cr, LightWood, 12.5, 3.5, 17.5, 7.5);
      FillCelEllipse(cr, 15, 19.5, 7.5, 7.5, liquid, 0);
      PaintGlassGlint(cr, 11.5, 15.5, 4);
      break;
    case 2:  // a gourd tied at the waist
      // The upper bulb spans y 6.4 to 15.6 and the lower one y 12.8 to 27.2. The tie line at y
      // 14.6 lies in their overlap, the gourd's waist.
      FillCelEllipse(cr, 15, 11, 4.6, 4.6, liquid, 0);
      FillCelEllipse(cr, 15, 20, 7.6, 7.2, liquid, 0);
      cairo_move_to(cr, 11, 14.6);
      cairo_line_to(cr, 19, 14.6);
      StrokeIn(cr, Lacquer.Mid, 1.6);
      PathRoundedRect(cr, 13.5, 3.5, 3, 3.6, 1);
      FillTones(cr, LightWood, 13.5, 3.5, 16.5, 7);
      PaintGlassGlint(cr, 11.5, 17, 4);
      break;
    // Size 3 lands here, and so would any value FindPotionSize does not return.
    default:  // a strong potion: a broad vase with gold collar and stopper
      cairo_rectangle(cr, 12, 7, 6, 5);
      FillTones(cr, Silver, 12, 7, 18, 12);
      FillCelEllipse(cr, 15, 18.5, 9, 8.5, liquid, 0);
      cairo_rectangle(cr, 11.5, 9.8, 7, 2.2);
      FillTones(cr, Gold, 11.5, 9.8, 18.5, 12);
      PathEllipse(cr, 15, 5, 2.4, 2.2);
      FillTones(cr, Gold, 12.5, 3, 17.5, 7);
      // A diamond label across the vase body, with a dot in the liquid's dark tone at its centre.
      cairo_move_to(cr, 15, 15);
      cairo_line_to(cr, 18, 18.5);
      cairo_line_to(cr, 15, 22);
      cairo_line_to(cr, 12, 18.5);
      cairo_close_path(cr);
      FillTones(cr, Parchment, 12, 15, 18, 22);
      PathEllipse(cr, 15, 18.5, 1.1, 1.1);
      FillIn(cr, liquid.Dark);
      PaintGlassGlint(cr, 9.5, 14.5, 5);
      break;
  }
}

// A cloth pouch tied at the neck, in the colour of what it holds; larger for larger potions,
// gold-tied for the strongest; the town scrolls' pouch shows a scroll.
void PaintBundle(cairo_t* cr, const ItemLook& item) {
  // A pouch whose name holds 卷 is hemp and has a scroll poking out. Every other pouch takes the
  // colour of what it holds.
  const bool scrolls = Has(item.Name, "卷");
  const Tones cloth = scrolls ? Hemp : Shade(FindPotionColour(item));
  const int size = FindPotionSize(item);
  // save and restore keep the scaling below from leaking into later drawing on this canvas.
  cairo_save(cr);
  // Scaling happens about (15, 27), the pouch's bottom centre, so smaller pouches shrink upward
  // from the bottom edge. At size 0 (0.78), the neck tip at y 5 lands at 27 − 22 × 0.78 ≈ 9.8.
  // Sizes 2 and 3 both stay full size.
  const double scale = size == 0 ? 0.78 : size == 1 ? 0.88 : 1.0;
  cairo_translate(cr, 15, 27);
  cairo_scale(cr, scale, scale);
  cairo_translate(cr, -15, -27);
  // The scroll is painted before the pouch, so the cloth covers its lower end.
  if (scrolls) {
    cairo_move_to(cr, 13, 9);
    cairo_line_to(cr, 19, 2.5);
    StrokeIn(cr, Parchment.Mid, 3.2);
    PathEllipse(cr, 19.3, 2.6, 1.5, 1.5);
    FillIn(cr, Lacquer.Mid);
  }
  // The path traces the rounded body, then the zigzag gathered neck between y 5 and 7.5.
  cairo_move_to(cr, 11.5, 11);
  cairo_curve_to(cr, 6, 14, 3.5, 20, 5, 24);
  cairo_curve_to(cr, 6.5, 28, 23.5, 28, 25, 24);
  cairo_curve_to(cr, 26.5, 20, 24, 14, 18.5, 11);
  cairo_line_to(cr, 21, 6);
  cairo_line_to(cr, 17.5, 7.5);
  cairo_line_to(cr, 15, 5);
  cairo_line_to(cr, 12.5, 7.5);
  cairo_line_to(cr, 9, 6);
  cairo_close_path(cr);
  FillTones(cr, cloth, 4, 5, 26, 28);
  cairo_move_to(cr, 13, 13);
  cairo_curve_to(cr, 10, 16, 9, 20, 10, 24);
  StrokeIn(cr, cloth.Light, 1.0);
  cairo_move_to(cr, 17.5, 13);
  cairo_curve_to(cr, 19, 17, 19, 21, 18, 25);
  StrokeIn(cr, cloth.Dark, 0.8);
  // Only the strongest size, 3, gets a gold cord; every other size gets parchment.
  const Tones& cord = size == 3 ? Gold : Parchment;
  cairo_move_to(cr, 10.5, 11.2);
  cairo_line_to(cr, 19.5, 11.2);
  StrokeIn(cr, cord.Mid, 1.8);
  PathEllipse(cr, 20.5, 12.5, 1.6, 1.3);
  FillIn(cr, cord.Light);
  cairo_restore(cr);
}

// Scrolls roll diagonally with rod ends and a red tie.
void PaintScroll(cairo_t* cr) {
  // After the translate and rotate by −π/5, coordinates are centred on the icon middle and run
  // along the tilted roll.
  cairo_translate(cr, 15, 15);
  cairo_rotate(cr, -M_PI / 5);
  cairo_rectangle(cr, -10, -4, 20, 8);
  FillTones(cr, Parchment, 0, -4, 0, 4);
  cairo_move_to(cr, -10, -1.5);
  cairo_line_to(cr, 10, -1.5);
  StrokeIn(cr, White, 1.0, 0.6);
  // The rods cover x −12..−10 and 10..12, just beyond each end of the 20-wide sheet.
  for (double x : {-12.0, 10.0}) {
    PathRoundedRect(cr, x, -4.8, 2, 9.6, 0.8);
    FillTones(cr, Grip, x, -4.8, x + 2, 4.8);
  }
  cairo_rectangle(cr, -1.5, -4.2, 3, 8.4);
  FillIn(cr, Lacquer.Mid);
  PathEllipse(cr, 0, 4.5, 1.6, 1.6);
  FillIn(cr, Lacquer.Light);
}

// A string-bound book with a title slip; the dark cover marks a story book.
void PaintSutra(cairo_t* cr, const ItemLook& item) {
  // A name holding 魔 gives a violet cover; any other sutra uses band 2's cloth.
  const Tones cover =
      Has(item.Name, "魔") ? Tones{{150, 96, 176}, {92, 44, 112}, {50, 22, 64}} : BandCloth[2];
  // The page block, offset 2.5 right and down, is drawn before the cover so only its edges show.
  cairo_rectangle(cr, 8.5, 6.5, 16, 21);
  FillIn(cr, Parchment.Mid);
  cairo_rectangle(cr, 6, 4, 16, 21);
  FillTones(cr, cover, 6, 4, 22, 25);
  cairo_rectangle(cr, 8.5, 6, 4, 10.5);
  FillTones(cr, Parchment, 8.5, 6, 12.5, 16.5);
  // The title lines fall at y 7.5, 9.7, 11.9 and 14.1, which is four lines. All of them are
  // stroked at once after the loop.
  for (double y = 7.5; y < 16; y += 2.2) {
    cairo_move_to(cr, 9.5, y);
    cairo_line_to(cr, 11.5, y);
  }
  StrokeIn(cr, Ink, 0.7);
  // The binding holes fall at y 6.5, 11, 15.5, 20 and 24.5, five dots along the spine.
  for (double y = 6.5; y < 25; y += 4.5) {
    PathEllipse(cr, 19.8, y, 0.8, 0.8);
    FillIn(cr, Gold.Light);
  }
  cairo_move_to(cr, 19.8, 4);
  cairo_line_to(cr, 19.8, 25);
  StrokeIn(cr, cover.Dark, 0.7);
}

// A squat oil jar with a tied lid, glazed in the colour of what it gives.
void PaintOil(cairo_t* cr, const ItemLook& item) {
  // Words are tested in this order, and the first match decides the glaze. A name with none of
  // them is violet.
  const Rgb colour = Has(item.Name, "祝福")   ? BothGold
                     : Has(item.Name, "战神") ? LifeRed
                     : Has(item.Name, "蜘蛛") ? CureGreen
                                              : MistViolet;
  const Tones glaze = Shade(colour);
  cairo_rectangle(cr, 12, 9, 6, 5);
  FillTones(cr, glaze, 12, 9, 18, 14);
  // The body is painted after the neck, so it covers the neck's lower edge. The lid follows so it
  // sits over the neck's top.
  FillCelEllipse(cr, 15, 19.5, 9.5, 7, glaze, 0);
  PathRoundedRect(cr, 10.5, 6, 9, 4, 1.5);
  FillTones(cr, Hemp, 10.5, 6, 19.5, 10);
  cairo_move_to(cr, 10.5, 9.5);
  cairo_line_to(cr, 19.5, 9.5);
  StrokeIn(cr, Lacquer.Mid, 1.3);
  // A parchment label with a vertical stroke in the glaze's dark tone.
  cairo_rectangle(cr, 12, 16.5, 6, 7);
  FillTones(cr, Parchment, 12, 16.5, 18, 23.5);
  cairo_move_to(cr, 15, 17.5);
  cairo_line_to(cr, 15, 22.5);
  StrokeIn(cr, glaze.Dark, 1.2);
}

// The creatures' spirits, each its own tint; a creature not listed takes a tint from its name.
Rgb FindSpiritTint(const std::string& name) {
  struct Tint {
    const char* Creature;
    Rgb Colour;
  };
  static const Tint Tints[] = {
      {"鸡", {250, 190, 60}},    {"蝙蝠", {150, 90, 210}}, {"蛆", {150, 200, 60}},
      {"骷髅", {226, 222, 200}}, {"卫士", {70, 150, 230}}, {"教主", {220, 70, 200}},
      {"血魔", {220, 30, 40}},
  };
  // Table entries are tested in order, so a name holding two listed creatures takes the earlier
  // one's tint.
  for (const Tint& tint : Tints)
    if (Has(name, tint.Creature)) return tint.Colour;
  // 32-bit FNV-1a over the name's bytes. Unsigned overflow wraps, so the result is well defined,
  // and a given name always gets the same tint.
  uint32_t hash = 2166136261u;
  for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
  const Rgb choices[] = {{90, 220, 200}, {240, 120, 60}, {120, 140, 250}, {250, 110, 160}};
  // The hash modulo 4 picks one of the four fallback tints.
  return choices[hash % std::size(choices)];
}

void PaintSpirit(cairo_t* cr, const ItemLook& item) {
  const Tones tint = Shade(FindSpiritTint(item.Name));
  // A wisp rising from the orb.
  cairo_move_to(cr, 10, 12);
  cairo_curve_to(cr, 11, 6, 18, 8, 17, 3);
  cairo_curve_to(cr, 22, 6, 23, 10, 21, 13);
  cairo_close_path(cr);
  FillTones(cr, tint, 10, 3, 23, 13);
  PathEllipse(cr, 15, 17.5, 8.5, 8.5);
  // The inner circle sits at (12.5, 15), up and left of the orb's centre, so the white highlight
  // falls on the lit side. The gradient then darkens through the tint's tones to the rim.
  cairo_pattern_t* light = cairo_pattern_create_radial(12.5, 15, 0.5, 15, 17.5, 8.5);
  const Rgb stops[] = {White, tint.Light, tint.Mid, tint.Dark};
  const double at[] = {0.0, 0.3, 0.7, 1.0};
  for (int i = 0; i < 4; ++i)
    cairo_pattern_add_color_stop_rgb(light, at[i], stops[i].R / 255.0, stops[i].G / 255.0,
                                     stops[i].B / 255.0);
  cairo_set_source(cr, light);
  cairo_fill(cr);
  // cairo_set_source keeps its own reference to the pattern, so destroying it here after the fill
  // is fine.
  cairo_pattern_destroy(light);
  // In cairo's y-down space, angles from 0.1π to 0.9π trace the lower part of the orb, a light rim
  // along its bottom.
  cairo_arc(cr, 15, 17.5, 5.5, M_PI * 0.1, M_PI * 0.9);
  StrokeIn(cr, tint.Light, 1.0, 0.8);
}

void PaintOre(cairo_t* cr) {
  // The nine rim points form the lump's outline, and cairo_close_path joins the last back to the
  // first.
  const std::pair<double, double> rim[] = {{5, 18},  {8, 11},  {14, 7},  {21, 8},  {26, 13},
                                           {26, 21}, {21, 26}, {11, 26}, {5.5, 23}};
  cairo_move_to(cr, rim[0].first, rim[0].second);
  for (auto [x, y] : rim) cairo_line_to(cr, x, y);
  cairo_close_path(cr);
  FillTones(cr, Rock, 5, 7, 26, 26);
  // Two dark crack lines split the lump into facets and are stroked together. A light edge then
  // catches the upper left.
  cairo_move_to(cr, 8, 11);
  cairo_line_to(cr, 14, 15);
  cairo_line_to(cr, 26, 13);
  cairo_move_to(cr, 14, 15);
  cairo_line_to(cr, 16, 26);
  StrokeIn(cr, Rock.Dark, 0.9);
  cairo_move_to(cr, 9, 12);
  cairo_line_to(cr, 14, 8);
  StrokeIn(cr, Rock.Light, 1.2);
  // Seams of metal and rust.
  for (auto [x, y, r] : {std::tuple{11.0, 17.5, 1.6}, {18.5, 12.0, 1.4}, {20.5, 19.5, 1.8}})
    PaintGem(cr, x, y, r, Steel);
  // Two rust flecks in leather brown, beside the three steel seams painted by PaintGem.
  for (auto [x, y] : {std::pair{16.5, 21.5}, {8.5, 21.0}}) {
    PathEllipse(cr, x, y, 1.2, 0.9);
    FillIn(cr, Leather.Mid);
  }
}

}  // namespace item_icons
