// Items on the ground and the drops of monsters: the ground list and its cell grid, the rings
// that spread drops around a cell, picking up, and the random bonuses of new items.
#include "items/ground.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "audio/sound.h"
#include "graphics/messages.h"
#include "items/equipment.h"
#include "items/inventory.h"
#include "platform/rnd.h"
#include "sim/movement.h"
#include "sim/stats.h"

namespace items {

namespace {

// Bad drop data already reported, so a monster killed again and again logs its fault once.
std::set<std::string> gReportedDropFaults;

constexpr int kRings = 10;  // drops and thrown items spread at most this far

void ReportDropFaultOnce(const std::string& fault) {
  if (gReportedDropFaults.insert(fault).second) std::fprintf(stderr, "drop: %s\n", fault.c_str());
}

struct Cell {
  int col = 0, row = 0;
};

// The cells of the rings 1..10 around (cx, cy), nearest ring first; within a ring column by
// column from the left, and top to bottom within a column.
std::vector<Cell> RingCells(int cx, int cy) {
  std::vector<Cell> cells;
  for (int r = 1; r <= kRings; ++r)
    for (int col = cx - r; col <= cx + r; ++col)
      for (int row = cy - r; row <= cy + r; ++row)
        if (col == cx - r || col == cx + r || row == cy - r || row == cy + r)
          cells.push_back({col, row});
  return cells;
}

// Items lie only strictly inside the current sub-map's edge.
bool InsideForItems(int col, int row) {
  int sub = state::Hero.SubMap;
  if (!state::SubMapWidth.InRange(sub)) return false;
  return col > 0 && col < state::SubMapWidth[sub] && row > 0 && row < state::SubMapHeight[sub];
}

// No item already, no object and no NPC; a monster's drop also keeps off blocked cells ("0…").
// Monsters and the hero do not matter: items may lie under them.
bool FreeForItem(int col, int row, bool monsterDrop) {
  if (!InsideForItems(col, row) || state::ItemGrid.Get(col, row) != 0) return false;
  int sub = state::Hero.SubMap;
  if (!state::CellText(sub, col, row, 2).empty()) return false;
  std::string_view code = state::CellText(sub, col, row, 3);
  if (code.starts_with("N")) return false;
  return !(monsterDrop && code.starts_with("0"));
}

// The first free cell in ring order around (cx, cy); false when all ten rings are taken.
bool FindFreeCellAround(int cx, int cy, bool monsterDrop, Cell& found) {
  for (const Cell& c : RingCells(cx, cy))
    if (FreeForItem(c.col, c.row, monsterDrop)) {
      found = c;
      return true;
    }
  return false;
}

bool Chance(double chance) { return platform::Rnd() < chance; }

// One roll of the table: with `chance` (always drawn) and when `allowed`, field += 1 and the
// item earns `points`.
void RaiseField(int& field, double chance, int points, int& p, bool allowed = true) {
  if (Chance(chance) && allowed) {
    field += 1;
    p += points;
  }
}

// The four armour rolls shared by helmets, armour, bracelets and rings.
void RollDefence(state::ItemRecord& item, int& p) {
  RaiseField(item.Df, 0.1, 2, p);
  RaiseField(item.DfMax, 0.3, 1, p);
  RaiseField(item.Mf, 0.1, 2, p);
  RaiseField(item.MfMax, 0.3, 1, p);
}

// The attack rolls of weapons and charms.
void RollAttack(state::ItemRecord& item, int& p) {
  RaiseField(item.Dc, 0.1, 2, p);
  RaiseField(item.DcMax, 0.3, 1, p);
  RaiseField(item.Mc, 0.1, 2, p);
  RaiseField(item.McMax, 0.3, 1, p);
  RaiseField(item.Acc, 0.1, 2, p);
}

void RollParalysis(state::ItemRecord& item, int& p) {
  if (Chance(1.0 / 15) && item.MaBi < 6) {
    item.MaBi += platform::RndBelow(3) + 1;
    p += 3;
  }
}

// A weapon skill 1..15, never 5 or 6 (those two are no weapon's skill).
void RollWeaponSkill(state::ItemRecord& item, int& p) {
  if (!(Chance(1.0 / 40) && item.SP == 0)) return;
  do {
    item.SP = platform::RndBelow(15) + 1;
  } while (item.SP == 5 || item.SP == 6);
  p += 5;
}

// Lighter items and lower requirements, for every type.
void RollLightening(state::ItemRecord& item, int& p) {
  if (Chance(0.1) && item.Weight > 1) {
    item.Weight -= 1;
    p += 2;
  }
  if (Chance(1.0 / 12) && item.NdLevel > 1) {
    item.NdLevel -= 1;
    p += 2;
  }
  if (Chance(1.0 / 12) && item.NdDc > 1) {
    item.NdDc -= 1;
    p += 2;
  }
  if (Chance(1.0 / 12) && item.NdMc > 1) {
    item.NdMc -= 1;
    p += 2;
  }
}

// "1 in chance": a number, at least 1 in effect (a fraction below 1 always drops). False for
// text that is no positive number; that entry never drops.
bool ReadDropChance(std::string_view text, double& chance) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
      !std::isfinite(value) || value <= 0)
    return false;
  chance = std::floor(value);
  return true;
}

// Int(rnd × Int(chance)) = 0.
bool DropRollHits(double chance) { return std::floor(platform::Rnd() * chance) == 0; }

// The healing and magic potions a kind may drop, each with its own chance.
struct PotionPair {
  const char* hp = nullptr;  // none for kinds of 151..200 HP
  const char* mp = nullptr;
  double chance = 0;
};

PotionPair PotionsFor(int kindHp) {
  if (kindHp >= 1 && kindHp <= 80) return {"金创药小", "魔法药小", 1.0 / 20};
  if (kindHp >= 81 && kindHp <= 150) return {"金创药中", "魔法药中", 1.0 / 20};
  if (kindHp > 200) return {"金创药大", "魔法药大", 1.0 / 15};
  return {};
}

// The grid names item j at its cell only while it still points there: a cell whose grid entry
// was forgotten (a pile without a picture) or taken by a newer item keeps what it holds.
void MoveGridIndex(const state::ItemRecord& item, int from, int to) {
  if (item.X > 0 && item.Y > 0 && state::ItemGrid.Get(item.X, item.Y) == from)
    state::ItemGrid.Set(item.X, item.Y, to);
}

void PlayPickUpSound(const state::ItemRecord& item) {
  if (!state::Options.SoundOn) return;
  if (IsGoldName(item.Name)) {
    audio::PlayEffect("Sound\\钱.wav");
    return;
  }
  switch (item.Type) {
    case 10:
    case 12:
    case 15:
      audio::PlayEffect("Sound\\衣服.wav");
      break;
    case 11:
    case 13:
    case 14:
      audio::PlayEffect("Sound\\项链.wav");
      break;
    case 20:
    case 21:
      audio::PlayEffect("Sound\\武器.wav");
      break;
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
      audio::PlayEffect("Sound\\按键1.wav");
      break;
    default:
      break;
  }
}

// Whether the purse can take `amount` more without passing the largest whole number.
bool PurseTakes(int amount) { return static_cast<int64_t>(state::Hero.Money) + amount <= INT_MAX; }

}  // namespace

// ---- the ground list ---------------------------------------------------------------------------

void DropOnGround(int x, int y, const state::ItemRecord& item) {
  if (item.IsEmpty() || !state::CellGrid<int>::InRange(x, y)) {
    std::fprintf(stderr, "ground: \"%s\" not laid on cell (%d, %d)\n", item.Name.c_str(), x, y);
    return;
  }
  if (state::GroundItemCount >= state::kMaxGroundItems - 1) RemoveGroundItem(1);
  int i = ++state::GroundItemCount;
  state::GroundItems[i] = item;
  state::GroundItems[i].X = x;
  state::GroundItems[i].Y = y;
  state::ItemGrid.Set(x, y, i);
}

void RemoveGroundItem(int i) {
  if (i < 1 || i > state::GroundItemCount) return;
  const state::ItemRecord& gone = state::GroundItems[i];
  if (gone.X > 0 && gone.Y > 0 && state::ItemGrid.Get(gone.X, gone.Y) == i)
    state::ItemGrid.Set(gone.X, gone.Y, 0);
  for (int j = i; j < state::GroundItemCount; ++j) {
    state::GroundItems[j] = state::GroundItems[j + 1];
    MoveGridIndex(state::GroundItems[j], j + 1, j);
  }
  state::GroundItems[state::GroundItemCount] = state::ItemRecord{};
  state::GroundItemCount -= 1;
}

// ---- picking up --------------------------------------------------------------------------------

void PickUpAt(int x, int y) {
  int i = state::ItemGrid.Get(x, y);
  if (i < 1 || i > state::GroundItemCount) return;
  const state::ItemRecord& item = state::GroundItems[i];
  if (IsGoldName(item.Name)) {
    int amount = GoldAmount(item.Name);
    if (PurseTakes(amount)) {
      state::Hero.Money += amount;
      RemoveGroundItem(i);
    }
  } else if (int slot = LowestEmptyBagSlot(); slot > 0) {
    state::HeroItems[slot] = item;
    state::HeroItems[slot].X = state::HeroItems[slot].Y = 0;
    RemoveGroundItem(i);
  }
  sim::RefreshItemIcons();
  sim::RefreshHeroPanel();
}

void PickUpAtHero() {
  int col = sim::HeroCol(), row = sim::HeroRow();
  int g = state::ItemGrid.Get(col, row);
  if (g < 1 || g > state::GroundItemCount) return;
  const state::ItemRecord item = state::GroundItems[g];
  bool fits = IsGoldName(item.Name)
                  ? PurseTakes(GoldAmount(item.Name))
                  : sim::FreeBagSlots() > 0 && sim::FreeWeight() - item.Weight >= 0;
  if (!fits) return;
  PlayPickUpSound(item);
  graphics::AddMessage(item.Name, 0, 255, 0);
  PickUpAt(col, row);
}

// ---- throwing and laying near the hero --------------------------------------------------------

void DropFromSlot(int slot) {
  if (slot <= 10 || !state::HeroItems.InRange(slot)) return;
  const state::ItemRecord& item = state::HeroItems[slot];
  Cell cell;
  if (!item.IsEmpty() && FindFreeCellAround(sim::HeroCol(), sim::HeroRow(), false, cell))
    DropOnGround(cell.col, cell.row, item);
  ClearSlot(slot);  // also refreshes the item icons and the hero panel
  DeselectItem();
  ClearItemPreviews();
}

bool DropNamedItem(std::string_view name) {
  Cell cell;
  if (!FindFreeCellAround(sim::HeroCol(), sim::HeroRow(), false, cell)) return false;
  state::ItemRecord item = MakeItemByName(name);
  if (item.IsEmpty()) return false;
  // Gold went into the purse as it was made: nothing to lay down.
  if (IsGoldName(item.Name)) return true;
  DropOnGround(cell.col, cell.row, item);
  return true;
}

// ---- making drops ------------------------------------------------------------------------------

int GoldPilePicture(int amount) {
  if (amount <= 0) return 0;
  if (amount <= 10) return 1;
  if (amount <= 25) return 2;
  if (amount <= 50) return 3;
  if (amount <= 99) return 4;
  return 5;  // a hundred looks like the big piles above it
}

state::ItemRecord MakeDropItem(std::string_view name) {
  if (IsGoldName(name)) {
    int n = std::max(0, GoldAmount(name));
    int64_t amount = static_cast<int64_t>(platform::RndBelow(n)) + n / 2;
    int gold = static_cast<int>(std::min<int64_t>(amount, INT_MAX));
    state::ItemRecord pile;
    pile.Name = "金币" + std::to_string(gold);
    pile.Pic1 = GoldPilePicture(gold);
    return pile;
  }
  state::ItemRecord item = MakeTableItem(name);
  if (!item.IsEmpty()) RollItemBonuses(item);
  return item;
}

void RollItemBonus(state::ItemRecord& item) {
  int p = 0;
  switch (item.Type) {
    case 10:
      RollDefence(item, p);
      RaiseField(item.Acc, 0.1, 2, p);
      RaiseField(item.DcMax, 0.1, 1, p);
      RaiseField(item.McMax, 0.1, 1, p);
      break;
    case 11:
      RaiseField(item.Acc, 0.1, 1, p);
      RaiseField(item.Nb, 0.1, 1, p, item.Nb < 2);
      RaiseField(item.DfMax, 0.3, 1, p);
      RaiseField(item.MfMax, 0.3, 1, p);
      RaiseField(item.DcMax, 0.3, 1, p);
      RaiseField(item.McMax, 0.3, 1, p);
      RaiseField(item.XiHP, 0.1, 3, p);
      break;
    case 12:
    case 21:
      RaiseField(item.Nb, 0.1, 2, p, item.Nb == 0);
      RollDefence(item, p);
      RaiseField(item.DcMax, 0.2, 1, p);
      RaiseField(item.McMax, 0.2, 1, p);
      break;
    case 13:
      RaiseField(item.Acc, 0.1, 2, p);
      RollDefence(item, p);
      RaiseField(item.Dc, 0.1, 2, p);
      RaiseField(item.DcMax, 0.3, 1, p);
      RaiseField(item.Mc, 0.1, 2, p);
      RaiseField(item.McMax, 0.3, 1, p);
      break;
    case 14:
      RollAttack(item, p);
      RollParalysis(item, p);
      if (Chance(0.1)) {
        item.zd += platform::RndBelow(5) + 1;
        p += 3;
      }
      break;
    case 15:
      RaiseField(item.Nb, 0.3, 1, p, item.Nb < 2);
      RaiseField(item.DfMax, 0.1, 1, p);
      RaiseField(item.MfMax, 0.3, 1, p);
      RaiseField(item.McMax, 0.1, 1, p);
      break;
    case 20:
      RollAttack(item, p);
      RaiseField(item.XiHP, 0.1, 3, p);
      RaiseField(item.Luck, 0.1, 3, p);
      RollParalysis(item, p);
      RaiseField(item.DcSpeed, 1.0 / 50, 4, p, item.DcSpeed < 2);
      RollWeaponSkill(item, p);
      break;
    default:
      break;
  }
  RollLightening(item, p);
  if (p > 0) {
    item.Money += p * (item.Money / 3);
    item.JP = p;
  }
}

void RollItemBonuses(state::ItemRecord& item) {
  if (Chance(0.1)) RollItemBonus(item);
  if (Chance(0.1)) RollItemBonus(item);
  double a = platform::Rnd(), b = platform::Rnd();
  if ((a < 0.1 && state::GameLevel > 1) || (b < 0.1 && state::ExpertMode)) RollItemBonus(item);
  for (int k = 0; k < 2; ++k)
    if (Chance(0.1) && state::GameLevel > 2) RollItemBonus(item);
}

std::vector<std::string> RollDropList(const state::MonsterKind& k) {
  std::vector<std::string> drops;
  for (int d = 1; d <= k.DropCount && d <= state::kMaxDrops; ++d) {
    const state::DropEntry& entry = k.Drops[d];
    if (entry.ItemName.empty()) continue;
    double chance = 0;
    if (!ReadDropChance(entry.Chance, chance)) {
      ReportDropFaultOnce(k.MonName + ": chance \"" + entry.Chance + "\" of " + entry.ItemName +
                          " is no positive number, never dropped");
      continue;
    }
    if (DropRollHits(chance)) drops.push_back(entry.ItemName);
  }
  // Potions by the kind's strength; kinds of 151..200 HP carry none.
  PotionPair potions = PotionsFor(k.Hp);
  if (potions.hp != nullptr) {
    if (Chance(potions.chance)) drops.push_back(potions.hp);
    if (Chance(potions.chance)) drops.push_back(potions.mp);
  }
  return drops;
}

void RollDrops(int m) {
  if (m < 1 || m > state::MonsterCount || !state::Monsters.InRange(m)) return;
  const state::MonsterInstance& dying = state::Monsters[m];
  if (!state::MonsterKinds.InRange(dying.Kind)) return;
  std::vector<std::string> drops = RollDropList(state::MonsterKinds[dying.Kind]);
  size_t next = 0;
  for (const Cell& c : RingCells(dying.X, dying.Y)) {
    if (next == drops.size()) return;
    if (!FreeForItem(c.col, c.row, true)) continue;
    // A name the item table lacks is skipped; the next drop takes the cell.
    while (next < drops.size()) {
      const std::string& name = drops[next++];
      state::ItemRecord item = MakeDropItem(name);
      if (!item.IsEmpty()) {
        DropOnGround(c.col, c.row, item);
        break;
      }
      ReportDropFaultOnce("no item called " + name + " in the item table, not dropped");
    }
  }
}

void ResetGroundState() { gReportedDropFaults.clear(); }

}  // namespace items
