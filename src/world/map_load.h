// Loading a map: its header, the sub-map files taken out of the map archive "\Ham.dll" into the
// map folder, and the monsters and occupancy they place.
#pragma once
#include <optional>
#include <string>

#include "state/game_state.h"

namespace world {

// The box for a missing or broken map file, and for a map beyond the records' limits; either
// ends the game.
inline constexpr const char* kMapFilesMissing = "文件缺失，程序不能进行";
inline constexpr const char* kMapTooLarge = "地图数据超出范围，程序不能进行";

inline constexpr const char* kMapArchivePath = "\\Ham.dll";

extern bool MapLoading;  // true while LoadMap runs: input then takes no game action

// "\map\" + map number + ".Mxx", the map's header.
std::string MapHeaderPath(int map);

// The archive member of a sub-map: two-digit map, two-digit sub-map, ".map" (1, 3 → "0103.map").
std::string SubMapMemberName(int map, int subMap);

// Where that member is extracted: "\map\" + the member name.
std::string SubMapFilePath(int map, int subMap);

// The number of sub-maps the map's header names (its first item). Nothing when the header is
// missing or its first item is not a number; `error` then says why.
std::optional<int> ReadSubMapCount(int map, std::string& error);

// Loads map `map` whole: sets Hero.MainMap, shows the loading picture, empties the map records
// (cells, names, scripts, occupancy grids), drops the map's textures, then reads sub-maps 1..N
// of its header into them, extracting each file from the archive into the map folder (replacing
// what is there). Needs MonsterKinds loaded. A layer-1 or layer-2 text reading as 0 is shown in
// a warning box and loading goes on. A missing or broken file ends the game with
// kMapFilesMissing, a map beyond 30 sub-maps, 200 × 200 cells, 300 monsters a sub-map or 999
// script lines with kMapTooLarge (the cause goes to stderr). Never called while one runs.
void LoadMap(int map);

// No load running (start-up, tests).
void ResetMapLoadState();

}  // namespace world
