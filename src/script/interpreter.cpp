// The script interpreter: cutting a script into lines, the command table and the jumps.
#include "script/interpreter.h"

#include <algorithm>

#include "graphics/screen_effects.h"
#include "items/inventory.h"
#include "items/town_panels.h"
#include "magic/skills.h"
#include "script/commands.h"
#include "script/conditions.h"
#include "script/dialogue.h"
#include "shell/world_entry.h"
#include "sim/stats.h"
#include "state/game_state.h"
#include "state/loop_state.h"
#include "world/transitions.h"

namespace script {

InterpreterState Interpreter;

namespace {

enum class Flow { Next, End };

// A cell's column and row, arguments 1 and 2 cut to whole numbers; nothing when either is not
// a number or lies outside 1..200 (the command is then ignored).
std::optional<std::pair<int, int>> CellArgs(std::string_view line) {
  std::optional<int> col = ReadCutNumber(ScriptArg(line, 1));
  std::optional<int> row = ReadCutNumber(ScriptArg(line, 2));
  if (!col || !row || !state::OccupancyGrid::InRange(*col, *row)) return std::nullopt;
  return std::pair{*col, *row};
}

void SetSkipOnFalse(std::optional<bool> result) {
  if (result && !*result) Interpreter.SkipFlag = 1;
}

// "#B1".."#B6": the link shows argument 1 and leads to the label named by argument 2.
void SetLink(std::string_view line) {
  int k = line[2] - '0';
  Pspt.Lb[static_cast<size_t>(k)] = ScriptArg(line, 1);
  Interpreter.LinkTargets[static_cast<size_t>(k)] = ScriptArg(line, 2);
}

void ShowHiddenNpc(std::string_view line) {
  auto cell = CellArgs(line);
  if (!cell) return;
  std::string_view code = state::CellText(state::Hero.SubMap, cell->first, cell->second, 3);
  if (code.starts_with("*"))
    state::SetCellText(state::Hero.SubMap, cell->first, cell->second, 3, code.substr(1));
}

void HideNpc(std::string_view line) {
  auto cell = CellArgs(line);
  if (!cell) return;
  std::string_view code = state::CellText(state::Hero.SubMap, cell->first, cell->second, 3);
  if (!code.starts_with("*"))
    state::SetCellText(state::Hero.SubMap, cell->first, cell->second, 3, "*" + std::string(code));
}

void ClearMonsterCells() {
  for (state::OccupancyCode& code : state::Occupancy.cells)
    if (code > 0) code = 0;
}

void ClearOccupancyCell(std::string_view line) {
  if (auto cell = CellArgs(line)) state::Occupancy.Set(cell->first, cell->second, 0);
}

// One weapon level for the weapon worn.
void RaiseWeaponLevel() {
  state::ItemRecord& weapon = state::HeroItems[1];
  if (weapon.IsEmpty() || weapon.Ex >= 10000) return;
  weapon.Ex = std::min(weapon.Ex + 2000, 10000);
}

void LearnSkillFive() {
  std::string& m5 = state::Hero.M[5];
  if (!m5.empty() && m5.back() == '0') {
    m5 = "??1";
    sim::HeroPanel.McI[5] = "\\date\\mgc\\ico\\5.bmp";
  }
  graphics::AddScreenEffect(1, 0, 0, 0);
}

// The towns' panels a town command replaces, with the shop's picture and price.
void ClearShopPreview() {
  items::PickPanels.Ibuy.clear();
  items::PickPanels.Lbuy.clear();
}

// #OVER, a link to OVER: the dialogue and every town panel go.
void HideDialogueAndTownPanels() {
  Pspt.visible = false;
  items::HideTownPanels(true);
  ClearShopPreview();
}

// Carries out a command line; Flow::End when it ends the run.
Flow RunCommand(const std::string& line) {
  InterpreterState& s = Interpreter;
  auto is = [&](std::string_view word) { return line.starts_with(word); };
  if (is("#IF")) {
    SetSkipOnFalse(IfTest(line));
    return Flow::Next;
  }
  if (is("#ELSE")) {
    s.SkipFlag = 1 - s.SkipFlag;
    return Flow::Next;
  }
  if (is("#ENDIF")) {
    s.SkipFlag = 0;
    return Flow::Next;
  }
  if (is("#ENDBUY")) {
    s.BuyMode = 0;
    return Flow::Next;
  }
  // The three always-run commands are matched before the rest above: none of the words before
  // them in the table's order is a beginning of theirs, so the match is the same.
  if (s.SkipFlag != 0) return Flow::Next;
  if (line.size() >= 3 && line.starts_with("#B") && line[2] >= '1' && line[2] <= '6') {
    SetLink(line);
  } else if (is("#BUY")) {
    s.BuyMode = 1;
    items::OpenShopPanel();
  } else if (is("#MOB")) {
    MobCommand(line);
  } else if (is("#MONCK")) {
    SetSkipOnFalse(MonCkTest(line));
  } else if (is("#UNNPC")) {
    ShowHiddenNpc(line);
  } else if (is("#ITEMCK")) {
    SetSkipOnFalse(ItemCkTest(line));
  } else if (is("#CHANGE")) {
    ChangeCommand(line);
  } else if (is("#KILLNPC")) {
    HideNpc(line);
  } else if (is("#KILLMONALL")) {
    ClearMonsterCells();
  } else if (is("#WLEVELUP")) {
    RaiseWeaponLevel();
  } else if (is("#KILLMON")) {
    ClearOccupancyCell(line);
  } else if (is("#GIVE")) {
    GiveCommand(line);
  } else if (is("#TAKE")) {
    TakeCommand(line);
  } else if (is("#GOTO")) {
    if (s.Depth >= kMaxRunDepth) return Flow::End;  // a jump 65 deep ends the run instead
    JumpToLabel(ScriptArg(line, 1));
  } else if (is("#MC5")) {
    LearnSkillFive();
  } else if (is("#WUP")) {
    items::OpenForgePanel();
    ClearShopPreview();
  } else if (is("#SELL")) {
    items::OpenSellPanel();
    ClearShopPreview();
  } else if (is("#BANK")) {
    items::OpenBankPanel();
    ClearShopPreview();
  } else if (is("#MOVE")) {
    Pspt.visible = false;
    items::HideTownPanels(false);
    ClearShopPreview();
    world::MoveTo(line);
    return Flow::End;
  } else if (is("#OVER")) {
    HideDialogueAndTownPanels();
    return Flow::End;
  } else if (is("#GAMESTOP")) {
    state::Pause();
    return Flow::End;
  } else if (is("#GAMESTART")) {
    state::Resume();
    return Flow::End;
  } else if (is("#GAMEEND")) {
    Pspt.visible = false;  // the dialogue is over; left open it would veil the closing pictures
    shell::EndGame();
  } else if (is("#BACKCITY")) {
    world::GoToReturnPoint();
    return Flow::End;
  } else if (is("#GOMAP")) {
    world::SetReturnPoint();
  } else if (is("#END")) {
    return Flow::End;
  }
  return Flow::Next;
}

// Cuts an upper-cased script into its kept lines: "\r\n" (and, as plainly meant, a lone "\r"
// or "\n") and "@" end a line; empty lines and comment lines are dropped; at most 999 are kept.
std::vector<std::string> CutIntoLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t begin = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != '\r' && text[i] != '\n' && text[i] != '@') continue;
    std::string_view line = text.substr(begin, i - begin);
    begin = i + 1;
    if (line.empty() || line[0] == ';') continue;
    if (static_cast<int>(lines.size()) == kMaxScriptLines) break;
    lines.emplace_back(line);
  }
  return lines;
}

// What a line costs the step budget: the commands that scan the whole sub-map or may place many
// items weigh as much as the lines whose work they do.
int StepCost(const std::string& line) {
  if (line.starts_with("#MONCK") || line.starts_with("#KILLMONALL")) return 200;
  if (line.starts_with("#GIVE") || line.starts_with("#TAKE")) return 10;
  return 1;
}

// Runs the kept lines from `start` (1-based) on.
void RunLines(std::shared_ptr<const std::vector<std::string>> kept, int start) {
  InterpreterState& s = Interpreter;
  s.ScriptLines = kept;
  s.SkipFlag = 0;
  s.BuyMode = 0;
  Pspt.LSay.clear();
  for (size_t k = 1; k <= 6; ++k) Pspt.Lb[k].clear();
  const std::vector<std::string>& lines = *kept;
  const int count = static_cast<int>(lines.size());
  if (++s.Steps > kMaxRunSteps) s.Stopped = true;
  for (int i = std::max(start, 1); i <= count && !s.Stopped; ++i) {
    const std::string& line = lines[static_cast<size_t>(i - 1)];
    s.Steps += StepCost(line);
    if (s.Steps > kMaxRunSteps) {
      s.Stopped = true;
      break;
    }
    if (line[0] == '#') {
      if (RunCommand(line) == Flow::End) break;
    } else if (s.SkipFlag == 0 && s.BuyMode == 0) {
      Pspt.LSay += line;
      Pspt.LSay += "\r\n";
    } else if (s.BuyMode == 1) {
      items::AddShopEntry(line);
    }
  }
}

// Brackets a run: counts its depth and, for the outermost, a fresh step budget. A run that would
// nest deeper than 64 does not start.
template <class Body>
void NestedRun(Body body) {
  InterpreterState& s = Interpreter;
  if (s.Depth == 0) {
    s.Steps = 0;
    s.Stopped = false;
  }
  if (s.Depth >= kMaxRunDepth || s.Stopped) return;
  ++s.Depth;
  struct Leave {
    ~Leave() { --Interpreter.Depth; }
  } leave;
  body();
}

}  // namespace

std::string UpperCaseScript(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

void RunScript(std::string_view text, int start) {
  const std::string upper = UpperCaseScript(text);
  NestedRun([&] {
    auto lines = std::make_shared<const std::vector<std::string>>(CutIntoLines(upper));
    if (start >= 1) Pspt.visible = true;
    RunLines(std::move(lines), start);
  });
}

void JumpToLabel(std::string_view rawTarget) {
  Interpreter.SkipFlag = 0;
  const std::string target = UpperCaseScript(rawTarget);
  if (target == "OVER") {
    HideDialogueAndTownPanels();
    return;
  }
  std::shared_ptr<const std::vector<std::string>> kept = Interpreter.ScriptLines;
  if (!kept) return;
  const std::string label = "#LABEL " + target;
  auto found = std::find(kept->begin(), kept->end(), label);
  if (found == kept->end()) return;
  const int start = static_cast<int>(found - kept->begin()) + 1;
  NestedRun([&] {
    Pspt.visible = true;
    RunLines(kept, start);
  });
}

void ResetInterpreterState() { Interpreter = InterpreterState{}; }

}  // namespace script
