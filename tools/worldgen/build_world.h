// build_world: the registry of what worldgen builds, and the run that builds and writes it.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "art/art_creatures.h"
#include "content/content_tables.h"
#include "output/file_output.h"

// One topic of the data folder; each builds a fixed set of files. New topics (maps, tables,
// sounds, more sprite sheets) are added here and in BuildTopic.
enum class WorldTopic {
  GamePack,        // date/Game.Mxx/.dat: story, opening, menu and HUD pictures
  HeroHeads,       // date/Rpg/Head.Mxx/.dat/.zb
  HeroBodies,      // date/Rpg/<n> (.Mxx/.dat/.zb): 0 bare, 1 the cloth robe, each armour's
                   // Pic2 in the item table, 101..107 the transformation forms
  HeroWeapons,     // date/Weapon/<n> (.Mxx/.dat/.zb): each weapon's Pic2 in the item table
  NpcOffsets,      // date/NPC/<n>.zb
  MonsterOffsets,  // date/Mon/<n>.zb
  DamageNumbers,   // date/Number/<n>.bmp
  MagicPictures,   // date/Mgc/Tz.tga, Sp.bmp
  ItemIcons,       // date/Item/<n>.bmp
  Sounds,          // Sound/*.wav: the effects, and <Wav>-1..4 for each monster voice
  HelpPage,        // Help/help.htm
  PanelButtons,    // date/Mgc/ico/<n>.bmp skill icons; date/button/*.dat buttons and plates
  Maps,            // map/<n>.Mxx headers, map/MMSS.dat minimaps, Ham.dll (from content/maps)
  ScreenEffects,   // date/Mgc/sp<k>/<i>.tga: pictures of the short screen effects 1..10
  SkillEffects,    // date/Mgc/<n>/<i>.tga|.bmp and xy.txt: the skills' effect pictures
  FloorTiles,      // date/floor.Mxx/.dat: floor tiles 1..230
  MapObjects,      // date/fj/1..4 (.Mxx/.dat): map objects 1..64 of each set
  NpcSheets,       // date/NPC/<n>.Mxx/.dat: 12 frames for every NPC sheet
  MonsterSheets,   // date/Mon/<n>.Mxx/.dat for the sheets the monster table uses (and the
                   // spirit's), date/Dead/<type>/1..8.tga for its death types
};

// Every topic, in build order.
extern const std::vector<WorldTopic> AllWorldTopics;

// What every topic reads: the content, its tables read once (LoadWorldContent), and the seed.
struct WorldInputs {
  WorldContent Content;
  uint64_t Seed = 1;
};

// Appends the files of one topic to files; the bytes depend only on the inputs.
void BuildTopic(WorldTopic topic, const WorldInputs& inputs, std::vector<OutputFile>& files);

// Builds every topic.
std::vector<OutputFile> BuildWorld(const WorldInputs& inputs);

// The game tables and the save template are not among these files: they are database files
// written by WriteGameTables (output/table_files.h) straight into the data folder.

// The pictures the art topics draw, by the numbers tables and plans name them with, so that the
// content check can tell which numbers find a picture. Sorted; from the item and monster tables.
struct DrawnArt {
  std::vector<int> ItemIcons;     // date/Item/<n>.bmp: an item's Pic1
  std::vector<int> BodySheets;    // date/Rpg/<n>: an armour's Pic2
  std::vector<int> WeaponSheets;  // date/Weapon/<n>: a weapon's Pic2
  std::vector<int> NpcSheets;     // date/NPC/<n>: the sheet of a plan's npc line
  CreatureArtList Creatures;      // date/Mon/<n>, date/Dead/<type>: a monster's Pic and Type
};
DrawnArt ListDrawnArt(const WorldContent& content);

// Writes the files under outDir, replacing only those files. Returns "" on success, else a
// message naming the file that failed (files before it are already written).
std::string WriteWorld(const std::vector<OutputFile>& files, const std::filesystem::path& outDir);
