// art_items: the item icons, one drawer per kind of item (sword, helmet, potion, letter, …),
// dressed by the item's level band, set and name so that about three hundred icons read as one set.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "content/content_tables.h"
#include "output/image_writer.h"

// Side of an item icon: the bag and equipment slots are 30 pixels square, and an item on the
// ground is drawn at this size too.
constexpr int ItemIconSize = 30;

// What an icon is drawn from: the columns of one item table row that decide its look.
struct ItemLook {
  int Pic1 = 0;      // the icon's number (date/Item/<Pic1>.bmp)
  std::string Name;  // picks details: set prefix, material and colour words
  int Type = 0;      // 99 marks a story item
  std::string Type2;  // the kind character: 剑 刀 杖 扇 盔 链 衣 镯 戒 靴 带 药 包 卷 油 灵 矿, …
  int Hp = 0;  // what a potion restores: its colour and bottle size
  int Mp = 0;
  int NdLevel = 0;  // the level band: the material
};

// True when some drawer knows the item's kind (its Type2, and for a story item its own
// character: 信 令 钥 玉 图 牙 囊 卷).
bool CanDrawItemIcon(const ItemLook& item);

// The items whose icons worldgen draws, from the item table: one per Pic1 above the gold piles' numbers (the first row naming a
// number draws it), only kinds CanDrawItemIcon knows, sorted by Pic1. No table: none. Rows
// with a malformed number are left out (the content check reports them).
std::vector<ItemLook> ListIconItems(const ItemTable& items);

// Draws an item's icon: ItemIconSize square, the item ringed by a one-pixel near-black outline
// on pure black (transparent in the game); items of the two top bands (NdLevel 40 and up) have
// a ring of light outside the outline. Needs CanDrawItemIcon(item); same bytes every call.
Image DrawItemIcon(const ItemLook& item);
