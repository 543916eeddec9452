// map_plan: the designers' plans of the sub-maps (content/maps/MMSS.txt) and their checks.
//
// A plan is UTF-8 text; '#' starts a comment line. In order:
//   name <sub-map name>            the name the game shows and the NPC table uses (unique in
//                                  the world)
//   ground                         then one line per row (row 1 first), one character a cell,
//   <row lines>                    every row as long as the first; then
//   end
// or, for a large place, instead of the ground rows:
//   size <width> <height> <fill> <edge>   every cell <fill>, the outermost ring <edge>
// then, applied in order to the ground:
//   box <char> <c1> <r1> <c2> <r2>        fill a rectangle with a ground character
//   frame <char> <c1> <r1> <c2> <r2>      the outline of a rectangle
//   house <col> <row> <width> <height> <style>   a house of set 1 (style 1 village, 2 town,
//                                  3 farm), top-left at (col, row): ridge, eaves, and a wall row
//                                  with the door in the middle; every cell of it is blocked
//   object <col> <row> <set> <number> <width> <height> [flat]   an object of the map object sets,
//                                  named at its top-left cell; its bottom row is blocked unless
//                                  it is flat (then it blocks nothing)
//   look <0..3>                    the look of the cave pieces (grey, brown, ice, demon red)
// and the generated parts, drawn when the whole world is read (see map_generate.h):
//   generate <cave|forest|dungeon> <seed> [<c1> <r1> <c2> <r2>]   fills the rectangle (default:
//                                  everything inside the edge) with caverns, forest paths or
//                                  rooms and corridors, keeping every gate, NPC, monster, spot
//                                  and arrival cell inside it free and joined to the rest
//   scatter <char> <count> <seed> [<c1> <r1> <c2> <r2>]   sprinkles a blocking or flat ground
//                                  character over open floor without cutting any way off
//   spawn <monster> <count> [<c1> <r1> <c2> <r2>]   start places of a monster kind on open floor,
//                                  away from gates, arrivals, NPCs and spots
// and the entries:
//   gate <col> <row> <MMSS> <col> <row>   stepping on the cell moves to that map, sub-map, cell
//   npc <col> <row> <code> <frame> <sheet> an NPC: its table code ("N01"), first frame 0..9,
//                                         sheet 1..999
//   monster <col> <row> <name>     a start place of a monster kind of the monster table
//   spot <col> <row>               a cell that must stay free and reachable (where the cheat
//                                  panel's journeys land, a story place)
//   script <line>                  a line of the sub-map's script (no commas)
// Ground characters:
//   .  grass      ,  brick road    %  swamp     ~  shallow water (walkable)
//   d  dirt path  s  sand          w  planks    _  cave floor
//   #  wall       o  deep water    T  tree      =  fence (drawn flat)      all four blocked
//   X  cave rock  r  rock, stalagmite or crystal on the cave floor         both blocked
//   :  flowers (drawn flat)        b  bush (drawn among the actors)
//   x  bones on the cave floor (flat)                                      all walkable
#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A plan or a set of plans that cannot be built; the text names the file and the line.
struct MapPlanError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct PlanGate {
  int Col = 0, Row = 0;
  int TargetMap = 0, TargetSubMap = 0, TargetCol = 0, TargetRow = 0;
  int Line = 0;
};

struct PlanNpc {
  int Col = 0, Row = 0;
  std::string Code;  // "N" + the NPC's name
  int Frame = 0, Sheet = 0;
  int Line = 0;
};

struct PlanMonster {
  int Col = 0, Row = 0;
  std::string Name;
  int Line = 0;
};

struct PlanSpot {
  int Col = 0, Row = 0;
  int Line = 0;
};

// A rectangle of cells, both corners included.
struct PlanRect {
  int Col1 = 0, Row1 = 0, Col2 = 0, Row2 = 0;
};

// A generated part, drawn after the whole world is read: `generate`, `scatter` or `spawn`.
struct PlanStep {
  enum class Kind { Generate, Scatter, Spawn } What = Kind::Generate;
  std::string Style;  // cave, forest, dungeon; the ground character of a scatter; the monster
  uint64_t Seed = 0;
  int Count = 0;
  PlanRect Area;  // clipped to the inside of the edge
  int Line = 0;
};

struct SubMapPlan {
  std::string File;  // the name errors use ("0101.txt")
  int Map = 0, SubMap = 0;
  std::string Name;
  std::vector<std::string> Ground;  // rows top to bottom, one ASCII character a cell
  int GroundLine = 0;               // the file line of row 1, or of the size line
  bool SizedGround = false;         // the ground came from a size line
  std::vector<PlanGate> Gates;
  std::vector<PlanNpc> Npcs;
  std::vector<PlanMonster> Monsters;
  std::vector<PlanSpot> Spots;
  std::vector<std::string> Script;
  std::vector<int> ScriptFileLines;  // the plan line of each Script line, for the content check
  std::vector<PlanStep> Steps;  // generated parts, in plan order
  int Look = 0;                 // the look of the cave pieces, 0..3
  char RockFloor = '_';         // the floor under rocks and bones: cave floor, or brick in halls
  // Objects of the house and object lines, one a cell (row by row, empty for none), and the
  // cells they block.
  std::vector<std::string> Objects;
  std::vector<uint8_t> Solid;
  std::vector<uint8_t> FlatObject;

  int Width() const { return Ground.empty() ? 0 : static_cast<int>(Ground[0].size()); }
  int Height() const { return static_cast<int>(Ground.size()); }
  // The ground character of a cell (1-based), ' ' outside the plan.
  char GroundAt(int col, int row) const;
  // True when nobody can stand on the cell: blocked ground, a built object, or outside.
  bool IsBlocked(int col, int row) const;
  // The object line's object named at the cell, empty when none.
  const std::string& ObjectAt(int col, int row) const;
  bool IsFlatObjectAt(int col, int row) const;
};

// True for the ground characters nobody can walk on.
bool IsBlockedGround(char c);

// Parses one plan; map and sub-map come from the file name "MMSS.txt". Throws MapPlanError
// naming `file` and the line for an unknown line, a ground character or row length that is
// wrong, a size beyond 200 × 200, an entry outside the ground or on a blocked cell, a script
// line with a comma.
SubMapPlan ParseMapPlan(std::string_view text, const std::string& file, int map, int subMap);

// Reads every "MMSS.txt" plan of a folder, sorted by map and sub-map; files not ending in ".txt"
// are notes and skipped. Throws MapPlanError when a plan is malformed or a ".txt" file is not
// named MMSS.txt.
std::vector<SubMapPlan> ReadMapPlans(const std::filesystem::path& folder);

// Reads the folder's plans and draws their generated parts (ReadMapPlans, then
// GenerateMapPlans of map_generate.h): the plans as the map files are built from them.
std::vector<SubMapPlan> ReadWorldPlans(const std::filesystem::path& folder);

// Checks the plans as one world: each map's sub-maps are 1..N without gaps (N ≤ 30); names are
// unique; map 1 sub-map 1 exists with the start cell (13, 13) free; every edge cell is blocked;
// a gate leads to an existing sub-map, onto a free cell inside it that is no gate itself, and
// the sub-map it leads to has a gate back; an NPC, a monster or a spot stands on a free cell
// without a gate or another entry; at most 300 monsters and 999 script lines a sub-map; every
// gate, arrival, spot, monster and NPC of a sub-map can be walked to from the others. Throws
// MapPlanError naming the file and line. Returns a warning (file:line) for each monster name
// that is not among `monsterNames`: the game leaves such a start place empty.
std::vector<std::string> CheckMapPlans(const std::vector<SubMapPlan>& plans,
                                       const std::vector<std::string>& monsterNames);

// The cells that can be walked to from (col, row) of a plan, row by row (W × H, 1 = reachable):
// steps go to the four neighbours over free ground; NPCs block, gates are reached but not
// walked through (stepping on one leaves the sub-map).
std::vector<uint8_t> FindReachableCells(const SubMapPlan& plan, int col, int row);
