// content_check: the content linter. Everything is read first into one record of the world; the
// checks then walk it and add problems to one list, so a designer sees every mistake of a run.
#include "check/content_check.h"
#include "check/content_check_world.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <sstream>
#include <tuple>

#include "build_world.h"
#include "content/csv_reader.h"
#include "content/npc_scripts.h"
#include "maps/map_generate.h"
#include "maps/map_plan.h"
#include "maps/maps.h"
#include "output/table_files.h"

namespace fs = std::filesystem;

namespace content_check {

void AddProblem(Problems& problems, const std::string& file, int line, const std::string& what) {
  problems.push_back({file, std::max(line, 1), what});
}

// Only file and line are compared, not the message. A problem from the build's own checks is
// dropped when the linter already named that line, even in other words.
bool HasProblemAt(const Problems& problems, const ContentProblem& p) {
  return std::any_of(problems.begin(), problems.end(),
                     [&](const ContentProblem& q) { return q.File == p.File && q.Line == p.Line; });
}

// A reader's error "<file>:<line>: <what>" (or "<file>: <what>") as a problem; `folder` is put
// before the file name when the reader names the file without it.
ContentProblem ProblemFromError(const std::string& folder, const std::string& text) {
  const size_t colon = text.find(':');
  if (colon == std::string::npos || colon == 0) return {folder, 1, text};
  ContentProblem problem{folder + text.substr(0, colon), 1, ""};
  size_t at = colon + 1;
  size_t digits = at;
  while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
  // The digits count as a line number only when a second colon closes them. In "file: 12 items" a
  // blank follows the first colon, so nothing is taken as a line.
  if (digits > at && digits < text.size() && text[digits] == ':') {
    problem.Line = std::max(1, std::stoi(text.substr(at, digits - at)));
    at = digits + 1;
  }
  if (at < text.size() && text[at] == ' ') ++at;
  problem.Message = text.substr(at);
  return problem;
}

// Scripts are upper-cased before they run; Chinese text is left as it is.
std::string Upper(std::string_view text) {
  // Only ASCII a..z change. Every byte of a UTF-8 multi-byte character is 0x80 or above, so
  // Chinese names pass through unchanged.
  std::string upper(text);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

bool HasLowerAscii(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

bool IsDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool Contains(const std::vector<int>& list, int n) {
  return std::find(list.begin(), list.end(), n) != list.end();
}

// Each number is padded to two digits, the MMSS form of plan file names: map 3, sub-map 7 gives
// "0307".
std::string KeyText(int map, int subMap) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d%02d", map, subMap);
  return text;
}

std::string PlanFile(const SubMapPlan& plan) {
  return std::string(MapPlanFolder) + "/" + plan.File;
}

std::string CellText(int col, int row) {
  return "(" + std::to_string(col) + ", " + std::to_string(row) + ")";
}

// PlanByKey is filled from world.Plans at the end of ReadPlans. A plan that failed to parse is not
// found here; one that failed generation is found but is also in UnsurePlans.
const SubMapPlan* FindPlan(const ContentWorld& world, int map, int subMap) {
  auto at = world.PlanByKey.find({map, subMap});
  return at == world.PlanByKey.end() ? nullptr : at->second;
}

// A plan is unsure when its parse or its generation threw. Its cells are not trusted for blocking
// checks.
bool IsUnsure(const ContentWorld& world, const SubMapPlan& plan) {
  return world.UnsurePlans.count({plan.Map, plan.SubMap}) != 0;
}

bool HasNpcAt(const SubMapPlan& plan, int col, int row) {
  return std::any_of(plan.Npcs.begin(), plan.Npcs.end(),
                     [&](const PlanNpc& n) { return n.Col == col && n.Row == row; });
}

// ---- Names and places -------------------------------------------------------------------------

// A monster kind placed or summoned must be in all three difficulties' tables: the game loads
// one of them, and a name it lacks places nothing.
void CheckMonsterKind(const ContentWorld& world, const std::string& file, int line,
                      const std::string& name, Problems& problems) {
  // Without a usable monster table every name would look unknown, so nothing is reported.
  if (!world.MonstersRead) return;
  auto found = world.MonsterLevels.find(name);
  if (found == world.MonsterLevels.end()) {
    AddProblem(problems, file, line, "no monster kind \"" + name + "\" in " + MonsterSource);
    return;
  }
  // Lists the missing difficulties: a kind with rows of Level 1 and 3 gives "2"; one with only
  // Level 1 gives "2, 3".
  std::string missing;
  for (int level = 1; level <= 3; ++level)
    if (!found->second.count(level))
      missing += (missing.empty() ? "" : ", ") + std::to_string(level);
  if (!missing.empty())
    AddProblem(
        problems, file, line,
        "monster kind \"" + name + "\" has no row of Level " + missing + " in " + MonsterSource);
}

// An item named by a script (upper-cased); a name beginning with 金币 is gold.
void CheckScriptItem(const ContentWorld& world, const std::string& file, int line,
                     const std::string& name, Problems& problems) {
  // Script names are upper-cased before they run, so they are looked up among the upper-cased item
  // names. Any name with the gold prefix passes.
  if (!world.ItemsRead || name.starts_with(Gold) || world.UpperItemNames.count(name)) return;
  AddProblem(problems, file, line, "no item named \"" + name + "\" in " + ItemSource);
}

// Where a gate or a #MOVE leads: a planned sub-map and a cell inside it where the hero can
// stand (NPC cells are blocked in the game).
void CheckArrival(const ContentWorld& world, const std::string& file, int line,
                  const std::string& what, int map, int subMap, int col, int row,
                  Problems& problems) {
  const SubMapPlan* target = FindPlan(world, map, subMap);
  if (!target) {
    // The target has a plan file that could not be parsed, so its absence says nothing about the
    // gate.
    if (world.UnsurePlans.count({map, subMap})) return;
    // The wording depends on whether any plan exists for the map: if one does, only the sub-map is
    // missing.
    const bool mapKnown = std::any_of(world.Plans.begin(), world.Plans.end(),
                                      [&](const SubMapPlan& p) { return p.Map == map; });
    AddProblem(problems, file, line,
               what + " leads to " + (mapKnown ? "sub-map " : "map ") + KeyText(map, subMap) +
                   ", which has no plan");
    return;
  }
  // Cells are counted from 1, so valid columns run 1..Width and rows 1..Height.
  if (col < 1 || row < 1 || col > target->Width() || row > target->Height()) {
    AddProblem(problems, file, line,
               what + " leads to cell " + CellText(col, row) + " outside " + target->File + " (" +
                   std::to_string(target->Width()) + " x " + std::to_string(target->Height()) +
                   ")");
    return;
  }
  // The bounds check above still runs for a plan that parsed but failed generation. Its blocked
  // cells are not trusted, so the check stops here.
  if (IsUnsure(world, *target)) return;
  // A cell holding an NPC counts as blocked too, since the hero cannot stand on it in the game.
  if (target->IsBlocked(col, row) || HasNpcAt(*target, col, row))
    AddProblem(problems, file, line,
               what + " leads onto the blocked cell " + CellText(col, row) + " of " + target->File);
}

}  // namespace content_check

using namespace content_check;

namespace {

// ---- Reading ----------------------------------------------------------------------------------

// Reads every plan on its own, so one broken plan does not hide the others, then draws the
// generated parts plan by plan with the arrivals of every gate leading in.
void ReadPlans(const fs::path& contentDir, ContentWorld& world, Problems& problems) {
  const fs::path folder = contentDir / MapPlanFolder;
  const std::string prefix = std::string(MapPlanFolder) + "/";
  std::error_code error;
  // The error_code overload turns a missing or unreadable folder into a single problem instead of
  // an exception.
  if (!fs::is_directory(folder, error)) {
    AddProblem(problems, MapPlanFolder, 1, "no map plans folder");
    return;
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || !name.ends_with(".txt")) continue;  // notes are no plans
    // A plan name must be exactly eight characters, "MMSS.txt". For "0102.txt" the first two
    // digits give map 1 and the next two give sub-map 2.
    if (name.size() != 8 || !IsDigits(name.substr(0, 4))) {
      AddProblem(problems, prefix + name, 1, "a plan is named MMSS.txt (map and sub-map)");
      continue;
    }
    const SubMapKey key{std::stoi(name.substr(0, 2)), std::stoi(name.substr(2, 2))};
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    try {
      // A parse failure records a problem, marks the key unsure and sets PlansMissing. The script
      // checks then do not report sub-map names that the broken plan may have held.
      world.Plans.push_back(ParseMapPlan(text.str(), name, key.first, key.second));
    } catch (const MapPlanError& e) {
      problems.push_back(ProblemFromError(prefix, e.what()));
      world.UnsurePlans.insert(key);
      world.PlansMissing = true;
    }
  }
  // Sorting makes the order independent of directory iteration order. No plan is added after this
  // point, which keeps the pointers taken below valid.
  std::sort(world.Plans.begin(), world.Plans.end(), [](const SubMapPlan& a, const SubMapPlan& b) {
    return std::pair(a.Map, a.SubMap) < std::pair(b.Map, b.SubMap);
  });
  // Gate targets are gathered from every plan before any plan is generated. Each plan then sees
  // all the cells that gates lead into; a plan nothing leads into gets an empty list through
  // operator[].
  std::map<SubMapKey, std::vector<std::pair<int, int>>> arrivals;
  for (const SubMapPlan& p : world.Plans)
    for (const PlanGate& g : p.Gates)
      arrivals[{g.TargetMap, g.TargetSubMap}].push_back({g.TargetCol, g.TargetRow});
  for (SubMapPlan& p : world.Plans) {
    try {
      // Generation changes the plan in place. On failure the plan stays in the list but is marked
      // unsure.
      GenerateMapPlan(p, arrivals[{p.Map, p.SubMap}]);
    } catch (const MapPlanError& e) {
      problems.push_back(ProblemFromError(prefix, e.what()));
      world.UnsurePlans.insert({p.Map, p.SubMap});
    }
  }
  // The pointers refer into world.Plans, so the vector must not grow after this. insert keeps the
  // first plan of a given name, and CheckPlan relies on that to report a second plan with the same
  // name.
  for (const SubMapPlan& p : world.Plans) {
    world.PlanByKey[{p.Map, p.SubMap}] = &p;
    world.PlanByName.insert({p.Name, &p});
  }
}

// Whether the table can be checked row by row: read, with the right header. Otherwise only
// why not is added; else every field that is no number.
template <typename Record>
bool TakeTableErrors(const LoadedTable<Record>& table, Problems& problems) {
  // For a table that is unreadable or has a wrong header, only the first error (why it cannot be
  // used) is added. For a usable table every field error is added, and rows are checked
  // afterwards.
  const bool usable = table.Read && table.HeaderOk;
  for (const std::string& error : table.Errors) {
    problems.push_back(ProblemFromError("tables/", error));
    if (!usable) break;
  }
  return usable;
}

// True when the row's field of `column` was read (it is a number where one is due).
bool HasNumber(const std::vector<std::string>& badColumns, std::string_view column) {
  // A column counts as read when the loader did not list it among the row's bad columns.
  return std::find(badColumns.begin(), badColumns.end(), column) == badColumns.end();
}

// A table name must survive the scripts' upper-casing and their cutting at blanks, and the drop
// lists' cutting at blanks and "/".
void CheckTableName(const std::string& file, int line, const std::string& name,
                    Problems& problems) {
  // A row may get several of these problems at once; each rule is checked on its own.
  if (name.empty()) AddProblem(problems, file, line, "a row without a name");
  if (name.find_first_of(" /") != std::string::npos)
    AddProblem(problems, file, line, "\"" + name + "\": a name holds no blank and no \"/\"");
  if (HasLowerAscii(name))
    AddProblem(
        problems, file, line,
        "\"" + name + "\" has lower-case letters: scripts are upper-cased and never name it");
}

size_t CountCharacters(std::string_view utf8) {
  // Counts UTF-8 characters by skipping continuation bytes (10xxxxxx): "武" is three bytes but
  // counts as 1.
  return static_cast<size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

void ReadItemTable(const ItemTable& table, ContentWorld& world, Problems& problems,
                   ContentCounts& counts) {
  if (!TakeTableErrors(table, problems)) return;
  world.ItemsRead = true;
  const std::string file = ItemSource;
  for (const ItemRecord& row : table.Rows) {
    ++counts.Items;
    const std::string& name = row.Name;
    CheckTableName(file, row.Line, name, problems);
    // Each name is recorded as written, for exact lookups such as drop lists and bundles, and
    // upper-cased for script lookups.
    if (!world.ItemNames.insert(name).second)
      AddProblem(problems, file, row.Line, "a second row for " + name);
    world.UpperItemNames.insert(Upper(name));
    // Type2 is limited by characters, not bytes, so a single Chinese character passes.
    if (CountCharacters(row.Type2) > 1)
      AddProblem(problems, file, row.Line, "column Type2: at most one character");
    auto has = [&](const char* column) { return HasNumber(row.BadColumns, column); };
    // Pic1 is compared only when it was read as a number, against the icons that ListDrawnArt
    // reports as drawn.
    if (has("Pic1") && !Contains(world.Art.ItemIcons, row.Pic1))
      AddProblem(problems, file, row.Line,
                 "column Pic1: worldgen draws no item icon " + std::to_string(row.Pic1));
    // Pic2 dresses the hero: an armour's body sheet, a weapon's weapon sheet. Weapon sheets are
    // checked once worldgen draws any.
    const bool armour = has("Type") && row.Type == 12;
    const bool weapon = has("Type") && row.Type == 20;
    const std::vector<int>* sheets = armour   ? &world.Art.BodySheets
                                     : weapon ? &world.Art.WeaponSheets
                                              : nullptr;
    if (sheets && !sheets->empty() && has("Pic2") && !Contains(*sheets, row.Pic2))
      AddProblem(problems, file, row.Line,
                 std::string("column Pic2: worldgen draws no ") + (armour ? "body" : "weapon") +
                     " sheet " + std::to_string(row.Pic2));
  }
}

// The bundles the game unpacks when used, and the item each gives six of.
struct Bundle {
  std::string_view Name, Gives;
};
// Each entry pairs a bundle name with the item it unpacks into. CheckBundles matches names
// exactly, byte for byte.
constexpr Bundle Bundles[] = {
    {"金创药小包", "金创药小"},     {"金创药中包", "金创药中"},   {"金创药大包", "金创药大"},
    {"超级金创药", "强效金创药"},   {"魔法药小包", "魔法药小"},   {"魔法药中包", "魔法药中"},
    {"魔法药大包", "魔法药大"},     {"超级魔法药", "强效魔法药"}, {"绝强金创药包", "绝强金创药"},
    {"绝强魔法药包", "绝强魔法药"}, {"天仙玉露包", "天仙玉露"},   {"回城卷包", "回城卷"},
};

// Items the game treats as bundles by their name must be bundles it knows, giving real items.
void CheckBundles(const ItemTable& table, const ContentWorld& world, Problems& problems) {
  if (!world.ItemsRead) return;
  for (const ItemRecord& row : table.Rows) {
    const std::string& name = row.Name;
    // Only rows whose Type was read and is 0 are looked at as bundles.
    if (row.Type != 0 || !HasNumber(row.BadColumns, "Type")) continue;
    const auto bundle = std::find_if(std::begin(Bundles), std::end(Bundles),
                                     [&](const Bundle& b) { return b.Name == name; });
    if (bundle != std::end(Bundles)) {
      if (!world.ItemNames.count(std::string(bundle->Gives)))
        AddProblem(
            problems, ItemSource, row.Line,
            "the bundle " + name + " gives " + std::string(bundle->Gives) + ", which is no item");
    } else if (name.ends_with("包")) {
      AddProblem(problems, ItemSource, row.Line,
                 name + " is used as a bundle (its name ends in 包) that the game cannot unpack");
    }
  }
}

// The gold prefix must be followed by at least one digit: the prefix plus "500" is an amount, the
// prefix alone is not.
bool IsGoldAmount(std::string_view name) {
  return name.starts_with(Gold) && IsDigits(name.substr(Gold.size()));
}

// A drop list: entries "chance/name", each followed by one blank, at most 30.
void CheckDropList(const std::string& file, int line, std::string_view items,
                   const ContentWorld& world, Problems& problems) {
  // An empty Items field means the monster drops nothing.
  if (items.empty()) return;
  auto fail = [&](const std::string& what) {
    AddProblem(problems, file, line, "column Items: " + what);
  };
  if (items.back() != ' ') fail("every entry must be followed by one blank");
  int entries = 0;
  // Example: "10/A 5/B " splits into "10/A" and "5/B", and the loop ends on the empty rest. "10/A
  // 5/B " yields an empty entry between the two blanks. Without a final blank, the last entry is
  // taken whole through npos.
  while (!items.empty()) {
    const size_t blank = items.find(' ');
    const std::string_view entry = items.substr(0, blank);
    items.remove_prefix(blank == std::string_view::npos ? items.size() : blank + 1);
    if (entry.empty()) {
      fail("two blanks in a row");
      continue;
    }
    ++entries;
    const size_t slash = entry.find('/');
    // An entry needs exactly one "/": none, or a second one, is rejected.
    if (slash == std::string_view::npos || entry.find('/', slash + 1) != std::string_view::npos) {
      fail("\"" + std::string(entry) + "\" is not chance/name");
      continue;
    }
    const std::string_view chance = entry.substr(0, slash), name = entry.substr(slash + 1);
    // Only the first nine digits are converted, which keeps stoll within range. A chance of 0
    // fails.
    if (!IsDigits(chance) || std::stoll(std::string(chance.substr(0, 9))) < 1)
      fail("\"" + std::string(entry) + "\" needs a whole-number chance of at least 1");
    // Gold amounts are accepted without an item. Names are looked up only once the item table was
    // read.
    if (!IsGoldAmount(name) && world.ItemsRead && !world.ItemNames.count(std::string(name)))
      fail("no item named \"" + std::string(name) + "\"");
  }
  // Empty entries from double blanks are not counted toward the limit.
  if (entries > MaxDropEntries)
    fail(std::to_string(entries) + " entries, more than " + std::to_string(MaxDropEntries));
}

void ReadMonsterTable(const MonsterTable& table, ContentWorld& world, Problems& problems,
                      ContentCounts& counts) {
  if (!TakeTableErrors(table, problems)) return;
  world.MonstersRead = true;
  const std::string file = MonsterSource;
  const CreatureArtList& art = world.Art.Creatures;
  for (const MonsterRecord& row : table.Rows) {
    const std::string& name = row.MonName;
    CheckTableName(file, row.Line, name, problems);
    // A row is recorded for its kind only with a readable Level of 1, 2 or 3. One kind may collect
    // up to three rows, which CheckMonsterKind later checks.
    if (HasNumber(row.BadColumns, MonsterLevelColumn) && row.Level >= 1 && row.Level <= 3)
      world.MonsterLevels[name].insert(row.Level);
    else
      AddProblem(problems, file, row.Line, "column Level: must be 1, 2 or 3");
    auto has = [&](const char* column) { return HasNumber(row.BadColumns, column); };
    // The range check is skipped for a column that was not read as a number, since the loader
    // already reported it.
    auto outside = [&](const char* column, int value, int low, int high) {
      if (has(column) && (value < low || value > high))
        AddProblem(problems, file, row.Line,
                   std::string("column ") + column + ": " + std::to_string(low) + ".." +
                       std::to_string(high));
    };
    outside("StepSpeed", row.StepSpeed, 1, 1 << 30);
    outside("DcSpeed", row.DcSpeed, 1, 1 << 30);
    outside("R", row.R, 0, 255);
    outside("G", row.G, 0, 255);
    outside("B", row.B, 0, 255);
    outside("A", row.A, 0, 255);
    outside("Event", row.Event, 0, EventFlagCount);
    if (has("Pic") && !Contains(art.MonsterSheets, row.Pic))
      AddProblem(problems, file, row.Line,
                 "column Pic: worldgen draws no monster sheet " + std::to_string(row.Pic) +
                     " (1..119 but 74 and 75)");
    // A Type of 0 or less is not checked against the death pictures.
    if (has("Type") && row.Type > 0 && !Contains(art.DeathTypes, row.Type))
      AddProblem(problems, file, row.Line,
                 "column Type: worldgen draws no death pictures " + std::to_string(row.Type));
    CheckDropList(file, row.Line, row.Items, world, problems);
  }
  // Counts distinct names that have at least one valid Level, not rows.
  counts.MonsterKinds = static_cast<int>(world.MonsterLevels.size());
  // The build's own check, for anything the lines above do not look at; a line already named
  // is not named twice.
  try {
    // This check throws at its first problem. That problem is kept only if no problem already
    // names the same file and line.
    CheckMonsterSource(table, {world.ItemNames.begin(), world.ItemNames.end()});
  } catch (const CsvError& e) {
    const ContentProblem problem = ProblemFromError("tables/", e.what());
    if (!HasProblemAt(problems, problem)) problems.push_back(problem);
  }
}

// Every script file on its own, so one unreadable file does not hide the others.
void ReadScripts(const fs::path& contentDir, ContentWorld& world, Problems& problems) {
  const fs::path root = contentDir / NpcScriptFolder;
  std::error_code error;
  // Unlike the plans folder, a missing script folder adds no problem and leaves the script list
  // empty.
  if (!fs::is_directory(root, error)) return;
  std::vector<fs::path> files;
  for (const fs::directory_entry& folder : fs::directory_iterator(root)) {
    if (!folder.is_directory()) continue;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.path()))
      if (entry.is_regular_file() && entry.path().extension() == ".txt")
        files.push_back(entry.path());
  }
  // Sorting the paths fixes the read order. The parent folder's name is passed as the sub-map the
  // NPC stands in.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    try {
      world.Scripts.push_back(ReadNpcScript(file, file.parent_path().filename().string()));
    } catch (const CsvError& e) {
      // The reader's message already names the full file, so no folder is put before it.
      problems.push_back(ProblemFromError("", e.what()));
    }
  }
}

// ---- Plans ------------------------------------------------------------------------------------

void CheckPlanNumbering(const ContentWorld& world, Problems& problems) {
  // Unsure keys are included, so a plan that failed to parse still fills its place in the
  // numbering. Example: with 0201 and 0203 present, 0203 is told that 0202 is missing.
  std::set<SubMapKey> keys(world.UnsurePlans);
  for (const SubMapPlan& p : world.Plans) keys.insert({p.Map, p.SubMap});
  for (auto [map, subMap] : keys) {
    const std::string file = std::string(MapPlanFolder) + "/" + KeyText(map, subMap) + ".txt";
    if (map < 1 || subMap < 1)
      AddProblem(problems, file, 1, "maps and sub-maps are numbered from 1");
    else if (subMap > MaxSubMapsPerMap)
      AddProblem(problems, file, 1,
                 "a map holds at most " + std::to_string(MaxSubMapsPerMap) + " sub-maps");
    else if (subMap > 1 && !keys.count({map, subMap - 1}))
      AddProblem(problems, file, 1,
                 "no plan " + KeyText(map, subMap - 1) +
                     ".txt: a map's sub-maps are numbered 1, 2, 3 … without gaps");
  }
  // The start is checked among all keys, so a broken 0101 is not also reported as absent.
  if (!keys.count({1, 1}))
    AddProblem(problems, std::string(MapPlanFolder) + "/0101.txt", 1,
               "no plan: every hero starts on map 1, sub-map 1");
  const SubMapPlan* start = FindPlan(world, 1, 1);
  // The start cell is checked only on a trusted start plan.
  if (start && !IsUnsure(world, *start) && start->IsBlocked(StartCol, StartRow))
    AddProblem(problems, PlanFile(*start), 1, "the start cell (13, 13) must be free ground");
}

void CheckPlan(const ContentWorld& world, const SubMapPlan& p, Problems& problems) {
  const std::string file = PlanFile(p);
  auto named = world.PlanByName.find(p.Name);
  // PlanByName holds the first plan of each name. Every later plan with that name is pointed to
  // the first one's file.
  if (named != world.PlanByName.end() && named->second != &p)
    AddProblem(problems, file, 1, "the name " + p.Name + " is taken by " + named->second->File);
  if (p.Monsters.size() > static_cast<size_t>(MaxMonstersPerSubMap))
    AddProblem(problems, file, 1,
               std::to_string(p.Monsters.size()) + " monster start places, more than " +
                   std::to_string(MaxMonstersPerSubMap));
  if (p.Script.size() > static_cast<size_t>(MaxScriptLines))
    AddProblem(problems, file, p.ScriptFileLines[MaxScriptLines], "more than 999 script lines");
  // One spawn line can give several start places; pairing line and name reports each line's kind
  // once.
  std::set<std::pair<int, std::string>> kinds;  // a spawn line names its kind once
  for (const PlanMonster& m : p.Monsters)
    if (kinds.insert({m.Line, m.Name}).second)
      CheckMonsterKind(world, file, m.Line, m.Name, problems);
  for (const PlanNpc& n : p.Npcs) {
    // The range in the message ends at the last sheet of the sorted list, or 0 when none is drawn.
    if (!Contains(world.Art.NpcSheets, n.Sheet))
      AddProblem(problems, file, n.Line,
                 "worldgen draws no NPC sheet " + std::to_string(n.Sheet) + " (1.." +
                     std::to_string(world.Art.NpcSheets.empty() ? 0 : world.Art.NpcSheets.back()) +
                     ")");
    // A script matches when its folder names this plan and its file name is the NPC's code.
    const bool scripted = std::any_of(
        world.Scripts.begin(), world.Scripts.end(),
        [&](const NpcScriptSource& s) { return s.SubMap == p.Name && s.Code == n.Code; });
    if (!scripted)
      AddProblem(problems, file, n.Line,
                 "no script " + std::string(NpcScriptFolder) + "/" + p.Name + "/" + n.Code +
                     ".txt for this NPC");
  }
  for (const PlanGate& g : p.Gates)
    CheckArrival(world, file, g.Line, "the gate", g.TargetMap, g.TargetSubMap, g.TargetCol,
                 g.TargetRow, problems);
}

// ---- Scripts, NPCs and the ways between sub-maps ----------------------------------------------

// Checks the NPC and sub-map scripts; returns the ways their #MOVE lines add between sub-maps.
std::multimap<SubMapKey, SubMapKey> CheckScripts(const ContentWorld& world, Problems& problems,
                                                 ContentCounts& counts) {
  std::multimap<SubMapKey, SubMapKey> moves;
  for (const NpcScriptSource& source : world.Scripts) {
    ScriptToCheck script{source.File, source.Lines, {}, nullptr};
    for (size_t i = 0; i < source.Lines.size(); ++i)
      script.FileLines.push_back(static_cast<int>(i) + 1);
    counts.ScriptLines += static_cast<int>(source.Lines.size());
    auto place = world.PlanByName.find(source.SubMap);
    if (place == world.PlanByName.end()) {
      // When some plan failed to parse, the unknown name may belong to it, so nothing is reported.
      if (!world.PlansMissing)
        AddProblem(problems, source.File, 1,
                   "no sub-map is named " + source.SubMap +
                       " (the folder names the sub-map the NPC stands in)");
    } else {
      script.Place = place->second;
      const std::vector<PlanNpc>& npcs = script.Place->Npcs;
      if (std::none_of(npcs.begin(), npcs.end(),
                       [&](const PlanNpc& n) { return n.Code == source.Code; }))
        AddProblem(problems, source.File, 1,
                   "no NPC " + source.Code + " stands in " + source.SubMap + " (" +
                       script.Place->File + "): the script never runs");
    }
    // A #MOVE becomes a way only when the script's sub-map is known, keyed by that sub-map's map
    // and sub-map numbers.
    for (const SubMapKey& to : CheckScript(world, script, problems))
      if (script.Place) moves.insert({{script.Place->Map, script.Place->SubMap}, to});
  }
  for (const SubMapPlan& p : world.Plans) {
    counts.ScriptLines += static_cast<int>(p.Script.size());
    ScriptToCheck script{PlanFile(p), p.Script, p.ScriptFileLines, &p};
    for (size_t i = 0; i < p.Script.size(); ++i)
      if (p.Script[i].find('@') != std::string::npos)
        AddProblem(problems, script.File, p.ScriptFileLines[i],
                   "\"@\" would cut the script line in two in the game");
    for (const SubMapKey& to : CheckScript(world, script, problems))
      moves.insert({{p.Map, p.SubMap}, to});
  }
  return moves;
}

// Every sub-map must be reachable from the start through gates and #MOVE lines.
void CheckSubMapsReached(const ContentWorld& world,
                         const std::multimap<SubMapKey, SubMapKey>& moves, Problems& problems) {
  if (!FindPlan(world, 1, 1)) return;
  // A breadth-first walk from 0101 over gates and #MOVE ways. Only targets with a plan are queued.
  // Example: 0101 has a gate to 0102, and 0102 a #MOVE to 0201; all three are reached, while a
  // plan that nothing leads into stays unreached.
  std::set<SubMapKey> reached{{1, 1}};
  std::deque<SubMapKey> queue{{1, 1}};
  while (!queue.empty()) {
    const SubMapKey from = queue.front();
    queue.pop_front();
    std::vector<SubMapKey> next;
    if (const SubMapPlan* p = FindPlan(world, from.first, from.second))
      for (const PlanGate& g : p->Gates) next.push_back({g.TargetMap, g.TargetSubMap});
    for (auto [at, end] = moves.equal_range(from); at != end; ++at) next.push_back(at->second);
    for (const SubMapKey& to : next)
      if (FindPlan(world, to.first, to.second) && reached.insert(to).second) queue.push_back(to);
  }
  // With a broken plan on the way, the plans behind it would be named for nothing.
  if (!world.UnsurePlans.empty()) return;
  for (const SubMapPlan& p : world.Plans)
    if (!reached.count({p.Map, p.SubMap}))
      AddProblem(problems, PlanFile(p), 1,
                 p.Name + " cannot be reached from the start (0101) through gates and #MOVE lines");
}

// The build's own world check, for what the lines above do not look at (edges, entries on one
// cell, the ways inside each sub-map); it stops at its first problem, and a line already named
// is not named twice.
void RunPlanCheck(const ContentWorld& world, Problems& problems) {
  // Runs only when every plan parsed and generated and the start plan exists; otherwise its first
  // problem would likely repeat one already named.
  if (!world.UnsurePlans.empty() || !FindPlan(world, 1, 1)) return;
  try {
    CheckMapPlans(world.Plans, {});
  } catch (const MapPlanError& e) {
    const ContentProblem problem = ProblemFromError(std::string(MapPlanFolder) + "/", e.what());
    if (!HasProblemAt(problems, problem)) problems.push_back(problem);
  }
}

}  // namespace

ContentReport CheckContent(const fs::path& contentDir) {
  ContentReport report;
  Problems& problems = report.Problems;
  ContentWorld world;
  // The tables are read once; a table the loader cannot use leaves the art every world has.
  const WorldContent content = LoadWorldContent(contentDir);
  world.Art = ListDrawnArt(content);
  // The reading order matters: gates need the plans, drop lists need the item names read before
  // the monster table, and the bundles need the item names. All checks come after all reading.
  ReadPlans(contentDir, world, problems);
  ReadItemTable(content.Items, world, problems, report.Counts);
  ReadMonsterTable(content.Monsters, world, problems, report.Counts);
  CheckBundles(content.Items, world, problems);
  ReadScripts(contentDir, world, problems);

  CheckPlanNumbering(world, problems);
  for (const SubMapPlan& p : world.Plans) CheckPlan(world, p, problems);
  const auto moves = CheckScripts(world, problems, report.Counts);
  CheckSubMapsReached(world, moves, problems);
  RunPlanCheck(world, problems);

  std::set<int> maps;
  for (const SubMapPlan& p : world.Plans) {
    maps.insert(p.Map);
    report.Counts.Npcs += static_cast<int>(p.Npcs.size());
  }
  report.Counts.Maps = static_cast<int>(maps.size());
  report.Counts.SubMaps = static_cast<int>(world.Plans.size());

  // The stable sort groups problems by file and then line, keeping the order in which they were
  // found within one line. unique then drops exact repeats that end up adjacent.
  std::stable_sort(problems.begin(), problems.end(),
                   [](const ContentProblem& a, const ContentProblem& b) {
                     return std::tie(a.File, a.Line) < std::tie(b.File, b.Line);
                   });
  problems.erase(std::unique(problems.begin(), problems.end(),
                             [](const ContentProblem& a, const ContentProblem& b) {
                               return a.File == b.File && a.Line == b.Line &&
                                      a.Message == b.Message;
                             }),
                 problems.end());
  return report;
}

std::string FormatProblem(const ContentProblem& problem) {
  return problem.File + ":" + std::to_string(problem.Line) + ": " + problem.Message;
}

// Builds one line of totals; script lines include both NPC script files and plan scripts.
std::string FormatCounts(const ContentCounts& c) {
  return std::to_string(c.Maps) + " maps, " + std::to_string(c.SubMaps) + " sub-maps, " +
         std::to_string(c.MonsterKinds) + " monster kinds, " + std::to_string(c.Items) +
         " items, " + std::to_string(c.Npcs) + " NPCs, " + std::to_string(c.ScriptLines) +
         " script lines";
}
