// Wearing, taking off and moving carried items, with the bonus bookkeeping of worn items.
#include "items/equipment.h"

#include <utility>

#include "graphics/compose.h"
#include "graphics/messages.h"
#include "graphics/texture_store.h"
#include "items/inventory.h"
#include "magic/skill_page.h"
#include "magic/skills.h"
#include "magic/transformation.h"
#include "sim/stats.h"

namespace items {

namespace {

using state::ItemRecord;
using state::PlayerRecord;

struct BonusField {
  int PlayerRecord::*hero;
  int ItemRecord::*item;
};

constexpr BonusField kBonusFields[] = {
    {&PlayerRecord::Dc, &ItemRecord::Dc},           {&PlayerRecord::DcMax, &ItemRecord::DcMax},
    {&PlayerRecord::DcSpeed, &ItemRecord::DcSpeed}, {&PlayerRecord::Mc, &ItemRecord::Mc},
    {&PlayerRecord::McMax, &ItemRecord::McMax},     {&PlayerRecord::Df, &ItemRecord::Df},
    {&PlayerRecord::DfMax, &ItemRecord::DfMax},     {&PlayerRecord::Mf, &ItemRecord::Mf},
    {&PlayerRecord::MfMax, &ItemRecord::MfMax},     {&PlayerRecord::Nb, &ItemRecord::Nb},
    {&PlayerRecord::Acc, &ItemRecord::Acc},         {&PlayerRecord::XiHP, &ItemRecord::XiHP},
    {&PlayerRecord::MaBi, &ItemRecord::MaBi},       {&PlayerRecord::zd, &ItemRecord::zd},
    {&PlayerRecord::Luck, &ItemRecord::Luck},
};

bool Transformed() { return graphics::BodyPic >= 100; }

// Everything an item leaves behind on its place: its bonuses and its skill level.
void LendItem(const ItemRecord& item) {
  if (item.IsEmpty()) return;
  AddBonusFields(item, 1);
  if (item.SP > 0) RaiseSkill(item.SP);
}

void TakeBackItem(const ItemRecord& item) {
  if (item.IsEmpty()) return;
  AddBonusFields(item, -1);
  if (item.SP > 0) LowerSkill(item.SP);
}

// The first requirement the hero misses, as its message; nullptr when he meets them all.
const char* MissingRequirement(const ItemRecord& item) {
  const PlayerRecord& h = state::Hero;
  if (h.Level < item.NdLevel) return "你的等级不够";
  if (h.DcMax < item.NdDc) return "你的攻击不够";
  if (h.McMax < item.NdMc) return "你的魔法不够";
  return nullptr;
}

// The item may come from any carried slot; the test against PlaceType keeps, for example, a Type
// 20 item off place 2, which takes Type 10.
void Wear(int from, int place) {
  ItemRecord& item = state::HeroItems[from];
  if (item.IsEmpty() || item.Type != PlaceType(place)) return;
  if (const char* missing = MissingRequirement(item)) {
    graphics::AddMessage(missing, 255, 20, 20);
    return;
  }
  // The current occupant's bonuses leave the hero before the new item's arrive, and the swap then
  // puts the old item into `from`. An empty place gives nothing back.
  TakeBackItem(state::HeroItems[place]);
  LendItem(item);
  std::swap(item, state::HeroItems[place]);
}

// A worn item dragged off its place goes only into an empty bag slot.
void DragOff(int place, int to) {
  // A quick-bar slot or an occupied bag slot refuses the drop. Because the target is empty, the
  // swap leaves the place empty.
  if (!IsBagSlot(to) || !state::HeroItems[to].IsEmpty()) return;
  TakeBackItem(state::HeroItems[place]);
  std::swap(state::HeroItems[place], state::HeroItems[to]);
}

// Between quick bar and bag (or within either): a swap, unless it would put an item that is
// not used up onto the quick bar.
void SwapCarried(int from, int to) {
  ItemRecord& a = state::HeroItems[from];
  ItemRecord& b = state::HeroItems[to];
  // Both directions are checked because the swap also moves b into `from`. A Type 20 sword in bag
  // slot 21 dragged onto quick-bar slot 11 is refused, and so is the reverse swap that would bring
  // it onto the bar.
  if (IsQuickBarSlot(to) && !a.IsEmpty() && !FitsQuickBar(a)) return;
  if (IsQuickBarSlot(from) && !b.IsEmpty() && !FitsQuickBar(b)) return;
  std::swap(a, b);
}

// MoveItem runs this after every attempt, including refused ones.
void AfterEquipmentChange() {
  sim::RefreshItemIcons();
  sim::RefreshHeroPanel();
  graphics::RefreshHeroSheets();
  graphics::UpdateSetAura();
  DeselectItem();
}

}  // namespace

int PlaceType(int place) {
  // Indexed by place - 1, so PlaceType(7) reads kTypes[6] = 13. Places 6 and 7 share Type 13, and
  // places 8 and 9 share Type 14.
  static constexpr int kTypes[] = {20, 10, 21, 11, 12, 13, 13, 14, 14, 15};
  return IsEquipmentPlace(place) ? kTypes[place - 1] : -1;
}

bool FitsQuickBar(const ItemRecord& item) { return item.Type >= 0 && item.Type <= 2; }

int LowestEmptyBagSlot() {
  // The first empty slot scanning upward wins. 0 can serve as "full" because it is no bag slot.
  for (int slot = 21; slot <= 56; ++slot)
    if (state::HeroItems[slot].IsEmpty()) return slot;
  return 0;
}

int CarriedWeight() { return state::Hero.Heavy - sim::FreeWeight(); }

void AddBonusFields(const ItemRecord& item, int sign) {
  // Each entry adds sign times the item's value. An item with DcMax 3 and sign -1 takes 3 off the
  // hero's DcMax.
  for (const BonusField& f : kBonusFields) state::Hero.*f.hero += sign * (item.*f.item);
}

void RaiseSkill(int k) {
  if (k < 1 || k > 15) return;
  std::string& m = state::Hero.M[k];
  // The first two characters are kept and the new level is appended. A skill at level 2 becomes
  // its two-character label followed by "3".
  m = state::FirstChars(m, 2) + std::to_string(magic::SkillLevel(k) + 1);
}

void LowerSkill(int k) {
  if (k < 1 || k > 15) return;
  std::string& m = state::Hero.M[k];
  int level = magic::SkillLevel(k);
  if (level >= 2) {
    m = state::FirstChars(m, 2) + std::to_string(level - 1);
    return;
  }
  m = state::FirstChars(m, 2) == "SP" ? "SP0" : "??0";
  // A selected skill that reached level 0 can no longer stay selected, so both the selection and
  // its icon go.
  if (state::Hero.NowMc == k) {
    state::Hero.NowMc = 0;
    magic::QmcPicture.clear();
  }
}

void SettleWornChange(const ItemRecord& before, const ItemRecord& after) {
  // Each field moves by after minus before. With DcMax 2 before and 3 after, the total rises by 1,
  // into the transformation snapshot instead of the hero when the kept test holds.
  for (const BonusField& f : kBonusFields) {
    int delta = after.*f.item - before.*f.item;
    // Luck is the one bonus field a transformation leaves on the hero.
    bool kept = magic::HeroTransformed() && f.hero != &PlayerRecord::Luck;
    (kept ? magic::TransformSnapshot : state::Hero).*f.hero += delta;
  }
  // A change that keeps the skill and the emptiness, such as an oil raising DcMax, touches no
  // skill.
  if (before.SP == after.SP && before.IsEmpty() == after.IsEmpty()) return;
  if (!before.IsEmpty() && before.SP > 0) LowerSkill(before.SP);
  if (!after.IsEmpty() && after.SP > 0) RaiseSkill(after.SP);
}

void MoveItem(int from, int to) {
  // While transformed, nothing moves and nothing is refreshed.
  if (Transformed()) return;
  PickPanels.Ibank.clear();
  // The target is tested first, so a move onto a place always means wearing. Dragging off applies
  // only when `to` is no place.
  if (IsEquipmentPlace(to)) {
    Wear(from, to);
  } else if (IsEquipmentPlace(from)) {
    DragOff(from, to);
  } else {
    SwapCarried(from, to);
  }
  AfterEquipmentChange();
}

void TakeOff(int place) {
  // With a full bag this returns 0 and the call does nothing.
  int bag = LowestEmptyBagSlot();
  if (bag == 0 || !IsEquipmentPlace(place)) return;
  TakeBackItem(state::HeroItems[place]);
  state::HeroItems[bag] = state::HeroItems[place];
  // The place is reset to an empty record, so it lends nothing on a later TakeBackItem.
  state::HeroItems[place] = ItemRecord{};
  AfterEquipmentChange();
}

}  // namespace items
