// art_items_kit: an item's dress from the band, name and set tables, and the helpers every
// icon painter draws with.
#include "art/art_items_kit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <string>

#include "art/art_item_bands.h"

namespace item_icons {

bool Has(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

Rgb Mix(Rgb a, Rgb b, double t) {
  auto channel = [t](uint8_t x, uint8_t y) {
    return static_cast<uint8_t>(std::lround(x + (y - x) * t));
  };
  return {channel(a.R, b.R), channel(a.G, b.G), channel(a.B, b.B)};
}

Tones Shade(Rgb colour) {
  return {Mix(colour, {255, 255, 255}, 0.45), colour, Mix(colour, {24, 18, 30}, 0.5)};
}

namespace {

// Per level band (art_item_bands): wood and bronze, iron, steel, silver and
// jade, gold, then the glowing mystic and celestial metals of the top bands.
constexpr Tones BandMetal[ItemBandCount] = {Bronze, Iron, Steel, Silver, Gold, Mystic, Celestial};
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

const Tones* FindWord(const std::string& name, const NameTone* words, size_t count) {
  for (size_t i = 0; i < count; ++i)
    if (Has(name, words[i].Word)) return &words[i].Look;
  return nullptr;
}

}  // namespace

Dress DressItem(const ItemLook& item) {
  Dress d;
  d.Band = GetItemBand(item.NdLevel);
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


// Fills the current path with a material lit from the upper left of the box (x0, y0)-(x1, y1).
void FillTones(cairo_t* cr, const Tones& tones, double x0, double y0, double x1, double y1) {
  SetToneGradient(cr, x0, y0, x1, y1, tones);
  cairo_fill(cr);
}

// A stroke of the current path in one colour; clears the path.
void StrokeIn(cairo_t* cr, Rgb colour, double width, double alpha) {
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

}  // namespace item_icons
