// Using a carried item.
#include "items/item_use.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "audio/sound.h"
#include "graphics/messages.h"
#include "graphics/screen_effects.h"
#include "items/equipment.h"
#include "items/inventory.h"
#include "platform/rnd.h"
#include "script/commands.h"
#include "sim/hero_panel.h"
#include "sim/hero_save.h"
#include "sim/life.h"
#include "sim/stats.h"
#include "state/game_state.h"
#include "world/transitions.h"

namespace items {

namespace {

using state::ItemRecord;

struct Bundle {
  const char* name;
  const char* command;
};

constexpr Bundle kBundles[] = {
    {"金创药小包", "#give 金创药小 6"},     {"金创药中包", "#give 金创药中 6"},
    {"金创药大包", "#give 金创药大 6"},     {"超级金创药", "#give 强效金创药 6"},
    {"魔法药小包", "#give 魔法药小 6"},     {"魔法药中包", "#give 魔法药中 6"},
    {"魔法药大包", "#give 魔法药大 6"},     {"超级魔法药", "#give 强效魔法药 6"},
    {"绝强金创药包", "#give 绝强金创药 6"}, {"绝强魔法药包", "#give 绝强魔法药 6"},
    {"天仙玉露包", "#give 天仙玉露 6"},     {"回城卷包", "#give 回城卷 6"},
};

// An oil works on one field of the worn weapon and tells how it went.
struct Oil {
  const char* name;
  int ItemRecord::*field;
  const char* better;
  const char* nothing;
  const char* worse;
};

constexpr Oil kOils[] = {
    {"祝福油", &ItemRecord::Luck, "你的武器被祝福了", "你使用了祝福油，没有什么效果。",
     "你的武器幸运衰减"},
    {"战神油", &ItemRecord::MaBi, "你的武器麻痹效果增强", "你使用了战神油，没有什么效果。",
     "你的武器痹效果衰减"},
    {"蜘蛛油", &ItemRecord::zd, "你的武器中毒效果增强", "你使用了蜘蛛油，没有什么效果。",
     "你的武器中毒果衰减"},
};

constexpr const char* kSpirits[] = {"蝙蝠之灵", "鸡之灵",   "恶蛆之灵", "骷髅之灵",
                                    "卫士之灵", "教主之灵", "血魔之灵"};

constexpr int kOilFieldMax = 5;  // an oil never takes a weapon field past 0..5
constexpr int kInvisibleTicks = 600;
constexpr int kBundleRoom = 5;  // the bundle's own slot is the sixth
constexpr int kSpiritShieldSkill = 7;

void PlaySound(const char* file) {
  if (state::Options.SoundOn) audio::PlayEffect(file);
}

const Oil* FindOil(std::string_view name) {
  for (const Oil& oil : kOils)
    if (name == oil.name) return &oil;
  return nullptr;
}

bool IsBundleName(std::string_view name) {
  return name.ends_with("包") || name == "超级魔法药" || name == "超级金创药";
}

bool SpiritShieldRuns() {
  for (int i = 1; i <= state::kEffectSlotCount; ++i)
    if (state::EffectSlots[i].Skill == kSpiritShieldSkill) return true;
  return false;
}

bool ScreenEffectSlotFree() {
  for (int i = 1; i <= state::kScreenEffectCount; ++i)
    if (state::ScreenEffects[i].EffectKind == 0) return true;
  return false;
}

void DrinkPotion(int slot) {
  const ItemRecord& item = state::HeroItems[slot];
  state::PlayerRecord& h = state::Hero;
  if (item.Type == 1) {
    sim::HpPool = std::min(sim::HpPool + item.Hp, h.HpMax);
    sim::MpPool = std::min(sim::MpPool + item.Mp, h.MpMax);
    if (item.Name == "蟾酥") sim::HeroPoison = 0;
  } else {
    h.HP = std::min(h.HP + item.Hp, h.HpMax);
    h.Mp = std::min(h.Mp + item.Mp, h.MpMax);
  }
  PlaySound("Sound\\药水.wav");
  ClearSlot(slot);
  sim::RefreshHeroPanel();
}

void OpenBundle(int slot, std::string_view name) {
  if (sim::FreeBagSlots() < kBundleRoom) {
    graphics::AddMessage("没有足够的道具栏空间用于解包！", 255, 0, 0);
    return;
  }
  std::string_view command = BundleCommand(name);
  if (command.empty()) return;
  ClearSlot(slot);
  script::GiveCommand(command);
}

void ReadTownScroll(int slot) {
  sim::CloseHeroPanel();
  ClearSlot(slot);
  PlaySound("Sound\\传送.wav");
  world::GoToReturnPoint();
}

// The oil is used up whatever happens; a roll of 0..2 improves the worn weapon, 7..10 spoils it.
// The hero's totals follow the worn weapon, so taking it off later takes back what it lends.
void ApplyOil(int slot, const Oil& oil, int roll) {
  ClearSlot(slot);
  ItemRecord& weapon = state::HeroItems[1];
  if (weapon.IsEmpty()) {
    graphics::AddMessage(oil.nothing, 0, 255, 0);
  } else {
    ItemRecord before = weapon;
    int& value = weapon.*oil.field;
    if (roll <= 2) {
      graphics::AddMessage(oil.better, 0, 255, 0);
      if (value < kOilFieldMax) value += 1;
    } else if (roll <= 6) {
      graphics::AddMessage(oil.nothing, 0, 255, 0);
    } else {
      graphics::AddMessage(oil.worse, 0, 255, 0);
      if (value > 0) value -= 1;
    }
    SettleWornChange(before, weapon);
    sim::RefreshHeroPanel();
  }
  PlaySound("Sound\\药水.wav");
  sim::SaveHero();
}

// A spirit item waits while the spirit shield runs, while another transformation is under way
// (begun, in force or still playing its last frames) and while every screen effect slot is
// busy: it is kept then, never used up for nothing.
void UseSpiritItem(int slot, std::string_view name) {
  if (SpiritShieldRuns()) {
    graphics::AddMessage("精神之盾还未失效", 255, 0, 255);
    return;
  }
  int form = SpiritForm(name);
  if (form == 0) return;
  if (graphics::TransformationEffectRunning() || !ScreenEffectSlotFree()) {
    graphics::AddMessage("此刻无法变身", 255, 20, 20);
    return;
  }
  if (graphics::AddScreenEffect(graphics::kTransformation, 0, 0, form)) ClearSlot(slot);
}

// Items of Type 0 act by their name.
void UseNamedItem(int slot, int roll) {
  const std::string name = state::HeroItems[slot].Name;
  if (IsBundleName(name)) {
    OpenBundle(slot, name);
  } else if (name == "回城卷") {
    ReadTownScroll(slot);
  } else if (name == "解毒药") {
    sim::HeroPoison = 0;
    ClearSlot(slot);
    PlaySound("Sound\\药水.wav");
  } else if (name == "隐身药水") {
    sim::HeroInvisible = kInvisibleTicks;
    ClearSlot(slot);
    PlaySound("Sound\\药水.wav");
  } else if (const Oil* oil = FindOil(name)) {
    ApplyOil(slot, *oil, roll);
  } else if (state::Hero.McMax >= 1 && name.ends_with("之灵")) {
    // Only a hero with magic (hence not transformed already) takes a creature's form.
    UseSpiritItem(slot, name);
  }
}

}  // namespace

std::string_view BundleCommand(std::string_view name) {
  for (const Bundle& b : kBundles)
    if (name == b.name) return b.command;
  return {};
}

int SpiritForm(std::string_view name) {
  for (int form = 1; form <= 7; ++form)
    if (name == kSpirits[form - 1]) return form;
  return 0;
}

void UseItem(int slot) {
  if (!state::HeroItems.InRange(slot) || state::HeroItems[slot].IsEmpty()) return;
  int roll = static_cast<int>(std::nearbyint(platform::Rnd() * 10));
  switch (state::HeroItems[slot].Type) {
    case 1:
    case 2:
      DrinkPotion(slot);
      return;
    case 0:
      UseNamedItem(slot, roll);
      return;
    default:
      return;  // equipment, ore, quest items: nothing to use
  }
}

}  // namespace items
