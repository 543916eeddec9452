// offsets: the ".zb" offset files that place each frame of a picture pack on its map cell.
#pragma once
#include <cstdint>
#include <vector>

#include "graphics/sheet_layout.h"

// Where a frame's top-left is drawn, relative to the top-left of its 48 x 32 map cell.
struct FrameOffset {
  int X = 0;
  int Y = 0;
};

// Map cells are 48 x 32 pixels; an actor's feet rest at the cell's bottom centre.
constexpr int CellWidth = 48;
constexpr int CellHeight = 32;

// The offset that stands a frame of the given size with its bottom centre on the cell's
// bottom centre (a 64 x 64 frame lands at -8,-32).
FrameOffset StandOnCell(int frameWidth, int frameHeight);

// The text of an offset file of the given number of frames all drawn at one offset.
std::vector<uint8_t> MakeOneAnchorOffsetFile(int frames, FrameOffset offset);

// The text of an offset file: "x,y" and CR LF per frame, in frame order.
std::vector<uint8_t> MakeOffsetFile(const std::vector<FrameOffset>& offsets);

// NPC sheets: 12 frames of 48 x 80 each.
constexpr int NpcSheetCount = graphics::kNpcSheets;
constexpr int NpcFramesPerSheet = graphics::kNpcFrames;
constexpr int NpcFrameWidth = 48;
constexpr int NpcFrameHeight = 80;

// Monster sheets: 208 frames each.
constexpr int MonsterSheetCount = graphics::kMonsterSheets;
constexpr int MonsterFramesPerSheet = graphics::kMonsterFrames;

// A frame's size in pixels.
struct FrameSize {
  int Width = 0;
  int Height = 0;
};

// The frame size of monster sheet n (1..MonsterSheetCount): 80 x 80 for the people (sheet 3,
// the bandit), 64 x 64 for beasts and every other sheet.
FrameSize GetMonsterFrameSize(int sheet);
