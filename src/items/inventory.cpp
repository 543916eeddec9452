// The hero's carried items: gifts, taking and counting by name, descriptions and the clicks on
// the item places.
#include "items/inventory.h"

#include <charconv>
#include <cstdio>
#include <optional>

#include "audio/sound.h"
#include "data/game_tables.h"
#include "data/table_store.h"
#include "graphics/messages.h"
#include "graphics/texture_store.h"
#include "items/equipment.h"
#include "items/forge.h"
#include "items/ground.h"
#include "items/item_use.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "sim/hero_panel.h"
#include "sim/player.h"
#include "sim/stats.h"

namespace items {

// SellHeldItem, OpenForgePanel and the bag clicks all act on whatever slot this names, so the hold
// must go back to 0 through DeselectItem or ClearSlot whenever it ends.
int HeldSlot = 0;
SelectionFrame ShItem;
// Written here by picks and clears, and read by the town panels when they draw and when they dump
// their labels.
PickPanelsRecord PickPanels;

namespace {

// A body picture number of 100 or more counts as transformed; RightClick then refuses to take
// equipment off.
bool Transformed() { return graphics::BodyPic >= 100; }

// True while any of the three pick panels is open; a left click on an equipment place with nothing
// held then holds nothing.
bool PickPanelShown() {
  return PickPanels.bankShown || PickPanels.sellShown || PickPanels.forgeShown;
}

bool CtrlHeld() {
  return platform::IsKeyDown(platform::KeyLeftCtrl) || platform::IsKeyDown(platform::KeyRightCtrl);
}

// Holding and showing the frame always go together; DeselectItem undoes both.
void HoldSlot(int slot) {
  HeldSlot = slot;
  ShItem.visible = true;
}

// A newly picked bag item is what the bank, sell and forge buttons would act on: show it there.
void ShowItemPreviews(int slot) {
  // Money is already the selling value, so Lsell shows what SellHeldItem would pay; the same
  // picture goes to all three panels, whichever is open.
  const state::ItemRecord& item = state::HeroItems[slot];
  std::string picture = sim::ItemIcons[static_cast<size_t>(slot)];
  PickPanels.Ibank = PickPanels.Isell = PickPanels.IwUP = picture;
  PickPanels.Lsell = std::to_string(item.Money);
  // LeftClickBag calls this only after HoldSlot, so the hold already names this slot when the
  // forge text is refreshed.
  ShowForgeInfo();
}

// With bag slot 23 held, a click on place 3 asks MoveItem to move 23 onto 3; with place 2 held, it
// only lets go, so places never move onto each other here.
void LeftClickPlace(int slot) {
  if (HeldSlot > 0) {
    if (HeldSlot <= 10) {
      DeselectItem();
    } else {
      MoveItem(HeldSlot, slot);
    }
    // The previews showed the moved or released item, so they are blanked; LwUP keeps its text,
    // unlike in ClearItemPreviews.
    PickPanels.Isell = PickPanels.IwUP = PickPanels.Ibank = "";
    PickPanels.Lsell.clear();
  } else if (!PickPanelShown()) {
    HoldSlot(slot);
  }
}

// A quick-bar place: the held item goes there, or with nothing held its item goes back into
// the bag. Never a sound.
void LeftClickQuickBar(int slot) {
  if (HeldSlot > 0) {
    MoveItem(HeldSlot, slot);
    DeselectItem();
    return;
  }
  // The move starts at the lowest empty bag slot and goes onto this place; LowestEmptyBagSlot
  // gives 0 for a full bag, and then nothing happens.
  if (int empty = LowestEmptyBagSlot(); empty > 0) MoveItem(empty, slot);
}

void LeftClickBag(int slot) {
  bool wasHeld = HeldSlot > 0;
  if (!wasHeld) HoldSlot(slot);
  // With nothing held and an empty slot clicked, HeldSlot is this same slot, so MoveItem gets the
  // slot twice and the check below lets go again.
  if (wasHeld || state::HeroItems[slot].IsEmpty()) {
    MoveItem(HeldSlot, slot);
    // An empty slot is never held, even when a transformed hero's move changed nothing.
    if (HeldSlot > 0 && state::HeroItems[HeldSlot].IsEmpty()) DeselectItem();
    // After any move the previews show nothing, and the forge prompt is back.
    ClearItemPreviews();
  } else {
    ShowItemPreviews(slot);
  }
}

// A right click while something is held only lets go of it.
void RightClick(int slot) {
  if (HeldSlot > 0) {
    DeselectItem();
    return;
  }
  // The buying preview and the sell price are blanked on every right click that gets past the
  // hold, even one on an empty place.
  PickPanels.Ibuy.clear();
  PickPanels.Lbuy.clear();
  PickPanels.Lsell.clear();
  if (IsEquipmentPlace(slot)) {
    // Taking off needs a hero who is not transformed, at least one free bag slot and something
    // worn there; otherwise the click does nothing.
    if (!Transformed() && sim::FreeBagSlots() > 0 && !state::HeroItems[slot].IsEmpty())
      TakeOff(slot);
    return;
  }
  if (!IsQuickBarSlot(slot) && !IsBagSlot(slot)) return;
  int64_t now = platform::TickCount();
  // Uses are more than 500 ticks apart: with the mark at 1000, a click at 1400 does nothing, and a
  // click at 1501 uses the item and moves the mark to 1501.
  if (now - sim::LastQuickUseTick > 500) {
    sim::LastQuickUseTick = now;
    UseItem(slot);
  }
}

}  // namespace

// ---- giving, taking and counting ------------------------------------------------------------

bool IsGoldName(std::string_view name) { return name.starts_with("金币"); }

int GoldAmount(std::string_view name) {
  if (!IsGoldName(name)) return 0;
  // The prefix is cut by the byte size of its literal, not by characters.
  std::string_view digits = name.substr(std::string_view("金币").size());
  int amount = 0;
  // from_chars stops at the first non-digit and leaves 0 when it reads no number or the number is
  // out of int range: "金币250" gives 250, "金币" and "金币x" give 0.
  std::from_chars(digits.data(), digits.data() + digits.size(), amount);
  return amount;
}

state::ItemRecord MakeTableItem(std::string_view name) {
  state::ItemRecord item;
  std::optional<state::ItemRecord> row;
  // Only the table store's error is caught; any other exception reaches the caller.
  try {
    row = data::LookUpItem(name);
  } catch (const data::StoreError& e) {
    // An unreadable item table makes nothing; the fight or the script goes on without the item.
    std::fprintf(stderr, "item %.*s: %s\n", static_cast<int>(name.size()), name.data(), e.what());
    return item;
  }
  if (!row) return item;
  item = *row;
  // Every new item starts off the map and at half the table price by integer division: a price of
  // 301 gives Money 150.
  item.X = item.Y = 0;
  item.Money = row->Money / 2;
  item.dzlevel = state::CheatMode ? 9 : 0;
  // Type 20 items start at GameLevel*2000-1999 experience: level 1 gives 1 and level 3 gives 4001,
  // shown by DescribeItem as Lv 0 and Lv 2.
  item.Ex = item.Type == 20 ? state::GameLevel * 2000 - 1999 : 0;
  item.SP = item.JP = 0;
  return item;
}

state::ItemRecord MakeItemByName(std::string_view name) {
  // The "?" is stripped before the gold test, so "?金币100" still adds 100 gold; bonuses are rolled
  // only for a non-empty table item.
  bool bonus = name.starts_with("?");
  if (bonus) name.remove_prefix(1);
  if (IsGoldName(name)) {
    // Gold goes straight into the purse, and the caller gets only a record named 金币 as a marker,
    // not an item to place.
    state::Hero.Money += GoldAmount(name);
    state::ItemRecord gold;
    gold.Name = "金币";
    return gold;
  }
  state::ItemRecord item = MakeTableItem(name);
  if (bonus && !item.IsEmpty()) RollItemBonuses(item);
  return item;
}

GiftPlace GiveItem(std::string_view name) {
  state::ItemRecord item = MakeItemByName(name);
  // Gold never takes a slot, because MakeItemByName has already added its amount.
  if (item.Name == "金币") return GiftPlace::Purse;
  if (item.IsEmpty()) return GiftPlace::Nowhere;
  int slot = LowestEmptyBagSlot();
  // With a full bag the item made above is not used: DropNamedItem makes its own from the same
  // name.
  if (slot == 0) return DropNamedItem(name) ? GiftPlace::Ground : GiftPlace::Nowhere;
  state::HeroItems[slot] = item;
  sim::RefreshItemIcons();
  // The load label reads carried weight over capacity, for example "35/120"; nothing here stops
  // the total going past Heavy.
  sim::HeroPanel.Lfz = std::to_string(CarriedWeight()) + "/" + std::to_string(state::Hero.Heavy);
  return GiftPlace::Bag;
}

void AnnounceGift(std::string_view name, GiftPlace place) {
  // Only Nowhere is red; Ground and Purse count as gains and are green.
  if (place == GiftPlace::Nowhere) {
    graphics::AddMessage(name, 255, 20, 20);
  } else {
    graphics::AddMessage(name, 0, 255, 0);
  }
}

void TakeItem(std::string_view name) {
  // The scan runs upward through 21..56, so the lowest matching slot is emptied and the quick bar
  // and equipment places are never touched.
  for (int slot = 21; slot <= 56; ++slot)
    if (!state::HeroItems[slot].IsEmpty() && state::HeroItems[slot].Name == name) {
      ClearSlot(slot);
      return;
    }
}

int CountItem(std::string_view name) {
  // For a gold name the whole purse is returned, whatever amount follows the prefix.
  if (IsGoldName(name)) return state::Hero.Money;
  int count = 0;
  for (int slot = 21; slot <= 56; ++slot)
    count += !state::HeroItems[slot].IsEmpty() && state::HeroItems[slot].Name == name ? 1 : 0;
  return count;
}

void ClearSlot(int slot) {
  state::HeroItems[slot] = state::ItemRecord{};
  // Only the held slot releases the hold and previews; clearing any other slot leaves them alone.
  if (slot == HeldSlot) {
    DeselectItem();
    ClearItemPreviews();
  }
  sim::RefreshItemIcons();
  sim::RefreshHeroPanel();
}

// ---- descriptions -----------------------------------------------------------------------------

std::array<std::string, 2> DescribeItem(const state::ItemRecord& item) {
  // Indexed by SP, read only for 1..15; entries 0, 5 and 6 add nothing.
  static constexpr const char* kSkillTexts[] = {
      "",        " 精准打击+1", " 斩空+1",     " 火龙剑+1",   " 震气斩+1",   "",
      "",        " 精神之盾+1", " 回生术+1",   " 精灵召唤+1", " 冰雪寒空+1", " 雷电术+1",
      " 怒石+1", " 疾风阵+1",   " 疾风奔驰+1", " 太极炎阵+1"};
  using std::to_string;
  // NdLevel 10 with Weight 5 and no attack or magic gives "name『 等级：10 』重量：5".
  std::string one = item.Name + "『";
  if (item.NdLevel > 0) one += " 等级：" + to_string(item.NdLevel);
  if (item.NdDc > 0) one += " 攻：" + to_string(item.NdDc);
  if (item.NdMc > 0) one += " 魔：" + to_string(item.NdMc);
  one += " 』重量：" + to_string(item.Weight);
  if (item.SP >= 1 && item.SP <= 15) one += kSkillTexts[item.SP];
  if (item.dzlevel > 0) one += " 锻造+" + to_string(item.dzlevel);
  // Integer division: Ex 3999 shows Lv 1.
  if (item.Type == 20) one += " Lv：" + to_string(item.Ex / 2000);

  std::string two;
  // Each part ends in a blank; range shows both ends as soon as either is positive, so Dc 0 and
  // DcMax 7 give "攻击 0-7 ".
  auto plus = [&](const char* caption, int value) {
    if (value > 0) two += caption + to_string(value) + " ";
  };
  auto range = [&](const char* caption, int low, int high) {
    if (low > 0 || high > 0) two += caption + to_string(low) + "-" + to_string(high) + " ";
  };
  plus("HP+", item.Hp);
  plus("MP+", item.Mp);
  range("攻击 ", item.Dc, item.DcMax);
  range("魔法 ", item.Mc, item.McMax);
  range("防御 ", item.Df, item.DfMax);
  range("魔防 ", item.Mf, item.MfMax);
  plus("准确+", item.Acc);
  plus("躲避+", item.Nb);
  plus("幸运+", item.Luck);
  plus("吸血+", item.XiHP);
  if (item.MaBi > 0) two += to_string(item.MaBi) + "%麻痹 ";
  if (item.zd > 0) two += to_string(item.zd) + "%中毒 ";
  // DcSpeed values other than 1 and 2 add nothing.
  if (item.DcSpeed == 1) two += "快攻 ";
  if (item.DcSpeed == 2) two += "急攻 ";
  if (item.Type == 2) two += "快速恢复 ";
  return {one, two};
}

// ---- the clicks -------------------------------------------------------------------------------

void ClickItemSlot(int slot, bool right) {
  // A dead hero or a slot outside HeroItems ignores every click.
  if (state::Hero.HP <= 0 || !state::HeroItems.InRange(slot)) return;
  // Ctrl comes before both buttons: on a filled slot above 10 it drops the item, otherwise it does
  // nothing, and the frame does not move.
  if (CtrlHeld()) {
    if (slot > 10 && !state::HeroItems[slot].IsEmpty()) DropFromSlot(slot);
    return;
  }
  // The frame follows every click that gets past Ctrl, even one that ends up holding nothing.
  ShItem.slot = slot;
  if (right) {
    RightClick(slot);
    return;
  }
  // While the bank, the shop's selling or the forge is open a left click only selects.
  if (HeldSlot > 0 && !Transformed() && PickPanelShown()) DeselectItem();
  if (IsEquipmentPlace(slot)) {
    LeftClickPlace(slot);
  } else if (IsQuickBarSlot(slot)) {
    LeftClickQuickBar(slot);
    return;
  } else if (IsBagSlot(slot)) {
    LeftClickBag(slot);
  } else {
    // A slot of none of the three kinds plays no sound.
    return;
  }
  if (state::Options.SoundOn) audio::PlayEffect("Sound\\选取.wav");
}

void HoverItemSlot(int slot) {
  sim::HeroPanelWindow& box = sim::Psys2;
  // tipItem is set even when the box hides, so it names the slot last hovered, 0 between places.
  if (slot == 0 || !state::HeroItems.InRange(slot) || state::HeroItems[slot].IsEmpty()) {
    sim::HideInfoBox();
    box.tipItem = slot;
    return;
  }
  box.tipItem = slot;
  if (IsQuickBarSlot(slot)) return;  // the quick bar never describes its items
  // Level with the equipment places, or with the bag.
  box.infoTop = IsEquipmentPlace(slot) ? 1200 / 15 : 4200 / 15;
  box.infoVisible = true;
  box.tipSkill = 0;
  auto lines = DescribeItem(state::HeroItems[slot]);
  box.infoLines[1] = lines[0];
  box.infoLines[2] = lines[1];
}

void ShowTradeItemInfo(const state::ItemRecord& item) {
  sim::HeroPanelWindow& box = sim::Psys2;
  // The bag page is forced on so the bag shows beside the box; tipItem 0 ties the description to
  // no slot.
  box.visible = true;
  box.skillPage = false;
  box.infoTop = 4890 / 15;
  box.infoVisible = true;
  box.tipSkill = box.tipItem = 0;
  auto lines = DescribeItem(item);
  box.infoLines[1] = lines[0];
  box.infoLines[2] = lines[1];
}

void DeselectItem() {
  // The previews are left as they are; ClearItemPreviews is a separate step.
  HeldSlot = 0;
  ShItem.visible = false;
}

void ClearItemPreviews() {
  PickPanels.Ibank.clear();
  PickPanels.Isell.clear();
  PickPanels.IwUP.clear();
  PickPanels.Lsell.clear();
  // The forge prompt comes back instead of a blank, so an open forge still shows text.
  PickPanels.LwUP = kForgePrompt;
}

void ResetInventoryState() {
  HeldSlot = 0;
  ShItem = SelectionFrame{};
  // All three open flags go false with the record's defaults.
  PickPanels = PickPanelsRecord{};
}

}  // namespace items
