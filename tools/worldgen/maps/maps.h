// maps: the world's map files built from the plans of content/maps: the map headers, the
// sub-map files (GBK) zipped into the map archive "Ham.dll", and the minimap pictures.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "content/content_tables.h"
#include "maps/map_plan.h"
#include "output/file_output.h"
#include "output/image_writer.h"

// The plans folder and the map archive, relative to the content and data folders.
inline constexpr const char* MapPlanFolder = "maps";
inline constexpr const char* MapArchivePath = "Ham.dll";

constexpr int MinimapCellPixels = 5;

// Floor tile numbers by ground family; every tile of a family is used somewhere across a map.
const std::vector<int>& GetGrassTiles();  // 16..75, 96..104, 106..109, 111..114
const std::vector<int>& GetBrickTiles();  // 140..155
const std::vector<int>& GetSwampTiles();  // 160, 165, 170, 175
const std::vector<int>& GetWaterTiles();  // 200..204, 214..218
const std::vector<int>& GetCaveTiles();   // 115..139, 219..230
const std::vector<int>& GetDirtTiles();   // 1..15
const std::vector<int>& GetSandTiles();   // 76..95, 205..213
const std::vector<int>& GetPlankTiles();  // 156..159, 176..199

// The four layer texts of a cell of a plan (floor, object, code, gate) as the game reads them.
struct CellTexts {
  std::string Layers[4];
};
CellTexts MakeCellTexts(const SubMapPlan& plan, int col, int row);

// The floor tile number of a cell (layer 1 of MakeCellTexts), by its ground.
int MakeFloorTile(const SubMapPlan& plan, int col, int row);

// The sub-map file of a plan as UTF-8 text: the name, width and height, then every cell column
// by column with its four layers in quotes, one cell a line, then the script lines; CR LF line
// ends.
std::string MakeSubMapText(const SubMapPlan& plan);

// The minimap picture of a plan: 5 × 5 pixels a cell, never pure black.
Image DrawMinimap(const SubMapPlan& plan);

// A zip archive holding the files (names as given), deflated, dated 2000-01-01 so the same
// files always give the same bytes. Throws std::runtime_error when libzip fails.
std::vector<uint8_t> MakeZipArchive(const std::vector<OutputFile>& members);

// Reads the plans under contentDir/maps, draws their generated parts, checks them (a monster
// name the monster table lacks is a warning on stderr) and appends map/<n>.Mxx, map/MMSS.dat and
// Ham.dll. Throws MapPlanError for a bad plan, CsvError for an unreadable monster table and
// std::runtime_error for a name without a GBK form.
void BuildMapFiles(const std::filesystem::path& contentDir, const MonsterTable& monsters,
                   std::vector<OutputFile>& files);
