// art_creatures: the NPC sheets ("date/NPC/<n>"), the monster sheets ("date/Mon/<n>") and the
// death pictures ("date/Dead/<type>/<i>.tga").
//
// An NPC sheet has 12 frames of 48 x 80, feet on the bottom row, so the one offset of every NPC
// frame is (0, -48): frames 1..4 face the viewer, 5..8 are turned to the right (down-right),
// 9..12 to the left (down-left); each group of four is a breathing idle loop, so a map entry
// starts an NPC at frame 1, 5 or 9 and the game's 0..3 counter animates it.
//
// A monster sheet has 208 frames in eight facings d (0 up, clockwise to 7 up-left): standing
// 4d + s (s 1..4), moving 32 + 6d + s, attacking 80 + 6d + s (the blow lands on step 3), and
// 128 + 10d + s for being hit (s 1..3, a recoil) and dying (s 1..10: the recoil, the fall,
// and the body lying still from step 8). Frames are GetMonsterFrameSize(sheet) with the feet
// on the bottom centre.
#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include "art/art_monster_look.h"
#include "content/content_tables.h"
#include "output/image_writer.h"
#include "output/offsets.h"

// ---- NPCs -------------------------------------------------------------------------------------

// The twelve people of sheets 1..12 (sheets 13..53 repeat them in the same order, so a map
// naming any sheet the game knows finds a picture):
// 1 village elder, 2 shopkeeper, 3 smith, 4 banker, 5 guide, 6 villager, 7 village woman,
// 8 child, 9 guard with a spear, 10 guard with a sword, 11 old woman, 12 Taoist priest.
constexpr int NpcPeopleCount = 12;

// Draws the 12 frames of NPC sheet n (1..NpcSheetCount), 48 x 80 each.
std::vector<Image> DrawNpcSheet(int sheet);

// ---- Monsters ---------------------------------------------------------------------------------

// Steps per facing (Stand 4, Move 6, Attack 6, Die 10).
int GetMonsterStepCount(MonsterAction action);

// The 1-based frame of an action's step s facing d (0..7). Throws std::out_of_range outside.
int GetMonsterFrame(MonsterAction action, int direction, int step);

CreatureFamily GetCreatureFamily(int sheet);

// The square frames of sheet n: 64 x 64 for small creatures, 80 to 96 for people and big
// beasts, up to 176 for the winged demon lord; the feet stand on the bottom centre, so the offset file
// stands every frame of the sheet on the cell with StandOnCell.
FrameSize GetMonsterSheetFrameSize(int sheet);

// Draws the 208 frames of monster sheet n (1..MonsterSheetCount).
std::vector<Image> DrawMonsterSheet(int sheet);

// ---- Death pictures ---------------------------------------------------------------------------

constexpr int DeathPictureCount = 8;
// The game draws them 30 pixels left of and 90 above the cell's top-left corner, so a
// 108 x 122 picture is centred on the cell with its bottom on the cell's bottom.
constexpr int DeathPictureWidth = 108;
constexpr int DeathPictureHeight = 122;

// Draws the 8 death pictures of a monster Type (> 0), as straight RGBA with alpha: type 1 a
// rising puff of spirit smoke, type 2 a burst of blood; other types the smoke in a colour of
// their own; the seed scatters the puffs or drops.
std::vector<Image> DrawDeathPictures(int type, uint64_t seed);

// ---- What a world needs -----------------------------------------------------------------------

// True for the sheet numbers whose pack data file would be a game table ("date/Mon/74.dat" is
// the item table, 75 the NPC table): no monster can use them.
bool IsTableFileSheet(int sheet);

// The monster sheets and death types the monster table uses, plus the ones every world has
// (the spirit's sheet 83, death types 1 and 2); sorted, without repeats. Numbers outside the
// game's range, the table files' sheets and rows with a value that is not a number are left
// out (the table check reports those); a missing table adds nothing.
struct CreatureArtList {
  std::vector<int> MonsterSheets;
  std::vector<int> DeathTypes;
};

CreatureArtList ListCreatureArt(const MonsterTable& monsters);
