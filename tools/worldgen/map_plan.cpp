// map_plan: reading and checking the designers' sub-map plans.
#include "map_plan.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

// The limit on each side of the ground, in cells.
constexpr int MaxSide = 200;
// The most sub-maps one map may number.
constexpr int MaxSubMaps = 30;
// Every character a ground row may hold. IsBlockedGround picks the blocking ones out of these; the
// rest can be walked on.
constexpr std::string_view GroundCharacters = ".,%~#oT=:b";

// Every plan error is "file:line: what", thrown as MapPlanError.
[[noreturn]] void Fail(const std::string& file, int line, const std::string& what) {
  throw MapPlanError(file + ":" + std::to_string(line) + ": " + what);
}

// Splits on runs of spaces and tabs, skipping empty words. The views point into `line` and live
// only as long as the text behind it. "gate 5 6 0102 3 4" gives six words.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// Accepts only plain decimal digits, at most six, so the value is at most 999999 and never
// negative. "-1", "+3" and "" are all refused.
int Number(std::string_view word, const std::string& file, int line) {
  if (word.empty() || word.size() > 6)
    Fail(file, line, "\"" + std::string(word) + "\" is no number");
  int n = 0;
  for (char c : word) {
    if (c < '0' || c > '9') Fail(file, line, "\"" + std::string(word) + "\" is no number");
    n = n * 10 + (c - '0');
  }
  return n;
}

// Splits text into lines without their CR.
std::vector<std::string_view> Lines(std::string_view text) {
  // The views point into `text`. Text ending in "\n" gives no empty last line, because the loop
  // stops once text is empty.
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// A line is blank if it holds nothing but spaces and tabs, and a comment if its first other
// character is '#'.
bool IsCommentOrBlank(std::string_view line) {
  size_t i = line.find_first_not_of(" \t");
  return i == std::string_view::npos || line[i] == '#';
}

// Cells are 1-based, column and row. Bounds are checked first, so GroundAt is asked only about
// cells on the ground.
void CheckCellForEntry(const SubMapPlan& plan, int col, int row, int line, const char* what) {
  if (col < 1 || row < 1 || col > plan.Width() || row > plan.Height())
    Fail(plan.File, line, std::string(what) + " outside the ground");
  if (IsBlockedGround(plan.GroundAt(col, row)))
    Fail(plan.File, line, std::string(what) + " on a blocked cell");
}

// Two digits each for map and sub-map, like the plan file names: map 1, sub-map 2 gives "0102".
// The buffer holds the four digits and the NUL.
std::string SubMapKey(int map, int subMap) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d%02d", map, subMap);
  return text;
}

}  // namespace

// Off the ground the answer is ' ', which IsBlockedGround does not count as blocked. Callers that
// need "on free ground" check the bounds or ' ' themselves.
char SubMapPlan::GroundAt(int col, int row) const {
  if (col < 1 || row < 1 || col > Width() || row > Height()) return ' ';
  return Ground[static_cast<size_t>(row - 1)][static_cast<size_t>(col - 1)];
}

// Only these four of the ground characters block; ' ' from GroundAt counts as free here.
bool IsBlockedGround(char c) { return c == '#' || c == 'o' || c == 'T' || c == '='; }

SubMapPlan ParseMapPlan(std::string_view text, const std::string& file, int map, int subMap) {
  SubMapPlan plan;
  plan.File = file;
  plan.Map = map;
  plan.SubMap = subMap;
  const std::vector<std::string_view> lines = Lines(text);
  bool inGround = false, groundDone = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    // Plan lines are numbered from 1.
    const int line = static_cast<int>(i) + 1;
    std::string_view l = lines[i];
    // Ground rows are handled before the comment check, so a row starting with '#' (blocked
    // ground) is read as ground, not as a comment.
    if (inGround) {
      // Only the exact word "end" closes the ground; CR was already stripped, but a trailing space
      // would make it a ground row with an unknown character.
      if (l == "end") {
        inGround = false;
        groundDone = true;
        continue;
      }
      for (size_t c = 0; c < l.size(); ++c)
        if (GroundCharacters.find(l[c]) == std::string_view::npos)
          Fail(file, line,
               "column " + std::to_string(c + 1) + ": unknown ground character '" +
                   std::string(1, l[c]) + "'");
      // Every row must be as long as the first one, so the ground stays a rectangle.
      if (!plan.Ground.empty() && l.size() != plan.Ground[0].size())
        Fail(file, line,
             "row is " + std::to_string(l.size()) + " cells long, the first " +
                 std::to_string(plan.Ground[0].size()));
      plan.Ground.emplace_back(l);
      // Checked as each row is added, so the error names the row that crosses the limit.
      if (plan.Width() > MaxSide || plan.Height() > MaxSide)
        Fail(file, line, "ground larger than 200 x 200");
      continue;
    }
    if (IsCommentOrBlank(l)) continue;
    const std::vector<std::string_view> w = Words(l);
    // w[0] exists because blank lines were skipped above.
    const std::string_view key = w[0];
    if (key == "name" && w.size() >= 2) {
      // The name is the rest of the line from its second word, inner spaces kept: "name  Old Town"
      // gives "Old Town".
      plan.Name = std::string(l.substr(static_cast<size_t>(w[1].data() - l.data())));
    } else if (key == "ground" && w.size() == 1) {
      if (groundDone) Fail(file, line, "a second ground");
      inGround = true;
      // The file line of ground row 1; CheckMapPlans adds row - 1 to it to report an edge cell on
      // its own line.
      plan.GroundLine = line + 1;
    } else if (key == "gate" && w.size() == 6) {
      // The target is four digits, map then sub-map: "0102" becomes map 1, sub-map 2.
      if (w[3].size() != 4) Fail(file, line, "the target must be MMSS");
      PlanGate g{Number(w[1], file, line),
                 Number(w[2], file, line),
                 Number(w[3].substr(0, 2), file, line),
                 Number(w[3].substr(2), file, line),
                 Number(w[4], file, line),
                 Number(w[5], file, line),
                 line};
      plan.Gates.push_back(g);
    } else if (key == "npc" && w.size() == 6) {
      PlanNpc n{Number(w[1], file, line), Number(w[2], file, line), std::string(w[3]),
                Number(w[4], file, line), Number(w[5], file, line), line};
      if (!n.Code.starts_with('N') || n.Code.size() < 2)
        Fail(file, line, "an NPC code is N and a name");
      // Number never yields a negative, so the frame needs only its upper bound.
      if (n.Frame > 9 || n.Sheet < 1 || n.Sheet > 999)
        Fail(file, line, "frame 0..9 and sheet 1..999");
      plan.Npcs.push_back(n);
    } else if (key == "monster" && w.size() == 4) {
      plan.Monsters.push_back(
          {Number(w[1], file, line), Number(w[2], file, line), std::string(w[3]), line});
    } else if (key == "script") {
      // The script text is everything after the word "script" and one space; any further spaces
      // are kept, and a bare "script" adds an empty line.
      std::string_view rest = l.substr(std::min(l.size(), l.find("script") + 6));
      if (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
      if (rest.find(',') != std::string_view::npos)
        Fail(file, line, "a comma would cut this script line in two");
      if (rest.find('"') != std::string_view::npos)
        Fail(file, line, "a script line cannot hold a double quote");
      plan.Script.emplace_back(rest);
    } else {
      // A known key with the wrong number of words also ends here.
      Fail(file, line, "unknown or incomplete line \"" + std::string(l) + "\"");
    }
  }
  // The line reported is the file's last.
  if (inGround) Fail(file, static_cast<int>(lines.size()), "ground without its end line");
  if (plan.Name.empty()) Fail(file, 1, "no name line");
  if (plan.Ground.empty() || plan.Width() == 0) Fail(file, 1, "no ground");
  // Entries are checked only after the whole file is read, since the ground may come after the
  // gate, NPC and monster lines.
  for (const PlanGate& g : plan.Gates) CheckCellForEntry(plan, g.Col, g.Row, g.Line, "gate");
  for (const PlanNpc& n : plan.Npcs) CheckCellForEntry(plan, n.Col, n.Row, n.Line, "NPC");
  for (const PlanMonster& m : plan.Monsters)
    CheckCellForEntry(plan, m.Col, m.Row, m.Line, "monster");
  return plan;
}

std::vector<SubMapPlan> ReadMapPlans(const std::filesystem::path& folder) {
  std::vector<SubMapPlan> plans;
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec))
    throw MapPlanError(folder.string() + ": no map plans folder");
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().filename().string();
    // Files other than .txt are passed over; any .txt file must be a plan.
    if (!name.ends_with(".txt")) continue;  // the folder's notes (TILES.md, …) are no plans
    // Exactly four digits then ".txt": the first non-digit must sit at index 4, so "0102.txt"
    // passes and "12a4.txt" or "01021.txt" fail.
    if (name.size() != 8 || !name.ends_with(".txt") || name.find_first_not_of("0123456789") != 4)
      throw MapPlanError(name + ": a plan is named MMSS.txt");
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The error is raised only after the read attempt, so a failed open and a failed read give the
    // same message.
    if (!in) throw MapPlanError(name + ": cannot read");
    plans.push_back(
        ParseMapPlan(text.str(), name, std::stoi(name.substr(0, 2)), std::stoi(name.substr(2, 2))));
  }
  // Directory order is unspecified. Sorting by map, then sub-map, gives repeatable output and the
  // order that CheckMapPlans counts in.
  std::sort(plans.begin(), plans.end(), [](const SubMapPlan& a, const SubMapPlan& b) {
    return a.Map != b.Map ? a.Map < b.Map : a.SubMap < b.SubMap;
  });
  return plans;
}

// Expects plans ordered as ReadMapPlans returns them; the numbering check below walks them in that
// order.
void CheckMapPlans(const std::vector<SubMapPlan>& plans,
                   const std::vector<std::string>& monsterNames) {
  std::map<std::string, const SubMapPlan*> byKey;
  std::map<int, int> subMapsOfMap;
  for (const SubMapPlan& p : plans) {
    byKey[SubMapKey(p.Map, p.SubMap)] = &p;
    int& count = subMapsOfMap[p.Map];
    // count starts at 0 for each new map, so its sub-maps must come as 1, 2, 3 and so on. For map
    // 1 with only 0101 and 0103, sub-map 3 is not 1 + 1, so the check fails.
    if (p.Map < 1 || p.SubMap != count + 1 || p.SubMap > MaxSubMaps)
      Fail(p.File, 1,
           "sub-maps of a map are numbered 1.." + std::to_string(MaxSubMaps) +
               " without gaps, and maps from 1");
    count = p.SubMap;
  }
  auto start = byKey.find("0101");
  if (start == byKey.end()) throw MapPlanError("no plan 0101.txt for the start");
  // GroundAt answers ' ' (not blocked) off the ground, so the size is checked too; a plan smaller
  // than 13 x 13 fails.
  if (IsBlockedGround(start->second->GroundAt(13, 13)) || start->second->Width() < 13 ||
      start->second->Height() < 13)
    Fail(start->second->File, 1, "the start cell (13, 13) must be free ground");

  // Every border cell of every plan must be a blocking character; the line reported is that row's
  // own line in the file.
  for (const SubMapPlan& p : plans) {
    for (int row = 1; row <= p.Height(); ++row)
      for (int col = 1; col <= p.Width(); ++col) {
        bool edge = row == 1 || col == 1 || row == p.Height() || col == p.Width();
        if (edge && !IsBlockedGround(p.GroundAt(col, row)))
          Fail(p.File, p.GroundLine + row - 1,
               "cell (" + std::to_string(col) + ", " + std::to_string(row) +
                   ") of the edge is not blocked");
      }
    // One cell may hold at most one gate, NPC or monster, counted across all three lists.
    std::set<std::pair<int, int>> taken;
    auto take = [&](int col, int row, int line) {
      if (!taken.insert({col, row}).second) Fail(p.File, line, "two entries on one cell");
    };
    for (const PlanGate& g : p.Gates) take(g.Col, g.Row, g.Line);
    for (const PlanNpc& n : p.Npcs) take(n.Col, n.Row, n.Line);
    for (const PlanMonster& m : p.Monsters) {
      take(m.Col, m.Row, m.Line);
      // Monster names must match one of the given kind names exactly.
      if (std::find(monsterNames.begin(), monsterNames.end(), m.Name) == monsterNames.end())
        Fail(p.File, m.Line, "no monster kind \"" + m.Name + "\"");
    }
    for (const PlanGate& g : p.Gates) {
      // The target key is built the same way as the file names, so a gate can only lead to a plan
      // that was read.
      auto target = byKey.find(SubMapKey(g.TargetMap, g.TargetSubMap));
      if (target == byKey.end()) Fail(p.File, g.Line, "the gate leads to no planned sub-map");
      const SubMapPlan& t = *target->second;
      // ' ' means the target cell lies off the target's ground.
      if (IsBlockedGround(t.GroundAt(g.TargetCol, g.TargetRow)) ||
          t.GroundAt(g.TargetCol, g.TargetRow) == ' ')
        Fail(p.File, g.Line, "the gate leads onto a blocked cell or off " + t.File);
      // A gate may not land the player on a gate of the target plan.
      for (const PlanGate& other : t.Gates)
        if (other.Col == g.TargetCol && other.Row == g.TargetRow)
          Fail(p.File, g.Line, "the gate leads onto a gate of " + t.File);
      // The target needs some gate leading back to this sub-map; it need not lead back to the same
      // cell.
      bool back = std::any_of(t.Gates.begin(), t.Gates.end(), [&](const PlanGate& b) {
        return b.TargetMap == p.Map && b.TargetSubMap == p.SubMap;
      });
      if (!back) Fail(p.File, g.Line, t.File + " has no gate back");
    }
  }
}
