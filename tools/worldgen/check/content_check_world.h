// content_check_world: what the content linter's parts share: the world record the checks
// read, the problem list they add to, and the checks of names and places that scripts, plans
// and tables all use. Internal to content_check*.cpp.
#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "build_world.h"
#include "check/content_check.h"
#include "content/npc_scripts.h"
#include "maps/map_plan.h"

namespace content_check {

// The game's fixed limits that content can break.
constexpr int MaxSubMapsPerMap = 30;
constexpr int MaxSide = 200;  // columns and rows of a sub-map, so of every cell a script names
constexpr int MaxMonstersPerSubMap = 300;
constexpr int MaxScriptLines = 999;
constexpr int MaxDropEntries = 30;
constexpr int EventFlagCount = 40;
constexpr int StartCol = 13, StartRow = 13;  // where a new hero stands on map 1, sub-map 1
constexpr std::string_view Gold = "金币";

using Problems = std::vector<ContentProblem>;
using SubMapKey = std::pair<int, int>;  // map, sub-map

// Everything read from a content folder, as the checks need it.
struct ContentWorld {
  std::vector<SubMapPlan> Plans;    // read and generated, by map and sub-map
  std::set<SubMapKey> UnsurePlans;  // plans that failed to read or generate: their
                                    // ground is unknown, so nothing is checked inside
  bool PlansMissing = false;        // a plan failed to read: its name is unknown too
  std::map<SubMapKey, const SubMapPlan*> PlanByKey;
  std::map<std::string, const SubMapPlan*> PlanByName;
  bool ItemsRead = false;                // without the table no item name is reported
  std::set<std::string> ItemNames;       // as drop lists name them (exact)
  std::set<std::string> UpperItemNames;  // as upper-cased scripts name them
  bool MonstersRead = false;
  std::map<std::string, std::set<int>> MonsterLevels;  // kind name -> difficulties with a row
  DrawnArt Art;
  std::vector<NpcScriptSource> Scripts;
};

void AddProblem(Problems& problems, const std::string& file, int line, const std::string& what);
// Scripts are upper-cased before they run; Chinese text is left as it is.
std::string Upper(std::string_view text);
bool HasLowerAscii(std::string_view text);
bool IsDigits(std::string_view text);
// "MMSS" of a map and sub-map.
std::string KeyText(int map, int subMap);
std::string CellText(int col, int row);
const SubMapPlan* FindPlan(const ContentWorld& world, int map, int subMap);
// True for a plan that failed to read or generate: nothing inside it is checked.
bool IsUnsure(const ContentWorld& world, const SubMapPlan& plan);
bool HasNpcAt(const SubMapPlan& plan, int col, int row);

// A monster kind placed or summoned must be in all three difficulties' tables.
void CheckMonsterKind(const ContentWorld& world, const std::string& file, int line,
                      const std::string& name, Problems& problems);
// An item named by a script (upper-cased); a name beginning with 金币 is gold.
void CheckScriptItem(const ContentWorld& world, const std::string& file, int line,
                     const std::string& name, Problems& problems);
// Where a gate or a #MOVE leads: a planned sub-map and a free cell inside it.
void CheckArrival(const ContentWorld& world, const std::string& file, int line,
                  const std::string& what, int map, int subMap, int col, int row,
                  Problems& problems);

// A script as the checks see it: its lines with their file lines, and the sub-map it runs in
// (null when the folder names none).
struct ScriptToCheck {
  std::string File;
  std::vector<std::string> Lines;
  std::vector<int> FileLines;
  const SubMapPlan* Place = nullptr;
};

// Checks one script line by line; returns the sub-maps its #MOVE lines lead to.
std::vector<SubMapKey> CheckScript(const ContentWorld& world, const ScriptToCheck& script,
                                   Problems& problems);

}  // namespace content_check
