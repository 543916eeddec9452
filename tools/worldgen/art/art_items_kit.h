// art_items_kit: what the item icon painters share: the item's dress (metal, cloth, gem and
// fittings chosen by level band, set and name), the palette, the painting helpers and one
// painter per icon kind, each in the file of its section. Internal to the art_items files.
#pragma once
#include <cairo.h>

#include <string>

#include "art/art_canvas.h"
#include "art/art_item_bands.h"
#include "art/art_items.h"

namespace item_icons {

bool Has(const std::string& text, const char* word);

// ---- Palette -------------------------------------------------------------------------------

// The colour t of the way from a to b.
Rgb Mix(Rgb a, Rgb b, double t);
// Three cel tones around one colour: a tint for the lit side, a shade for the far side.
Tones Shade(Rgb colour);

constexpr Rgb White{255, 255, 255};
constexpr Tones Bronze{{240, 196, 128}, {188, 128, 66}, {112, 70, 36}};
constexpr Tones Iron{{184, 182, 176}, {124, 122, 118}, {68, 66, 66}};
constexpr Tones DarkIron{{150, 150, 172}, {86, 86, 106}, {42, 42, 58}};
constexpr Tones Silver{{252, 252, 255}, {204, 210, 224}, {124, 132, 152}};
constexpr Tones Mystic{{228, 210, 255}, {162, 130, 234}, {86, 60, 152}};
constexpr Tones Celestial{{244, 255, 255}, {150, 222, 238}, {58, 120, 162}};
constexpr Tones LightWood{{222, 170, 112}, {166, 110, 62}, {98, 62, 34}};
constexpr Tones Bamboo{{214, 222, 128}, {150, 170, 70}, {84, 100, 40}};
constexpr Tones Bone{{252, 246, 224}, {216, 202, 164}, {142, 126, 94}};
constexpr Tones Leather{{204, 148, 96}, {146, 96, 58}, {86, 56, 34}};
constexpr Tones Straw{{244, 224, 150}, {198, 168, 92}, {126, 100, 50}};
constexpr Tones Hemp{{226, 212, 178}, {176, 158, 120}, {114, 98, 74}};
constexpr Tones WhiteJade{{255, 255, 248}, {218, 234, 222}, {146, 174, 156}};
constexpr Tones Rock{{176, 166, 152}, {116, 108, 100}, {64, 60, 58}};
constexpr Tones Parchment{{250, 240, 208}, {222, 202, 156}, {156, 130, 90}};
constexpr Tones Grip{{150, 70, 56}, {100, 40, 36}, {58, 24, 24}};

// Potion and pouch colours: what a potion restores, read at a glance.
constexpr Rgb LifeRed{214, 40, 40};
constexpr Rgb ManaBlue{44, 92, 222};
constexpr Rgb BothGold{236, 178, 48};
constexpr Rgb CureGreen{70, 170, 60};
constexpr Rgb MistViolet{186, 176, 230};

// The cloth of each level band (art_item_bands), from hemp to the celestial white.
constexpr Tones BandCloth[ItemBandCount] = {
    Hemp,
    {{156, 176, 196}, {98, 118, 142}, {56, 68, 90}},
    {{126, 146, 226}, {64, 82, 172}, {34, 42, 102}},
    {{150, 222, 184}, {68, 158, 118}, {30, 90, 70}},
    {{244, 118, 96}, {188, 42, 42}, {110, 20, 26}},
    {{204, 156, 244}, {132, 72, 194}, {70, 34, 112}},
    {{255, 255, 250}, {222, 228, 240}, {140, 152, 180}},
};

// Everything a drawer needs to know about one item's looks.
struct Dress {
  int Band = 0;        // 0..6, from NdLevel
  Tones Metal;         // blades, plates, bands
  Tones Cloth;         // robes, caps, boots
  Tones Fittings;      // guards, brims, buckles, settings
  Tones Gem;           // stones, orbs, plumes, tassels
  bool Glows = false;  // drawn with a ring of light
  Rgb Glow{};
};

// The dress of an item: by its level band, then by material and colour words of its name, then
// by the set its name begins with.
Dress DressItem(const ItemLook& item);

// ---- Painting helpers (art_items_kit.cpp) --------------------------------------------------

void FillTones(cairo_t* cr, const Tones& tones, double x0, double y0, double x1, double y1);
void StrokeIn(cairo_t* cr, Rgb colour, double width, double alpha = 1.0);
void FillIn(cairo_t* cr, Rgb colour);
void PaintGem(cairo_t* cr, double cx, double cy, double r, const Tones& gem);
// Turns the canvas into the icon: the shared conversion, the outline, and for the glowing
// bands a ring of light around the outline.
Image FinishIcon(Canvas& canvas, const Dress& d);

// ---- Weapons (art_items_weapons.cpp) ---------------------------------------------------------

// Weapons (and the key) are laid along the diagonal, hilt at the lower left, point at the upper
// right; in this frame +x runs to the point and -y faces the light.
void EnterWeaponFrame(cairo_t* cr);
void PaintHilt(cairo_t* cr, const Dress& d, double guard, double guardHalf, bool ringPommel);
void PaintSword(cairo_t* cr, const Dress& d);
void PaintSabre(cairo_t* cr, const Dress& d, double scale);
void PaintStaff(cairo_t* cr, const Dress& d, const ItemLook& item);
void PaintFan(cairo_t* cr, const Dress& d);

// ---- Head, neck, body; hands, feet, waist (art_items_wear.cpp) ------------------------------

void PaintHelmet(cairo_t* cr, const Dress& d);
void PaintCrown(cairo_t* cr, const Dress& d);
void PaintHeadband(cairo_t* cr, const Dress& d, const ItemLook& item);
void PaintStrawHat(cairo_t* cr);
void PaintNecklace(cairo_t* cr, const Dress& d, const ItemLook& item);
void PaintBeads(cairo_t* cr, const Dress& d);
void PaintPendant(cairo_t* cr, const Dress& d, const ItemLook& item);
void PaintArmour(cairo_t* cr, const Dress& d);
void PaintRobe(cairo_t* cr, const Dress& d, const ItemLook& item);
void PaintBracelet(cairo_t* cr, const Dress& d);
void PaintWristguard(cairo_t* cr, const Dress& d);
void PaintRing(cairo_t* cr, const Dress& d);
void PaintBoots(cairo_t* cr, const Dress& d);
void PaintBelt(cairo_t* cr, const Dress& d, const ItemLook& item);

// ---- Consumables (art_items_goods.cpp) -------------------------------------------------------

void PaintGlassGlint(cairo_t* cr, double x, double y, double h);
void PaintPotion(cairo_t* cr, const ItemLook& item);
void PaintBundle(cairo_t* cr, const ItemLook& item);
void PaintScroll(cairo_t* cr);
void PaintSutra(cairo_t* cr, const ItemLook& item);
void PaintOil(cairo_t* cr, const ItemLook& item);
void PaintSpirit(cairo_t* cr, const ItemLook& item);
void PaintOre(cairo_t* cr);

// ---- Story items (art_items_story.cpp) -------------------------------------------------------

void PaintLetter(cairo_t* cr, const ItemLook& item);
void PaintToken(cairo_t* cr, const ItemLook& item);
void PaintKey(cairo_t* cr);
void PaintJade(cairo_t* cr);
void PaintChart(cairo_t* cr);
void PaintTusk(cairo_t* cr);
void PaintVenomSac(cairo_t* cr);

}  // namespace item_icons
