// map_plan: reading and checking the designers' sub-map plans.
#include "maps/map_plan.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "maps/map_generate.h"

namespace {

// Bounds on ground sides, sub-maps per map, monsters and script lines per plan. Several error
// texts below spell these numbers out, so changing a value here means changing those texts too.
constexpr int MaxSide = 200;
constexpr int MaxSubMaps = 30;
constexpr int MaxMonsters = 300;
constexpr int MaxScriptLines = 999;
// The ground characters accepted in rows and in size, box, frame and scatter lines. Which of them
// block is decided separately by IsBlockedGround.
constexpr std::string_view GroundCharacters = ".,%~#oT=:bdsw_Xrx";

// Every reading and checking error passes through here, so messages read "file:line: what", e.g.
// "0203.txt:14: a second ground".
[[noreturn]] void Fail(const std::string& file, int line, const std::string& what) {
  throw MapPlanError(file + ":" + std::to_string(line) + ": " + what);
}

// Splits on blanks and tabs only and drops empty pieces, so "gate  3\t4" gives three words. The
// views point into the line, which must outlive them.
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

// Accepts one to six decimal digits with no sign, so results run 0..999999 and cannot overflow an
// int; "-1", "+2", "1.5" and "1234567" all fail. Callers therefore only need to check upper limits
// or a minimum above zero.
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
  std::vector<std::string_view> lines;
  // A final newline adds no empty line, but an empty line between two newlines is kept, so an
  // index plus one is the file's line number: "a\n\nb\n" gives "a", "", "b".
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

// A line whose first non-blank character is '#' is a comment. The parser only asks this outside a
// ground block, where '#' in a row means wall.
bool IsCommentOrBlank(std::string_view line) {
  size_t i = line.find_first_not_of(" \t");
  return i == std::string_view::npos || line[i] == '#';
}

// Bounds are always checked; the blocked test runs only when blockedToo is set.
void CheckCellForEntry(const SubMapPlan& plan, int col, int row, int line, const char* what,
                       bool blockedToo) {
  if (col < 1 || row < 1 || col > plan.Width() || row > plan.Height())
    Fail(plan.File, line, std::string(what) + " outside the ground");
  if (blockedToo && plan.IsBlocked(col, row))
    Fail(plan.File, line, std::string(what) + " on a blocked cell");
}

// Row-major, 1-based index into the object layers and reach maps: with width 10, (3, 2) gives 1 *
// 10 + 2 = 12. The caller must keep the cell inside the ground.
size_t CellIndex(const SubMapPlan& plan, int col, int row) {
  return static_cast<size_t>(row - 1) * static_cast<size_t>(plan.Width()) +
         static_cast<size_t>(col - 1);
}

// Makes the object layers as large as the ground, once the ground is known.
void SizeObjectLayers(SubMapPlan& plan) {
  // Runs when the ground becomes known (its end line or a size line). Box and frame then change
  // only Ground, so the layers keep matching its size.
  const size_t cells = static_cast<size_t>(plan.Width()) * static_cast<size_t>(plan.Height());
  plan.Objects.assign(cells, "");
  plan.Solid.assign(cells, 0);
  plan.FlatObject.assign(cells, 0);
}

// Reads four words from `at` as col1 row1 col2 row2 and requires the first corner to be top-left
// and both corners inside the ground; e.g. 5 2 3 4 fails because 5 > 3.
PlanRect ReadRect(const std::vector<std::string_view>& w, size_t at, const SubMapPlan& plan,
                  const std::string& file, int line) {
  PlanRect r{Number(w[at], file, line), Number(w[at + 1], file, line),
             Number(w[at + 2], file, line), Number(w[at + 3], file, line)};
  if (r.Col1 > r.Col2 || r.Row1 > r.Row2 || r.Col1 < 1 || r.Row1 < 1 || r.Col2 > plan.Width() ||
      r.Row2 > plan.Height())
    Fail(file, line, "the rectangle is not inside the ground, first corner first");
  return r;
}

// A ground word is exactly one character from GroundCharacters; "##" or "a" fails.
char GroundCharacter(std::string_view word, const std::string& file, int line) {
  if (word.size() != 1 || GroundCharacters.find(word[0]) == std::string_view::npos)
    Fail(file, line, "\"" + std::string(word) + "\" is no ground character");
  return word[0];
}

// Empty text leaves any name already on the cell, and this only sets the flags, so later lines add
// to what earlier ones marked.
void PutObject(SubMapPlan& plan, int col, int row, const std::string& text, bool solid, bool flat) {
  const size_t at = CellIndex(plan, col, row);
  if (!text.empty()) plan.Objects[at] = text;
  if (solid) plan.Solid[at] = 1;
  if (flat) plan.FlatObject[at] = 1;
}

// The set, then the number as four digits: set 2, number 9 gives "20009"; set 1, number 31 gives
// "10031".
std::string ObjectName(int set, int number) {
  char text[12];
  std::snprintf(text, sizeof text, "%d%04d", set, number);
  return text;
}

// A house of set 1: ridge row, eaves rows, and the wall row with a door in the middle and
// windows beside it.
void DrawHouse(SubMapPlan& plan, int col, int row, int width, int height, int style) {
  // Each style uses its own run of 16 numbers in set 1. For width 5, height 3, style 2, the offset
  // is 16 and the rows take parts 6 7 7 7 8, then 9 10 10 10 11, then 12 16 15 16 14 (15 at x = 5
  // / 2 = 2, 16 on odd columns), so the middle bottom cell is "10031".
  const int offset = (style - 1) * 16;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const bool left = x == 0, right = x == width - 1;
      int part;
      if (y == 0) {
        part = left ? 6 : right ? 8 : 7;
      } else if (y < height - 1) {
        part = left ? 9 : right ? 11 : 10;
      } else if (left || right) {
        part = left ? 12 : 14;
      } else {
        part = x == width / 2 ? 15 : (x % 2 == 1 ? 16 : 13);
      }
      // Every house cell is marked solid, the middle one of the bottom row included, so the whole
      // rectangle blocks.
      PutObject(plan, col + x, row + y, ObjectName(1, offset + part), true, false);
    }
}

// Two digits each, so map 1 sub-map 1 becomes "0101", the same form as plan file names and gate
// targets.
std::string SubMapKey(int map, int subMap) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d%02d", map, subMap);
  return text;
}

}  // namespace

char SubMapPlan::GroundAt(int col, int row) const {
  // Outside cells read as ' ', which is not in GroundCharacters; IsBlocked tests the bounds itself
  // before asking.
  if (col < 1 || row < 1 || col > Width() || row > Height()) return ' ';
  return Ground[static_cast<size_t>(row - 1)][static_cast<size_t>(col - 1)];
}

bool SubMapPlan::IsBlocked(int col, int row) const {
  if (col < 1 || row < 1 || col > Width() || row > Height()) return true;
  if (IsBlockedGround(GroundAt(col, row))) return true;
  // Before the ground is finished, Solid is empty and only the ground character counts.
  return !Solid.empty() && Solid[CellIndex(*this, col, row)] != 0;
}

const std::string& SubMapPlan::ObjectAt(int col, int row) const {
  // No object yields a reference to one static empty string, so the returned reference stays
  // valid.
  static const std::string none;
  if (Objects.empty() || col < 1 || row < 1 || col > Width() || row > Height()) return none;
  return Objects[CellIndex(*this, col, row)];
}

bool SubMapPlan::IsFlatObjectAt(int col, int row) const {
  if (FlatObject.empty() || col < 1 || row < 1 || col > Width() || row > Height()) return false;
  return FlatObject[CellIndex(*this, col, row)] != 0;
}

bool IsBlockedGround(char c) {
  // Six blocking characters; every other ground character, '~', ':', 'b' and 'x' included, is
  // walkable.
  return c == '#' || c == 'o' || c == 'T' || c == '=' || c == 'X' || c == 'r';
}

namespace {

// One line of a plan as the keyword procedures read it: where it is, its text and its words.
struct PlanLine {
  // Refers to the caller's file name; a PlanLine lives only for the call of one reader.
  const std::string& File;
  int Line;
  std::string_view Text;
  std::vector<std::string_view> Words;
  int Number(size_t word) const { return ::Number(Words[word], File, Line); }
  [[noreturn]] void Fail(const std::string& what) const { ::Fail(File, Line, what); }
};

// A plan being read: the plan so far and where in the ground block the reader is.
struct PlanReading {
  SubMapPlan Plan;
  bool InGround = false;  // between a "ground" line and its "end"
  // Set by the ground's end line or by a size line. It refuses a second ground and lets the
  // drawing and step lines run.
  bool GroundDone = false;
};

// A row of the ground block, or its "end".
void ReadGroundRow(PlanReading& r, const PlanLine& l) {
  SubMapPlan& plan = r.Plan;
  // Rows arrive raw, not split into words, so "end" must be the whole line. A '#' line inside the
  // block is read as a row of wall, not as a comment.
  if (l.Text == "end") {
    r.InGround = false;
    r.GroundDone = true;
    SizeObjectLayers(plan);
    return;
  }
  for (size_t c = 0; c < l.Text.size(); ++c)
    if (GroundCharacters.find(l.Text[c]) == std::string_view::npos)
      l.Fail("column " + std::to_string(c + 1) + ": unknown ground character '" +
             std::string(1, l.Text[c]) + "'");
  // The first row sets the width and every later row must match it.
  if (!plan.Ground.empty() && l.Text.size() != plan.Ground[0].size())
    l.Fail("row is " + std::to_string(l.Text.size()) + " cells long, the first " +
           std::to_string(plan.Ground[0].size()));
  plan.Ground.emplace_back(l.Text);
  // Checked after each row, so the 201st row, or a row of 201 cells, fails on its own line.
  if (plan.Width() > MaxSide || plan.Height() > MaxSide) l.Fail("ground larger than 200 x 200");
}

// name <the sub-map's name, blanks and all>
void ReadNameLine(PlanReading& r, const PlanLine& l) {
  // Takes the text from the start of the second word to the end, so inner blanks survive: "name
  // Old  Mill" gives "Old  Mill".
  r.Plan.Name = std::string(l.Text.substr(static_cast<size_t>(l.Words[1].data() - l.Text.data())));
}

// ground: the rows follow, up to "end".
void ReadGroundLine(PlanReading& r, const PlanLine& l) {
  if (r.GroundDone) l.Fail("a second ground");
  r.InGround = true;
  // Points at the first row, so an error in row r can name line GroundLine + r - 1.
  r.Plan.GroundLine = l.Line + 1;
}

// size <width> <height> <fill> <edge>: a ground of one character ringed by another.
void ReadSizeLine(PlanReading& r, const PlanLine& l) {
  if (r.GroundDone) l.Fail("a second ground");
  SubMapPlan& plan = r.Plan;
  const int width = l.Number(1), height = l.Number(2);
  // The ring is drawn after the fill; 3 x 3 is the smallest size that leaves one fill cell. Size 4
  // 3 . # gives "####", "#..#", "####".
  if (width < 3 || height < 3 || width > MaxSide || height > MaxSide)
    l.Fail("a size of 3 x 3 to 200 x 200");
  const char fill = GroundCharacter(l.Words[3], l.File, l.Line),
             edge = GroundCharacter(l.Words[4], l.File, l.Line);
  plan.Ground.assign(static_cast<size_t>(height), std::string(static_cast<size_t>(width), fill));
  for (int row = 0; row < height; ++row)
    for (int col = 0; col < width; ++col)
      if (row == 0 || col == 0 || row == height - 1 || col == width - 1)
        plan.Ground[static_cast<size_t>(row)][static_cast<size_t>(col)] = edge;
  plan.GroundLine = l.Line;
  plan.SizedGround = true;
  r.GroundDone = true;
  SizeObjectLayers(plan);
}

// box|frame <ground> <rect>: fills a rectangle with a ground character, or only its border.
void ReadBoxLine(PlanReading& r, const PlanLine& l) {
  // Box and frame overwrite only ground characters; house and object marks on the cells stay.
  if (!r.GroundDone) l.Fail("drawing before the ground");
  SubMapPlan& plan = r.Plan;
  const bool filled = l.Words[0] == "box";
  const char c = GroundCharacter(l.Words[1], l.File, l.Line);
  const PlanRect rect = ReadRect(l.Words, 2, plan, l.File, l.Line);
  for (int row = rect.Row1; row <= rect.Row2; ++row)
    for (int col = rect.Col1; col <= rect.Col2; ++col)
      if (filled || row == rect.Row1 || row == rect.Row2 || col == rect.Col1 || col == rect.Col2)
        plan.Ground[static_cast<size_t>(row - 1)][static_cast<size_t>(col - 1)] = c;
}

// house <col> <row> <width> <height> <style>
void ReadHouseLine(PlanReading& r, const PlanLine& l) {
  if (!r.GroundDone) l.Fail("drawing before the ground");
  const int col = l.Number(1), row = l.Number(2);
  const int width = l.Number(3), height = l.Number(4);
  const int style = l.Number(5);
  if (width < 3 || height < 3 || style < 1 || style > 3)
    l.Fail("a house is at least 3 x 3, style 1..3");
  // Reuses ReadRect for the bounds check by writing the far corner as words: a 4 x 3 house at (5,
  // 2) checks 5 2 8 4.
  ReadRect({l.Words[1], l.Words[2], std::to_string(col + width - 1),
            std::to_string(row + height - 1)},
           0, r.Plan, l.File, l.Line);
  DrawHouse(r.Plan, col, row, width, height, style);
}

// object <col> <row> <set> <number> <width> <height> [flat]: a solid object stands on its
// bottom row; a flat one lies on the ground and blocks nothing.
void ReadObjectLine(PlanReading& r, const PlanLine& l) {
  if (!r.GroundDone) l.Fail("drawing before the ground");
  const int col = l.Number(1), row = l.Number(2);
  const int set = l.Number(3), number = l.Number(4);
  const int width = l.Number(5), height = l.Number(6);
  // Width and height serve only the bounds check and the blocked bottom row; the name goes on the
  // top-left cell alone.
  if (set < 1 || set > 4 || number < 1 || number > 64 || width < 1 || height < 1)
    l.Fail("an object is set 1..4, number 1..64, at least 1 x 1");
  const std::string right = std::to_string(col + width - 1),
                    bottom = std::to_string(row + height - 1);
  ReadRect({l.Words[1], l.Words[2], right, bottom}, 0, r.Plan, l.File, l.Line);
  // ReadKeywordLine lets eight words through only when the last is "flat".
  const bool flat = l.Words.size() == 8;
  PutObject(r.Plan, col, row, ObjectName(set, number), false, flat);
  // For object 4 6 2 9 3 2, "20009" goes on (4, 6) and cells (4, 7), (5, 7) and (6, 7) become
  // solid.
  if (!flat)
    for (int x = 0; x < width; ++x) PutObject(r.Plan, col + x, row + height - 1, "", true, false);
}

// look <0..3>
void ReadLookLine(PlanReading& r, const PlanLine& l) {
  r.Plan.Look = l.Number(1);
  // Number gives no negatives, so only the top of the range needs checking.
  if (r.Plan.Look > 3) l.Fail("a look is 0..3");
}

// generate <style> <seed> [rect] | scatter <ground> <count> <seed> [rect] |
// spawn <kind> <count> [rect]: steps the world's drawing runs inside the border.
void ReadStepLine(PlanReading& r, const PlanLine& l) {
  if (!r.GroundDone) l.Fail("generating before the ground");
  SubMapPlan& plan = r.Plan;
  const std::string_view key = l.Words[0];
  PlanStep step;
  step.Line = l.Line;
  step.Style = std::string(l.Words[1]);
  // The default area is everything inside the edge ring. rectAt is where the optional rectangle
  // starts: word 3 for generate and spawn, word 4 for scatter.
  step.Area = {2, 2, plan.Width() - 1, plan.Height() - 1};
  size_t rectAt = 3;
  if (key == "generate") {
    step.What = PlanStep::Kind::Generate;
    if (step.Style != "cave" && step.Style != "forest" && step.Style != "dungeon")
      l.Fail("generate cave, forest or dungeon");
    step.Seed = static_cast<uint64_t>(l.Number(2));
  } else if (key == "scatter") {
    step.What = PlanStep::Kind::Scatter;
    // Called only for its check that a scatter's character is a ground character.
    GroundCharacter(l.Words[1], l.File, l.Line);
    step.Count = l.Number(2);
    step.Seed = static_cast<uint64_t>(l.Number(3));
    rectAt = 4;
  } else {
    step.What = PlanStep::Kind::Spawn;
    step.Count = l.Number(2);
    if (step.Count < 1 || step.Count > MaxMonsters) l.Fail("spawn 1..300 monsters");
  }
  if (l.Words.size() > rectAt) {
    const PlanRect rect = ReadRect(l.Words, rectAt, plan, l.File, l.Line);
    // A given rectangle is clipped to the inside of the edge: on a 20 x 15 ground, 1 1 20 15
    // becomes 2 2 19 14.
    step.Area = {std::max(rect.Col1, 2), std::max(rect.Row1, 2),
                 std::min(rect.Col2, plan.Width() - 1), std::min(rect.Row2, plan.Height() - 1)};
  }
  // Steps are only recorded here; they are drawn after every plan has been read.
  plan.Steps.push_back(step);
}

// spot <col> <row>
void ReadSpotLine(PlanReading& r, const PlanLine& l) {
  // Spots, gates, NPCs and monsters are recorded unchecked here; CheckPlanEntries checks them once
  // the whole file has been read.
  r.Plan.Spots.push_back({l.Number(1), l.Number(2), l.Line});
}

// gate <col> <row> <MMSS> <col> <row>
void ReadGateLine(PlanReading& r, const PlanLine& l) {
  const std::string_view target = l.Words[3];
  // Both halves go through Number, so "0203" means map 2, sub-map 3, and a letter in either half
  // fails.
  if (target.size() != 4) l.Fail("the target must be MMSS");
  r.Plan.Gates.push_back(PlanGate{l.Number(1), l.Number(2),
                                  Number(target.substr(0, 2), l.File, l.Line),
                                  Number(target.substr(2), l.File, l.Line), l.Number(4),
                                  l.Number(5), l.Line});
}

// npc <col> <row> <code> <frame> <sheet>
void ReadNpcLine(PlanReading& r, const PlanLine& l) {
  PlanNpc n{l.Number(1), l.Number(2), std::string(l.Words[3]), l.Number(4), l.Number(5), l.Line};
  // The code must be 'N' followed by at least one character. A frame is 0..9 because Number gives
  // no negatives.
  if (!n.Code.starts_with('N') || n.Code.size() < 2) l.Fail("an NPC code is N and a name");
  if (n.Frame > 9 || n.Sheet < 1 || n.Sheet > 999) l.Fail("frame 0..9 and sheet 1..999");
  r.Plan.Npcs.push_back(n);
}

// monster <col> <row> <kind>
void ReadMonsterLine(PlanReading& r, const PlanLine& l) {
  // The name is not looked up here; CheckMapPlans warns about names missing from the monster
  // table.
  r.Plan.Monsters.push_back({l.Number(1), l.Number(2), std::string(l.Words[3]), l.Line});
}

// script <a line of the sub-map's script>
void ReadScriptLine(PlanReading& r, const PlanLine& l) {
  // The keyword is the first word, so the first "script" found is that keyword. One blank after it
  // is dropped and the rest is kept as written; a bare "script" adds an empty line.
  std::string_view rest = l.Text.substr(std::min(l.Text.size(), l.Text.find("script") + 6));
  if (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  if (rest.find(',') != std::string_view::npos)
    l.Fail("a comma would cut this script line in two");
  if (rest.find('"') != std::string_view::npos)
    l.Fail("a script line cannot hold a double quote");
  r.Plan.Script.emplace_back(rest);
  // Kept in step with Script: one file line for each script line.
  r.Plan.ScriptFileLines.push_back(l.Line);
}

// One keyword line, by its keyword and its number of words.
void ReadKeywordLine(PlanReading& r, const PlanLine& l) {
  // Each keyword is matched together with its allowed word counts, so a known keyword with a wrong
  // count reaches the same "unknown or incomplete" error. The counts with an optional rectangle
  // are 3 or 7 for generate and spawn, and 4 or 8 for scatter.
  const std::string_view key = l.Words[0];
  const size_t n = l.Words.size();
  if (key == "name" && n >= 2) return ReadNameLine(r, l);
  if (key == "ground" && n == 1) return ReadGroundLine(r, l);
  if (key == "size" && n == 5) return ReadSizeLine(r, l);
  if ((key == "box" || key == "frame") && n == 6) return ReadBoxLine(r, l);
  if (key == "house" && n == 6) return ReadHouseLine(r, l);
  if (key == "object" && (n == 7 || (n == 8 && l.Words[7] == "flat"))) return ReadObjectLine(r, l);
  if (key == "look" && n == 2) return ReadLookLine(r, l);
  if ((key == "generate" || key == "spawn") && (n == 3 || n == 7)) return ReadStepLine(r, l);
  if (key == "scatter" && (n == 4 || n == 8)) return ReadStepLine(r, l);
  if (key == "spot" && n == 3) return ReadSpotLine(r, l);
  if (key == "gate" && n == 6) return ReadGateLine(r, l);
  if (key == "npc" && n == 6) return ReadNpcLine(r, l);
  if (key == "monster" && n == 4) return ReadMonsterLine(r, l);
  if (key == "script") return ReadScriptLine(r, l);
  l.Fail("unknown or incomplete line \"" + std::string(l.Text) + "\"");
}

// Every placed thing must stand on a cell it can use; a generated ground is known only when
// the world is drawn, so then the world check looks again.
void CheckPlanEntries(const SubMapPlan& plan) {
  // With a generate step the ground is not final yet, so only the bounds are checked now; the
  // blocked test waits for the world check.
  const bool fixed = std::none_of(plan.Steps.begin(), plan.Steps.end(), [](const PlanStep& s) {
    return s.What == PlanStep::Kind::Generate;
  });
  for (const PlanGate& g : plan.Gates) CheckCellForEntry(plan, g.Col, g.Row, g.Line, "gate", fixed);
  for (const PlanNpc& n : plan.Npcs) CheckCellForEntry(plan, n.Col, n.Row, n.Line, "NPC", fixed);
  for (const PlanMonster& m : plan.Monsters)
    CheckCellForEntry(plan, m.Col, m.Row, m.Line, "monster", fixed);
  for (const PlanSpot& s : plan.Spots) CheckCellForEntry(plan, s.Col, s.Row, s.Line, "spot", fixed);
}

}  // namespace

SubMapPlan ParseMapPlan(std::string_view text, const std::string& file, int map, int subMap) {
  PlanReading r;
  r.Plan.File = file;
  r.Plan.Map = map;
  r.Plan.SubMap = subMap;
  const std::vector<std::string_view> lines = Lines(text);
  for (size_t i = 0; i < lines.size(); ++i) {
    const int line = static_cast<int>(i) + 1;
    // Inside a ground block every line goes raw to ReadGroundRow; elsewhere blank and comment
    // lines are skipped.
    if (r.InGround) {
      ReadGroundRow(r, PlanLine{file, line, lines[i], {}});
    } else if (!IsCommentOrBlank(lines[i])) {
      ReadKeywordLine(r, PlanLine{file, line, lines[i], Words(lines[i])});
    }
  }
  if (r.InGround) Fail(file, static_cast<int>(lines.size()), "ground without its end line");
  if (r.Plan.Name.empty()) Fail(file, 1, "no name line");
  // Width 0 catches a ground block whose first row is empty.
  if (r.Plan.Ground.empty() || r.Plan.Width() == 0) Fail(file, 1, "no ground");
  CheckPlanEntries(r.Plan);
  return r.Plan;
}

std::vector<SubMapPlan> ReadMapPlans(const std::filesystem::path& folder) {
  std::vector<SubMapPlan> plans;
  std::error_code ec;
  // The error_code overload turns a missing path into this MapPlanError instead of a filesystem
  // exception.
  if (!std::filesystem::is_directory(folder, ec))
    throw MapPlanError(folder.string() + ": no map plans folder");
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().filename().string();
    if (!name.ends_with(".txt")) continue;  // the folder's notes (TILES.md, …) are no plans
    // Requires four digits and then ".txt": "0203.txt" passes, while "203.txt" and "02a3.txt"
    // fail.
    if (name.size() != 8 || !name.ends_with(".txt") || name.find_first_not_of("0123456789") != 4)
      throw MapPlanError(name + ": a plan is named MMSS.txt");
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) throw MapPlanError(name + ": cannot read");
    // Map and sub-map come from the digits, so "0203.txt" is map 2, sub-map 3.
    plans.push_back(
        ParseMapPlan(text.str(), name, std::stoi(name.substr(0, 2)), std::stoi(name.substr(2, 2))));
  }
  // Directory order is unspecified, so the plans are sorted. CheckMapPlans counts sub-maps in this
  // order.
  std::sort(plans.begin(), plans.end(), [](const SubMapPlan& a, const SubMapPlan& b) {
    return a.Map != b.Map ? a.Map < b.Map : a.SubMap < b.SubMap;
  });
  return plans;
}

std::vector<SubMapPlan> ReadWorldPlans(const std::filesystem::path& folder) {
  std::vector<SubMapPlan> plans = ReadMapPlans(folder);
  // Generation runs only after every plan is read, because a plan's anchors include the arrival
  // cells of other plans' gates.
  GenerateMapPlans(plans);
  return plans;
}

std::vector<uint8_t> FindReachableCells(const SubMapPlan& plan, int col, int row) {
  const int w = plan.Width(), h = plan.Height();
  std::vector<uint8_t> reached(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
  std::vector<uint8_t> stop(reached.size(), 0);  // gates: reached, not walked through
  for (const PlanGate& g : plan.Gates)
    if (g.Col >= 1 && g.Row >= 1 && g.Col <= w && g.Row <= h)
      stop[CellIndex(plan, g.Col, g.Row)] = 1;
  // NPC cells are never entered, so they stay 0 unless one is the start.
  std::vector<uint8_t> npc(reached.size(), 0);
  for (const PlanNpc& n : plan.Npcs)
    if (n.Col >= 1 && n.Row >= 1 && n.Col <= w && n.Row <= h)
      npc[CellIndex(plan, n.Col, n.Row)] = 1;
  // A blocked start leaves the whole map at 0.
  if (plan.IsBlocked(col, row)) return reached;
  std::deque<std::pair<int, int>> queue{{col, row}};
  reached[CellIndex(plan, col, row)] = 1;
  while (!queue.empty()) {
    auto [c, r] = queue.front();
    queue.pop_front();
    // A gate cell is reached but not expanded, except at the start, so a walk may begin on a gate.
    if (stop[CellIndex(plan, c, r)] && !(c == col && r == row)) continue;
    const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& s : steps) {
      const int nc = c + s[0], nr = r + s[1];
      if (plan.IsBlocked(nc, nr)) continue;
      const size_t at = CellIndex(plan, nc, nr);
      if (reached[at] || npc[at]) continue;
      reached[at] = 1;
      queue.push_back({nc, nr});
    }
  }
  return reached;
}

namespace {

// Every gate, arrival, spot, monster and NPC of a plan can be walked to from the first of them.
void CheckReachability(const SubMapPlan& p,
                       const std::vector<std::pair<const PlanGate*, const SubMapPlan*>>& arrivals) {
  struct Place {
    int Col, Row;
    std::string File;
    int Line;
    std::string What;
    bool Npc;
  };
  std::vector<Place> places;
  // For 0101 the start cell comes first and so becomes the root of the walk.
  if (p.Map == 1 && p.SubMap == 1) places.push_back({13, 13, p.File, 1, "the start cell", false});
  // Arrival failures name the file and line of the gate that leads here, not this plan's.
  for (const auto& [gate, from] : arrivals)
    places.push_back({gate->TargetCol, gate->TargetRow, from->File, gate->Line,
                      "the gate's arrival cell in " + p.File, false});
  for (const PlanGate& g : p.Gates)
    places.push_back({g.Col, g.Row, p.File, g.Line, "the gate", false});
  for (const PlanSpot& s : p.Spots)
    places.push_back({s.Col, s.Row, p.File, s.Line, "the spot", false});
  for (const PlanNpc& n : p.Npcs) places.push_back({n.Col, n.Row, p.File, n.Line, "the NPC", true});
  for (const PlanMonster& m : p.Monsters)
    places.push_back({m.Col, m.Row, p.File, m.Line, "the monster", false});
  // The root is the first non-NPC place, since NPC cells are never walked onto. A plan with no
  // places, or only NPCs, is not checked.
  const Place* root = nullptr;
  for (const Place& place : places)
    if (!place.Npc) {
      root = &place;
      break;
    }
  if (!root) return;
  // The walk may leave its first cell even when that is a gate (FindReachableCells).
  const std::vector<uint8_t> reached = FindReachableCells(p, root->Col, root->Row);
  auto isReached = [&](int col, int row) {
    return col >= 1 && row >= 1 && col <= p.Width() && row <= p.Height() &&
           reached[CellIndex(p, col, row)] != 0;
  };
  for (const Place& place : places) {
    bool ok = isReached(place.Col, place.Row);
    // An NPC counts as reached when any of its four neighbours is reached.
    if (place.Npc)
      ok = isReached(place.Col + 1, place.Row) || isReached(place.Col - 1, place.Row) ||
           isReached(place.Col, place.Row + 1) || isReached(place.Col, place.Row - 1);
    if (!ok)
      Fail(place.File, place.Line,
           place.What + " at (" + std::to_string(place.Col) + ", " + std::to_string(place.Row) +
               ") cannot be reached from (" + std::to_string(root->Col) + ", " +
               std::to_string(root->Row) + ") of " + p.File);
  }
}

}  // namespace

std::vector<std::string> CheckMapPlans(const std::vector<SubMapPlan>& plans,
                                       const std::vector<std::string>& monsterNames) {
  std::vector<std::string> warnings;
  std::map<std::string, const SubMapPlan*> byKey;
  std::map<std::string, const SubMapPlan*> byName;
  std::map<int, int> subMapsOfMap;
  for (const SubMapPlan& p : plans) {
    byKey[SubMapKey(p.Map, p.SubMap)] = &p;
    int& count = subMapsOfMap[p.Map];
    // With the plans sorted, each map's sub-maps must run 1, 2, 3 and so on: for map 2 with
    // sub-maps 1, 2, 4, the 4 meets a count of 2 and fails. Map 00 fails too.
    if (p.Map < 1 || p.SubMap != count + 1 || p.SubMap > MaxSubMaps)
      Fail(p.File, 1,
           "sub-maps of a map are numbered 1.." + std::to_string(MaxSubMaps) +
               " without gaps, and maps from 1");
    count = p.SubMap;
    auto [named, fresh] = byName.insert({p.Name, &p});
    // Names are unique across the world; the error names the plan that took the name first.
    if (!fresh) Fail(p.File, 1, "the name " + p.Name + " is taken by " + named->second->File);
  }
  auto start = byKey.find("0101");
  if (start == byKey.end()) throw MapPlanError("no plan 0101.txt for the start");
  if (start->second->IsBlocked(13, 13))
    Fail(start->second->File, 1, "the start cell (13, 13) must be free ground");

  std::map<const SubMapPlan*, std::vector<std::pair<const PlanGate*, const SubMapPlan*>>> arrivals;
  std::set<std::string> unknownMonsters;
  for (const SubMapPlan& p : plans) {
    for (int row = 1; row <= p.Height(); ++row)
      for (int col = 1; col <= p.Width(); ++col) {
        bool edge = row == 1 || col == 1 || row == p.Height() || col == p.Width();
        if (edge && !p.IsBlocked(col, row))
          Fail(p.File, p.SizedGround ? p.GroundLine : p.GroundLine + row - 1,
               "cell (" + std::to_string(col) + ", " + std::to_string(row) +
                   ") of the edge is not blocked");
      }
    if (p.Monsters.size() > static_cast<size_t>(MaxMonsters))
      Fail(p.File, 1, std::to_string(p.Monsters.size()) + " monsters, more than 300");
    if (p.Script.size() > static_cast<size_t>(MaxScriptLines))
      Fail(p.File, 1, "more than 999 script lines");
    // One set per plan covers gates, NPCs, spots and monsters, so any two entries on one cell
    // fail, whatever their kinds.
    std::set<std::pair<int, int>> taken;
    auto take = [&](int col, int row, int line, const char* what) {
      if (p.IsBlocked(col, row)) Fail(p.File, line, std::string(what) + " on a blocked cell");
      if (!taken.insert({col, row}).second) Fail(p.File, line, "two entries on one cell");
    };
    for (const PlanGate& g : p.Gates) take(g.Col, g.Row, g.Line, "gate");
    for (const PlanNpc& n : p.Npcs) take(n.Col, n.Row, n.Line, "NPC");
    for (const PlanSpot& s : p.Spots) take(s.Col, s.Row, s.Line, "spot");
    for (const PlanMonster& m : p.Monsters) {
      take(m.Col, m.Row, m.Line, "monster");
      // Each unknown name warns only once for the whole world, at its first place.
      if (std::find(monsterNames.begin(), monsterNames.end(), m.Name) == monsterNames.end() &&
          unknownMonsters.insert(m.Name).second)
        warnings.push_back(p.File + ":" + std::to_string(m.Line) + ": no monster kind \"" + m.Name +
                           "\" yet; the game leaves its start places empty");
    }
    for (const PlanGate& g : p.Gates) {
      auto target = byKey.find(SubMapKey(g.TargetMap, g.TargetSubMap));
      if (target == byKey.end()) Fail(p.File, g.Line, "the gate leads to no planned sub-map");
      const SubMapPlan& t = *target->second;
      if (t.IsBlocked(g.TargetCol, g.TargetRow))
        Fail(p.File, g.Line, "the gate leads onto a blocked cell or off " + t.File);
      for (const PlanGate& other : t.Gates)
        if (other.Col == g.TargetCol && other.Row == g.TargetRow)
          Fail(p.File, g.Line, "the gate leads onto a gate of " + t.File);
      for (const PlanNpc& n : t.Npcs)
        if (n.Col == g.TargetCol && n.Row == g.TargetRow)
          Fail(p.File, g.Line, "the gate leads onto an NPC of " + t.File);
      // Any gate of the target leading back to this sub-map counts; it need not land near this
      // gate.
      bool back = std::any_of(t.Gates.begin(), t.Gates.end(), [&](const PlanGate& b) {
        return b.TargetMap == p.Map && b.TargetSubMap == p.SubMap;
      });
      if (!back) Fail(p.File, g.Line, t.File + " has no gate back");
      // Arrivals are grouped by target plan for the reachability walk below.
      arrivals[&t].push_back({&g, &p});
    }
  }
  // Runs after every gate has passed, so every arrival's target exists. A plan that no gate leads
  // into gets an empty list.
  for (const SubMapPlan& p : plans) CheckReachability(p, arrivals[&p]);
  return warnings;
}
