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
#include "art/art_items_kit.h"

namespace {

using namespace item_icons;

// The kinds of icon; each has one drawer below.
enum class IconKind {
  // None is the kind for any Type2 that no drawer knows. CanDrawItemIcon is false for it and
  // DrawItemIcon throws on it, so PaintIcon only meets None if called directly.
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

// The kind comes from Type2; the name only splits a kind into shapes (a helmet from a crown,
// a cuirass from a robe) by the word the designers end such names with.
IconKind FindIconKind(const ItemLook& item) {
  // Type2 is compared as a whole string, so a kind character with anything added falls through to
  // None. Name words use Has, a substring search, so a word counts anywhere in the name.
  const std::string& k = item.Type2;
  const std::string& name = item.Name;
  if (k == "剑") return IconKind::Sword;
  if (k == "刀") return Has(name, "匕") ? IconKind::Dagger : IconKind::Sabre;
  if (k == "杖") return IconKind::Staff;
  if (k == "扇") return IconKind::Fan;
  if (k == "盔") {
    // The first matching word wins: a name holding both 笠 and 冠 draws as a straw hat.
    if (Has(name, "笠")) return IconKind::StrawHat;
    if (Has(name, "冠")) return IconKind::Crown;
    if (Has(name, "巾")) return IconKind::Headband;
    return IconKind::Helmet;
  }
  if (k == "链") {
    // 念珠 is tested before 坠, so a name holding both draws as beads.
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
  // A 卷 of Type 99, the story marker, draws as a bound book; any other 卷 draws as a rolled scroll.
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

// Some kinds ignore the dress and draw from the item alone. Straw hat, scroll, ore, key, jade,
// chart, tusk and venom sac take neither, so every item of those kinds looks the same except for
// FinishIcon's glow ring.
void PaintIcon(cairo_t* cr, IconKind kind, const ItemLook& item, const Dress& d) {
  switch (kind) {
    case IconKind::Sword:
      PaintSword(cr, d);
      break;
    case IconKind::Sabre:
      PaintSabre(cr, d, 1.0);
      break;
    case IconKind::Dagger:
      // A dagger is the sabre painter at 0.72 of the sabre's size.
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
    // None paints nothing and leaves the canvas empty.
    case IconKind::None:
      break;
  }
}

}  // namespace

bool CanDrawItemIcon(const ItemLook& item) { return FindIconKind(item) != IconKind::None; }

std::vector<ItemLook> ListIconItems(const ItemTable& items) {
  // Keying on Pic1 both removes duplicate icon numbers and sorts the result.
  std::map<int, ItemLook> byIcon;
  for (const ItemRecord& row : items.Rows) {
    // A row with any malformed column is skipped whole, even if its icon columns parsed.
    if (!row.BadColumns.empty()) continue;
    ItemLook item;
    item.Pic1 = row.Pic1;
    item.Type = row.Type;
    item.Hp = row.Hp;
    item.Mp = row.Mp;
    item.NdLevel = row.NdLevel;
    item.Name = row.Name;
    item.Type2 = row.Type2;
    // emplace keeps an existing key, so the first row with a given Pic1 decides the look. Numbers
    // 1..GoldPileCount belong to the gold piles that DrawGoldPile draws, so with a count of 5,
    // Pic1 5 is skipped and Pic1 6 is kept.
    if (item.Pic1 > GoldPileCount && CanDrawItemIcon(item)) byIcon.emplace(item.Pic1, item);
  }
  std::vector<ItemLook> looks;
  // std::map iterates in ascending key order, which gives the Pic1 sort. The map is discarded
  // afterwards, so its items are moved out.
  for (auto& [pic, item] : byIcon) looks.push_back(std::move(item));
  return looks;
}

Image DrawItemIcon(const ItemLook& item) {
  const IconKind kind = FindIconKind(item);
  // The check comes before any canvas is opened, so a failed call allocates nothing.
  if (kind == IconKind::None)
    throw std::invalid_argument("no icon drawer for " + item.Name + " (" + item.Type2 + ")");
  // The one dress feeds both the painter's colours and FinishIcon's decision on whether to add the
  // glow ring, and in what colour.
  const Dress dress = DressItem(item);
  Canvas canvas = OpenCanvas(ItemIconSize, ItemIconSize);
  PaintIcon(canvas.Cr, kind, item, dress);
  return FinishIcon(canvas, dress);
}
