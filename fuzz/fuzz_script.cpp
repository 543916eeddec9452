// Fuzzes the script interpreter: any bytes as an NPC's script, run against a small fixed world,
// must end their run (links followed too) without a crash, a hang or a write outside a list.
// The three commands that leave for another part of the game for good (the ending, and moves
// that load another map) are defused: their own tests cover them.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/paths.h"
#include "script/dialogue.h"
#include "script/interpreter.h"
#include "shell/shutdown.h"
#include "state/game_state.h"
#include "state/loop_state.h"

namespace {

void Defuse(std::string& text, std::string_view word) {
  for (size_t i = 0; i + word.size() <= text.size(); ++i) {
    bool same = true;
    for (size_t j = 0; j < word.size() && same; ++j) {
      char c = text[i + j];
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      same = c == word[j];
    }
    if (same) text[i + 1] = '_';
  }
}

// The world every input starts from: one 200 × 200 town with an NPC, two monster kinds, a hero
// with a weapon and skill 5 still to learn.
// Only what scripts change is set again: emptying every map cell for each input would be slow.
void SetUpWorld() {
  state::ResetLoopState();
  script::ResetDialogueState();
  script::ResetInterpreterState();
  state::Hero = {};
  state::HeroItems = {};
  // A plain memset: the instrumented fill of 40000 cells took most of each run's time.
  std::memset(state::Occupancy.cells.data(), 0, sizeof state::Occupancy.cells);
  state::Monsters = {};
  state::MonsterCount = 0;
  state::Spirit = {};
  state::ScreenEffects = {};
  state::MonsterKinds.Clear();
  for (const char* name : {"鸡", "鹿"}) {
    state::MonsterKind kind;
    kind.MonName = name;
    kind.Hp = 5;
    state::MonsterKinds.Add(kind);
  }
  state::MonsterKindCount = 2;
  state::SetCellText(1, 5, 6, 3, "N村长0001");
  state::SubMapCount = 1;
  state::SubMapWidth[1] = state::SubMapHeight[1] = 200;
  state::SubMapNames[1] = "镇安村";
  state::Hero.MainMap = state::Hero.SubMap = 1;
  state::Hero.HP = state::Hero.HpMax = 50;
  state::Hero.Heavy = 100;
  state::Hero.M[5] = "??0";
  state::HeroItems[1].Name = "木剑";
  state::GameLevel = 1;
  state::CamX = state::CamY = 5;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // No data folder: gifts find no item table and are skipped, and nothing reads the game's own.
  static const bool noData = [] {
    platform::SetAppDir("/nonexistent/fuzz_script");
    return true;
  }();
  (void)noData;
  SetUpWorld();
  std::string text(reinterpret_cast<const char*>(data), size);
  for (std::string_view word : {"GAMEEND", "BACKCITY", "MOVE"}) Defuse(text, word);
  try {
    script::RunScript(text, 1);
    for (int k = 1; k <= 6; ++k) script::ClickDialogueLink(k);
    script::RunScript(text, -1);
  } catch (const shell::ProgramEnded&) {
    std::abort();  // nothing left in a script may end the program
  }
  const script::InterpreterState& s = script::Interpreter;
  if (s.Depth != 0 || !s.ScriptLines ||
      s.ScriptLines->size() > static_cast<size_t>(script::kMaxScriptLines))
    std::abort();
  if (state::MonsterCount < 0 || state::MonsterCount > state::kMaxMonsters) std::abort();
  return 0;
}
