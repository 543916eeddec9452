// Derived values of the hero and the hero panel's labels.
#include "sim/stats.h"

#include <cmath>

#include "shell/game_state.h"

namespace sim {

HeroPanelRecord HeroPanel;
std::array<std::string, 57> ItemIcons;

namespace {

constexpr int kRed = 1, kGreen = 2, kBlue = 3;

bool IsCarriedSlot(int slot) { return (slot >= 1 && slot <= 16) || (slot >= 21 && slot <= 56); }

std::string Range(int low, int high) { return std::to_string(low) + "-" + std::to_string(high); }

// The level digit of a skill slot ("F12" → 2); 0 when there is none.
int SkillLevel(int skill) {
  const std::string& m = shell::Hero.M[skill];
  return !m.empty() && m.back() >= '0' && m.back() <= '9' ? m.back() - '0' : 0;
}

// Colours a tree line once the skill before it reaches level 2; lines never turn grey here.
void ColourAtLevelTwo(int skill, int& line, int colour) {
  if (SkillLevel(skill) >= 2) line = colour;
}

}  // namespace

int FreeBagSlots() {
  int free = 0;
  for (int slot = 21; slot <= 56; ++slot) free += shell::HeroItems[slot].IsEmpty() ? 1 : 0;
  return free;
}

int FreeWeight() {
  int carried = 0;
  for (int slot = 1; slot <= 56; ++slot)
    if (IsCarriedSlot(slot) && !shell::HeroItems[slot].IsEmpty())
      carried += shell::HeroItems[slot].Weight;
  return shell::Hero.Heavy - carried;
}

void RefreshHeroPanel() {
  const shell::PlayerRecord& h = shell::Hero;
  HeroPanelRecord& p = HeroPanel;
  p.Llevel = std::to_string(h.Level);
  p.Lspot = std::to_string(h.LevelPoint);
  p.LspPoint = std::to_string(h.SpPoint);
  p.Lmoney = std::to_string(h.Money);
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
  p.Lfz = std::to_string(h.Heavy - FreeWeight()) + "/" + std::to_string(h.Heavy);
  if (h.Nb >= 0) p.Lnb = h.Nb <= 3 ? "低" : h.Nb <= 5 ? "中" : "高";
  if (h.Acc >= 0)
    p.Lacc = h.Acc <= 5    ? "很低"
             : h.Acc <= 7  ? "低"
             : h.Acc <= 9  ? "一般"
             : h.Acc <= 11 ? "好"
                           : "很好";

  for (int i = 1; i <= 15; ++i) {
    if (SkillLevel(i) != 0) p.McI[i] = "\\date\\mgc\\ico\\" + std::to_string(i) + ".bmp";
    p.Lsp[i] = shell::FirstChars(h.M[i], 2);
  }
  ColourAtLevelTwo(1, p.Line11, kRed);
  ColourAtLevelTwo(1, p.Line21, kGreen);
  ColourAtLevelTwo(2, p.Line12, kRed);
  ColourAtLevelTwo(3, p.Line13, kRed);
  ColourAtLevelTwo(6, p.Line22, kGreen);
  ColourAtLevelTwo(7, p.Line23, kGreen);
  ColourAtLevelTwo(8, p.Line24, kGreen);
  ColourAtLevelTwo(9, p.Line25, kGreen);
  ColourAtLevelTwo(11, p.Line31, kBlue);
  ColourAtLevelTwo(12, p.Line32, kBlue);
  ColourAtLevelTwo(13, p.Line33, kBlue);
  ColourAtLevelTwo(14, p.Line34, kBlue);
}

void RefreshItemIcons() {
  for (int slot = 1; slot <= 56; ++slot) {
    const shell::ItemRecord& item = shell::HeroItems[slot];
    ItemIcons[static_cast<size_t>(slot)] =
        IsCarriedSlot(slot) && !item.IsEmpty()
            ? "\\Date\\Item\\" + std::to_string(item.Pic1) + ".bmp"
            : std::string();
  }
}

}  // namespace sim
