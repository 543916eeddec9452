// art_objects: the map objects of the packs "date/fj/1".."date/fj/4", 64 pictures each.
//
// The game draws an object with its picture's top-left corner on the top-left corner of the
// cell that names it, without any offset. Every picture here is a whole number of cells wide
// and high, and its ground contact (trunk, feet, base) lies in its bottom row of cells: an
// object of W x H cells named in cell (c, r) covers columns c..c+W-1 and rows r..r+H-1 and
// stands on row r+H-1. Black is the transparent colour. content/maps/OBJECTS.md lists the
// numbers and sizes for the map designers.
//
//   set 1  buildings: the same 16 parts in three styles, 1..16 village (stone, wood, red tiles,
//          plaster), 17..32 town (brick, lacquer, grey tiles), 33..48 farm (dry stone, bamboo,
//          thatch, planks); 49..64 signs, bridges and town pieces
//   set 2  nature: 16 kinds in four looks: 1..16 fresh green, 17..32 deep green, 33..48 autumn,
//          49..64 withered
//   set 3  caves: 16 kinds in four rocks: 1..16 grey, 17..32 brown earth, 33..48 ice blue,
//          49..64 demon red
//   set 4  furniture: 16 kinds in four woods: 1..16 plain wood, 17..32 dark lacquer,
//          33..48 red lacquer, 49..64 pale bamboo
#pragma once
#include <cstdint>
#include <vector>

#include "output/image_writer.h"

constexpr int ObjectSetCount = 4;
constexpr int ObjectsPerSet = 64;
// Object kinds per set (sets 2..4) and parts per building style (set 1).
constexpr int ObjectKindsPerLook = 16;

// The footprint of an object in cells.
struct ObjectSize {
  int Columns = 1;
  int Rows = 1;
};

// The footprint of object n (1..64) of set s (1..4); {1, 1} outside.
ObjectSize GetObjectSize(int set, int object);

// Draws object n (1..64) of set s (1..4): a picture of its footprint's size (48 x 32 per cell)
// on black. Throws std::out_of_range for other numbers.
Image DrawMapObject(int set, int object, uint64_t seed);

// Draws the 64 objects of set s in pack order (element 0 is object 1).
std::vector<Image> DrawObjectSet(int set, uint64_t seed);

// Shades the clear pixels of an ellipse with a dither of dark pixels: the soft shadow an
// object or actor casts on any ground, which a colour-keyed picture cannot blend.
void AddGroundShadow(Image& image, double cx, double cy, double rx, double ry);
