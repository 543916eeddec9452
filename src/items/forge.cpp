// The smith's forge.
#include "items/forge.h"

#include <string>

#include "audio/sound.h"
#include "graphics/compose.h"
#include "graphics/texture_store.h"
#include "items/equipment.h"
#include "items/inventory.h"
#include "platform/rnd.h"
#include "sim/hero_panel.h"
#include "sim/hero_save.h"
#include "sim/stats.h"
#include "state/game_state.h"

namespace items {

namespace {

using state::ItemRecord;

// This matches PlaceType(1), the place that takes weapons.
constexpr int kWeaponType = 20;
// Levels 0..8 can be forged, and level 9 is the end.
constexpr int kTopLevel = 9;
constexpr const char* kOre = "铁矿石";
constexpr const char* kPickAWeapon = "请选择一件武器";
constexpr const char* kNoMoreForging = "这件武器不能再锻造了";

// Each entry is {gold, ore, chance in percent}, indexed by the weapon's current dzlevel. Level 5
// costs 1800 gold and 2 ore at 30%.
constexpr ForgeCharge kCharges[kTopLevel] = {
    {500, 1, 100}, {800, 1, 80},  {1000, 1, 60}, {1200, 1, 50}, {1500, 1, 40},
    {1800, 2, 30}, {2000, 2, 20}, {2500, 2, 10}, {3000, 3, 5},
};

// What the smith tells for each level. From level 3 to 7 it is a step ahead of what he charges;
// players know it and the charge is what counts, so it stays.
struct ForgeNotice {
  const char* material;
  const char* cost;
};

constexpr ForgeNotice kNotices[kTopLevel] = {
    {"铁矿石1块", "锻造费用：500"},  {"铁矿石1块", "锻造费用：800"},
    {"铁矿石1块", "锻造费用：1000"}, {"铁矿石1块", "锻造费用：1500"},
    {"铁矿石2块", "锻造费用：1800"}, {"铁矿石2块", "锻造费用：2000"},
    {"铁矿石2块", "锻造费用：2500"}, {"铁矿石2块", "锻造费用：2800"},
    {"铁矿石3块", "锻造费用：3000"},
};

void PlaySound(const char* file) {
  if (state::Options.SoundOn) audio::PlayEffect(file);
}

bool HoldsWeapon() {
  // The held weapon may be worn or carried; HeldSlot must be positive and inside HeroItems.
  return HeldSlot > 0 && state::HeroItems.InRange(HeldSlot) &&
         !state::HeroItems[HeldSlot].IsEmpty() && state::HeroItems[HeldSlot].Type == kWeaponType;
}

// Each test with its own draw, whether or not it can apply.
void RollForgeBonus(ItemRecord& weapon) {
  auto chance = [](double p) { return platform::Rnd() < p; };
  if (chance(0.10)) weapon.Dc += 1;
  if (chance(0.10)) weapon.Mc += 1;
  if (chance(0.10)) weapon.DcMax += 1;
  if (chance(0.10)) weapon.McMax += 1;
  // The rarer bonuses stop at caps: zd at 3, MaBi at 5, XiHP at 3 and Acc at 2.
  if (chance(0.05) && weapon.zd < 3) weapon.zd += 1;
  if (chance(0.05) && weapon.MaBi < 5) weapon.MaBi += 1;
  if (chance(0.05) && weapon.XiHP < 3) weapon.XiHP += 1;
  if (chance(0.05) && weapon.Acc < 2) weapon.Acc += 1;
  PlaySound("Sound\\升级成功.wav");
}

void Strengthen(ItemRecord& weapon) {
  // The level is read before the increment. At level 6, the ranges gain 1 here and 1 below (DcMax
  // and McMax +2), and the weapon goes to level 7. At 7 or 8, Dc and Mc also gain 1.
  int level = weapon.dzlevel;
  if (level >= 3) RollForgeBonus(weapon);
  if (level == 6) weapon.DcMax += 1, weapon.McMax += 1;
  if (level == 7 || level == 8) weapon.Dc += 1, weapon.Mc += 1;
  weapon.DcMax += 1;
  weapon.McMax += 1;
  weapon.dzlevel += 1;
}

// A worn weapon's bonuses leave the hero before it is gone, as taking it off would.
void DestroyHeldWeapon() {
  int slot = HeldSlot;
  // The bonuses are settled against an empty record while the weapon can still be read, before
  // ClearSlot empties it.
  if (IsEquipmentPlace(slot)) SettleWornChange(state::HeroItems[slot], ItemRecord{});
  ClearSlot(slot);
  DeselectItem();
  // The hero sheets and set aura change only when a worn weapon is gone.
  if (IsEquipmentPlace(slot)) {
    graphics::RefreshHeroSheets();
    graphics::UpdateSetAura();
  }
}

}  // namespace

const ForgeCharge* FindForgeCharge(int dzlevel) {
  // Returns nullptr at level 9 and for any negative or larger level.
  return dzlevel >= 0 && dzlevel < kTopLevel ? &kCharges[dzlevel] : nullptr;
}

void ShowForgeInfo() {
  std::string& text = PickPanels.LwUP;
  if (!HoldsWeapon()) {
    text = kPickAWeapon;
    return;
  }
  int level = state::HeroItems[HeldSlot].dzlevel;
  text = "武器当前等级：" + std::to_string(level) + "\n\n";
  // Outside 0..9, only the level line is shown.
  if (level >= 0 && level < kTopLevel) {
    text += std::string("锻造材料：\n") + kNotices[level].material + "\n\n" + kNotices[level].cost;
  } else if (level == kTopLevel) {
    text += kNoMoreForging;
  }
}

void ForgeWeapon() {
  // The generator is never reseeded here: a demo must replay the same outcomes.
  if (!HoldsWeapon()) {
    PickPanels.LwUP = kPickAWeapon;
    return;
  }
  ItemRecord& weapon = state::HeroItems[HeldSlot];
  const ForgeCharge* charge = FindForgeCharge(weapon.dzlevel);
  if (!charge) {
    if (weapon.dzlevel == kTopLevel) PickPanels.LwUP += kNoMoreForging;
    return;
  }
  state::PlayerRecord& h = state::Hero;
  // Gold and ore are both checked before anything is taken, so a shortfall costs nothing.
  if (h.Money < charge->gold || CountItem(kOre) < charge->ore) {
    PickPanels.LwUP = "升级条件不足！";
    sim::RefreshHeroPanel();
    sim::RefreshItemIcons();
    return;
  }
  for (int i = 0; i < charge->ore; ++i) TakeItem(kOre);
  h.Money -= charge->gold;
  // Level 0 always succeeds. At level 8 the chance is 5, so the attempt succeeds when Rnd() <
  // 0.05.
  bool success = weapon.dzlevel == 0 || platform::Rnd() * 100 < charge->chance;
  if (success) {
    // The copy keeps the old values so a worn weapon's totals can move by the difference.
    ItemRecord before = weapon;
    Strengthen(weapon);
    if (IsEquipmentPlace(HeldSlot)) SettleWornChange(before, weapon);
    PlaySound("Sound\\升级成功.wav");
    ShowForgeInfo();
  } else {
    PlaySound("Sound\\升级失败.wav");
    DestroyHeldWeapon();
    PickPanels.LwUP = "真对不起，我失败了！";
  }
  // The game is saved after success and failure alike, once the ore and gold are gone.
  sim::SaveHero();
  sim::RefreshHeroPanel();
  sim::RefreshItemIcons();
}

}  // namespace items
