// The cheat panel's state and what its controls do.
#include "cheat/cheat.h"

#include <string>

#include "cheat/journeys.h"
#include "data/game_tables.h"
#include "graphics/messages.h"
#include "magic/skill_page.h"
#include "script/commands.h"
#include "shell/dialogs.h"
#include "sim/combat.h"
#include "sim/life.h"
#include "sim/stats.h"
#include "state/game_state.h"
#include "state/program_kind.h"
#include "world/transitions.h"

namespace cheat {

CheatPanel Pzb;
bool YsMode = false;

namespace {

struct ChangePrefix {
  const char* Caption;
  const char* Prefix;
};

// "攻击上限" is not in the list but is honoured when typed.
constexpr ChangePrefix kChangePrefixes[] = {
    {"HP上限", "#change hpmax = "},   {"MP上限", "#change mpmax = "},
    {"攻击上限", "#change dcmax = "}, {"魔法上限", "#change mcmax = "},
    {"防御上限", "#change dfmax = "}, {"魔防上限", "#change mfmax = "},
    {"等级", "#change level = "},     {"属性点", "#change sxpoint = "},
    {"技能点", "#change sppoint = "}, {"钱", "#change money = "},
};

constexpr const char* kWarning =
    "您将打开作弊模式，开启作弊模式并保存游戏后，您的帐号将不能用于交易，而且将丧失一些显示效果。";

// Gold given by name is not an item of the table, yet "#give 金币 n" is the way to it.
bool IsGivable(const std::string& name) {
  if (name == "金币") return true;
  return !name.empty() && data::LookUpItem(name).has_value();
}

}  // namespace

void OpenCheatPanel() {
  if (!state::CheatMode) shell::ShowMessageBox(kWarning, "作弊开启");
  state::CheatMode = true;
  // The mark goes on whatever the flag said: it is what the save keeps.
  state::Hero.M[20] = "作弊";
  Pzb.visible = !Pzb.visible;
}

void KeepCheatInvisibility() {
  if (YsMode) sim::HeroInvisible = 9999;
}

void GiveChosenItem() {
  if (!IsGivable(Pzb.Citem)) return;
  script::GiveCommand("#give " + Pzb.Citem + " 1");
}

void ChangeChosenValue() {
  for (const ChangePrefix& row : kChangePrefixes) {
    if (Pzb.Cchange != row.Caption) continue;
    // A value the hero's fields cannot hold, or a negative one, is refused rather than set.
    std::optional<int> value = script::ReadCutNumber(Pzb.Tcc);
    if (!value || *value < 0) {
      graphics::AddMessage("请输入0到2147483647之间的数值！", 255, 0, 0);
      break;
    }
    script::ChangeCommand(row.Prefix + Pzb.Tcc);
    break;
  }
  sim::RefreshHeroPanel();
}

std::vector<std::string_view> JourneyPlaces() {
  const int count = state::IsFullScreenProgram() ? kFullScreenJourneys
                                                 : static_cast<int>(kJourneys.size());
  std::vector<std::string_view> places;
  for (int i = 0; i < count; ++i) places.push_back(kJourneys[static_cast<size_t>(i)].Place);
  return places;
}

void MoveToChosenPlace() {
  const std::vector<std::string_view> places = JourneyPlaces();
  for (size_t i = 0; i < places.size(); ++i)
    if (places[i] == Pzb.Cmap) {
      world::MoveTo(kJourneys[i].Command);
      return;
    }
}

void FillHpAndMp() {
  state::Hero.HP = state::Hero.HpMax;
  state::Hero.Mp = state::Hero.MpMax;
}

void SummonChosenMonster() {
  if (Pzb.MobChoice < 0 || Pzb.MobChoice >= state::MonsterKindCount) return;
  const std::string& name = state::MonsterKinds[Pzb.MobChoice + 1].MonName;
  script::MobCommand("#mob " + name + " " + std::to_string(state::CamX + 9) + " " +
                     std::to_string(state::CamY + 9));
}

void SetCheckBox(std::string_view control, bool checked) {
  if (control == "Lys") {
    Pzb.Lys = YsMode = checked;
  } else if (control == "LhpLck") {
    Pzb.LhpLck = sim::HpLock = checked;
  } else if (control == "LmpLck") {
    Pzb.LmpLck = sim::MpLock = checked;
  } else if (control == "Lddzk") {
    // The two skill swings exclude each other: checking one unchecks the other.
    Pzb.Lddzk = sim::DdZk = checked;
    if (checked) Pzb.Lddhl = sim::DdHl = false;
  } else if (control == "Lddhl") {
    Pzb.Lddhl = sim::DdHl = checked;
    if (checked) Pzb.Lddzk = sim::DdZk = false;
  }
}

std::vector<std::string> ItemChoices() { return data::ItemNamesInTableOrder(); }

std::vector<std::string> MonsterChoices() {
  std::vector<std::string> names;
  for (int k = 1; k <= state::MonsterKindCount; ++k) names.push_back(state::MonsterKinds[k].MonName);
  return names;
}

void ResetCheatState() {
  Pzb = CheatPanel{};
  YsMode = false;
}

}  // namespace cheat
