// The hero's derived values and the hero panel's contents: free bag slots, free carrying weight,
// the item pictures of the carried slots, and every label of the hero panel.
#pragma once
#include <array>
#include <string>

namespace sim {

// Empty bag slots (21..56).
int FreeBagSlots();

// Heavy minus the weight of what is worn, on the quick bar and in the bag (slots 1..16 and
// 21..56; the bank does not weigh). May be negative.
int FreeWeight();

// The hero panel as the drawing pass shows it. Labels hold their shown text; icon fields hold a
// data path ("" for none). A line colour is 0 grey, 1 red, 2 green, 3 blue.
struct HeroPanelRecord {
  std::string Llevel, Lspot, LspPoint, Lmoney, Lex, Ldc, Lmc, Ldf, Lmf, Lhp, Lmp, Lfz, Lnb, Lacc;
  std::array<std::string, 16> McI;  // skill icons 1..15
  std::array<std::string, 16> Lsp;  // hot-key labels 1..15
  int Line11 = 0, Line12 = 0, Line13 = 0, Line21 = 0, Line22 = 0, Line23 = 0, Line24 = 0,
      Line25 = 0, Line31 = 0, Line32 = 0, Line33 = 0, Line34 = 0;
};

extern HeroPanelRecord HeroPanel;

// The picture of each carried slot (1..16, 21..56): "\Date\Item\<Pic1>.bmp", "" when empty.
extern std::array<std::string, 57> ItemIcons;

// Rewrites every label of the hero panel from Hero, then the skill page.
void RefreshHeroPanel();

// Rewrites the pictures of the carried slots from HeroItems.
void RefreshItemIcons();

// The hero panel's texts and the item icons empty (start-up, tests).
void ResetStatsState();

}  // namespace sim
