// art_items: item icons. Every icon goes through the same steps — a kind's drawer paints it
// with the item's dress (metal, cloth, gem and fittings chosen by level band, set and name),
// then the shared sprite conversion and one-pixel outline — so the set shares light, palette
// and outline weight however many kinds and items the table grows.
#include "art/art_items.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <map>
#include <stdexcept>
#include <system_error>
#include <tuple>
#include <utility>

#include "art/art_canvas.h"
#include "art/art_interface.h"

namespace {

// The kinds of icon; each has one drawer below.
enum class IconKind {
  None,
  Sword,
  Sabre,
  Dagger,
  Staff,
  Fan,
  Helmet,
  Crown,
  Headband,
  StrawHat,
  Necklace,
  Beads,
  Pendant,
  Armour,
  Robe,
  Bracelet,
  Wristguard,
  Ring,
  Boots,
  Belt,
  Potion,
  Bundle,
  Scroll,
  Sutra,
  Oil,
  Spirit,
  Ore,
  Letter,
  Token,
  Key,
  Jade,
  Chart,
  Tusk,
  VenomSac,
};

bool Has(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

// The kind comes from Type2; the name only splits a kind into shapes (a helmet from a crown,
// a cuirass from a robe) by the word the designers end such names with.
IconKind FindIconKind(const ItemLook& item) {
  const std::string& k = item.Type2;
  const std::string& name = item.Name;
  if (k == "剑") return IconKind::Sword;
  if (k == "刀") return Has(name, "匕") ? IconKind::Dagger : IconKind::Sabre;
  if (k == "杖") return IconKind::Staff;
  if (k == "扇") return IconKind::Fan;
  if (k == "盔") {
    if (Has(name, "笠")) return IconKind::StrawHat;
    if (Has(name, "冠")) return IconKind::Crown;
    if (Has(name, "巾")) return IconKind::Headband;
    return IconKind::Helmet;
  }
  if (k == "链") {
    if (Has(name, "念珠")) return IconKind::Beads;
    if (Has(name, "坠")) return IconKind::Pendant;
    return IconKind::Necklace;
  }
  if (k == "衣") return Has(name, "甲") || Has(name, "铠") ? IconKind::Armour : IconKind::Robe;
  if (k == "镯") return Has(name, "护腕") ? IconKind::Wristguard : IconKind::Bracelet;
  if (k == "戒") return IconKind::Ring;
  if (k == "靴") return IconKind::Boots;
  if (k == "带") return IconKind::Belt;
  if (k == "药") return IconKind::Potion;
  if (k == "包") return IconKind::Bundle;
  if (k == "卷") return item.Type == 99 ? IconKind::Sutra : IconKind::Scroll;
  if (k == "油") return IconKind::Oil;
  if (k == "灵") return IconKind::Spirit;
  if (k == "矿") return IconKind::Ore;
  if (k == "信") return IconKind::Letter;
  if (k == "令") return IconKind::Token;
  if (k == "钥") return IconKind::Key;
  if (k == "玉") return IconKind::Jade;
  if (k == "图") return IconKind::Chart;
  if (k == "牙") return IconKind::Tusk;
  if (k == "囊") return IconKind::VenomSac;
  return IconKind::None;
}

// ---- Palette -------------------------------------------------------------------------------

Rgb Mix(Rgb a, Rgb b, double t) {
  auto channel = [t](uint8_t x, uint8_t y) {
    return static_cast<uint8_t>(std::lround(x + (y - x) * t));
  };
  return {channel(a.R, b.R), channel(a.G, b.G), channel(a.B, b.B)};
}

// Three cel tones around one colour: a tint for the lit side, a shade for the far side.
Tones Shade(Rgb colour) {
  return {Mix(colour, {255, 255, 255}, 0.45), colour, Mix(colour, {24, 18, 30}, 0.5)};
}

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

// Per level band (NdLevel 1, 7, 14, 22, 30, 40, 50): wood and bronze, iron, steel, silver and
// jade, gold, then the glowing mystic and celestial metals of the top bands.
constexpr int BandLevels[] = {7, 14, 22, 30, 40, 50};
constexpr Tones BandMetal[] = {Bronze, Iron, Steel, Silver, Gold, Mystic, Celestial};
constexpr Tones BandCloth[] = {
    Hemp,
    {{156, 176, 196}, {98, 118, 142}, {56, 68, 90}},
    {{126, 146, 226}, {64, 82, 172}, {34, 42, 102}},
    {{150, 222, 184}, {68, 158, 118}, {30, 90, 70}},
    {{244, 118, 96}, {188, 42, 42}, {110, 20, 26}},
    {{204, 156, 244}, {132, 72, 194}, {70, 34, 112}},
    {{255, 255, 250}, {222, 228, 240}, {140, 152, 180}},
};
constexpr Tones BandGem[] = {
    {{255, 218, 128}, {218, 142, 40}, {132, 72, 20}},
    {{244, 128, 116}, {174, 52, 52}, {100, 24, 30}},
    {{146, 194, 255}, {52, 112, 222}, {24, 50, 122}},
    {{156, 222, 184}, {62, 150, 112}, {26, 86, 66}},
    {{255, 124, 124}, {212, 32, 52}, {122, 14, 30}},
    {{242, 194, 255}, {172, 82, 232}, {92, 30, 142}},
    {{255, 255, 255}, {140, 238, 255}, {40, 150, 204}},
};
constexpr Rgb BandGlow[] = {{0, 0, 0}, {0, 0, 0},       {0, 0, 0},      {0, 0, 0},
                            {0, 0, 0}, {200, 150, 255}, {150, 236, 255}};
constexpr int FirstGlowingBand = 5;

// A word in the name that names a material or colour, and what it changes.
struct NameTone {
  const char* Word;
  Tones Look;
};

// Materials named outright beat the band's metal (a peachwood sword stays wood at any band).
const NameTone MetalWords[] = {
    {"竹", Bamboo},      {"木", LightWood},  {"藤", LightWood}, {"骨", Bone},
    {"白玉", WhiteJade}, {"皮", Leather},    {"草", Straw},     {"铜", Bronze},
    {"玄铁", DarkIron},  {"乌金", DarkIron}, {"铁", Iron},      {"钢", Steel},
    {"银", Silver},      {"紫金", Gold},     {"金丝", Gold},    {"灵玉", Jade},
};

// Colour words choose the stone, or a cloth's dye.
const NameTone GemWords[] = {
    {"琥珀", {{255, 214, 120}, {222, 138, 30}, {130, 66, 16}}},
    {"琉璃", {{180, 255, 244}, {40, 190, 200}, {16, 96, 120}}},
    {"水晶", {{250, 250, 255}, {196, 210, 250}, {108, 120, 190}}},
    {"冰", {{240, 255, 255}, {150, 222, 246}, {70, 128, 192}}},
    {"寒", {{240, 255, 255}, {150, 222, 246}, {70, 128, 192}}},
    {"火", {{255, 226, 120}, {250, 118, 36}, {172, 40, 20}}},
    {"焰", {{255, 226, 120}, {250, 118, 36}, {172, 40, 20}}},
    {"雷", {{255, 255, 210}, {246, 222, 60}, {156, 110, 20}}},
    {"血", {{240, 90, 90}, {168, 12, 32}, {84, 6, 20}}},
    {"碧", {{156, 240, 190}, {40, 168, 110}, {16, 90, 60}}},
    {"翠", {{156, 240, 190}, {40, 168, 110}, {16, 90, 60}}},
    {"紫", {{236, 190, 255}, {150, 70, 210}, {76, 30, 120}}},
    {"青", {{150, 230, 220}, {50, 140, 140}, {24, 80, 86}}},
    {"黑", {{130, 120, 150}, {64, 54, 84}, {34, 28, 44}}},
    {"月", {{250, 252, 255}, {196, 214, 240}, {110, 130, 170}}},
    {"星", {{255, 252, 220}, {246, 226, 140}, {170, 140, 60}}},
};

// The sets' accents: the colour of the aura the four pieces light together.
struct SetAccent {
  const char* Prefix;
  Rgb Colour;
};
const SetAccent SetAccents[] = {
    {"精忠", {150, 232, 246}}, {"魔术", {56, 104, 250}},  {"剧毒", {84, 204, 64}},
    {"魔血", {150, 0, 20}},    {"圣战", {255, 118, 186}}, {"法神", {124, 100, 255}},
    {"圣尊", {20, 196, 180}},  {"狂战", {240, 50, 40}},   {"魔神", {30, 46, 188}},
    {"死神", {72, 50, 92}},    {"皇族", {255, 150, 28}},
};
// The one dark set: it wears blackened iron, against which its dark stones still show.
constexpr const char* DarkSet = "死神";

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

int FindBand(int ndLevel) {
  int band = 0;
  for (int level : BandLevels) band += ndLevel >= level;
  return band;
}

const Tones* FindWord(const std::string& name, const NameTone* words, size_t count) {
  for (size_t i = 0; i < count; ++i)
    if (Has(name, words[i].Word)) return &words[i].Look;
  return nullptr;
}

Dress DressItem(const ItemLook& item) {
  Dress d;
  d.Band = FindBand(item.NdLevel);
  d.Metal = BandMetal[d.Band];
  d.Cloth = BandCloth[d.Band];
  d.Fittings = d.Band >= 3 ? Gold : Bronze;
  d.Gem = BandGem[d.Band];
  if (const Tones* t = FindWord(item.Name, MetalWords, std::size(MetalWords))) d.Metal = *t;
  if (const Tones* t = FindWord(item.Name, GemWords, std::size(GemWords))) d.Gem = d.Cloth = *t;
  d.Glows = d.Band >= FirstGlowingBand;
  d.Glow = BandGlow[d.Band];
  for (const SetAccent& set : SetAccents) {
    if (item.Name.rfind(set.Prefix, 0) != 0) continue;
    d.Gem = d.Cloth = Shade(set.Colour);
    d.Fittings = Gold;
    // The metal itself takes the set's hue (lightly silvered), so the four pieces read as one
    // set at a glance; sets of the top bands still glow, in their own colour.
    d.Metal =
        std::string(set.Prefix) == DarkSet ? DarkIron : Shade(Mix(set.Colour, Silver.Mid, 0.2));
    d.Glow = Mix(set.Colour, White, 0.45);
  }
  return d;
}

// ---- Painting helpers ----------------------------------------------------------------------

// Fills the current path with a material lit from the upper left of the box (x0, y0)-(x1, y1).
void FillTones(cairo_t* cr, const Tones& tones, double x0, double y0, double x1, double y1) {
  SetToneGradient(cr, x0, y0, x1, y1, tones);
  cairo_fill(cr);
}

// A stroke of the current path in one colour; clears the path.
void StrokeIn(cairo_t* cr, Rgb colour, double width, double alpha = 1.0) {
  SetColour(cr, colour, alpha);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void FillIn(cairo_t* cr, Rgb colour) {
  SetColour(cr, colour);
  cairo_fill(cr);
}

// A round stone with its glint; r at least 1.
void PaintGem(cairo_t* cr, double cx, double cy, double r, const Tones& gem) {
  FillCelEllipse(cr, cx, cy, r, r, gem, 0);
  PathEllipse(cr, cx - r * 0.35, cy - r * 0.35, r * 0.3, r * 0.3);
  FillIn(cr, White);
}

// Turns the canvas into the icon: the shared conversion, the outline, and for the glowing
// bands a ring of light around the outline. The game has no half-transparent pixels, so the
// glow is a whole ring of a light colour; it stays clear of the slot's edge.
Image FinishIcon(Canvas& canvas, const Dress& d) {
  Image image = TakeSprite(canvas);
  OutlineSprite(image);
  if (!d.Glows) return image;
  const Image shape = image;
  for (int y = 0; y < image.Height; ++y)
    for (int x = 0; x < image.Width; ++x) {
      if (!IsClear(shape, x, y)) continue;
      bool touches = false;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          touches = touches || (nx >= 0 && ny >= 0 && nx < image.Width && ny < image.Height &&
                                !IsClear(shape, nx, ny));
        }
      if (touches) PutPixel(image, x, y, d.Glow);
    }
  return image;
}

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

// ---- Head, neck, body ----------------------------------------------------------------------

void PaintHelmet(cairo_t* cr, const Dress& d) {
  // Dome and cheek guards, the face left open.
  cairo_move_to(cr, 5, 17);
  cairo_arc(cr, 15, 17, 10, M_PI, 2 * M_PI);
  cairo_line_to(cr, 25, 23);
  cairo_curve_to(cr, 25, 25, 23, 26, 21, 26);
  cairo_line_to(cr, 20, 20);
  cairo_line_to(cr, 10, 20);
  cairo_line_to(cr, 9, 26);
  cairo_curve_to(cr, 7, 26, 5, 25, 5, 23);
  cairo_close_path(cr);
  FillTones(cr, d.Metal, 6, 7, 24, 26);
  cairo_move_to(cr, 15, 8);
  cairo_line_to(cr, 15, 15.5);
  StrokeIn(cr, d.Metal.Light, 1.4);
  cairo_arc(cr, 15, 17, 7.5, M_PI * 1.1, M_PI * 1.4);
  StrokeIn(cr, White, 1.0, 0.7);
  cairo_rectangle(cr, 4.5, 16, 21, 3);
  FillTones(cr, d.Fittings, 4.5, 16, 25.5, 19);
  // The plume is the band's or set's colour.
  PathEllipse(cr, 15, 5, 2.8, 2.4);
  FillTones(cr, d.Gem, 12, 3, 18, 7);
  if (d.Band >= 2) PaintGem(cr, 15, 13.5, 1.6, d.Gem);
}

// A Taoist's crown: a lotus-peaked cap held by a pin through it.
void PaintCrown(cairo_t* cr, const Dress& d) {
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
  cairo_move_to(cr, 3.5, 16.5);
  cairo_line_to(cr, 26.5, 16.5);
  StrokeIn(cr, d.Fittings.Mid, 1.5);
  PaintGem(cr, 3.5, 16.5, 1.6, d.Gem);
  PaintGem(cr, 26.5, 16.5, 1.6, d.Gem);
  PaintGem(cr, 15, 16.5, 2.0, d.Gem);
}

// A soft scholar's cap with a knot and two ribbons behind.
void PaintHeadband(cairo_t* cr, const Dress& d, const ItemLook& item) {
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
  if (Has(item.Name, "星"))
    for (auto [x, y] : {std::pair{10.5, 12.5}, {19.5, 11.5}, {17, 15.5}}) {
      PathEllipse(cr, x, y, 1.1, 1.1);
      FillIn(cr, d.Fittings.Light);
    }
  PaintGem(cr, 15, 20, 1.5, d.Gem);
}

void PaintStrawHat(cairo_t* cr) {
  cairo_move_to(cr, 9, 20);
  cairo_curve_to(cr, 10, 24, 20, 24, 21, 20);
  StrokeIn(cr, Grip.Mid, 1.2);
  cairo_move_to(cr, 15, 5);
  cairo_curve_to(cr, 19, 9, 24, 15, 28, 19);
  cairo_curve_to(cr, 22, 22, 8, 22, 2, 19);
  cairo_curve_to(cr, 6, 15, 11, 9, 15, 5);
  cairo_close_path(cr);
  FillTones(cr, Straw, 4, 5, 24, 22);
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
  const double from = -M_PI / 2 + gap, span = 2 * M_PI - 2 * gap;
  for (int i = 0; i < count; ++i) {
    const double a = from + span * i / (count - 1);
    paint(cx + rx * std::cos(a), cy + ry * std::sin(a), i);
  }
}

void PaintNecklace(cairo_t* cr, const Dress& d, const ItemLook& item) {
  AroundLoop(15, 11, 10, 8.5, 22, 0.35, [&](double x, double y, int i) {
    PathEllipse(cr, x, y, 1.3, 1.3);
    FillIn(cr, i % 2 == 0 ? d.Metal.Light : d.Metal.Mid);
  });
  if (Has(item.Name, "牙")) {  // a fang on a cord
    cairo_move_to(cr, 10.5, 18);
    cairo_curve_to(cr, 13, 16.5, 18, 16.5, 19.5, 18);
    cairo_curve_to(cr, 19.5, 22, 18, 25.5, 12.5, 27.5);
    cairo_curve_to(cr, 14.5, 24.5, 13, 21, 10.5, 18);
    cairo_close_path(cr);
    FillTones(cr, Bone, 10.5, 16.5, 19.5, 27.5);
    cairo_move_to(cr, 11, 18);
    cairo_line_to(cr, 19, 18);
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
  const Tones& bead = d.Band == 0 ? LightWood : d.Gem;
  for (double x : {13.5, 15.0, 16.5}) {
    cairo_move_to(cr, 15, 22);
    cairo_line_to(cr, x, 27.5);
  }
  StrokeIn(cr, d.Gem.Dark, 1.0);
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
  if (Has(item.Name, "太极")) {
    PaintYinYang(cr, 15, 19.5, 5.5, 1.1);
    return;
  }
  if (Has(item.Name, "月")) {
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
  cairo_move_to(cr, 15, 13.5);
  cairo_curve_to(cr, 18, 17, 21, 19, 21, 21.5);
  cairo_arc(cr, 15, 21.5, 6, 0, M_PI);
  cairo_curve_to(cr, 9, 19, 12, 17, 15, 13.5);
  cairo_close_path(cr);
  FillTones(cr, d.Gem, 9, 14, 21, 27.5);
  PathEllipse(cr, 13, 20, 1.6, 2.4);
  FillIn(cr, d.Gem.Light);
  PathEllipse(cr, 12.5, 19.5, 0.8, 1.0);
  FillIn(cr, White);
}

void PaintArmour(cairo_t* cr, const Dress& d) {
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
  if (d.Band >= 3)  // the polished mirrors of a fine cuirass
    for (double x : {11.5, 18.5}) PaintGem(cr, x, 13, 2.3, d.Metal);
  for (double x : {6.0, 24.0}) {  // shoulder guards
    PathEllipse(cr, x, 10, 3.5, 3);
    FillTones(cr, d.Fittings, x - 3.5, 7, x + 3.5, 13);
  }
  cairo_rectangle(cr, 7.5, 20, 15, 2.6);
  FillTones(cr, Grip, 7.5, 20, 22.5, 22.6);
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
  const Tones& trim = d.Band == 0 ? Hemp : d.Fittings;
  for (double x : {2.5, 25.5}) {  // cuffs
    cairo_rectangle(cr, x, 10.5, 2, 5.5);
    FillIn(cr, trim.Mid);
  }
  cairo_move_to(cr, 10, 6);
  cairo_line_to(cr, 16.5, 14.5);
  cairo_move_to(cr, 20, 6);
  cairo_line_to(cr, 14, 12);
  StrokeIn(cr, trim.Light, 1.6);
  cairo_move_to(cr, 8.5, 16);
  cairo_line_to(cr, 8.5, 26);
  StrokeIn(cr, d.Cloth.Dark, 0.8);
  cairo_rectangle(cr, 7.8, 16, 14.4, 2.8);
  FillTones(cr, d.Band == 0 ? Grip : d.Gem, 8, 16, 22, 19);
  cairo_rectangle(cr, 6.8, 25.3, 16.4, 1.7);
  FillIn(cr, trim.Mid);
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
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  PathEllipse(cr, cx, cy, rx, ry);
  PathEllipse(cr, cx, cy - thick * 0.3, rx - thick, ry - thick * 0.9);
}

void PaintBracelet(cairo_t* cr, const Dress& d) {
  PathBand(cr, 15, 15.5, 11.5, 7.5, 3.2);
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
  PathEllipse(cr, 15, 8, 8, 2.8);
  FillIn(cr, d.Metal.Light);
  PathEllipse(cr, 15, 8.4, 6.4, 1.8);
  FillIn(cr, d.Metal.Dark);
  for (double y : {13.0, 19.0}) {
    cairo_move_to(cr, 6.6, y);
    cairo_curve_to(cr, 9, y + 3.2, 21, y + 3.2, 23.4, y);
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
  if (d.Band == 0) {
    PathRoundedRect(cr, 10.5, 10, 9, 5.5, 1.5);
    FillTones(cr, d.Metal, 10.5, 10, 19.5, 15.5);
    PathEllipse(cr, 15, 12.7, 2, 1.6);
    FillIn(cr, d.Metal.Dark);
    return;
  }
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
  const Tones& strap = Has(item.Name, "布")                  ? Hemp
                       : d.Band == 0 || Has(item.Name, "皮") ? Leather
                                                             : Grip;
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
  if (d.Band >= 1)
    PaintGem(cr, 15, 21.2, 1.8, d.Gem);
  else {
    PathRoundedRect(cr, 12, 19.8, 6, 3, 1);
    StrokeIn(cr, Bronze.Dark, 0.9);
  }
}

// ---- Consumables ---------------------------------------------------------------------------

// What a potion or pouch holds, by the table's Hp and Mp or, for pouches, by the name.
Rgb FindPotionColour(const ItemLook& item) {
  if (item.Hp > 0 && item.Mp > 0) return BothGold;
  if (item.Hp > 0) return LifeRed;
  if (item.Mp > 0) return ManaBlue;
  if (Has(item.Name, "天仙")) return BothGold;
  if (Has(item.Name, "金创")) return LifeRed;
  if (Has(item.Name, "魔法")) return ManaBlue;
  if (Has(item.Name, "解毒")) return CureGreen;
  return MistViolet;
}

// 0 small, 1 middle, 2 large, 3 strong: by what the potion restores, or the pouch's name.
int FindPotionSize(const ItemLook& item) {
  if (item.Hp > 0 || item.Mp > 0) {
    const int amount = item.Hp + item.Mp;
    return amount <= 30 ? 0 : amount <= 80 ? 1 : amount <= 150 ? 2 : 3;
  }
  if (Has(item.Name, "小")) return 0;
  if (Has(item.Name, "中")) return 1;
  if (Has(item.Name, "大")) return 2;
  if (Has(item.Name, "超级") || Has(item.Name, "绝强") || Has(item.Name, "天仙")) return 3;
  return 1;
}

void PaintGlassGlint(cairo_t* cr, double x, double y, double h) {
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x - 0.6, y + h);
  StrokeIn(cr, White, 1.3, 0.85);
}

void PaintPotion(cairo_t* cr, const ItemLook& item) {
  const Tones liquid = Shade(FindPotionColour(item));
  switch (FindPotionSize(item)) {
    case 0:  // a round vial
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
      FillCelEllipse(cr, 15, 11, 4.6, 4.6, liquid, 0);
      FillCelEllipse(cr, 15, 20, 7.6, 7.2, liquid, 0);
      cairo_move_to(cr, 11, 14.6);
      cairo_line_to(cr, 19, 14.6);
      StrokeIn(cr, Lacquer.Mid, 1.6);
      PathRoundedRect(cr, 13.5, 3.5, 3, 3.6, 1);
      FillTones(cr, LightWood, 13.5, 3.5, 16.5, 7);
      PaintGlassGlint(cr, 11.5, 17, 4);
      break;
    default:  // a strong potion: a broad vase with gold collar and stopper
      cairo_rectangle(cr, 12, 7, 6, 5);
      FillTones(cr, Silver, 12, 7, 18, 12);
      FillCelEllipse(cr, 15, 18.5, 9, 8.5, liquid, 0);
      cairo_rectangle(cr, 11.5, 9.8, 7, 2.2);
      FillTones(cr, Gold, 11.5, 9.8, 18.5, 12);
      PathEllipse(cr, 15, 5, 2.4, 2.2);
      FillTones(cr, Gold, 12.5, 3, 17.5, 7);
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
  const bool scrolls = Has(item.Name, "卷");
  const Tones cloth = scrolls ? Hemp : Shade(FindPotionColour(item));
  const int size = FindPotionSize(item);
  cairo_save(cr);
  const double scale = size == 0 ? 0.78 : size == 1 ? 0.88 : 1.0;
  cairo_translate(cr, 15, 27);
  cairo_scale(cr, scale, scale);
  cairo_translate(cr, -15, -27);
  if (scrolls) {
    cairo_move_to(cr, 13, 9);
    cairo_line_to(cr, 19, 2.5);
    StrokeIn(cr, Parchment.Mid, 3.2);
    PathEllipse(cr, 19.3, 2.6, 1.5, 1.5);
    FillIn(cr, Lacquer.Mid);
  }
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
  cairo_translate(cr, 15, 15);
  cairo_rotate(cr, -M_PI / 5);
  cairo_rectangle(cr, -10, -4, 20, 8);
  FillTones(cr, Parchment, 0, -4, 0, 4);
  cairo_move_to(cr, -10, -1.5);
  cairo_line_to(cr, 10, -1.5);
  StrokeIn(cr, White, 1.0, 0.6);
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
  const Tones cover =
      Has(item.Name, "魔") ? Tones{{150, 96, 176}, {92, 44, 112}, {50, 22, 64}} : BandCloth[2];
  cairo_rectangle(cr, 8.5, 6.5, 16, 21);
  FillIn(cr, Parchment.Mid);
  cairo_rectangle(cr, 6, 4, 16, 21);
  FillTones(cr, cover, 6, 4, 22, 25);
  cairo_rectangle(cr, 8.5, 6, 4, 10.5);
  FillTones(cr, Parchment, 8.5, 6, 12.5, 16.5);
  for (double y = 7.5; y < 16; y += 2.2) {
    cairo_move_to(cr, 9.5, y);
    cairo_line_to(cr, 11.5, y);
  }
  StrokeIn(cr, Ink, 0.7);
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
  const Rgb colour = Has(item.Name, "祝福")   ? BothGold
                     : Has(item.Name, "战神") ? LifeRed
                     : Has(item.Name, "蜘蛛") ? CureGreen
                                              : MistViolet;
  const Tones glaze = Shade(colour);
  cairo_rectangle(cr, 12, 9, 6, 5);
  FillTones(cr, glaze, 12, 9, 18, 14);
  FillCelEllipse(cr, 15, 19.5, 9.5, 7, glaze, 0);
  PathRoundedRect(cr, 10.5, 6, 9, 4, 1.5);
  FillTones(cr, Hemp, 10.5, 6, 19.5, 10);
  cairo_move_to(cr, 10.5, 9.5);
  cairo_line_to(cr, 19.5, 9.5);
  StrokeIn(cr, Lacquer.Mid, 1.3);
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
  for (const Tint& tint : Tints)
    if (Has(name, tint.Creature)) return tint.Colour;
  uint32_t hash = 2166136261u;
  for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
  const Rgb choices[] = {{90, 220, 200}, {240, 120, 60}, {120, 140, 250}, {250, 110, 160}};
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
  cairo_pattern_t* light = cairo_pattern_create_radial(12.5, 15, 0.5, 15, 17.5, 8.5);
  const Rgb stops[] = {White, tint.Light, tint.Mid, tint.Dark};
  const double at[] = {0.0, 0.3, 0.7, 1.0};
  for (int i = 0; i < 4; ++i)
    cairo_pattern_add_color_stop_rgb(light, at[i], stops[i].R / 255.0, stops[i].G / 255.0,
                                     stops[i].B / 255.0);
  cairo_set_source(cr, light);
  cairo_fill(cr);
  cairo_pattern_destroy(light);
  cairo_arc(cr, 15, 17.5, 5.5, M_PI * 0.1, M_PI * 0.9);
  StrokeIn(cr, tint.Light, 1.0, 0.8);
}

void PaintOre(cairo_t* cr) {
  const std::pair<double, double> rim[] = {{5, 18},  {8, 11},  {14, 7},  {21, 8},  {26, 13},
                                           {26, 21}, {21, 26}, {11, 26}, {5.5, 23}};
  cairo_move_to(cr, rim[0].first, rim[0].second);
  for (auto [x, y] : rim) cairo_line_to(cr, x, y);
  cairo_close_path(cr);
  FillTones(cr, Rock, 5, 7, 26, 26);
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
  for (auto [x, y] : {std::pair{16.5, 21.5}, {8.5, 21.0}}) {
    PathEllipse(cr, x, y, 1.2, 0.9);
    FillIn(cr, Leather.Mid);
  }
}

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

void PaintIcon(cairo_t* cr, IconKind kind, const ItemLook& item, const Dress& d) {
  switch (kind) {
    case IconKind::Sword:
      PaintSword(cr, d);
      break;
    case IconKind::Sabre:
      PaintSabre(cr, d, 1.0);
      break;
    case IconKind::Dagger:
      PaintSabre(cr, d, 0.72);
      break;
    case IconKind::Staff:
      PaintStaff(cr, d, item);
      break;
    case IconKind::Fan:
      PaintFan(cr, d);
      break;
    case IconKind::Helmet:
      PaintHelmet(cr, d);
      break;
    case IconKind::Crown:
      PaintCrown(cr, d);
      break;
    case IconKind::Headband:
      PaintHeadband(cr, d, item);
      break;
    case IconKind::StrawHat:
      PaintStrawHat(cr);
      break;
    case IconKind::Necklace:
      PaintNecklace(cr, d, item);
      break;
    case IconKind::Beads:
      PaintBeads(cr, d);
      break;
    case IconKind::Pendant:
      PaintPendant(cr, d, item);
      break;
    case IconKind::Armour:
      PaintArmour(cr, d);
      break;
    case IconKind::Robe:
      PaintRobe(cr, d, item);
      break;
    case IconKind::Bracelet:
      PaintBracelet(cr, d);
      break;
    case IconKind::Wristguard:
      PaintWristguard(cr, d);
      break;
    case IconKind::Ring:
      PaintRing(cr, d);
      break;
    case IconKind::Boots:
      PaintBoots(cr, d);
      break;
    case IconKind::Belt:
      PaintBelt(cr, d, item);
      break;
    case IconKind::Potion:
      PaintPotion(cr, item);
      break;
    case IconKind::Bundle:
      PaintBundle(cr, item);
      break;
    case IconKind::Scroll:
      PaintScroll(cr);
      break;
    case IconKind::Sutra:
      PaintSutra(cr, item);
      break;
    case IconKind::Oil:
      PaintOil(cr, item);
      break;
    case IconKind::Spirit:
      PaintSpirit(cr, item);
      break;
    case IconKind::Ore:
      PaintOre(cr);
      break;
    case IconKind::Letter:
      PaintLetter(cr, item);
      break;
    case IconKind::Token:
      PaintToken(cr, item);
      break;
    case IconKind::Key:
      PaintKey(cr);
      break;
    case IconKind::Jade:
      PaintJade(cr);
      break;
    case IconKind::Chart:
      PaintChart(cr);
      break;
    case IconKind::Tusk:
      PaintTusk(cr);
      break;
    case IconKind::VenomSac:
      PaintVenomSac(cr);
      break;
    case IconKind::None:
      break;
  }
}

}  // namespace

bool CanDrawItemIcon(const ItemLook& item) { return FindIconKind(item) != IconKind::None; }

std::vector<ItemLook> ListIconItems(const ItemTable& items) {
  std::map<int, ItemLook> byIcon;
  for (const ItemRecord& row : items.Rows) {
    if (!row.BadColumns.empty()) continue;
    ItemLook item;
    item.Pic1 = row.Pic1;
    item.Type = row.Type;
    item.Hp = row.Hp;
    item.Mp = row.Mp;
    item.NdLevel = row.NdLevel;
    item.Name = row.Name;
    item.Type2 = row.Type2;
    if (item.Pic1 > GoldPileCount && CanDrawItemIcon(item)) byIcon.emplace(item.Pic1, item);
  }
  std::vector<ItemLook> looks;
  for (auto& [pic, item] : byIcon) looks.push_back(std::move(item));
  return looks;
}

Image DrawItemIcon(const ItemLook& item) {
  const IconKind kind = FindIconKind(item);
  if (kind == IconKind::None)
    throw std::invalid_argument("no icon drawer for " + item.Name + " (" + item.Type2 + ")");
  const Dress dress = DressItem(item);
  Canvas canvas = OpenCanvas(ItemIconSize, ItemIconSize);
  PaintIcon(canvas.Cr, kind, item, dress);
  return FinishIcon(canvas, dress);
}
