// art_weapons: the hero's weapon sheets ("date/Weapon/<n>", n a weapon's Pic2): swords, sabres,
// staffs and fans in the material of their level band, held in the right hand of every frame.
// The game draws the weapon layer behind the body facing up, up-left, left and down-left
// (directions 0, 5, 6, 7) and in front of body and head facing the other ways.
#pragma once
#include <filesystem>
#include <vector>

#include "art/art_hero.h"
#include "content/content_tables.h"

enum class WeaponKind { Sword, Sabre, Staff, Fan };

// The sheet whose weapon calls down lightning on every blow: it looks charged.
constexpr int ThunderWeaponSheet = 47;

struct WeaponLook {
  WeaponKind Kind = WeaponKind::Sword;
  int Band = 0;          // 0..6: the blade's material and the fittings' metal
  bool Taoist = false;   // a sword that adds magic: peach wood, a tassel and charms
  bool Thunder = false;  // the lightning sword: bluish glow and sparks
};

// One weapon sheet to draw: its number and its look.
struct HeroWeaponSheet {
  int Sheet = 0;
  WeaponLook Look;
};

// One sheet per weapon Pic2 of the item table (Type 20; the kind from Type2
// 剑 刀 杖 扇, anything else a sword; the first row naming a number decides its look), sorted by
// number. No table: none.
std::vector<HeroWeaponSheet> ListHeroWeaponSheets(const ItemTable& items);

// Draws the 280 weapon frames of a look: in the hand the body sheets pose (carried, swung,
// raised for a spell, dropped when the hero dies), cropped, with offsets on the hero's cell
// measured from the same feet as the body and head sheets.
FrameSheet DrawHeroWeapon(const WeaponLook& look);
