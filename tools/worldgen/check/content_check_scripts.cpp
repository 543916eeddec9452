// content_check_scripts: the content linter's reading of scripts: every command line against
// the command words, argument counts and numbers, the variables #IF reads and #CHANGE writes,
// labels, items, monsters and cells, as the game would carry them out.
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "check/content_check_world.h"
#include "maps/map_plan.h"
#include "output/table_files.h"

namespace content_check {

namespace {

// The action a command word stands for; more than one word can share one action, as #B1 to #B6 all
// share Button, so CheckCommand switches on this rather than on the word.
enum class ScriptCommand {
  If,
  Button,
  Buy,
  Mob,
  MonCk,
  UnNpc,
  ItemCk,
  Change,
  KillNpc,
  KillMonAll,
  WLevelUp,
  KillMon,
  Give,
  Take,
  Goto,
  Else,
  EndIf,
  EndBuy,
  Mc5,
  WUp,
  Sell,
  Bank,
  Move,
  Over,
  GameStop,
  GameStart,
  GameEnd,
  BackCity,
  GoMap,
  End,
  Label,
};

// Arguments is the exact number of blank-separated fields a line with this word must have after
// the word; CheckScript skips CheckCommand when the count differs, which is why CheckCommand can
// index the arguments without bounds checks.
struct CommandWord {
  std::string_view Word;
  ScriptCommand Command;
  size_t Arguments;
};

// Looked up by comparing the whole text before a line's first blank, so #KILLMON never matches a
// #KILLMONALL line; the words are distinct, so their order does not matter.
constexpr CommandWord CommandWords[] = {
    {"#IF", ScriptCommand::If, 3},
    {"#B1", ScriptCommand::Button, 2},
    {"#B2", ScriptCommand::Button, 2},
    {"#B3", ScriptCommand::Button, 2},
    {"#B4", ScriptCommand::Button, 2},
    {"#B5", ScriptCommand::Button, 2},
    {"#B6", ScriptCommand::Button, 2},
    {"#BUY", ScriptCommand::Buy, 0},
    {"#MOB", ScriptCommand::Mob, 3},
    {"#MONCK", ScriptCommand::MonCk, 3},
    {"#UNNPC", ScriptCommand::UnNpc, 2},
    {"#ITEMCK", ScriptCommand::ItemCk, 3},
    {"#CHANGE", ScriptCommand::Change, 3},
    {"#KILLNPC", ScriptCommand::KillNpc, 2},
    {"#KILLMONALL", ScriptCommand::KillMonAll, 0},
    {"#WLEVELUP", ScriptCommand::WLevelUp, 0},
    {"#KILLMON", ScriptCommand::KillMon, 2},
    {"#GIVE", ScriptCommand::Give, 2},
    {"#TAKE", ScriptCommand::Take, 2},
    {"#GOTO", ScriptCommand::Goto, 1},
    {"#ELSE", ScriptCommand::Else, 0},
    {"#ENDIF", ScriptCommand::EndIf, 0},
    {"#ENDBUY", ScriptCommand::EndBuy, 0},
    {"#MC5", ScriptCommand::Mc5, 0},
    {"#WUP", ScriptCommand::WUp, 0},
    {"#SELL", ScriptCommand::Sell, 0},
    {"#BANK", ScriptCommand::Bank, 0},
    {"#MOVE", ScriptCommand::Move, 3},
    {"#OVER", ScriptCommand::Over, 0},
    {"#GAMESTOP", ScriptCommand::GameStop, 0},
    {"#GAMESTART", ScriptCommand::GameStart, 0},
    {"#GAMEEND", ScriptCommand::GameEnd, 0},
    {"#BACKCITY", ScriptCommand::BackCity, 0},
    {"#GOMAP", ScriptCommand::GoMap, 0},
    {"#END", ScriptCommand::End, 0},
    {"#LABEL", ScriptCommand::Label, 1},
};

// The variables #IF can read and #CHANGE can write; ET1..ET40 are both.
constexpr std::string_view ReadableVariables[] = {
    "RND",   "HP",    "HPMAX", "MP",      "MPMAX", "DC",    "DCMAX", "MC",
    "MCMAX", "DF",    "DFMAX", "DCSPEED", "NB",    "ACC",   "LEVEL", "GAMELEVEL",
    "HEAVY", "MONEY", "MAPS",  "VIP",     "RPGIM", "RPGFZ",
};
// Checked with IsListed before ET flags are tried; a name in only one list works only for that
// command, so RND passes #IF but is reported on #CHANGE.
constexpr std::string_view WritableVariables[] = {
    "SPPOINT", "SXPOINT", "EX",   "HP",    "HPMAX",   "MP",    "MPMAX",   "DC", "DCMAX",
    "MC",      "MCMAX",   "DF",   "DFMAX", "MF",      "MFMAX", "DCSPEED", "NB", "ACC",
    "XIHP",    "MABI",    "MBSP", "LEVEL", "BBLEVEL", "HEAVY", "MONEY",
};

// Accepts ET1 to ET40 only: "ET05" fails the leading-zero test, "ET100" fails the length test and
// "ET41" fails the range test; "ET7" passes and gives 7.
bool IsEventFlag(std::string_view name) {
  if (!name.starts_with("ET") || !IsDigits(name.substr(2)) || name[2] == '0' || name.size() > 4)
    return false;
  // Safe to convert: at most two digits remain after the checks above.
  const int n = std::stoi(std::string(name.substr(2)));
  return n >= 1 && n <= EventFlagCount;
}

// Exact, case-sensitive comparison; script lines are upper-cased before they reach here, so the
// lists hold upper-case names.
template <size_t N>
bool IsListed(const std::string_view (&list)[N], std::string_view name) {
  return std::find(std::begin(list), std::end(list), name) != std::end(list);
}

// A number as scripts read them: an optional sign, digits, an optional fraction.
std::optional<double> ScriptNumber(std::string_view text) {
  // A leading sign is skipped but counts as no digit, so "+" alone or "-" alone ends with no
  // digits and is rejected.
  size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  const size_t whole = i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  size_t digits = i - whole;
  // The fraction may be empty: "5." counts one digit and is accepted, while "." counts none and is
  // rejected.
  if (i < text.size() && text[i] == '.') {
    const size_t fraction = ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    digits += i - fraction;
  }
  // Digits on both sides add up, so 12 whole and 4 fraction digits make 16 and fail; i short of
  // the end means a stray character, as in "12a" or "1e5", and also fails.
  if (digits == 0 || i != text.size() || digits > 15) return std::nullopt;
  return std::stod(std::string(text));
}

// One command line of a script being checked.
struct ScriptCommandLine {
  // A reference: the line must not outlive the script it was made from; CheckScript builds and
  // uses each one within one loop pass.
  const ScriptToCheck& Script;
  int Line;                            // the file line
  std::string Word;                    // "#GIVE"
  std::vector<std::string> Arguments;  // cut at single blanks
};

// The text after the first blank cut at every blank: two blanks make an empty argument.
std::vector<std::string> SplitArguments(const std::string& line) {
  // "#GIVE 金币 100" gives {"金币", "100"}, "#GIVE  A" gives {"", "A"}, and "#GOTO X " gives {"X",
  // ""}; a bare word or a word followed by a single blank gives no fields.
  std::vector<std::string> fields;
  const size_t blank = line.find(' ');
  if (blank == std::string::npos || blank + 1 == line.size()) return fields;
  std::string_view rest = std::string_view(line).substr(blank + 1);
  while (true) {
    const size_t next = rest.find(' ');
    fields.emplace_back(rest.substr(0, next));
    if (next == std::string_view::npos) break;
    rest.remove_prefix(next + 1);
  }
  return fields;
}

// Every command problem starts with its word, as "#GIVE: ...", so the file and line alone are not
// needed to tell which command failed.
void Report(const ScriptCommandLine& c, Problems& problems, const std::string& what) {
  AddProblem(problems, c.Script.File, c.Line, c.Word + ": " + what);
}

// Reports and returns nothing when the field is no number; callers that only need the check ignore
// the value.
std::optional<double> NumberArgument(const ScriptCommandLine& c, size_t k, Problems& problems) {
  std::optional<double> n = ScriptNumber(c.Arguments[k]);
  if (!n) Report(c, problems, "\"" + c.Arguments[k] + "\" is no number");
  return n;
}

// The operator is always the second argument; the message lists the allowed ones blank-separated,
// as "> < =".
void CheckOperator(const ScriptCommandLine& c, std::string_view allowed, Problems& problems) {
  const std::string& op = c.Arguments[1];
  if (op.size() != 1 || allowed.find(op[0]) == std::string_view::npos) {
    std::string list;
    for (char a : allowed) list += std::string(list.empty() ? "" : " ") + a;
    Report(c, problems, "the operator \"" + op + "\" is none of " + list);
  }
}

// The whole part of a script number as a cell coordinate (far values only need to stay far).
int WholePart(double n) { return static_cast<int>(std::clamp(std::floor(n), -1e6, 1e6)); }

// A cell of the sub-map the script runs in (1..200 each way when the script's sub-map is
// unknown); returns it when it is inside.
std::optional<std::pair<int, int>> CellArguments(const ScriptCommandLine& c, size_t first,
                                                 Problems& problems) {
  // Both coordinates are read before returning, so a line with two bad numbers gets two problems.
  const std::optional<double> col = NumberArgument(c, first, problems);
  const std::optional<double> row = NumberArgument(c, first + 1, problems);
  if (!col || !row) return std::nullopt;
  // Floors the values: 12.7 becomes 12 and -0.5 becomes -1, which then fails the range test; the
  // clamp keeps huge values such as 1e20 inside int.
  const int x = WholePart(*col), y = WholePart(*row);
  const SubMapPlan* place = c.Script.Place;
  // Without a known sub-map the bounds are MaxSide each way, so only cells no sub-map can hold are
  // reported.
  const int width = place ? place->Width() : MaxSide, height = place ? place->Height() : MaxSide;
  if (x < 1 || y < 1 || x > width || y > height) {
    Report(c, problems,
           "cell " + CellText(x, y) + " is outside " + (place ? place->Name : "every sub-map") +
               " (" + std::to_string(width) + " x " + std::to_string(height) + ")");
    return std::nullopt;
  }
  return std::pair(x, y);
}

// What a script's checks carry from line to line.
struct ScriptState {
  // Filled by CollectLabels before any command is checked, so a #GOTO above its #LABEL still finds
  // it.
  std::map<std::string, int> Labels;  // upper-cased name -> its first file line
  // True from #BUY until #ENDBUY; text lines are then checked as item names.
  bool Buying = false;
  // The latest #BUY line, where a shop left open at the end of the script is reported.
  int BuyLine = 0;
  // Only moves given as MMSS are added; moves given as ME and two digits are not.
  std::vector<SubMapKey> Moves;  // sub-maps the script's #MOVE lines lead to
};

// The code is either MMSS, as "0201" for map 2, sub-map 1, or ME followed by two digits for the
// script's own sub-map; a malformed code stops before the coordinates are read.
void CheckMove(const ContentWorld& world, const ScriptCommandLine& c, ScriptState& state,
               Problems& problems) {
  const std::string& code = c.Arguments[0];
  const bool here = code.size() == 4 && code.starts_with("ME") && IsDigits(code.substr(2));
  if (!here && (code.size() != 4 || !IsDigits(code))) {
    Report(c, problems, "\"" + code + "\" is neither MMSS nor ME and two digits");
    return;
  }
  const std::optional<double> col = NumberArgument(c, 1, problems);
  const std::optional<double> row = NumberArgument(c, 2, problems);
  if (!col || !row) return;
  const int x = WholePart(*col), y = WholePart(*row);
  // When the script's sub-map is unknown there is nothing to check an ME move against, so it is
  // only checked for form and numbers.
  if (here) {  // a move inside the sub-map the script runs in
    if (c.Script.Place)
      CheckArrival(world, c.Script.File, c.Line, c.Word, c.Script.Place->Map,
                   c.Script.Place->SubMap, x, y, problems);
    return;
  }
  // "0201" splits into "02" and "01", giving map 2 and sub-map 1.
  const int map = std::stoi(code.substr(0, 2)), subMap = std::stoi(code.substr(2));
  CheckArrival(world, c.Script.File, c.Line, c.Word, map, subMap, x, y, problems);
  state.Moves.push_back({map, subMap});
}

void CheckCommand(const ContentWorld& world, const ScriptCommandLine& c, ScriptCommand command,
                  ScriptState& state, Problems& problems) {
  const std::vector<std::string>& a = c.Arguments;
  // Targets arrive upper-cased, like the collected labels; OVER is accepted as a target without
  // any #LABEL line.
  auto checkLabel = [&](const std::string& target) {
    if (target != "OVER" && !state.Labels.count(target))
      Report(c, problems, "no line \"#LABEL " + target + "\" in this script");
  };
  switch (command) {
    case ScriptCommand::If:
      if (!IsListed(ReadableVariables, a[0]) && !IsEventFlag(a[0]))
        Report(c, problems, a[0] + " cannot be read (it always reads -1)");
      CheckOperator(c, "><=", problems);
      NumberArgument(c, 2, problems);
      break;
    case ScriptCommand::MonCk:
      CheckMonsterKind(world, c.Script.File, c.Line, a[0], problems);
      CheckOperator(c, "><=", problems);
      NumberArgument(c, 2, problems);
      break;
    case ScriptCommand::ItemCk:
      CheckScriptItem(world, c.Script.File, c.Line, a[0], problems);
      CheckOperator(c, "><=", problems);
      NumberArgument(c, 2, problems);
      break;
    case ScriptCommand::Change:
      if (!IsListed(WritableVariables, a[0]) && !IsEventFlag(a[0]))
        Report(c, problems, a[0] + " cannot be changed");
      // The opening picture's flag and the unlocked difficulties belong to the game itself.
      if (a[0] == "ET19" || a[0] == "ET20")
        Report(c, problems, a[0] + " is the game's own flag; a script must not change it");
      // LEVEL may only be set or raised; every other variable may also be lowered.
      CheckOperator(c, a[0] == "LEVEL" ? "=+" : "=+-", problems);
      NumberArgument(c, 2, problems);
      break;
    case ScriptCommand::Button:
      // The label to jump to is the second argument of a button line.
      checkLabel(a[1]);
      break;
    case ScriptCommand::Goto:
      checkLabel(a[0]);
      break;
    // A second #BUY before an #ENDBUY keeps the shop open and moves BuyLine to the later line.
    case ScriptCommand::Buy:
      state.Buying = true;
      state.BuyLine = c.Line;
      break;
    // An #ENDBUY with no open shop only clears the flag; it is not reported.
    case ScriptCommand::EndBuy:
      state.Buying = false;
      break;
    case ScriptCommand::Give:
    case ScriptCommand::Take:
      CheckScriptItem(world, c.Script.File, c.Line, a[0], problems);
      NumberArgument(c, 1, problems);
      break;
    // The blocked-cell check runs only when the cell is in range and the sub-map is known and not
    // unsure; a cell holding an NPC counts as blocked.
    case ScriptCommand::Mob: {
      CheckMonsterKind(world, c.Script.File, c.Line, a[0], problems);
      const auto cell = CellArguments(c, 1, problems);
      const SubMapPlan* place = c.Script.Place;
      if (cell && place && !IsUnsure(world, *place) &&
          (place->IsBlocked(cell->first, cell->second) ||
           HasNpcAt(*place, cell->first, cell->second)))
        Report(c, problems, "cell " + CellText(cell->first, cell->second) + " is blocked");
      break;
    }
    // Unlike #MOB, this check does not look at IsUnsure: any known sub-map is searched for an NPC
    // on the cell.
    case ScriptCommand::KillNpc:
    case ScriptCommand::UnNpc: {
      const auto cell = CellArguments(c, 0, problems);
      if (cell && c.Script.Place && !HasNpcAt(*c.Script.Place, cell->first, cell->second))
        Report(c, problems,
               "no NPC stands on cell " + CellText(cell->first, cell->second) + " of " +
                   c.Script.Place->Name);
      break;
    }
    // Only the cell's range is checked; the returned cell is not used.
    case ScriptCommand::KillMon:
      CellArguments(c, 0, problems);
      break;
    case ScriptCommand::Move:
      CheckMove(world, c, state, problems);
      break;
    // These need nothing beyond the argument count checked in CheckScript.
    case ScriptCommand::KillMonAll:
    case ScriptCommand::WLevelUp:
    case ScriptCommand::Else:
    case ScriptCommand::EndIf:
    case ScriptCommand::Mc5:
    case ScriptCommand::WUp:
    case ScriptCommand::Sell:
    case ScriptCommand::Bank:
    case ScriptCommand::Over:
    case ScriptCommand::GameStop:
    case ScriptCommand::GameStart:
    case ScriptCommand::GameEnd:
    case ScriptCommand::BackCity:
    case ScriptCommand::GoMap:
    case ScriptCommand::End:
    case ScriptCommand::Label:
      break;
  }
}

// The labels of a script ("#LABEL name", compared upper-cased); a second one is never jumped to.
void CollectLabels(const ScriptToCheck& script, ScriptState& state, Problems& problems) {
  // The name is everything after the first seven characters of the upper-cased line, so "#label
  // door" is stored as "DOOR".
  for (size_t i = 0; i < script.Lines.size(); ++i) {
    const std::string line = Upper(script.Lines[i]);
    if (!line.starts_with("#LABEL ")) continue;
    const std::string name = line.substr(7);
    // insert keeps the first entry for a name, so a duplicate reports the line already stored, the
    // one jumps go to.
    auto [first, fresh] = state.Labels.insert({name, script.FileLines[i]});
    if (!fresh)
      AddProblem(
          problems, script.File, script.FileLines[i],
          "a second \"#LABEL " + name + "\": jumps go to line " + std::to_string(first->second));
  }
}

}  // namespace

// Checks one script and returns the sub-maps its #MOVE lines lead to.
std::vector<SubMapKey> CheckScript(const ContentWorld& world, const ScriptToCheck& script,
                                   Problems& problems) {
  // Labels are gathered in a separate first pass so that jumps to labels further down resolve.
  ScriptState state;
  CollectLabels(script, state, problems);
  for (size_t i = 0; i < script.Lines.size(); ++i) {
    const std::string line = Upper(script.Lines[i]);
    const int fileLine = script.FileLines[i];
    // Empty lines and lines starting with ';' are skipped; a line of only blanks is not empty and
    // goes on as a text line.
    if (line.empty() || line[0] == ';') continue;
    if (line[0] != '#') {
      const size_t first = line.find_first_not_of(" \t");
      // Catches a command indented by blanks or tabs, as "  #GOTO X", which the game would treat
      // as text.
      if (first != 0 && first != std::string::npos && line[first] == '#')
        AddProblem(problems, script.File, fileLine,
                   "a blank before \"#\" makes this a text line, not a command");
      // Shop lines are compared with the upper-cased item names, and only when the item table was
      // read, so a missing table does not flood every shop line with problems.
      if (state.Buying && world.ItemsRead && !world.UpperItemNames.count(line))
        AddProblem(problems, script.File, fileLine,
                   "the shop lists \"" + line + "\", which is no item of " + ItemSource);
      continue;
    }
    // find returns npos on a line with no blank, and substr then takes the whole line as the word.
    ScriptCommandLine c{script, fileLine, line.substr(0, line.find(' ')), SplitArguments(line)};
    const auto word = std::find_if(std::begin(CommandWords), std::end(CommandWords),
                                   [&](const CommandWord& w) { return w.Word == c.Word; });
    if (word == std::end(CommandWords)) {
      AddProblem(problems, script.File, fileLine, "unknown command " + c.Word);
      continue;
    }
    // A wrong count skips CheckCommand for this line, so its value checks are not run and cannot
    // index past the fields.
    if (c.Arguments.size() != word->Arguments) {
      Report(c, problems,
             "takes " + std::to_string(word->Arguments) + " argument" +
                 (word->Arguments == 1 ? "" : "s") + ", not " + std::to_string(c.Arguments.size()) +
                 " (one blank before each)");
      continue;
    }
    CheckCommand(world, c, word->Command, state, problems);
  }
  // Checked after the last line, so only a shop still open at the end is reported, at its latest
  // #BUY.
  if (state.Buying)
    AddProblem(problems, script.File, state.BuyLine,
               "#BUY without #ENDBUY: every text line after it goes into the shop");
  return state.Moves;
}

}  // namespace content_check
