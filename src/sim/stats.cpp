// Derived values of the hero and the hero panel's labels.
#include "sim/stats.h"

#include <cmath>

#include "magic/skills.h"
#include "state/game_state.h"

namespace sim {

HeroPanelRecord HeroPanel;
// RefreshItemIcons writes slots 1..56 only. Index 0 keeps whatever ResetStatsState left.
std::array<std::string, 57> ItemIcons;

namespace {

constexpr int kRed = 1, kGreen = 2, kBlue = 3;

// Slots 17..20 and 57..120 are not carried. They get no icon and count toward no weight.
bool IsCarriedSlot(int slot) { return (slot >= 1 && slot <= 16) || (slot >= 21 && slot <= 56); }

std::string Range(int low, int high) { return std::to_string(low) + "-" + std::to_string(high); }

// The skill tree's link lines: each turns its colour once the skill before it reaches level 2.
struct TreeLine {
  int skill;
  // A pointer to member lets one loop set each line field by table.
  int HeroPanelRecord::*line;
  int colour;
};

constexpr TreeLine kTreeLines[] = {
    {1, &HeroPanelRecord::Line11, kRed},   {1, &HeroPanelRecord::Line21, kGreen},
    {2, &HeroPanelRecord::Line12, kRed},   {3, &HeroPanelRecord::Line13, kRed},
    {6, &HeroPanelRecord::Line22, kGreen}, {7, &HeroPanelRecord::Line23, kGreen},
    {8, &HeroPanelRecord::Line24, kGreen}, {9, &HeroPanelRecord::Line25, kGreen},
    {11, &HeroPanelRecord::Line31, kBlue}, {12, &HeroPanelRecord::Line32, kBlue},
    {13, &HeroPanelRecord::Line33, kBlue}, {14, &HeroPanelRecord::Line34, kBlue},
};

}  // namespace

int FreeBagSlots() {
  int free = 0;
  for (int slot = 21; slot <= 56; ++slot) free += state::HeroItems[slot].IsEmpty() ? 1 : 0;
  return free;
}

// The sum skips slots 17..20, so only carried items weigh.
int FreeWeight() {
  int carried = 0;
  for (int slot = 1; slot <= 56; ++slot)
    if (IsCarriedSlot(slot) && !state::HeroItems[slot].IsEmpty())
      carried += state::HeroItems[slot].Weight;
  return state::Hero.Heavy - carried;
}

void RefreshHeroPanel() {
  const state::PlayerRecord& h = state::Hero;
  HeroPanelRecord& p = HeroPanel;
  p.Llevel = std::to_string(h.Level);
  p.Lspot = std::to_string(h.LevelPoint);
  p.LspPoint = std::to_string(h.SpPoint);
  p.Lmoney = std::to_string(h.Money);
  // The next level needs Level² × 10 experience. For example, Level 3 needs 90, so Ex 45 shows
  // "50%". The division uses double so large values don't overflow int.
  double needed = static_cast<double>(h.Level) * h.Level * 10.0;
  // A level-0 hero has no next level to measure against: 0 %.
  p.Lex =
      std::to_string(needed > 0 ? static_cast<long long>(std::nearbyint(h.Ex / needed * 100)) : 0) +
      "%";
  p.Ldc = Range(h.Dc, h.DcMax);
  p.Lmc = Range(h.Mc, h.McMax);
  p.Ldf = Range(h.Df, h.DfMax);
  p.Lmf = Range(h.Mf, h.MfMax);
  p.Lhp = std::to_string(h.HpMax);
  p.Lmp = std::to_string(h.MpMax);
  // Heavy minus FreeWeight is the carried weight. For example, Heavy 100 with 30 carried shows
  // "30/100".
  p.Lfz = std::to_string(h.Heavy - FreeWeight()) + "/" + std::to_string(h.Heavy);
  // A negative Nb or Acc leaves the previous label in place.
  if (h.Nb >= 0) p.Lnb = h.Nb <= 3 ? "低" : h.Nb <= 5 ? "中" : "高";
  if (h.Acc >= 0)
    p.Lacc = h.Acc <= 5    ? "很低"
             : h.Acc <= 7  ? "低"
             : h.Acc <= 9  ? "一般"
             : h.Acc <= 11 ? "好"
                           : "很好";

  for (int i = 1; i <= 15; ++i) {
    // An icon is set once a skill has a level but is never cleared. The hot-key label is the first
    // two characters of M[i].
    if (magic::SkillLevel(i) != 0) p.McI[i] = "\\date\\mgc\\ico\\" + std::to_string(i) + ".bmp";
    p.Lsp[i] = state::FirstChars(h.M[i], 2);
  }
  // Lines are never set back to grey here.
  for (const TreeLine& t : kTreeLines)
    if (magic::SkillLevel(t.skill) >= 2) p.*t.line = t.colour;
}

void RefreshItemIcons() {
  for (int slot = 1; slot <= 56; ++slot) {
    const state::ItemRecord& item = state::HeroItems[slot];
    ItemIcons[static_cast<size_t>(slot)] =
        IsCarriedSlot(slot) && !item.IsEmpty()
            ? "\\Date\\Item\\" + std::to_string(item.Pic1) + ".bmp"
            : std::string();
  }
}

void ResetStatsState() {
  HeroPanel = HeroPanelRecord{};
  // This empties the panel's labels and icons and sets every line colour back to 0 (grey).
  ItemIcons = {};
}

}  // namespace sim
