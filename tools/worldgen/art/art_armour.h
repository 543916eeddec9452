// art_armour: the hero's body sheets ("date/Rpg/<n>", n an armour's Pic2): the bare hero, the
// cloth robe, and every armour of the item table — warriors' armour from leather to war plate,
// Taoists' robes and wizards' long robes, each band in its own material and colours.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "art/art_hero.h"
#include "art/art_item_bands.h"
#include "content/content_tables.h"

// The cut of a body sheet: what the hero wears over his trousers.
enum class ArmourCut { Bare, ClothRobe, Armour, TaoistRobe, MageRobe };

struct ArmourLook {
  ArmourCut Cut = ArmourCut::Bare;
  int Band = 0;  // 0..ItemBandCount-1: material and colour
};

// The rows of the item table of one Type (12 armour, 20 weapon) with a Pic2 above 0 (its body
// or weapon sheet), in table order. No table: none. Rows with a malformed number are left out
// (the content check reports them).
std::vector<ItemRecord> FindEquipmentRows(const ItemTable& items, int type);

// The cut an armour row names: "…甲"/"…铠" armour, "…袍" a Taoist robe, "…衫"/"…法衣" a wizard's
// robe; other names go by what the piece favours (defence well above magic defence: armour;
// magic defence above defence: a wizard's robe; else a Taoist robe).
ArmourLook GetArmourLook(const std::string& name, int ndLevel, int dfMax, int mfMax);

// One body sheet to draw: its number and its look.
struct HeroBodySheet {
  int Sheet = 0;
  ArmourLook Look;
};

// Body sheets from 100 up are the transformation forms: the game hides head and weapon over
// them, so no armour may use them.
constexpr int LastArmourSheet = 99;

// Sheet 0 (no armour) and 1 (the cloth robe every new hero wears), then one sheet per armour
// Pic2 from 2 to LastArmourSheet in the item table (Type 12; the first row naming a number
// decides its look), sorted by number. No table: only sheets 0 and 1. Rows with a malformed
// number are left out (the content check reports them).
std::vector<HeroBodySheet> ListHeroBodySheets(const ItemTable& items);

// Draws the 280 body frames of a look, posed by the hero's rig so the shoulders sit under every
// head frame, cropped, with their offsets on the hero's cell.
FrameSheet DrawHeroBody(const ArmourLook& look);

// The item icon of the cloth robe: a folded robe, 30 x 30 on black.
Image DrawClothRobeIcon();
