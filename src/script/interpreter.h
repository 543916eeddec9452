// The script interpreter: a script runs in one go from a start line to its end or to an ending
// command, leaving text and up to six links on the dialogue panel; a link or #GOTO starts a new
// run at a label, nested inside the run that reached it.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace script {

inline constexpr int kMaxScriptLines = 999;  // lines past this are not read
inline constexpr int kMaxRunDepth = 64;      // a #GOTO that would nest deeper ends its run
// Steps of one run with all its nested runs: a line is one step (a sub-map scan 200, a gift or
// a take 10), a run one more; past this every run ends, so no script can hold the game up. The
// world's scripts use a few hundred at most.
inline constexpr int kMaxRunSteps = 20000;

// The interpreter's state, kept between runs.
struct InterpreterState {
  // Its lines without comments and empty ones, from [0]; shared with the runs still going over
  // them, so a jump does not cut the text again and a nested script cannot pull them away.
  std::shared_ptr<const std::vector<std::string>> ScriptLines;
  int SkipFlag = 0;                        // 1 while lines are skipped after a false condition
  int BuyMode = 0;                         // 1 between #BUY and #ENDBUY
  std::array<std::string, 7> LinkTargets;  // 1..6: the label behind each link
  std::string NpcScript;                   // the script of the NPC clicked last, upper-cased
  int Depth = 0;                           // runs now nested inside each other
  int Steps = 0;                           // steps spent by the outermost run now going
  bool Stopped = false;                    // the step budget ran out: every run ends
};

extern InterpreterState Interpreter;

// Upper-cases the Latin letters of a text; Chinese is left as it is.
std::string UpperCaseScript(std::string_view text);

// Interprets `text` from line `start` (1-based, counting kept lines). A start of 1 or more shows
// the dialogue panel; below 1 runs from line 1 in map mode, without showing it.
void RunScript(std::string_view text, int start);

// A link click's or #GOTO's jump: "OVER" hides the dialogue and the towns' panels; otherwise
// the script run last runs again from the line "#LABEL target". No such line: nothing happens.
void JumpToLabel(std::string_view target);

// The interpreter back to its start: no script, no links (start-up, tests).
void ResetInterpreterState();

}  // namespace script
