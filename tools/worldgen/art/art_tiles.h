// art_tiles: the floor tiles of the "date/floor" pack, 48 x 32 each, numbered 1..230.
//
// Every tile number shows one ground; the footstep sound the game plays follows the same
// numbers, so the grass, brick, swamp and water bands are fixed and the other grounds fill the
// numbers between them (content/maps/TILES.md is the designers' copy of this table):
//
//   1..15                                   dirt
//   16..75, 96..104, 106..109, 111..114     grass           (footstep: grass)
//   76..95, 205..213                        sand
//   105, 110, 161..164, 166..169, 171..174  dirt            (trodden patches, mud banks)
//   115..139, 219..230                      cave floor
//   140..155                                brick road      (footstep: brick)
//   156..159, 176..199                      wooden floor
//   160, 165, 170, 175                      swamp           (footstep: swamp)
//   200..204, 214..218                      water           (footstep: water; 214..218 deeper)
//
// All tiles of one ground share their border pixels and a base texture that repeats every
// 48 x 32, so any tile of a ground may lie beside any other of the same ground without a seam;
// they differ inside (tufts, pebbles, planks' joints, ripples).
#pragma once
#include <cstdint>
#include <vector>

#include "output/image_writer.h"

// The grounds a floor tile can show.
enum class Ground { Dirt, Grass, Sand, Cave, Brick, Wood, Swamp, Water };

constexpr int FloorTileCount = 230;
constexpr int FloorTileWidth = 48;
constexpr int FloorTileHeight = 32;

// The ground of tile n (1..FloorTileCount); numbers outside show dirt.
Ground GetTileGround(int tile);

// Draws tile n (1..FloorTileCount): an opaque 48 x 32 picture with no pure black pixel.
Image DrawFloorTile(int tile, uint64_t seed);

// Draws tiles 1..FloorTileCount in pack order (element 0 is tile 1).
std::vector<Image> DrawFloorTiles(uint64_t seed);
