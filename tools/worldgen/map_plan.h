// map_plan: the designers' plans of the sub-maps (content/maps/MMSS.txt) and their checks.
//
// A plan is UTF-8 text; '#' starts a comment line. In order:
//   name <sub-map name>            the name the game shows and the NPC table uses
//   ground                         then one line per row (row 1 first), one character a cell,
//   <row lines>                    every row as long as the first; then
//   end
//   gate <col> <row> <MMSS> <col> <row>   stepping on the cell moves to that map, sub-map, cell
//   npc <col> <row> <code> <frame> <sheet> an NPC: its table code ("N01"), first frame 0..9,
//                                         sheet 1..999
//   monster <col> <row> <name>     a start place of a monster kind of the monster table
//   script <line>                  a line of the sub-map's script (no commas)
// Ground characters:
//   .  grass      ,  brick road    %  swamp     ~  shallow water (walkable)
//   #  wall       o  deep water    T  tree      =  fence (drawn flat)      all four blocked
//   :  flowers (drawn flat)        b  bush (drawn among the actors)        both walkable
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

struct SubMapPlan {
  std::string File;  // the name errors use ("0101.txt")
  int Map = 0, SubMap = 0;
  std::string Name;
  std::vector<std::string> Ground;  // rows top to bottom, one ASCII character a cell
  int GroundLine = 0;               // the file line of row 1
  std::vector<PlanGate> Gates;
  std::vector<PlanNpc> Npcs;
  std::vector<PlanMonster> Monsters;
  std::vector<std::string> Script;

  int Width() const { return Ground.empty() ? 0 : static_cast<int>(Ground[0].size()); }
  int Height() const { return static_cast<int>(Ground.size()); }
  // The ground character of a cell (1-based), ' ' outside the plan.
  char GroundAt(int col, int row) const;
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

// Checks the plans as one world: each map's sub-maps are 1..N without gaps (N ≤ 30); map 1
// sub-map 1 exists with the start cell (13, 13) free; every edge cell is blocked; a gate leads
// to an existing sub-map, onto a free cell inside it that is no gate itself, and the sub-map it
// leads to has a gate back; an NPC or a monster stands on a free cell without a gate or another
// entry; monster names are among `monsterNames`. Throws MapPlanError naming the file and line.
void CheckMapPlans(const std::vector<SubMapPlan>& plans,
                   const std::vector<std::string>& monsterNames);
