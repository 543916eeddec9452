// The state dump.
#include "shell/state_dump.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "graphics/messages.h"
#include "shell/game_loop.h"
#include "shell/interface.h"
#include "state/game_state.h"
#include "state/loop_state.h"
#include "state/program_kind.h"

namespace shell {

namespace {

using nlohmann::ordered_json;

// ordered_json keeps keys in insertion order, so the hero object always reads ID, ZhiYe, the
// numbers table, Et1.., M1.., then the camera and the state.
ordered_json HeroJson() {
  const state::PlayerRecord& h = state::Hero;
  ordered_json j;
  j["ID"] = h.ID;
  j["ZhiYe"] = h.ZhiYe;
  // A name/value table keeps each key beside its field, so adding a stat means adding one pair
  // here.
  const std::pair<const char*, int> numbers[] = {
      {"MainMap", h.MainMap},
      {"SubMap", h.SubMap},
      {"X", h.X},
      {"Y", h.Y},
      {"GoMain", h.GoMain},
      {"GoSub", h.GoSub},
      {"GoX", h.GoX},
      {"GoY", h.GoY},
      {"HP", h.HP},
      {"HpMax", h.HpMax},
      {"Mp", h.Mp},
      {"MpMax", h.MpMax},
      {"Dc", h.Dc},
      {"DcMax", h.DcMax},
      {"Mc", h.Mc},
      {"McMax", h.McMax},
      {"Df", h.Df},
      {"DfMax", h.DfMax},
      {"Mf", h.Mf},
      {"MfMax", h.MfMax},
      {"Nb", h.Nb},
      {"Acc", h.Acc},
      {"DcSpeed", h.DcSpeed},
      {"XiHP", h.XiHP},
      {"MaBi", h.MaBi},
      {"zd", h.zd},
      {"Luck", h.Luck},
      {"Heavy", h.Heavy},
      {"Level", h.Level},
      {"Ex", h.Ex},
      {"LevelPoint", h.LevelPoint},
      {"SpPoint", h.SpPoint},
      {"Direction", h.Direction},
      {"Money", h.Money},
      {"Bank", h.Bank},
      {"NowMc", h.NowMc},
      {"MapS", h.MapS},
      {"SP", h.SP},
  };
  for (const auto& [name, value] : numbers) j[name] = value;
  // Column names built by appending: GCC 12 warns falsely on "Et" + std::to_string(i).
  auto column = [](const char* prefix, int i) {
    return std::string(prefix).append(std::to_string(i));
  };
  // Event flags and mode texts are read from index 1: with a count of 3 the keys are Et1, Et2 and
  // Et3 from h.Et[1..3], and index 0 is never dumped.
  for (int i = 1; i <= state::kEventFlags; ++i) j[column("Et", i)] = h.Et[i];
  for (int i = 1; i <= state::kModeTexts; ++i) j[column("M", i)] = h.M[i];
  j["CamX"] = state::CamX;
  j["CamY"] = state::CamY;
  j["HeroState"] = state::HeroState.Trimmed();
  return j;
}

// Shared by the bag and the ground list; each caller adds its own slot or index key after these
// fields.
ordered_json ItemJson(const state::ItemRecord& it) {
  ordered_json j;
  j["X"] = it.X;
  j["Y"] = it.Y;
  j["Name"] = it.Name;
  j["Type"] = it.Type;
  j["Type2"] = it.Type2.Trimmed();
  const std::pair<const char*, int> numbers[] = {
      {"Pic1", it.Pic1},       {"Pic2", it.Pic2},   {"Hp", it.Hp},           {"Mp", it.Mp},
      {"Dc", it.Dc},           {"DcMax", it.DcMax}, {"DcSpeed", it.DcSpeed}, {"Mc", it.Mc},
      {"McMax", it.McMax},     {"Df", it.Df},       {"DfMax", it.DfMax},     {"Mf", it.Mf},
      {"MfMax", it.MfMax},     {"Nb", it.Nb},       {"Acc", it.Acc},         {"Weight", it.Weight},
      {"XiHP", it.XiHP},       {"MaBi", it.MaBi},   {"Luck", it.Luck},       {"zd", it.zd},
      {"dzlevel", it.dzlevel}, {"Money", it.Money}, {"NdDc", it.NdDc},       {"NdMc", it.NdMc},
      {"NdLevel", it.NdLevel}, {"SP", it.SP},       {"JP", it.JP},           {"Ex", it.Ex},
  };
  for (const auto& [name, value] : numbers) j[name] = value;
  return j;
}

ordered_json ItemsJson() {
  ordered_json items = ordered_json::array();
  for (int slot = 1; slot <= state::kHeroItemSlots; ++slot) {
    // Empty slots are skipped, so the array holds only carried items and each entry names its slot
    // to keep its place.
    if (state::HeroItems[slot].IsEmpty()) continue;
    ordered_json j = ItemJson(state::HeroItems[slot]);
    j["slot"] = slot;
    items.push_back(std::move(j));
  }
  return items;
}

ordered_json MonstersInViewJson() {
  ordered_json list = ordered_json::array();
  // Both bounds are checked, so a MonsterCount above kMaxMonsters stops at the table's end.
  for (int m = 1; m <= state::MonsterCount && m <= state::kMaxMonsters; ++m) {
    const state::MonsterInstance& mon = state::Monsters[m];
    // The view shows map columns CamX + 1 .. CamX + 15 and rows CamY + 1 .. CamY + 14.
    if (mon.X <= state::CamX || mon.X > state::CamX + 15 || mon.Y <= state::CamY ||
        mon.Y > state::CamY + 14)
      continue;
    // With CamX 10, monsters at X 11 through 25 get an entry, and those at X 10 or 26 are dropped
    // by the test above.
    ordered_json j;
    j["index"] = m;
    // An out-of-range Kind gives an empty name instead of indexing MonsterKinds.
    j["kind"] = state::MonsterKinds.InRange(mon.Kind) ? state::MonsterKinds[mon.Kind].MonName : "";
    j["X"] = mon.X;
    j["Y"] = mon.Y;
    j["Hp"] = mon.Hp;
    j["State"] = mon.State.Trimmed();
    list.push_back(std::move(j));
  }
  return list;
}

ordered_json GroundItemsJson() {
  ordered_json list = ordered_json::array();
  // Ground entries are not filtered: the count alone, capped at kMaxGroundItems, decides how many
  // appear.
  for (int g = 1; g <= state::GroundItemCount && g <= state::kMaxGroundItems; ++g) {
    ordered_json j = ItemJson(state::GroundItems[g]);
    j["index"] = g;
    list.push_back(std::move(j));
  }
  return list;
}

ordered_json OptionsJson() {
  const state::OptionFlags& o = state::Options;
  return ordered_json{{"SoundOn", o.SoundOn},
                      {"ShowMonsterHp", o.ShowMonsterHp},
                      {"ShowItemNames", o.ShowItemNames},
                      {"AutoPickup", o.AutoPickup},
                      {"ShowDamage", o.ShowDamage},
                      {"MagicLock", o.MagicLock},
                      {"ShowMinimap", o.ShowMinimap},
                      {"ShowHeroId", o.ShowHeroId}};
}

}  // namespace

// position is the camera plus 8 on each axis: with CamX 10 and CamY 20 the hero is reported at
// column 18, row 28.
std::string StateDumpJson() {
  ordered_json dump;
  dump["hero"] = HeroJson();
  dump["items"] = ItemsJson();
  dump["gameLevel"] = state::GameLevel;
  // Where the hero stands now (the saved X and Y change only when he is saved).
  dump["position"] = ordered_json{{"map", state::Hero.MainMap},
                                  {"subMap", state::Hero.SubMap},
                                  {"col", state::CamX + 8},
                                  {"row", state::CamY + 8},
                                  {"state", state::HeroState.Trimmed()},
                                  {"frame", state::HeroFrame}};
  dump["paused"] = state::Paused;
  dump["messages"] = ordered_json::array();
  for (const std::string& text : graphics::LiveMessageTexts()) dump["messages"].push_back(text);
  dump["monsters"] = MonstersInViewJson();
  dump["groundItems"] = GroundItemsJson();
  dump["panels"] = ordered_json::object();
  // Panels and labels start as empty objects, so both keys exist even when nothing is added to
  // them.
  for (const auto& [name, visible] : PanelVisibility()) dump["panels"][name] = visible;
  dump["labels"] = ordered_json::object();
  for (const auto& [name, shown] : ControlTexts()) {
    // A list control dumps all its lines as an array; any other control gives its first line, or
    // an empty string when it has none.
    if (shown.isList)
      dump["labels"][name] = shown.lines;
    else
      dump["labels"][name] = shown.lines.empty() ? std::string() : shown.lines[0];
  }
  dump["options"] = OptionsJson();
  dump["program"] = state::ProgramName(state::RunningProgram());
  // Two-space indentation with no trailing newline, which WriteStateDump adds.
  return dump.dump(2);
}

bool WriteStateDump(const std::filesystem::path& file) {
  // trunc replaces an earlier dump instead of appending to it.
  std::ofstream out(file, std::ios::trunc);
  if (!out) return false;
  out << StateDumpJson() << '\n';
  // The stream's state after the write decides the result, so a failed write returns false as well
  // as a failed open.
  return static_cast<bool>(out);
}

}  // namespace shell
