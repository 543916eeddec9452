// Script conditions and variables.
#include "script/conditions.h"

#include <charconv>
#include <limits>
#include <string>

#include "audio/sound.h"
#include "graphics/messages.h"
#include "items/inventory.h"
#include "platform/rnd.h"
#include "script/commands.h"
#include "script/interpreter.h"
#include "sim/life.h"
#include "sim/stats.h"
#include "state/game_state.h"

namespace script {

namespace {

// The flag number of "ET1".."ET40"; 0 for any other name.
int EventFlagNumber(std::string_view name) {
  if (!name.starts_with("ET") || name.size() < 3 || name.size() > 4) return 0;
  int n = 0;
  auto [end, error] = std::from_chars(name.data() + 2, name.data() + name.size(), n);
  if (error != std::errc() || end != name.data() + name.size()) return 0;
  return n >= 1 && n <= state::kEventFlags ? n : 0;
}

// The hero field a name reads or writes, for the names both sides share.
int* SharedHeroField(std::string_view name) {
  state::PlayerRecord& h = state::Hero;
  struct Entry {
    std::string_view name;
    int state::PlayerRecord::*field;
  };
  static constexpr Entry kFields[] = {
      {"HP", &state::PlayerRecord::HP},           {"HPMAX", &state::PlayerRecord::HpMax},
      {"MP", &state::PlayerRecord::Mp},           {"MPMAX", &state::PlayerRecord::MpMax},
      {"DC", &state::PlayerRecord::Dc},           {"DCMAX", &state::PlayerRecord::DcMax},
      {"MC", &state::PlayerRecord::Mc},           {"MCMAX", &state::PlayerRecord::McMax},
      {"DF", &state::PlayerRecord::Df},           {"DFMAX", &state::PlayerRecord::DfMax},
      {"DCSPEED", &state::PlayerRecord::DcSpeed}, {"NB", &state::PlayerRecord::Nb},
      {"ACC", &state::PlayerRecord::Acc},         {"LEVEL", &state::PlayerRecord::Level},
      {"HEAVY", &state::PlayerRecord::Heavy},     {"MONEY", &state::PlayerRecord::Money},
  };
  for (const Entry& e : kFields)
    if (e.name == name) return &(h.*e.field);
  if (int n = EventFlagNumber(name)) return &h.Et[n];
  return nullptr;
}

// The field only #CHANGE writes (beside the shared ones).
int* WritableOnlyField(std::string_view name) {
  state::PlayerRecord& h = state::Hero;
  if (name == "SPPOINT") return &h.SpPoint;
  if (name == "SXPOINT") return &h.LevelPoint;
  if (name == "EX") return &h.Ex;
  if (name == "MF") return &h.Mf;
  if (name == "MFMAX") return &h.MfMax;
  if (name == "XIHP") return &h.XiHP;
  if (name == "MABI") return &h.MaBi;
  if (name == "MBSP") return &sim::HeroParalysis;
  // The spirit's level only while one is summoned: a number cannot call up a spirit that has
  // no place on the map.
  if (name == "BBLEVEL" && state::Spirit.Level > 0) return &state::Spirit.Level;
  return nullptr;
}

// Changes have no bound of their own, but stay 32-bit whole numbers.
int Clamp32(long long value) {
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

std::optional<bool> Compare(int left, std::string_view line) {
  std::optional<int> n = ReadCutNumber(ScriptArg(line, 3));
  if (!n) return std::nullopt;
  std::string op = ScriptArg(line, 2);
  if (op == ">") return left > *n;
  if (op == "<") return left < *n;
  if (op == "=") return left == *n;
  return false;
}

}  // namespace

int ReadScriptVar(std::string_view rawName) {
  const std::string name = UpperCaseScript(rawName);
  if (name == "RND") return static_cast<int>(platform::Rnd() * 100);
  if (name == "GAMELEVEL") return state::GameLevel;
  if (name == "MAPS") return state::Hero.MapS;
  if (name == "VIP") return 0;
  if (name == "RPGIM") return sim::FreeBagSlots();
  if (name == "RPGFZ") return sim::FreeWeight();
  if (int* field = SharedHeroField(name)) return *field;
  return -1;
}

std::optional<bool> IfTest(std::string_view line) {
  // The variable is read (RND rolls) only for a comparison that can be made.
  if (!ReadCutNumber(ScriptArg(line, 3))) return std::nullopt;
  return Compare(ReadScriptVar(ScriptArg(line, 1)), line);
}

std::optional<bool> ItemCkTest(std::string_view line) {
  std::string name = ScriptArg(line, 1);
  int count = name.starts_with("金币") ? state::Hero.Money : items::CountItem(name);
  return Compare(count, line);
}

std::optional<bool> MonCkTest(std::string_view line) {
  std::string name = ScriptArg(line, 1);
  int count = 0;
  // Only the 150 × 150 corner of the sub-map is counted: scripts were written for it.
  for (int row = 1; row <= 150; ++row) {
    for (int col = 1; col <= 150; ++col) {
      state::OccupancyCode code = state::Occupancy.Get(col, row);
      if (code <= 0) continue;
      const state::MonsterInstance& m = state::Monsters[code];
      if (state::MonsterKinds.InRange(m.Kind) && state::MonsterKinds[m.Kind].MonName == name)
        ++count;
    }
  }
  return Compare(count, line);
}

void ChangeCommand(std::string_view line) {
  const std::string name = UpperCaseScript(ScriptArg(line, 1));
  const std::string op = UpperCaseScript(ScriptArg(line, 2));
  const std::string written = ScriptArg(line, 3);
  const bool money = name == "MONEY";
  std::optional<int> n = money ? ReadRoundedNumber(written) : ReadCutNumber(written);
  if (!n) return;  // not a number: the command is ignored
  int* field = SharedHeroField(name);
  if (!field) field = WritableOnlyField(name);
  if (field) {
    long long value = *field;
    if (op == "=") {
      value = *n;
    } else if (op == "+") {
      value += *n;
    } else if (op == "-" && name != "LEVEL") {
      value -= *n;
    }
    *field = Clamp32(value);
  }
  if (money) {
    audio::PlayEffect("Sound\\钱.wav");
    graphics::AddMessage("金币" + written, 0, 255, 0);
  }
  sim::RefreshHeroPanel();
}

}  // namespace script
