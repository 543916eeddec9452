// build_world: a switch over topics, each turning drawn pictures and offsets into file bytes.
#include "build_world.h"

#include <string>

#include "art/art_armour.h"
#include "art/art_buttons.h"
#include "art/art_creatures.h"
#include "art/art_effects.h"
#include "art/art_form_sheets.h"
#include "art/art_hero.h"
#include "art/art_interface.h"
#include "art/art_items.h"
#include "art/art_objects.h"
#include "art/art_spells.h"
#include "art/art_tiles.h"
#include "art/art_weapons.h"
#include "help_page.h"
#include "maps/maps.h"
#include "output/image_writer.h"
#include "output/offsets.h"
#include "output/pack_writer.h"
#include "sound/sound_files.h"

namespace {

// Encodes every picture as a BMP and packs them in the given order, so pack entry k is
// pictures[k]: for "date/floor", entry 0 is tile 1. Two files are appended, the index as base +
// ".Mxx" and then the data as base + ".dat", so the base name must not carry an extension.
void AddPack(const std::string& base, const std::vector<Image>& pictures,
             std::vector<OutputFile>& files) {
  std::vector<std::vector<uint8_t>> entries;
  entries.reserve(pictures.size());
  for (const Image& picture : pictures) entries.push_back(EncodeBmp(picture));
  // The pack is local and is not read again after this, so its index and data can be moved into
  // the output list.
  Pack pack = MakePack(entries);
  files.push_back(OutputFile{base + ".Mxx", std::move(pack.Index)});
  files.push_back(OutputFile{base + ".dat", std::move(pack.Data)});
}

// A hero layer sheet: its pack and its offsets.
void AddHeroSheet(const std::string& base, const FrameSheet& sheet,
                  std::vector<OutputFile>& files) {
  // The pack and the ".zb" offset file share one base name, and Offsets[k] is read alongside
  // Pictures[k], so both vectors must keep the same frame order.
  AddPack(base, sheet.Pictures, files);
  files.push_back(OutputFile{base + ".zb", MakeOffsetFile(sheet.Offsets)});
}

// The item icons drawn: the gold piles, then one for each icon number of the item table.
std::vector<int> ListItemIcons(const ItemTable& items) {
  // Gold piles 1..GoldPileCount come first, then each icon item's Pic1. This is the same order in
  // which the ItemIcons topic writes "date/Item/<n>.bmp", so this list and those files agree.
  std::vector<int> icons;
  for (int n = 1; n <= GoldPileCount; ++n) icons.push_back(n);
  for (const ItemLook& item : ListIconItems(items)) icons.push_back(item.Pic1);
  return icons;
}

}  // namespace

// BuildWorld builds topics in this order, so it is also the order in which files are appended and
// later written. A topic left out of this list is never built by BuildWorld.
const std::vector<WorldTopic> AllWorldTopics = {
    WorldTopic::GamePack,       WorldTopic::HeroHeads,     WorldTopic::NpcOffsets,
    WorldTopic::MonsterOffsets, WorldTopic::DamageNumbers, WorldTopic::MagicPictures,
    WorldTopic::ItemIcons,      WorldTopic::Sounds,        WorldTopic::HeroBodies,
    WorldTopic::HeroWeapons,
    WorldTopic::HelpPage,       WorldTopic::PanelButtons,  WorldTopic::Maps,
    WorldTopic::ScreenEffects,  WorldTopic::FloorTiles,    WorldTopic::MapObjects,
    WorldTopic::SkillEffects,
    WorldTopic::NpcSheets,      WorldTopic::MonsterSheets,
};

// Appends to files without clearing them, so repeated calls accumulate. Each case draws its
// pictures and turns them into file bytes under the game's relative paths.
void BuildTopic(WorldTopic topic, const WorldInputs& inputs, std::vector<OutputFile>& files) {
  switch (topic) {
    case WorldTopic::GamePack:
      AddPack("date/Game", DrawGamePictures(inputs.Seed), files);
      break;
    case WorldTopic::HeroHeads: {
      FrameSheet heads = DrawHeroHeads();
      AddPack("date/Rpg/Head", heads.Pictures, files);
      // The head sheet gets the same three files as a body or weapon sheet: Head.Mxx, Head.dat and
      // then Head.zb.
      files.push_back(OutputFile{"date/Rpg/Head.zb", MakeOffsetFile(heads.Offsets)});
      break;
    }
    case WorldTopic::HeroBodies: {
      // The armours' sheets, then the transformation forms'.
      const std::vector<HeroBodySheet> looks = ListHeroBodySheets(inputs.Content.Items);
      // Indices below looks.size() draw armour sheets, and the rest draw forms from 1 upward. With
      // 3 armours, i = 3 draws form 1 and i = 4 draws form 2.
      const std::vector<FrameSheet> sheets =
          DrawSheetsInParallel(looks.size() + FormCount, [&](size_t i) {
            return i < looks.size() ? DrawHeroBody(looks[i].Look)
                                    : DrawHeroForm(static_cast<int>(i - looks.size()) + 1);
          });
      for (size_t i = 0; i < sheets.size(); ++i) {
        // The naming loop relies on sheets[i] being the result for index i. Armours take their own
        // Sheet number, and forms count up from FirstFormSheet: with 3 armours, i = 4 is written
        // as FirstFormSheet + 1.
        const int n = i < looks.size() ? looks[i].Sheet
                                       : FirstFormSheet + static_cast<int>(i - looks.size());
        AddHeroSheet("date/Rpg/" + std::to_string(n), sheets[i], files);
      }
      break;
    }
    case WorldTopic::HeroWeapons: {
      // Looks come from a std::map keyed by Pic2, so weapon sheets arrive sorted by sheet number
      // and each number appears once.
      const std::vector<HeroWeaponSheet> looks = ListHeroWeaponSheets(inputs.Content.Items);
      const std::vector<FrameSheet> sheets = DrawSheetsInParallel(
          looks.size(), [&](size_t i) { return DrawHeroWeapon(looks[i].Look); });
      for (size_t i = 0; i < sheets.size(); ++i)
        AddHeroSheet("date/Weapon/" + std::to_string(looks[i].Sheet), sheets[i], files);
      break;
    }
    case WorldTopic::HelpPage:
      files.push_back(OutputFile{"Help/help.htm", MakeHelpPage()});
      break;
    case WorldTopic::NpcOffsets: {
      // Every NPC frame has the same size, so one anchor serves all frames of all sheets.
      const FrameOffset anchor = StandOnCell(NpcFrameWidth, NpcFrameHeight);
      for (int n = 1; n <= NpcSheetCount; ++n)
        files.push_back(OutputFile{"date/NPC/" + std::to_string(n) + ".zb",
                                   MakeOneAnchorOffsetFile(NpcFramesPerSheet, anchor)});
      break;
    }
    case WorldTopic::MonsterOffsets:
      for (int n = 1; n <= MonsterSheetCount; ++n) {
        // Monster sheets can differ in frame size, so the anchor is worked out again for each
        // sheet.
        const FrameSize size = GetMonsterSheetFrameSize(n);
        const FrameOffset anchor = StandOnCell(size.Width, size.Height);
        files.push_back(OutputFile{"date/Mon/" + std::to_string(n) + ".zb",
                                   MakeOneAnchorOffsetFile(MonsterFramesPerSheet, anchor)});
      }
      break;
    case WorldTopic::DamageNumbers:
      // Damage pictures are numbered from 0, unlike the other numbered files here, which start at
      // 1.
      for (int n = 0; n < DamagePictureCount; ++n)
        files.push_back(OutputFile{"date/Number/" + std::to_string(n) + ".bmp",
                                   EncodeBmp(DrawDamagePicture(n))});
      break;
    case WorldTopic::MagicPictures:
      files.push_back(OutputFile{"date/Mgc/Tz.tga", EncodeTga(DrawSetAura())});
      files.push_back(OutputFile{"date/Mgc/Sp.bmp", EncodeBmp(DrawSpiritSparkle())});
      break;
    case WorldTopic::ItemIcons:
      for (int n = 1; n <= GoldPileCount; ++n)
        files.push_back(OutputFile{"date/Item/" + std::to_string(n) + ".bmp",
                                   EncodeBmp(DrawGoldPile(n, inputs.Seed))});
      for (const ItemLook& item : ListIconItems(inputs.Content.Items))
        files.push_back(OutputFile{"date/Item/" + std::to_string(item.Pic1) + ".bmp",
                                   EncodeBmp(DrawItemIcon(item))});
      break;
    case WorldTopic::Sounds:
      BuildSoundFiles(inputs.Content.Monsters, inputs.Seed, files);
      break;
    case WorldTopic::PanelButtons:
      for (int n = 1; n <= SkillIconCount; ++n)
        files.push_back(
            OutputFile{"date/Mgc/ico/" + std::to_string(n) + ".bmp", EncodeBmp(DrawSkillIcon(n))});
      // Buttons and plates are BMP pictures under a .dat name; state 1 is up, 2 pressed or lit.
      for (int n = 1; n <= PanelButtonCount; ++n)
        for (int state = 1; state <= 2; ++state)
          files.push_back(
              OutputFile{"date/button/bt" + std::to_string(n) + std::to_string(state) + ".dat",
                         EncodeBmp(DrawPanelButton(n, state == 2))});
      for (int n = 1; n <= HotKeyCount; ++n)
        for (int state = 1; state <= 2; ++state)
          files.push_back(
              OutputFile{"date/button/F" + std::to_string(n) + std::to_string(state) + ".dat",
                         EncodeBmp(DrawHotKeyPlate(n, state == 2))});
      // level<n>.dat is the open look of level n, level<n>2.dat its pressed look and
      // level<n>0.dat its locked look (the panel's own picture of a closed level).
      for (int level = 1; level <= DifficultyCount; ++level) {
        std::string stem = "date/button/level" + std::to_string(level);
        files.push_back(
            OutputFile{stem + ".dat", EncodeBmp(DrawDifficultyButton(level, ButtonLook::Open))});
        files.push_back(OutputFile{stem + "2.dat",
                                   EncodeBmp(DrawDifficultyButton(level, ButtonLook::Pressed))});
        // Level 1 gets only its open and pressed files. Level 2 gets level2.dat, level22.dat and
        // level20.dat.
        if (level > 1)
          files.push_back(OutputFile{stem + "0.dat",
                                     EncodeBmp(DrawDifficultyButton(level, ButtonLook::Locked))});
      }
      break;
    case WorldTopic::Maps:
      BuildMapFiles(inputs.Content.Dir, inputs.Content.Monsters, files);
      break;
    case WorldTopic::ScreenEffects:
      for (int kind = 1; kind <= ScreenEffectKindCount; ++kind) {
        const std::vector<Image> pictures = DrawScreenEffectPictures(kind, inputs.Seed);
        for (size_t i = 0; i < pictures.size(); ++i)
          files.push_back(OutputFile{
              "date/Mgc/sp" + std::to_string(kind) + "/" + std::to_string(i + 1) + ".tga",
              EncodeTga(pictures[i])});
      }
      break;
    case WorldTopic::SkillEffects:
      for (int set : SkillEffectSets) {
        const SkillEffectSet drawn = DrawSkillEffectSet(set, inputs.Seed);
        const std::string folder = "date/Mgc/" + std::to_string(set) + "/";
        // The Bmp flag chooses the extension and the encoder together, so a file's name always
        // matches its format.
        for (size_t i = 0; i < drawn.Pictures.size(); ++i)
          files.push_back(OutputFile{
              folder + std::to_string(i + 1) + (drawn.Bmp ? ".bmp" : ".tga"),
              drawn.Bmp ? EncodeBmp(drawn.Pictures[i]) : EncodeTga(drawn.Pictures[i])});
        // An xy.txt offset file is written only for sets that return offsets.
        if (!drawn.Offsets.empty())
          files.push_back(OutputFile{folder + "xy.txt", MakeOffsetFile(drawn.Offsets)});
      }
      break;
    case WorldTopic::FloorTiles:
      AddPack("date/floor", DrawFloorTiles(inputs.Seed), files);
      break;
    case WorldTopic::MapObjects:
      for (int set = 1; set <= ObjectSetCount; ++set)
        AddPack("date/fj/" + std::to_string(set), DrawObjectSet(set, inputs.Seed), files);
      break;
    case WorldTopic::NpcSheets: {
      // Sheets past the twelve people repeat them, so they are drawn once.
      std::vector<std::vector<Image>> people;
      // Each distinct person is drawn once, and sheet s reuses people[(s - 1) % NpcPeopleCount].
      // With twelve people, sheet 13 maps to index 0 and repeats sheet 1.
      for (int sheet = 1; sheet <= NpcPeopleCount; ++sheet) people.push_back(DrawNpcSheet(sheet));
      for (int sheet = 1; sheet <= NpcSheetCount; ++sheet)
        AddPack("date/NPC/" + std::to_string(sheet), people[(sheet - 1) % NpcPeopleCount], files);
      break;
    }
    case WorldTopic::MonsterSheets: {
      const CreatureArtList art = ListCreatureArt(inputs.Content.Monsters);
      // Sheets are independent, so they are drawn on a few threads, in table order.
      const std::vector<FrameSheet> drawn =
          DrawSheetsInParallel(art.MonsterSheets.size(), [&](size_t i) {
            // Monster sheets are wrapped in a FrameSheet only so they can go through
            // DrawSheetsInParallel. Their offsets stay empty and are not used here, because the
            // MonsterOffsets topic writes the ".zb" files.
            return FrameSheet{DrawMonsterSheet(art.MonsterSheets[i]), {}};
          });
      for (size_t i = 0; i < drawn.size(); ++i)
        AddPack("date/Mon/" + std::to_string(art.MonsterSheets[i]), drawn[i].Pictures, files);
      for (int type : art.DeathTypes) {
        // Death pictures are numbered from 1 under "date/Dead/<type>/".
        const std::vector<Image> pictures = DrawDeathPictures(type, inputs.Seed);
        for (size_t i = 0; i < pictures.size(); ++i)
          files.push_back(
              OutputFile{"date/Dead/" + std::to_string(type) + "/" + std::to_string(i + 1) + ".tga",
                         EncodeTga(pictures[i])});
      }
      break;
    }
  }
}

// Only assembles paths and bytes in memory; writing them to disk is left to WriteWorld.
std::vector<OutputFile> BuildWorld(const WorldInputs& inputs) {
  std::vector<OutputFile> files;
  for (WorldTopic topic : AllWorldTopics) BuildTopic(topic, inputs, files);
  return files;
}

// Reports the icon and sheet numbers the build would produce without drawing anything. It calls
// the same listing functions that BuildTopic uses, so both always agree on which sheets exist.
DrawnArt ListDrawnArt(const WorldContent& content) {
  DrawnArt art;
  art.ItemIcons = ListItemIcons(content.Items);
  for (const HeroBodySheet& body : ListHeroBodySheets(content.Items))
    art.BodySheets.push_back(body.Sheet);
  for (const HeroWeaponSheet& weapon : ListHeroWeaponSheets(content.Items))
    art.WeaponSheets.push_back(weapon.Sheet);
  // NPC sheets are numbered 1..NpcSheetCount whatever the number of distinct people, matching the
  // NpcSheets and NpcOffsets topics.
  for (int sheet = 1; sheet <= NpcSheetCount; ++sheet) art.NpcSheets.push_back(sheet);
  art.Creatures = ListCreatureArt(content.Monsters);
  return art;
}

// Writes the files in list order and stops at the first non-empty error message, returning it.
// Files written before that point stay on disk. An empty string means every file was written.
std::string WriteWorld(const std::vector<OutputFile>& files, const std::filesystem::path& outDir) {
  for (const OutputFile& file : files) {
    // Each file's relative path is joined under outDir, so a path such as "date/Rpg/Head.zb" lands
    // in subfolders of outDir.
    std::string error = WriteFileReplacing(outDir / file.Path, file.Bytes);
    if (!error.empty()) return error;
  }
  return "";
}
