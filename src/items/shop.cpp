// The shop and the sell panel.
#include "items/shop.h"

#include <climits>
#include <cstdio>
#include <optional>

#include "audio/sound.h"
#include "data/game_tables.h"
#include "data/table_store.h"
#include "graphics/messages.h"
#include "items/equipment.h"
#include "items/inventory.h"
#include "sim/hero_panel.h"
#include "sim/stats.h"
#include "state/game_state.h"

namespace items {

ShopPanelRecord Pbuy;

namespace {

constexpr int kUnsellableType = 99;

void PlayClick() {
  if (state::Options.SoundOn) audio::PlayEffect("Sound\\按键1.wav");
}

// Shop refusals are blue.
void Refuse(const char* text) { graphics::AddMessage(text, 0, 0, 255); }

const std::string* SelectedEntry() {
  if (Pbuy.selected < 0 || Pbuy.selected >= static_cast<int>(Pbuy.BuyList.size())) return nullptr;
  return &Pbuy.BuyList[static_cast<size_t>(Pbuy.selected)];
}

// The goods' row of the item table; nothing for a name it lacks, a gold amount (which would
// sell gold for gold) or when the table cannot be read.
std::optional<state::ItemRecord> GoodsRow(const std::string& name) {
  if (name.empty() || IsGoldName(name)) return std::nullopt;
  try {
    return data::LookUpItem(name);
  } catch (const data::StoreError& e) {
    std::fprintf(stderr, "shop %s: %s\n", name.c_str(), e.what());
    return std::nullopt;
  }
}

void ShowGoods(const state::ItemRecord& row) {
  PickPanels.Ibuy = "\\Date\\Item\\" + std::to_string(row.Pic1) + ".bmp";
  PickPanels.Lbuy = std::to_string(row.Money);
  // What the shop shows is the plain table row: no skill, forging, bonus or experience yet.
  state::ItemRecord plain = row;
  plain.SP = plain.dzlevel = plain.JP = plain.Ex = 0;
  ShowTradeItemInfo(plain);
}

}  // namespace

void SelectShopEntry(int entry) {
  if (entry < 0 || entry >= static_cast<int>(Pbuy.BuyList.size())) return;
  Pbuy.selected = entry;
  std::optional<state::ItemRecord> row = GoodsRow(*SelectedEntry());
  if (!row) {
    PickPanels.Ibuy.clear();
    PickPanels.Lbuy.clear();
    sim::HideInfoBox();
    return;
  }
  ShowGoods(*row);
  PlayClick();
}

void BuySelectedEntry() {
  const std::string* entry = SelectedEntry();
  if (!entry) return;
  PlayClick();
  std::optional<state::ItemRecord> row = GoodsRow(*entry);
  if (!row) {
    Refuse("此物暂缺！");
    return;
  }
  int price = row->Money;
  state::PlayerRecord& h = state::Hero;
  if (sim::FreeWeight() - row->Weight < 0) {
    Refuse("您的剩余负重力不足！");
    return;
  }
  if (sim::FreeBagSlots() == 0) {
    Refuse("道具栏已满！");
    return;
  }
  if (static_cast<int64_t>(h.Money) - price < 0 || price < 0) {
    // A negative price would pay the buyer; no shop does that.
    Refuse(price < 0 ? "此物暂缺！" : "金币不足！");
    return;
  }
  h.Money -= price;
  GiveItem(row->Name);
  sim::RefreshHeroPanel();
  sim::RefreshItemIcons();
}

void SellHeldItem() {
  PlayClick();
  if (HeldSlot <= 10 || !state::HeroItems.InRange(HeldSlot)) return;
  const state::ItemRecord& item = state::HeroItems[HeldSlot];
  if (item.IsEmpty() || item.Type == kUnsellableType || item.Money == -1) return;
  state::PlayerRecord& h = state::Hero;
  if (static_cast<int64_t>(h.Money) + item.Money > INT_MAX) {
    graphics::AddMessage("身上带不下这么多金币！", 255, 0, 0);
    return;
  }
  h.Money += item.Money;
  ClearSlot(HeldSlot);
  DeselectItem();
  PickPanels.Isell.clear();
  PickPanels.Lsell.clear();
  sim::RefreshHeroPanel();
  sim::RefreshItemIcons();
}

void ResetShopState() { Pbuy = ShopPanelRecord{}; }

}  // namespace items
